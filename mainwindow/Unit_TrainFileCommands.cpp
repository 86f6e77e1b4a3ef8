#include "mainwindow/Unit_TrainFileCommands.h"

#include "mainwindow/Unit_WorkingState.h"
#include "platform/Unit_FilePath.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TrainFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>

#include <filesystem>
#include <optional>

namespace {
const QString kTrainFileFilter = "Soubor *.csv (*.csv)";
// A batch of a file this large shows its progress at once; a smaller one only if it
// takes longer than the progress dialog's minimum duration.
constexpr std::uint64_t kLargeBatchFileBytes = 1 << 20;
constexpr int kProgressSteps = 1000;

std::optional<QString> AskForTarget(QWidget* paParent, const QString& paSource)
{
  for (;;) {
    std::optional<QString> target = TFileDialog::GetSaveFileName(paParent, kTrainFileFilter, "csv");
    if (!target || !IsSourceFile(paSource.toStdString(), target->toStdString()))
      return target;
    TMessageBox::ShowWarning(kTargetIsSource);
  }
}

template <typename TWork>
auto ReportingFailure(TWork&& paWork)
{
  try {
    return paWork();
  } catch (const std::exception&) {
    TMessageBox::ShowError(kTrainFileFailed);
    throw;
  }
}

// The trains charged into the target, or after a cancel the complete lines it holds.
QString BatchOutcomeText(const TBatchOutcome& paOutcome, const QString& paTarget)
{
  const QString target = QDir::toNativeSeparators(paTarget);
  if (paOutcome.Result == TBatchResult::Cancelled)
    return QString("Zpracování bylo přerušeno. Soubor „%1“ obsahuje úplných řádků: %2.")
        .arg(target)
        .arg(paOutcome.LinesWritten);
  return QString("Zpracováno vlaků: %1. Ceny jsou uloženy v souboru „%2“.").arg(paOutcome.LinesWritten).arg(target);
}
}

bool LoadTrainsFromFile(QWidget* paParent, TWorkingState& paState)
{
  const std::optional<QString> source = TFileDialog::GetOpenFileName(paParent, kTrainFileFilter, "csv");
  if (!source)
    return false;
  ReportingFailure([&] { LoadTrainFile(source->toStdString(), paState.TrainsWithoutNet, paState.Settings); });
  return true;
}

void RunTrainFileBatch(QWidget* paParent, const TWorkingState& paState)
{
  const std::optional<QString> source = TFileDialog::GetOpenFileName(paParent, kTrainFileFilter, "csv");
  if (!source)
    return;
  const std::optional<QString> target = AskForTarget(paParent, *source);
  if (!target)
    return;

  QProgressDialog progress("Zpracovávám soubor vlaků...", "Storno", 0, kProgressSteps, paParent);
  progress.setObjectName("ProgressDialog_Batch");
  progress.setWindowTitle("Zpracovat dávkově");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(500);
  progress.setAutoReset(false);
  std::error_code error;
  if (std::filesystem::file_size(FilePath(source->toStdString()), error) >= kLargeBatchFileBytes && !error)
    progress.show();
  const TBatchProgress onLine = [&](std::uint64_t paBytesRead, std::uint64_t paBytesTotal) {
    const int step = paBytesTotal ? static_cast<int>(paBytesRead * kProgressSteps / paBytesTotal) : kProgressSteps;
    // Only a visible change is worth the events it processes. While the dialog shows,
    // it keeps the rest of the window from taking input.
    if (step != progress.value()) {
      progress.setValue(step);
      if (progress.isVisible())
        QCoreApplication::processEvents();
    }
    return !progress.wasCanceled();
  };
  const TBatchOutcome outcome = ReportingFailure([&] {
    return ProcessTrainFileInBatch(source->toStdString(), target->toStdString(), paState.Configs, paState.Settings,
                                   onLine);
  });
  progress.close();
  TMessageBox::Show(BatchOutcomeText(outcome, *target));
}

