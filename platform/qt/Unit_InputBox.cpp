#include "platform/qt/Unit_InputBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QList>

namespace {
bool gIsScripted = false;
QList<std::optional<QString>> gAnswers;
QStringList gCaptions;
QStringList gPrompts;
}

std::optional<QString> TInputBox::InputQuery(const QString& paCaption, const QString& paPrompt,
                                             const QString& paInitialText)
{
  if (gIsScripted) {
    gCaptions.append(paCaption);
    gPrompts.append(paPrompt);
    return gAnswers.isEmpty() ? std::nullopt : gAnswers.takeFirst();
  }
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(paCaption);
  QString prompt = paPrompt;
  prompt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  dialog.setLabelText(prompt);
  dialog.setTextValue(paInitialText);
  for (QLabel* label : dialog.findChildren<QLabel*>())
    label->setTextFormat(Qt::PlainText);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.textValue();
}

void TInputBox::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

void TInputBox::SetNextText(const QString& paText) { gAnswers.append(paText); }

void TInputBox::SetNextCancel() { gAnswers.append(std::nullopt); }

const QStringList& TInputBox::Captions() { return gCaptions; }

const QStringList& TInputBox::Prompts() { return gPrompts; }

void TInputBox::ClearScript()
{
  gAnswers.clear();
  gCaptions.clear();
  gPrompts.clear();
}
