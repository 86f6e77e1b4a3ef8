#include "trains/Unit_TRouteOnNet.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_TTrain.h"

#include "platform/Unit_Notice.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

TRouteOnNet::TRouteOnNet(TRouteType paRouteType) : aRouteType(paRouteType) {}

namespace {
constexpr std::size_t kLaidRoutesKept = 8;
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet)
{
  Lay(paNet);
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet, const TRouteWeights& paWeights)
{
  const auto laid = std::find_if(aLaidRoutes.begin(), aLaidRoutes.end(),
                                 [&](const TLaidRoute& paRoute) { return paRoute.Weights == paWeights; });
  if (laid != aLaidRoutes.end()) {
    aCompleteRouteOfPoints = laid->Points;
    aCompleteRouteOfSegments = laid->Segments;
    aIndexesOfUserDefinedPoints = laid->Indexes;
    return;
  }
  Lay(paNet);
  Keep({paWeights, aCompleteRouteOfPoints, aCompleteRouteOfSegments, aIndexesOfUserDefinedPoints});
}

bool TRouteOnNet::HasLaidRoute(const TRouteWeights& paWeights) const
{
  return std::any_of(aLaidRoutes.begin(), aLaidRoutes.end(),
                     [&](const TLaidRoute& paRoute) { return paRoute.Weights == paWeights; });
}

void TRouteOnNet::LayAhead(const TRouteWeights& paWeights, const TLegSearch& paFindPath)
{
  if (HasLaidRoute(paWeights))
    return;
  TLaidRoute laid = LaidWith(paFindPath);
  laid.Weights = paWeights;
  Keep(std::move(laid));
}

void TRouteOnNet::Keep(TLaidRoute paLaid)
{
  if (aLaidRoutes.size() == kLaidRoutesKept)
    aLaidRoutes.erase(aLaidRoutes.begin());
  aLaidRoutes.push_back(std::move(paLaid));
}

void TRouteOnNet::LayChangedPoints(const TTrafficNet& paNet)
{
  UserPointsChanged();
  Lay(paNet);
}

void TRouteOnNet::Lay(const TTrafficNet& paNet)
{
  TLaidRoute laid = LaidWith([&](const TDataPoint* paFrom, const TDataPoint* paTo) {
    return paNet.FindShortestPath(paFrom, paTo, aRouteType);
  });
  aCompleteRouteOfPoints = std::move(laid.Points);
  aCompleteRouteOfSegments = std::move(laid.Segments);
  aIndexesOfUserDefinedPoints = std::move(laid.Indexes);
}

TRouteOnNet::TLaidRoute TRouteOnNet::LaidWith(const TLegSearch& paFindPath) const
{
  TLaidRoute laid;
  for (std::size_t leg = 1; leg < aUserDefinedDataPointsOfRoute.size(); ++leg)
    AppendLeg(laid, paFindPath(aUserDefinedDataPointsOfRoute[leg - 1], aUserDefinedDataPointsOfRoute[leg]), leg == 1);
  return laid;
}

void TRouteOnNet::AppendLeg(TLaidRoute& paLaid, const TPath& paPath, bool paIsFirstLeg)
{
  // The train travels the segment the search went through, one per step.
  auto points = paPath.Points.begin();
  auto segments = paPath.Segments.begin();
  if (!paIsFirstLeg) {
    // A later leg starts where the previous one ended. Should that one have found no way,
    // the route stands elsewhere and the first step of this leg is not travelled.
    if (paPath.Points.front() != paLaid.Points.back() && segments != paPath.Segments.end())
      ++segments;
    ++points;
  }
  paLaid.Points.insert(paLaid.Points.end(), points, paPath.Points.end());
  paLaid.Segments.insert(paLaid.Segments.end(), segments, paPath.Segments.end());
  paLaid.Indexes.resize(paLaid.Points.size(), false);
  if (paIsFirstLeg)
    paLaid.Indexes.front() = true;
  paLaid.Indexes.back() = true;
}

bool TRouteOnNet::IsConnectedToFirst(const TTrafficNet& paNet, const TDataPoint* paDataPoint) const
{
  return paNet.ExistsPathBetween(aUserDefinedDataPointsOfRoute.front(), paDataPoint);
}

bool TRouteOnNet::InsertConnected(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute.insert(aUserDefinedDataPointsOfRoute.begin() + paIndex, paDataPoint);
  LayChangedPoints(paNet);
  return true;
}

bool TRouteOnNet::SetFirstDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paFirstDataPointOfRoute)
{
  if (aUserDefinedDataPointsOfRoute.empty()) {
    aUserDefinedDataPointsOfRoute.push_back(paFirstDataPointOfRoute);
    UserPointsChanged();
    return true;
  }
  return InsertConnected(paNet, paFirstDataPointOfRoute, 0);
}

bool TRouteOnNet::SetLastDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paLastDataPointOfRoute)
{
  if (aUserDefinedDataPointsOfRoute.empty()) {
    aUserDefinedDataPointsOfRoute.push_back(paLastDataPointOfRoute);
    UserPointsChanged();
    return true;
  }
  return InsertConnected(paNet, paLastDataPointOfRoute, static_cast<int>(aUserDefinedDataPointsOfRoute.size()));
}

bool TRouteOnNet::AddBefore(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  return InsertConnected(paNet, paDataPoint, paIndex);
}

bool TRouteOnNet::AddAfter(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  return InsertConnected(paNet, paDataPoint, paIndex + 1);
}

bool TRouteOnNet::Replace(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute[paIndex] = paDataPoint;
  LayChangedPoints(paNet);
  return true;
}

void TRouteOnNet::Remove(const TTrafficNet& paNet, int paIndex)
{
  aUserDefinedDataPointsOfRoute.erase(aUserDefinedDataPointsOfRoute.begin() + paIndex);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveBackward(const TTrafficNet& paNet, int paIndex)
{
  std::swap(aUserDefinedDataPointsOfRoute[paIndex - 1], aUserDefinedDataPointsOfRoute[paIndex]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveForward(const TTrafficNet& paNet, int paIndex)
{
  std::swap(aUserDefinedDataPointsOfRoute[paIndex], aUserDefinedDataPointsOfRoute[paIndex + 1]);
  LayChangedPoints(paNet);
}

TRouteFigures TRouteOnNet::Figures() const
{
  TRouteFigures figures;
  for (const TDataSegment* segment : aCompleteRouteOfSegments)
    AddSegmentToFigures(figures, segment->Category(), segment->Electrification(), segment->Length());
  return figures;
}

std::string TRouteOnNet::GetRouteAsString(const TFormatSettings&) const
{
  if (aUserDefinedDataPointsOfRoute.empty())
    return "Žádná trasa";
  if (aUserDefinedDataPointsOfRoute.size() == 1)
    return "Neúplná trasa";
  std::string text = aRouteType == TRouteType::Cheapest ? "Nejlevnější: " : "Nejkratší: ";
  for (std::size_t i = 0; i < aUserDefinedDataPointsOfRoute.size(); ++i)
    text += (i == 0 ? "" : " - ") + aUserDefinedDataPointsOfRoute[i]->Name();
  return text;
}

void TTrain::RecalculateRoute(const TConfig& paConfig, TTrafficNet* paNet)
{
  auto* route = dynamic_cast<TRouteOnNet*>(Route());
  // Without a network no route has points, so there is nothing to lay.
  if (!route || !paNet)
    return;
  TRouteWeights weights{paNet->Generation(), route->RouteType(), std::nullopt};
  if (route->RouteType() == TRouteType::Cheapest)
    weights.Prices = paNet->SetDataSegmentPrices(*this, paConfig);
  route->CalculateRoute(*paNet, weights);
}

namespace {
// One way to lay ahead: by lengths, or by the prices of a key, kept or still to work out.
struct TWayAhead
{
  TRouteWeights Weights;
  const TConfig* Config = nullptr;
  const std::vector<double>* KeptPrices = nullptr;
  std::vector<double> Prices;
  bool IsPriced = false;
};

// The ways of one train; one thread lays them all, so that a route is never touched by two.
struct TTrainAhead
{
  const TTrain* Train;
  TRouteOnNet* Route;
  std::vector<TWayAhead> Ways;
};

// What RecalculateRoute will want and does not find kept yet.
std::vector<TTrainAhead> WaysToLay(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                                   const std::vector<std::unique_ptr<TConfig>>& paConfigs, TTrafficNet& paNet)
{
  std::vector<TTrainAhead> result;
  for (const auto& train : paTrains) {
    auto* route = dynamic_cast<TRouteOnNet*>(train->Route());
    if (!route || route->UserDefinedDataPointsOfRoute().size() < 2)
      continue;
    TTrainAhead ahead{train.get(), route, {}};
    const TRouteWeights byLengths{paNet.Generation(), TRouteType::Shortest, std::nullopt};
    if (route->RouteType() == TRouteType::Shortest && !route->HasLaidRoute(byLengths))
      ahead.Ways.push_back({byLengths, nullptr, nullptr, {}, false});
    for (const auto& config : paConfigs) {
      if (route->RouteType() != TRouteType::Cheapest)
        break;
      try {
        const TRouteWeights weights{paNet.Generation(), TRouteType::Cheapest, paNet.SegmentPriceKey(*train, *config)};
        if (!route->HasLaidRoute(weights))
          ahead.Ways.push_back({weights, config.get(), paNet.KeptSegmentPrices(*weights.Prices), {}, false});
      } catch (...) {
        // Met again by RecalculateRoute, in its place among the messages.
      }
    }
    if (!ahead.Ways.empty())
      result.push_back(std::move(ahead));
  }
  return result;
}

// The cores this process may run on, which on a shared machine may be fewer than it has.
std::size_t CoresToUse()
{
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    return static_cast<std::size_t>(CPU_COUNT(&cores));
  return std::thread::hardware_concurrency();
}

void LayTrainAhead(TTrainAhead& paAhead, const TTrafficNet& paNet, TTrafficNet::TSearchArrays& paArrays)
{
  for (TWayAhead& way : paAhead.Ways) {
    try {
      const std::vector<double>* prices = way.KeptPrices;
      if (way.Config && !prices) {
        way.Prices = paNet.EvaluateSegmentPrices(*paAhead.Train, *way.Config);
        way.IsPriced = true;
        prices = &way.Prices;
      }
      paAhead.Route->LayAhead(way.Weights, [&](const TDataPoint* paFrom, const TDataPoint* paTo) {
        return paNet.FindPath(paFrom, paTo, prices, paArrays);
      });
    } catch (...) {
      // Met again by RecalculateRoute, in its place among the messages.
    }
  }
}
}  // namespace

void LayRoutesAhead(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                    const std::vector<std::unique_ptr<TConfig>>& paConfigs, TTrafficNet* paNet)
{
  if (!paNet)
    return;
  const TMutedNotices muted;
  std::vector<TTrainAhead> trains = WaysToLay(paTrains, paConfigs, *paNet);
  // The trains are shared out one at a time; the network is only read meanwhile.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    const TMutedNotices mutedHere;
    TTrafficNet::TSearchArrays arrays;
    for (std::size_t i = next++; i < trains.size(); i = next++)
      LayTrainAhead(trains[i], *paNet, arrays);
  };
  const std::size_t threadCount = std::min(CoresToUse(), trains.size());
  {
    std::vector<std::jthread> helpers;
    try {
      for (std::size_t i = 1; i < threadCount; ++i)
        helpers.emplace_back(work);
    } catch (const std::system_error&) {
      // Fewer helpers then; the threads there are share out all the trains.
    }
    work();
  }
  for (TTrainAhead& train : trains)
    for (TWayAhead& way : train.Ways)
      if (way.IsPriced)
        paNet->KeepSegmentPrices(*way.Weights.Prices, std::move(way.Prices));
}
