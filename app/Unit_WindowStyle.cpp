#include "app/Unit_WindowStyle.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <iostream>

namespace {
const char* const kStyleName = "Emerald Light Slate";
const char* const kStyleSheet = ":/style/EmeraldLightSlate.qss";

QPalette EmeraldLightSlatePalette()
{
  const QColor window(0xF1, 0xF5, 0xF9);  // slate 100
  const QColor base(0xFF, 0xFF, 0xFF);
  const QColor alternate(0xF8, 0xFA, 0xFC);  // slate 50
  const QColor text(0x1E, 0x29, 0x3B);       // slate 800
  const QColor muted(0x94, 0xA3, 0xB8);      // slate 400
  const QColor button(0xE2, 0xE8, 0xF0);     // slate 200
  const QColor emerald(0x05, 0x96, 0x69);    // emerald 600
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, alternate);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, muted);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Highlight, emerald);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, emerald);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, muted);
  return palette;
}
}

bool IsDarkPalette(const QPalette& paPalette)
{
  return paPalette.color(QPalette::Window).lightness() < paPalette.color(QPalette::WindowText).lightness();
}

void ApplyWindowStyle()
{
  // The style is a light one: under a dark system palette its sheet would put dark text on
  // dark ground here and light ground there. Fusion then draws with the system's colours.
  const QPalette system = QApplication::palette();
  if (IsDarkPalette(system)) {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(system);
    return;
  }
  QStyle* fusion = QStyleFactory::create("Fusion");
  QFile sheet(kStyleSheet);
  if (!fusion || !sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
    delete fusion;
    std::cerr << "The window style \"" << kStyleName << "\" cannot be applied; the program goes on without it.\n";
    return;
  }
  QApplication::setStyle(fusion);
  QApplication::setPalette(EmeraldLightSlatePalette());
  qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
