#include "workset/Unit_NetworkReplacement.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"
#include "workset/Unit_WorkingSetState.h"

namespace {

// The train's route as names of its points and its type, as a working set keeps it;
// paPoints are those of the network its route was laid on (none: there was none).
TStoredTrainOnNet RouteByNames(const TTrain& paTrain, const TNetworkPoints* paPoints)
{
  if (paTrain.Route()->IsStored())
    return static_cast<const TStoredRoute&>(*paTrain.Route()).Stored();
  const TRouteOnNet& route = *paTrain.RouteOnNetwork();
  TStoredTrainOnNet stored{
      FormatTrainFields(paTrain), route.RouteType() == TRouteType::Cheapest ? kCheapest : kShortest, {}};
  if (paPoints)
    for (const TDataPoint* point : route.UserDefinedDataPointsOfRoute())
      stored.Points.push_back(paPoints->ReferenceTo(*point));
  return stored;
}

}  // namespace

std::vector<std::string> ReplaceTrafficNet(TWorkingState& paState, std::unique_ptr<TTrafficNet> paNet)
{
  // Every name is taken on the old network before it goes.
  const std::unique_ptr<TNetworkPoints> oldPoints =
      paState.TrafficNet ? std::make_unique<TNetworkPoints>(*paState.TrafficNet) : nullptr;
  std::vector<TStoredTrainOnNet> routes;
  for (const auto& train : paState.TrainsOnNet)
    routes.push_back(RouteByNames(*train, oldPoints.get()));

  const TNetworkPoints newPoints(*paNet);
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < routes.size(); ++i) {
    TTrain& train = *paState.TrainsOnNet[i];
    const TStoredTrainOnNet& stored = routes[i];
    const TRouteType type = stored.RouteType == kCheapest ? TRouteType::Cheapest : TRouteType::Shortest;
    try {
      std::unique_ptr<TRouteOnNet> route = newPoints.MakeRoute(type, stored.Points);
      // The stops marked stay marked: the points are the same, in the same order.
      if (const TRouteOnNet* old = train.RouteOnNetwork())
        for (std::size_t stop = 0; stop < old->StopsAtUserPoints().size(); ++stop)
          route->SetStopAt(static_cast<int>(stop), old->StopsAtUserPoints()[stop]);
      route->CalculateRoute(*paNet);
      train.SetRoute(std::move(route));
    } catch (const ERovekError& e) {
      train.SetRoute(std::make_unique<TStoredRoute>(stored));
      problems.push_back(
          FormatText(Translate("WorkingSet", "Vlak %1 (%2): %3"), {std::to_string(i + 1), train.Name(), e.what()}));
    }
  }
  if (paState.TrafficNet)
    paState.ActualTrainIndex = -1;
  paState.TrafficNet = std::move(paNet);
  return problems;
}
