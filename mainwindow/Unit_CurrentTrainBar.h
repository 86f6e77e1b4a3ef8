#pragma once
// The current train, its route type and, for a cheapest route, the current rule set it is
// laid by: the bar the map and the route tab show above their work. Its choices change
// the working state; the tab shows what follows through the changed handler.
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class TRadioGroup;
class TRouteOnNet;

class TCurrentTrainBar : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TCurrentTrainBar)
public:
  // paPlace is the tab's part of the controls' names ("Map": ComboBox_Map_Trains,
  // RadioGroup_RouteType_Map, ...); paListWidth the lists' width in characters;
  // paActualRoute the current train's route the bar shows the type of, or none.
  TCurrentTrainBar(TWorkingState& paState, const QString& paPlace, int paListWidth,
                   std::function<TRouteOnNet*()> paActualRoute, QWidget* paParent);

  // After the user chose another train, route type or rule set.
  void SetChangedHandler(std::function<void()> paHandler) { aChanged = std::move(paHandler); }
  // Fills the lists from the working state and shows the current route's type; the
  // current train's route is brought up to date.
  void Refresh();

private:
  void ComboBox_TrainsChange(int paIndex);
  void ComboBox_ConfigsChange(int paIndex);
  void RadioGroup_RouteTypeClick();
  // Shows the route type of the route and the rule-set choice for a cheapest one.
  void ShowRouteType(const TRouteOnNet& paRoute);
  void ShowConfigChoice(bool paIsShown);
  void Changed();

  TWorkingState& aState;
  std::function<TRouteOnNet*()> aActualRoute;
  std::function<void()> aChanged;
  QComboBox* aTrains = nullptr;
  TRadioGroup* aRouteType = nullptr;
  QLabel* aConfigLabel = nullptr;
  QComboBox* aConfigs = nullptr;
};
