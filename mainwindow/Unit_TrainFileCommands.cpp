#include "mainwindow/Unit_TrainFileCommands.h"

#include "mainwindow/Unit_WorkingState.h"
#include "platform/Unit_FilePath.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TrainFile.h"

#include <QCoreApplication>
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
    TMessageBox::Show(kTargetIsSource);
  }
}

template <typename TWork>
void ReportingFailure(TWork&& paWork)
{
  try {
    paWork();
  } catch (const std::exception&) {
    TMessageBox::Show(kTrainFileFailed);
    throw;
  }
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
  ReportingFailure([&] {
    ProcessTrainFileInBatch(source->toStdString(), target->toStdString(), paState.Configs, paState.Settings, onLine);
  });
}
