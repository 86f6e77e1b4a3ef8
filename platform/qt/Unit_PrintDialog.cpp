#include "platform/qt/Unit_PrintDialog.h"

#include <QList>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <optional>
#include <stdexcept>

namespace {
bool gIsScripted = false;
QList<std::optional<QString>> gAnswers;
int gRequestCount = 0;
int gPreviewCount = 0;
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

void TPrintDialog::Preview(QWidget* paParent, QPrinter& paPrinter, const std::function<void(QPrinter&)>& paPaint)
{
  if (gIsScripted) {
    ++gPreviewCount;
    QTemporaryFile preview;
    if (!preview.open())
      throw std::runtime_error("no temporary file for the print preview");
    QPrinter pages(QPrinter::ScreenResolution);
    pages.setPageLayout(paPrinter.pageLayout());
    pages.setOutputFormat(QPrinter::PdfFormat);
    pages.setOutputFileName(preview.fileName());
    paPaint(pages);
    if (Ask(paParent, paPrinter))
      paPaint(paPrinter);
    return;
  }
  QPrintPreviewDialog dialog(&paPrinter, paParent);
  dialog.setObjectName("PrintPreviewDialog");
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* paPreviewed) { paPaint(*paPreviewed); });
  dialog.exec();
}

void TPrintDialog::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

void TPrintDialog::SetNextPdfFile(const QString& paFileName) { gAnswers.append(paFileName); }

void TPrintDialog::SetNextCancel() { gAnswers.append(std::nullopt); }

int TPrintDialog::RequestCount() { return gRequestCount; }

int TPrintDialog::PreviewCount() { return gPreviewCount; }

void TPrintDialog::ClearScript()
{
  gAnswers.clear();
  gRequestCount = 0;
  gPreviewCount = 0;
}
