#pragma once
// The edits of the current train's route that the route tab and the map share. They
// refuse a point next to the same point and a point not connected to the route, telling
// the user why, and let the route tab refill after a change.
#include "workset/Unit_WorkingState.h"
#include "trains/Unit_RoutePoints.h"

#include <QString>

#include <functional>

class TRouteOnNet;

class TRouteCommands
{
public:
  explicit TRouteCommands(TWorkingState& paState) : aState(paState) {}

  // Runs after every accepted change.
  void SetChangedHandler(std::function<void()> paHandler) { aChanged = std::move(paHandler); }

  // The current train's route, or none (no current train, or none on the network).
  TRouteOnNet* ActualRoute() const;
  // The current route for an edit of it, noted to the working state as about to be edited.
  TRouteOnNet* RouteToEdit() const;
  // The network point at a position of DataPoints.
  const TDataPoint* NetPoint(int paIndex) const;

  // paIndex: a position in DataPoints; the other indexes are positions in the route's
  // user-defined points. Each does nothing without a current route.
  void Route_AddLastDataPoint(int paIndex);
  void Route_AddBeforeDataPoint(int paIndexOfNewInTrafficNet, int paIndexOfBasedInUserDefinedRoute);
  void Route_ReplaceDataPoint(int paIndexOfNewInTrafficNet, int paIndexOfOldInUserdefinedRoute);

  // The end of every adding command: a refill after an accepted change, the message
  // otherwise.
  void Conclude(bool paIsAccepted);
  // After every change of the route: the working state notes it, the route tab refills.
  void Changed();

private:
  TWorkingState& aState;
  std::function<void()> aChanged;
};
