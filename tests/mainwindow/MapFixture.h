#pragma once
// A small network in Windows-1250 files, and a working state to show it in.
//
//   Alfa (0,0) -E- Beta (1000,0) -C- Cyril (2000,0) -R- Delta (2000,1000)
//   Zeta (0,1000) -C- chata (500,1000)        Hora (1000,1000), Ypsilon (1500,1200): alone
//
// Alfa-Beta is European and electrified (10,5 km), Beta-Cyril national and not
// electrified (20 km), Cyril-Delta regional and electrified (5 km), stored from Delta.
#include "workset/Unit_WorkingState.h"
#include "tests/GuiTestSupport.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <QMouseEvent>
#include <QTest>

inline TNetworkFiles SmallNetworkFiles()
{
  return TNetworkFiles(PointLine(1001, 1, "Alfa", 0, 0) + PointLine(1002, 1, "Beta", 1000, 0) +
                           PointLine(1003, 1, "Cyril", 2000, 0) + PointLine(1004, 1, "Delta", 2000, 1000) +
                           PointLine(1005, 1, "Zeta", 0, 1000) + PointLine(5457, 3, "chata", 500, 1000) +
                           PointLine(1006, 1, "Hora", 1000, 1000) + PointLine(5458, 123, "Ypsilon", 1500, 1200),
                       SegmentLine(1001, 1, 1002, 1, "10,5", "E", "1") + SegmentLine(1002, 1, 1003, 1, "20", "C", "0") +
                           SegmentLine(1004, 1, 1003, 1, "5", "R", "1") + SegmentLine(1005, 1, 5457, 3, "3", "C", "1"));
}

inline std::unique_ptr<TTrain> TrainOnNet(const std::string& paName, TRouteType paType = TRouteType::Shortest)
{
  return std::make_unique<TPassengerTrain>(500, TTrainFlags{}, paName, std::make_unique<TRouteOnNet>(paType));
}

inline TRouteOnNet& RouteOf(const TWorkingState& paState, int paTrain)
{
  return dynamic_cast<TRouteOnNet&>(*paState.TrainsOnNet[paTrain]->Route());
}

// A working state with the built-in rule sets, the small network and one current train.
struct TMapTestState
{
  TMapTestState()
  {
    State.Settings = CzechFormatSettings();
    State.Configs = BuiltInConfigs(State.Settings);
    State.TrafficNet = Files.Load();
    State.TrainsOnNet.push_back(TrainOnNet("Os 1"));
    State.ActualTrainIndex = 0;
  }
  int Index(const std::string& paName) const { return PointNamed(*State.TrafficNet, paName)->IndexOfArray(); }
  TRouteOnNet& Route() const { return RouteOf(State, State.ActualTrainIndex); }
  std::string UserPoints() const { return NamesOf(Route().UserDefinedDataPointsOfRoute()); }

  TNetworkFiles Files = SmallNetworkFiles();
  TWorkingState State;
};

// A mouse event with the buttons held and the modifiers as given.
inline void SendMouse(QWidget* paWidget, QEvent::Type paType, Qt::MouseButton paButton, Qt::MouseButtons paButtons,
                      QPoint paPosition, Qt::KeyboardModifiers paModifiers = Qt::NoModifier)
{
  QMouseEvent event(paType, paPosition, paWidget->mapToGlobal(paPosition), paButton, paButtons, paModifiers);
  QApplication::sendEvent(paWidget, &event);
}

inline QStringList ShownMessages() { return TMessageBox::Shown(); }
