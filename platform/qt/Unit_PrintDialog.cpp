#include "platform/qt/Unit_PrintDialog.h"

#include <QList>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

namespace {
bool gIsScripted = false;
QList<std::optional<QString>> gAnswers;
int gRequestCount = 0;
}

bool TPrintDialog::Ask(QWidget* paParent, QPrinter& paPrinter)
{
  if (gIsScripted) {
    ++gRequestCount;
    const std::optional<QString> answer = gAnswers.isEmpty() ? std::nullopt : gAnswers.takeFirst();
    if (!answer)
      return false;
    paPrinter.setOutputFormat(QPrinter::PdfFormat);
    paPrinter.setOutputFileName(*answer);
    return true;
  }
  QPrintDialog dialog(&paPrinter, paParent);
  return dialog.exec() == QDialog::Accepted;
}

void TPrintDialog::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

void TPrintDialog::SetNextPdfFile(const QString& paFileName) { gAnswers.append(paFileName); }

void TPrintDialog::SetNextCancel() { gAnswers.append(std::nullopt); }

int TPrintDialog::RequestCount() { return gRequestCount; }

void TPrintDialog::ClearScript()
{
  gAnswers.clear();
  gRequestCount = 0;
}
