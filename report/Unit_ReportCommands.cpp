#include "report/Unit_ReportCommands.h"

#include "report/Unit_ChargeReport.h"
#include "widgets/Unit_Export.h"
#include "report/Unit_ReportLayout.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_PrintDialog.h"

#include <QPrinter>
#include <QProgressDialog>

namespace {
// From so many trains on the report takes long enough to show its progress at once.
constexpr int kLongReportTrains = 20;

std::optional<QString> AskForPdfFile(QWidget* paParent)
{
  return TFileDialog::GetSaveFileName(paParent, TReportCommands::tr("Soubor *.pdf (*.pdf)"), "pdf");
}

void SaveReport(const TChargeReport& paReport, const QString& paFileName,
                const std::function<void(int)>& paProgress = {})
{
  try {
    SaveChargeReportAsPdf(paReport, paFileName.toStdString(), paProgress);
  } catch (const std::exception&) {
    // Nothing is passed on: the message says all, and the file is as it was.
    TMessageBox::ShowError(kSaveFailed);
  }
}
}

void TReportCommands::PrintTrain(QWidget* paParent, const TWorkingState& paState, TTrain& paTrain)
{
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(paTrain.Name()));
  const TChargeReport report = TChargeReportBuilder(paState).OfTrain(paTrain);
  TPrintDialog::Preview(paParent, printer, [&](QPrinter& paPrinter) { TReportLayout::Paint(report, paPrinter); });
}

void TReportCommands::ExportTrainToPdf(QWidget* paParent, const TWorkingState& paState, TTrain& paTrain)
{
  if (const std::optional<QString> fileName = AskForPdfFile(paParent))
    SaveReport(TChargeReportBuilder(paState).OfTrain(paTrain), *fileName);
}

void TReportCommands::ExportTrainsToPdf(QWidget* paParent, const TWorkingState& paState,
                                        const std::vector<std::unique_ptr<TTrain>>& paTrains)
{
  if (paTrains.empty())
    return;
  const std::optional<QString> fileName = AskForPdfFile(paParent);
  if (!fileName)
    return;
  // Laying out the pages takes about as long as working out the trains: half the bar each.
  const int count = static_cast<int>(paTrains.size());
  QProgressDialog progress(tr("Vytvářím sestavu vlaků..."), tr("Storno"), 0, 2 * count, paParent);
  progress.setObjectName("ProgressDialog_Report");
  progress.setWindowTitle(tr("Export do PDF"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setAutoReset(false);
  if (count >= kLongReportTrains)
    progress.show();
  const auto show = [&](int paStep) {
    progress.setValue(paStep);
    if (progress.isVisible())
      QCoreApplication::processEvents();
  };
  const TChargeReport report = TChargeReportBuilder(paState).OfTrains(paTrains, [&](int paDone) {
    show(paDone);
    return !progress.wasCanceled();
  });
  if (progress.wasCanceled())
    return;
  progress.setCancelButton(nullptr);  // the file is being written: it is finished, not left half done
  SaveReport(report, *fileName, [&](int paPainted) { show(count + paPainted); });
  progress.close();
}
