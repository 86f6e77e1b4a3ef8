#include "mainwindow/Unit_TrainFileCommands.h"

#include "widgets/Unit_Export.h"
#include "workset/Unit_WorkingSetState.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_TextFile.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TrainFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>

#include <filesystem>
#include <functional>
#include <optional>

namespace {
const char* const kTrainFileFilter = QT_TRANSLATE_NOOP("TrainFileCommands", "Soubor *.csv (*.csv)");

QString TrainFileFilter() { return QCoreApplication::translate("TrainFileCommands", kTrainFileFilter); }
// A batch of a file this large shows its progress at once; a smaller one only if it
// takes longer than the progress dialog's minimum duration.
constexpr std::uint64_t kLargeBatchFileBytes = 1 << 20;
constexpr int kProgressSteps = 1000;

std::optional<QString> AskForTarget(QWidget* paParent, const QString& paSource)
{
  for (;;) {
    std::optional<QString> target = TFileDialog::GetSaveFileName(paParent, TrainFileFilter(), "csv");
    if (!target || !IsSourceFile(paSource.toStdString(), target->toStdString()))
      return target;
    TMessageBox::ShowWarning(QCoreApplication::translate("TrainFile", kTargetIsSource));
  }
}

// Runs the work on the train file; when it fails, says so in one box with the error, which
// names the file (and the line and the field of a line that cannot be read). Returns
// whether the work succeeded.
bool ReportingFailure(const std::function<void()>& paWork)
{
  try {
    paWork();
    return true;
  } catch (const ERovekError& e) {
    TMessageBox::ShowError(QCoreApplication::translate("TrainFile", kTrainFileFailed) + '\n' +
                           QString::fromStdString(e.what()));
    return false;
  }
}

// The trains charged into the target, or after a cancel the complete lines it holds.
QString BatchOutcomeText(const TBatchOutcome& paOutcome, const QString& paTarget)
{
  const QString target = QDir::toNativeSeparators(paTarget);
  if (paOutcome.Result == TBatchResult::Cancelled)
    return QCoreApplication::translate("TrainFileCommands",
                                       "Zpracování bylo přerušeno. Soubor „%1“ obsahuje úplných řádků: %2.")
        .arg(target)
        .arg(paOutcome.LinesWritten);
  return QCoreApplication::translate("TrainFileCommands", "Zpracováno vlaků: %1. Ceny jsou uloženy v souboru „%2“.")
      .arg(paOutcome.LinesWritten)
      .arg(target);
}

// The file given, or the one the user chooses.
std::optional<QString> TrainFileToRead(QWidget* paParent, const std::optional<QString>& paFileName)
{
  return paFileName ? paFileName : TFileDialog::GetOpenFileName(paParent, TrainFileFilter(), "csv");
}
}

bool LoadTrainsFromFile(QWidget* paParent, TWorkingState& paState, const std::optional<QString>& paFileName)
{
  const std::optional<QString> source = TrainFileToRead(paParent, paFileName);
  if (!source)
    return false;
  // Noted first: a file that fails keeps the trains of its earlier lines.
  paState.NoteChanged();
  return ReportingFailure([&] { LoadTrainFile(source->toStdString(), paState.TrainsWithoutNet, paState.Settings); });
}

namespace {
// The batch of paRun, from a train file the user chooses into a new file, showing the
// progress of a long batch and at its end what it wrote.
using TBatchRun = std::function<TBatchOutcome(const std::string& paSource, const std::string& paTarget,
                                              const TBatchProgress& paProgress)>;

void RunBatch(QWidget* paParent, const TBatchRun& paRun)
{
  const std::optional<QString> source = TFileDialog::GetOpenFileName(paParent, TrainFileFilter(), "csv");
  if (!source)
    return;
  const std::optional<QString> target = AskForTarget(paParent, *source);
  if (!target)
    return;

  QProgressDialog progress(QCoreApplication::translate("TrainFileCommands", "Zpracovávám soubor vlaků..."),
                           QCoreApplication::translate("TrainFileCommands", "Storno"), 0, kProgressSteps, paParent);
  progress.setObjectName("ProgressDialog_Batch");
  progress.setWindowTitle(QCoreApplication::translate("TrainFileCommands", "Zpracovat dávkově"));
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
  TBatchOutcome outcome;
  const bool isDone = ReportingFailure([&] { outcome = paRun(source->toStdString(), target->toStdString(), onLine); });
  progress.close();
  if (!isDone)
    return;
  // Every line skipped: no train file, whatever was written.
  if (outcome.Result != TBatchResult::Cancelled && outcome.LinesWritten == 0)
    TMessageBox::ShowWarning(QCoreApplication::translate("TrainFileCommands", "Soubor neobsahuje žádný vlak."));
  else
    TMessageBox::Show(BatchOutcomeText(outcome, *target));
}

// The line of a train on the network; one kept from a working set as it was read.
std::string TrainOnNetLine(const TTrain& paTrain, const TNetworkPoints& paPoints, const TFormatSettings& paSettings)
{
  if (!paTrain.Route()->IsStored())
    return FormatTrainOnNetLine(paTrain, paPoints, paSettings);
  const auto* stored = static_cast<const TStoredRoute*>(paTrain.Route());
  std::string line = FormatTrainLine(paTrain, paSettings) + (stored->Stored().RouteType == "cheapest" ? ";1" : ";0");
  for (const std::string& point : stored->Stored().Points)
    line += ";" + point;
  return line;
}
}

bool IsNetworkLoaded(const TWorkingState& paState)
{
  if (!paState.TrafficNet)
    TMessageBox::ShowWarning(QCoreApplication::translate("TrainFileCommands", kNoNetworkLoaded));
  return paState.TrafficNet != nullptr;
}

void RunTrainFileBatch(QWidget* paParent, const TWorkingState& paState)
{
  RunBatch(paParent, [&](const std::string& paSource, const std::string& paTarget, const TBatchProgress& paProgress) {
    return ProcessTrainFileInBatch(paSource, paTarget, paState.Configs, paState.Settings, paProgress);
  });
}

void RunTrainOnNetFileBatch(QWidget* paParent, const TWorkingState& paState)
{
  if (!IsNetworkLoaded(paState))
    return;
  RunBatch(paParent, [&](const std::string& paSource, const std::string& paTarget, const TBatchProgress& paProgress) {
    return ProcessTrainOnNetFileInBatch(paSource, paTarget, *paState.TrafficNet, paState.Configs, paState.Settings,
                                        paProgress);
  });
}

bool LoadTrainsOnNetFromFile(QWidget* paParent, TWorkingState& paState, const std::optional<QString>& paFileName)
{
  if (!IsNetworkLoaded(paState))
    return false;
  const std::optional<QString> source = TrainFileToRead(paParent, paFileName);
  if (!source)
    return false;
  // The routes are laid when the grid is refilled, under each rule set in turn.
  const TNetworkPoints points(*paState.TrafficNet);
  paState.NoteChanged();
  return ReportingFailure(
      [&] { LoadTrainOnNetFile(source->toStdString(), paState.TrainsOnNet, points, paState.Settings); });
}

void SaveTrainsOnNetToFile(QWidget* paParent, const TWorkingState& paState)
{
  if (paState.TrainsOnNet.empty() || !IsNetworkLoaded(paState))
    return;
  const std::optional<QString> target = TFileDialog::GetSaveFileName(paParent, TrainFileFilter(), "csv");
  if (!target)
    return;
  const TNetworkPoints points(*paState.TrafficNet);
  try {
    TTextWriter writer(target->toStdString(), TWriteMode::ReplaceWhenDone);
    for (const auto& train : paState.TrainsOnNet)
      writer.WriteLine(TrainOnNetLine(*train, points, paState.Settings));
    writer.Commit();
  } catch (const std::exception&) {
    // The message says all, and the file is as it was.
    TMessageBox::ShowError(QCoreApplication::translate("Export", kSaveFailed));
  }
}
