#include "mainwindow/Unit_LoadNetCommand.h"

#include "dialogs/Unit_DlgLoadNet.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QEventLoop>
#include <QProgressDialog>

#include <future>
#include <thread>

const QString kNetworkLoadFailed = "Nepodařilo se načíst dopravní síť!";

namespace {
// A small network loads faster than the indicator would appear.
constexpr int kProgressDelayMs = 400;

bool HasRoutePoints(const TTrain& paTrain)
{
  const auto* route = dynamic_cast<const TRouteOnNet*>(paTrain.Route());
  return route && !route->UserDefinedDataPointsOfRoute().empty();
}
}

std::unique_ptr<TTrafficNet> LoadTrafficNet(QWidget* paParent, const QString& paPathDB, const QString& paPathDU,
                                            const TFormatSettings& paSettings)
{
  QProgressDialog progress("Načítá se dopravní síť...", QString(), 0, 0, paParent);
  progress.setObjectName("ProgressDialog_LoadNet");
  progress.setWindowTitle("Načíst dopravní síť");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kProgressDelayMs);

  // The network is read aside, so that the window keeps drawing itself and the indicator
  // moves; the user's input waits until the network is there.
  QEventLoop waiting;
  std::promise<std::unique_ptr<TTrafficNet>> result;
  std::future<std::unique_ptr<TTrafficNet>> loaded = result.get_future();
  std::thread reader([&, pathDB = paPathDB.toStdString(), pathDU = paPathDU.toStdString()] {
    try {
      result.set_value(std::make_unique<TTrafficNet>(pathDB, pathDU, paSettings));
    } catch (...) {
      result.set_exception(std::current_exception());
    }
    QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
  });
  waiting.exec(QEventLoop::ExcludeUserInputEvents);
  reader.join();
  return loaded.get();
}

void ReplaceTrafficNet(TWorkingState& paState, std::unique_ptr<TTrafficNet> paNet)
{
  if (paState.TrafficNet) {
    std::erase_if(paState.TrainsOnNet, [](const std::unique_ptr<TTrain>& paTrain) { return HasRoutePoints(*paTrain); });
    paState.ActualTrainIndex = -1;
  }
  paState.TrafficNet = std::move(paNet);
}

bool OpenTrafficNet(QWidget* paParent, TWorkingState& paState)
{
  TDlgLoadNet dialog(paParent);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  std::unique_ptr<TTrafficNet> net;
  try {
    net = LoadTrafficNet(paParent, dialog.FileNameDB(), dialog.FileNameDU(), paState.Settings);
  } catch (...) {
    TMessageBox::ShowError(kNetworkLoadFailed);
    throw;
  }
  ReplaceTrafficNet(paState, std::move(net));
  return true;
}
