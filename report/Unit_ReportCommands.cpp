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

// A report that paProgress stops leaves the file as it was.
void SaveReport(const TChargeReport& paReport, const QString& paFileName, const TNextTrainReport& paNextTrain = {},
                const std::function<bool(int)>& paProgress = {})
{
  try {
    SaveChargeReportAsPdf(paReport, paFileName.toStdString(), paNextTrain, paProgress);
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
  // The summary is quick beside the trains' pages: the bar counts the pages' trains.
  const int count = static_cast<int>(paTrains.size());
  QProgressDialog progress(tr("Vytvářím sestavu vlaků..."), tr("Storno"), 0, count, paParent);
  progress.setObjectName("ProgressDialog_Report");
  progress.setWindowTitle(tr("Export do PDF"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setAutoReset(false);
  if (count >= kLongReportTrains)
    progress.show();
  TChargeReportBuilder builder(paState);
  const TChargeReport report = builder.OfTrains(paTrains);
  SaveReport(report, *fileName, builder.Reports(paTrains), [&](int paPainted) {
    progress.setValue(paPainted);
    if (progress.isVisible())
      QCoreApplication::processEvents();
    return !progress.wasCanceled();
  });
  progress.close();
}
