#include "platform/qt/Unit_MessageBox.h"

#include "platform/Unit_Notice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace {
bool gIsScripted = false;
QStringList gShown;
QList<TMessageKind> gShownKinds;
std::deque<TSaveChangesAnswer> gSaveChangesAnswers;
std::deque<bool> gYesNoAnswers;

QMessageBox::Icon IconOf(TMessageKind paKind)
{
  switch (paKind) {
    case TMessageKind::Warning: return QMessageBox::Warning;
    case TMessageKind::Error: return QMessageBox::Critical;
    case TMessageKind::Question: return QMessageBox::Question;
    default: return QMessageBox::Information;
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
  gSaveChangesAnswers.clear();
  gYesNoAnswers.clear();
}

void RouteNoticesToMessageBox()
{
  // The model speaks only of formulas that do not parse or cannot be computed.
  SetNoticeHandler([](const std::string& paMessage) { TMessageBox::ShowWarning(QString::fromStdString(paMessage)); });
}

TSaveChangesAnswer AskSaveChanges(const QString& paText)
{
  if (gIsScripted) {
    gShown.append(paText);
    gShownKinds.append(TMessageKind::Question);
    if (gSaveChangesAnswers.empty())
      return TSaveChangesAnswer::Cancel;
    const TSaveChangesAnswer answer = gSaveChangesAnswers.front();
    gSaveChangesAnswers.pop_front();
    return answer;
  }
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), paText, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(QCoreApplication::translate("MessageBox", "Uložit"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QCoreApplication::translate("MessageBox", "Neukládat"), QMessageBox::DestructiveRole);
  box.addButton(QCoreApplication::translate("MessageBox", "Storno"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.exec();
  if (box.clickedButton() == save)
    return TSaveChangesAnswer::Save;
  return box.clickedButton() == discard ? TSaveChangesAnswer::Discard : TSaveChangesAnswer::Cancel;
}

void SetNextSaveChangesAnswer(TSaveChangesAnswer paAnswer) { gSaveChangesAnswers.push_back(paAnswer); }

bool AskYesNo(const QString& paText)
{
  if (gIsScripted) {
    gShown.append(paText);
    gShownKinds.append(TMessageKind::Question);
    if (gYesNoAnswers.empty())
      return false;
    const bool isYes = gYesNoAnswers.front();
    gYesNoAnswers.pop_front();
    return isYes;
  }
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), paText, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QCoreApplication::translate("MessageBox", "Ano"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QCoreApplication::translate("MessageBox", "Ne"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

void SetNextYesNoAnswer(bool paIsYes) { gYesNoAnswers.push_back(paIsYes); }
