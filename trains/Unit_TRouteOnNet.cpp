#include "trains/Unit_TRouteOnNet.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TTrain.h"

#include "platform/Unit_Notice.h"
#include "platform/Unit_Translation.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <cassert>
#include <atomic>
#include <unordered_map>
#include <system_error>
#include <thread>
#include <utility>

TRouteOnNet::TRouteOnNet(TRouteType paRouteType) : aRouteType(paRouteType) {}

namespace {
constexpr std::size_t kLaidRoutesKept = 8;

// For the assertions of the editing operations.
[[maybe_unused]] bool IsPositionIn(const std::vector<const TDataPoint*>& paPoints, int paIndex)
{
  return paIndex >= 0 && static_cast<std::size_t>(paIndex) < paPoints.size();
}
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet) { Lay(paNet); }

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
  assert(paIndex >= 0 && static_cast<std::size_t>(paIndex) <= aUserDefinedDataPointsOfRoute.size());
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
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  return InsertConnected(paNet, paDataPoint, paIndex);
}

bool TRouteOnNet::AddAfter(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  return InsertConnected(paNet, paDataPoint, paIndex + 1);
}

bool TRouteOnNet::Replace(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute[paIndex] = paDataPoint;
  LayChangedPoints(paNet);
  return true;
}

void TRouteOnNet::Remove(const TTrafficNet& paNet, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  aUserDefinedDataPointsOfRoute.erase(aUserDefinedDataPointsOfRoute.begin() + paIndex);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveBackward(const TTrafficNet& paNet, int paIndex)
{
  assert(paIndex >= 1 && IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  std::swap(aUserDefinedDataPointsOfRoute[paIndex - 1], aUserDefinedDataPointsOfRoute[paIndex]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveForward(const TTrafficNet& paNet, int paIndex)
{
  assert(paIndex >= 0 && IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex + 1));
  std::swap(aUserDefinedDataPointsOfRoute[paIndex], aUserDefinedDataPointsOfRoute[paIndex + 1]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::SetUserDefinedDataPoints(std::vector<const TDataPoint*> paPoints)
{
  aUserDefinedDataPointsOfRoute = std::move(paPoints);
  aCompleteRouteOfPoints.clear();
  aCompleteRouteOfSegments.clear();
  aIndexesOfUserDefinedPoints.clear();
  UserPointsChanged();
}

bool TRouteOnNet::PutsPointTwiceInARow(TRouteEdit paEdit, int paPosition, const TDataPoint* paPoint) const
{
  const auto& points = aUserDefinedDataPointsOfRoute;
  const int n = static_cast<int>(points.size());
  const int s = paPosition;
  switch (paEdit) {
    case TRouteEdit::AddFirst: return n > 0 && points.front() == paPoint;
    case TRouteEdit::AddLast: return n > 0 && points.back() == paPoint;
    case TRouteEdit::AddBefore:
    case TRouteEdit::AddAfter: return points[s] == paPoint;
    case TRouteEdit::Replace: return (s > 0 && points[s - 1] == paPoint) || (s + 1 < n && points[s + 1] == paPoint);
    case TRouteEdit::MoveBackward:
      return (s > 1 && points[s - 2] == points[s]) || (s + 1 < n && points[s - 1] == points[s + 1]);
    case TRouteEdit::MoveForward:
      return (s + 2 < n && points[s + 2] == points[s]) || (s > 0 && points[s + 1] == points[s - 1]);
  }
  return false;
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
    return Translate("Route", "Žádná trasa");
  if (aUserDefinedDataPointsOfRoute.size() == 1)
    return Translate("Route", "Neúplná trasa");
  std::vector<std::string> names;
  for (const TDataPoint* point : aUserDefinedDataPointsOfRoute)
    names.push_back(point->Name());
  return RouteText(aRouteType, names);
}

std::string RouteText(TRouteType paRouteType, const std::vector<std::string>& paPoints)
{
  std::string points;
  for (std::size_t i = 0; i < paPoints.size(); ++i)
    points += (i == 0 ? "" : " - ") + paPoints[i];
  return FormatText(
      paRouteType == TRouteType::Cheapest ? Translate("Route", "Nejlevnější: %1") : Translate("Route", "Nejkratší: %1"),
      {points});
}

namespace {
// Prices to work out ahead: once per key, for the first train and rule set that need them.
struct TPricingAhead
{
  TPriceKey Key;
  const TTrain* Train;
  const TConfig* Config;
  std::vector<double> Prices;
  bool IsPriced = false;
};

// One way to lay ahead: by lengths, or by the prices of a key, kept or worked out ahead.
struct TWayAhead
{
  TRouteWeights Weights;
  const std::vector<double>* KeptPrices;
  std::size_t Pricing;  // in the prices worked out ahead, when none are kept
};

// The ways of one train; one thread lays them all, so that a route is never touched by two.
struct TTrainAhead
{
  TRouteOnNet* Route;
  std::vector<TWayAhead> Ways;
};

constexpr std::size_t kNoPricing = static_cast<std::size_t>(-1);

// What RecalculateRoute will want and does not find kept yet.
class TWorkAhead
{
public:
  TWorkAhead(const std::vector<std::unique_ptr<TTrain>>& paTrains,
             const std::vector<std::unique_ptr<TConfig>>& paConfigs, TTrafficNet& paNet)
  {
    const TRouteWeights byLengths{paNet.Generation(), TRouteType::Shortest, std::nullopt};
    for (const auto& train : paTrains) {
      TRouteOnNet* route = train->RouteOnNetwork();
      if (!route || route->UserDefinedDataPointsOfRoute().size() < 2)
        continue;
      TTrainAhead ahead{route, {}};
      if (route->RouteType() == TRouteType::Shortest && !route->HasLaidRoute(byLengths))
        ahead.Ways.push_back({byLengths, nullptr, kNoPricing});
      if (route->RouteType() == TRouteType::Cheapest)
        for (const auto& config : paConfigs)
          AddCheapestWay(ahead, *train, *config, paNet);
      if (!ahead.Ways.empty())
        Trains.push_back(std::move(ahead));
    }
  }

  std::vector<TPricingAhead> Pricings;
  std::vector<TTrainAhead> Trains;

private:
  void AddCheapestWay(TTrainAhead& paAhead, const TTrain& paTrain, const TConfig& paConfig, TTrafficNet& paNet)
  {
    try {
      const TRouteWeights weights{paNet.Generation(), TRouteType::Cheapest, SegmentPriceKey(paTrain, paConfig)};
      if (paAhead.Route->HasLaidRoute(weights))
        return;
      const std::vector<double>* kept = paNet.KeptSegmentPrices(*weights.Prices);
      std::size_t pricing = kNoPricing;
      if (!kept) {
        const auto [known, isNew] = aPricingOfKey.try_emplace(*weights.Prices, Pricings.size());
        if (isNew)
          Pricings.push_back({*weights.Prices, &paTrain, &paConfig, {}, false});
        pricing = known->second;
      }
      paAhead.Ways.push_back({weights, kept, pricing});
    } catch (...) {
      // Met again by RecalculateRoute, in its place among the messages.
    }
  }

  std::unordered_map<TPriceKey, std::size_t, TPriceKeyHash> aPricingOfKey;
};

// The cores this process may run on, which on a shared Linux machine may be fewer than
// it has.
std::size_t CoresToUse()
{
#ifdef __linux__
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0)
    return static_cast<std::size_t>(CPU_COUNT(&cores));
#endif
  return std::thread::hardware_concurrency();
}

// Runs paJob for 0 to paCount - 1, shared out one at a time among threads on the cores
// there are, each with search arrays of its own.
template <typename TJob>
void ShareOut(std::size_t paCount, const TJob& paJob)
{
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    const TMutedNotices muted;
    TTrafficNet::TSearchArrays arrays;
    for (std::size_t i = next++; i < paCount; i = next++)
      paJob(i, arrays);
  };
  std::vector<std::jthread> helpers;
  try {
    for (std::size_t i = 1; i < std::min(CoresToUse(), paCount); ++i)
      helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer helpers then; the threads there are share out all the jobs.
  }
  work();
}
}  // namespace

void LayRoutesAhead(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                    const std::vector<std::unique_ptr<TConfig>>& paConfigs, TTrafficNet* paNet)
{
  if (!paNet)
    return;
  const TMutedNotices muted;
  TWorkAhead work(paTrains, paConfigs, *paNet);
  // The network is only read meanwhile, and every job writes only its own.
  ShareOut(work.Pricings.size(), [&](std::size_t paIndex, TTrafficNet::TSearchArrays&) {
    TPricingAhead& pricing = work.Pricings[paIndex];
    try {
      pricing.Prices = EvaluateSegmentPrices(*paNet, *pricing.Train, *pricing.Config);
      pricing.IsPriced = true;
    } catch (...) {
      // Met again by RecalculateRoute, in its place among the messages.
    }
  });
  ShareOut(work.Trains.size(), [&](std::size_t paIndex, TTrafficNet::TSearchArrays& paArrays) {
    TTrainAhead& train = work.Trains[paIndex];
    for (const TWayAhead& way : train.Ways) {
      const bool isPriced = way.Pricing != kNoPricing;
      if (isPriced && !work.Pricings[way.Pricing].IsPriced)
        continue;
      const std::vector<double>* prices = isPriced ? &work.Pricings[way.Pricing].Prices : way.KeptPrices;
      try {
        train.Route->LayAhead(way.Weights, [&](const TDataPoint* paFrom, const TDataPoint* paTo) {
          return paNet->FindPath(paFrom, paTo, prices, paArrays);
        });
      } catch (...) {
        // Met again by RecalculateRoute.
      }
    }
  });
  for (TPricingAhead& pricing : work.Pricings)
    if (pricing.IsPriced)
      paNet->KeepSegmentPrices(pricing.Key, std::move(pricing.Prices));
}
