#include "platform/qt/Unit_MessageBox.h"

#include "platform/Unit_Notice.h"

#include <QApplication>
#include <QMessageBox>

namespace {
bool gIsScripted = false;
QStringList gShown;

void ShowBox(QMessageBox::Icon paIcon, const QString& paText)
{
  if (gIsScripted) {
    gShown.append(paText);
    return;
  }
  QMessageBox box(paIcon, QApplication::applicationName(), paText, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Texts may come from files and errors: never let them be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}

void TMessageBox::Show(const QString& paText) { ShowBox(QMessageBox::Information, paText); }

void TMessageBox::ShowError(const QString& paText) { ShowBox(QMessageBox::Critical, paText); }

void TMessageBox::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

const QStringList& TMessageBox::Shown() { return gShown; }

void TMessageBox::ClearShown() { gShown.clear(); }

void RouteNoticesToMessageBox()
{
  SetNoticeHandler([](const std::string& paMessage) { TMessageBox::Show(QString::fromStdString(paMessage)); });
}
