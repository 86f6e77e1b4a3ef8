#include "mainwindow/Unit_LoadNetCommand.h"

#include "dialogs/Unit_DlgLoadNet.h"
#include "network/Unit_TStationCategories.h"
#include "platform/Unit_Errors.h"
#include "platform/qt/Unit_MessageBox.h"
#include "workset/Unit_NetworkReplacement.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace {
// A small network loads faster than the indicator would appear.
constexpr int kProgressDelayMs = 400;

// Puts the file's categories on the network's points; tells the user when they cannot be read.
bool ApplyStationCategories(const QString& paFileName, TTrafficNet& paNet)
{
  try {
    TStationCategories::Read(paFileName.toStdString()).ApplyTo(paNet);
    return true;
  } catch (const ERovekError& error) {
    TMessageBox::ShowWarning(QCoreApplication::translate("LoadNetCommand", kStationCategoriesNotRead)
                                 .arg(paFileName, QString::fromStdString(error.what())));
    return false;
  }
}
}

namespace {
// The indicator, and the work on a thread of its own until it is done. The user's input
// waits until the indicator shows; a cancellable indicator then takes it (it is modal),
// so that "Zrušit" can be pressed.
bool RunWithIndicator(QWidget* paParent, const TWaitIndicator& paIndicator, bool paIsCancellable,
                      const std::function<void(std::stop_token)>& paWork)
{
  QProgressDialog progress(paIndicator.Text,
                           paIsCancellable ? QCoreApplication::translate("LoadNetCommand", "Zrušit") : QString(), 0, 0,
                           paParent);
  progress.setObjectName(paIndicator.ObjectName);
  progress.setWindowTitle(paIndicator.Title);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMs);
  std::stop_source stop;
  QObject::connect(&progress, &QProgressDialog::canceled, [&] { stop.request_stop(); });

  QEventLoop waiting;
  std::exception_ptr error;
  std::atomic<bool> isDone = false;
  std::thread worker([&] {
    try {
      paWork(stop.get_token());
    } catch (...) {
      error = std::current_exception();
    }
    isDone = true;
    QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
  });
  if (paIsCancellable)
    QTimer::singleShot(kProgressDelayMs, &waiting, &QEventLoop::quit);
  waiting.exec(QEventLoop::ExcludeUserInputEvents);
  if (!isDone) {
    progress.show();
    waiting.exec();
  }
  worker.join();
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const ECancelled&) {
      if (!stop.stop_requested())
        throw;
      return false;
    }
  }
  return true;
}
}  // namespace

void RunAside(QWidget* paParent, const TWaitIndicator& paIndicator, const std::function<void()>& paWork)
{
  RunWithIndicator(paParent, paIndicator, false, [&](std::stop_token) { paWork(); });
}

bool RunAsideCancellable(QWidget* paParent, const TWaitIndicator& paIndicator,
                         const std::function<void(std::stop_token)>& paWork)
{
  return RunWithIndicator(paParent, paIndicator, true, paWork);
}

std::unique_ptr<TTrafficNet> LoadTrafficNet(QWidget* paParent, const QString& paPathDB, const QString& paPathDU,
                                            const TFormatSettings& paSettings)
{
  std::unique_ptr<TTrafficNet> net;
  const bool isLoaded = RunAsideCancellable(
      paParent,
      {"ProgressDialog_LoadNet", QCoreApplication::translate("LoadNetCommand", "Načíst dopravní síť"),
       QCoreApplication::translate("LoadNetCommand", "Načítá se dopravní síť...")},
      [&, pathDB = paPathDB.toStdString(), pathDU = paPathDU.toStdString()](std::stop_token paStop) {
        net = std::make_unique<TTrafficNet>(pathDB, pathDU, paSettings, paStop);
      });
  return isLoaded ? std::move(net) : nullptr;
}

bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState)
{
  TDlgLoadNet dialog(paParent);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  return OpenTrafficNet(paParent, paState, {dialog.FileNameDB(), dialog.FileNameDU(), dialog.FileNameStations()});
}

bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState, const TTrafficNetFiles& paFiles)
{
  std::unique_ptr<TTrafficNet> net;
  try {
    net = LoadTrafficNet(paParent, paFiles.DB, paFiles.DU, paState.Settings);
    if (!net)  // the user cancelled it: nothing has changed
      return false;
  } catch (const std::exception& e) {
    // One box: what failed, then the loader's reason, which names the file, the line and the field.
    TMessageBox::ShowError(QCoreApplication::translate("LoadNetCommand", kNetworkLoadFailed) + '\n' +
                           QString::fromStdString(e.what()));
    return false;
  }
  const bool hasCategories = !paFiles.Stations.isEmpty() && ApplyStationCategories(paFiles.Stations, *net);
  const std::vector<std::string> unlaid = ReplaceTrafficNet(paState, std::move(net));
  paState.PointsFile = paFiles.DB.toStdString();
  paState.SegmentsFile = paFiles.DU.toStdString();
  paState.StationCategoriesFile = hasCategories ? paFiles.Stations.toStdString() : std::string();
  paState.NoteChanged();
  if (!unlaid.empty()) {
    QString lines;
    for (const std::string& line : unlaid)
      lines += '\n' + QString::fromStdString(line);
    TMessageBox::ShowWarning(
        QCoreApplication::translate("LoadNetCommand", "Trasy těchto vlaků nelze na načtené síti položit:%1")
            .arg(lines));
  }
  return true;
}
