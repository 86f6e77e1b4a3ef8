#include "platform/qt/Unit_MessageBox.h"

#include "platform/Unit_Notice.h"

#include <QApplication>
#include <QMessageBox>

namespace {
bool gIsScripted = false;
QStringList gShown;
QList<TMessageKind> gShownKinds;

QMessageBox::Icon IconOf(TMessageKind paKind)
{
  switch (paKind) {
  case TMessageKind::Warning:
    return QMessageBox::Warning;
  case TMessageKind::Error:
    return QMessageBox::Critical;
  default:
    return QMessageBox::Information;
  }
}

void ShowBox(TMessageKind paKind, const QString& paText)
{
  if (gIsScripted) {
    gShown.append(paText);
    gShownKinds.append(paKind);
    return;
  }
  QMessageBox box(IconOf(paKind), QApplication::applicationName(), paText, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Texts may come from files and errors: never let them be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}

void TMessageBox::Show(const QString& paText) { ShowBox(TMessageKind::Information, paText); }

void TMessageBox::ShowWarning(const QString& paText) { ShowBox(TMessageKind::Warning, paText); }

void TMessageBox::ShowError(const QString& paText) { ShowBox(TMessageKind::Error, paText); }

void TMessageBox::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

const QStringList& TMessageBox::Shown() { return gShown; }

const QList<TMessageKind>& TMessageBox::ShownKinds() { return gShownKinds; }

void TMessageBox::ClearShown()
{
  gShown.clear();
  gShownKinds.clear();
}

void RouteNoticesToMessageBox()
{
  // The model speaks only of formulas that do not parse or cannot be computed.
  SetNoticeHandler([](const std::string& paMessage) { TMessageBox::ShowWarning(QString::fromStdString(paMessage)); });
}
