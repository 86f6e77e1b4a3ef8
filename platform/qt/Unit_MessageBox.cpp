#include "platform/qt/Unit_MessageBox.h"

#include "platform/Unit_Notice.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <deque>

namespace {
bool gIsScripted = false;
QStringList gShown;
std::deque<TSaveChangesAnswer> gSaveChangesAnswers;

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

void TMessageBox::ClearShown()
{
  gShown.clear();
  gSaveChangesAnswers.clear();
}

void RouteNoticesToMessageBox()
{
  SetNoticeHandler([](const std::string& paMessage) { TMessageBox::Show(QString::fromStdString(paMessage)); });
}

TSaveChangesAnswer AskSaveChanges(const QString& paText)
{
  if (gIsScripted) {
    gShown.append(paText);
    if (gSaveChangesAnswers.empty())
      return TSaveChangesAnswer::Cancel;
    const TSaveChangesAnswer answer = gSaveChangesAnswers.front();
    gSaveChangesAnswers.pop_front();
    return answer;
  }
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), paText, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton("Uložit", QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton("Neukládat", QMessageBox::DestructiveRole);
  box.addButton("Storno", QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.exec();
  if (box.clickedButton() == save)
    return TSaveChangesAnswer::Save;
  return box.clickedButton() == discard ? TSaveChangesAnswer::Discard : TSaveChangesAnswer::Cancel;
}

void SetNextSaveChangesAnswer(TSaveChangesAnswer paAnswer) { gSaveChangesAnswers.push_back(paAnswer); }
