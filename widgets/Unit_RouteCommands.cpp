#include "widgets/Unit_RouteCommands.h"

#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QCoreApplication>

TRouteOnNet* TRouteCommands::ActualRoute() const
{
  const TTrain* train = aState.ActualTrain();
  return train && aState.TrafficNet ? train->RouteOnNetwork() : nullptr;
}

TRouteOnNet* TRouteCommands::RouteToEdit() const
{
  aState.NoteActualTrainToBeEdited();
  return ActualRoute();
}

const TDataPoint* TRouteCommands::NetPoint(int paIndex) const { return &aState.TrafficNet->DataPoints()[paIndex]; }

void TRouteCommands::Changed()
{
  aState.NoteChanged();
  if (aChanged)
    aChanged();
}

void TRouteCommands::Conclude(bool paIsAccepted)
{
  if (paIsAccepted)
    Changed();
  else
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kNoDirectRoute));
}

void TRouteCommands::Route_AddLastDataPoint(int paIndex)
{
  TRouteOnNet* route = RouteToEdit();
  if (!route)
    return;
  const TDataPoint* point = NetPoint(paIndex);
  if (route->PutsPointTwiceInARow(TRouteEdit::AddLast, 0, point)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  Conclude(route->SetLastDataPointOfRoute(*aState.TrafficNet, point));
}

void TRouteCommands::Route_AddBeforeDataPoint(int paIndexOfNewInTrafficNet, int paIndexOfBasedInUserDefinedRoute)
{
  TRouteOnNet* route = RouteToEdit();
  if (!route)
    return;
  const TDataPoint* point = NetPoint(paIndexOfNewInTrafficNet);
  if (route->PutsPointTwiceInARow(TRouteEdit::AddBefore, paIndexOfBasedInUserDefinedRoute, point)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  Conclude(route->AddBefore(*aState.TrafficNet, point, paIndexOfBasedInUserDefinedRoute));
}

void TRouteCommands::Route_ReplaceDataPoint(int paIndexOfNewInTrafficNet, int paIndexOfOldInUserdefinedRoute)
{
  TRouteOnNet* route = RouteToEdit();
  if (!route)
    return;
  const TDataPoint* point = NetPoint(paIndexOfNewInTrafficNet);
  const int k = paIndexOfOldInUserdefinedRoute;
  if (route->PutsPointTwiceInARow(TRouteEdit::Replace, k, point)) {
    TMessageBox::ShowWarning(QCoreApplication::translate("Route", kPointTwiceInARow));
    return;
  }
  Conclude(route->Replace(*aState.TrafficNet, point, k));
}
