#include "trains/Unit_RouteLaying.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Cores.h"
#include "platform/Unit_Notice.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

void RecalculateRoute(TTrain& paTrain, const TConfig& paConfig, TTrafficNet* paNet)
{
  // Without a network no route has points, so there is nothing to lay.
  if (!paNet)
    return;
  TRouteOnNet* route = paTrain.RouteOnNetwork();
  if (!route)
    return;
  TRouteWeights weights{paNet->Generation(), route->RouteType(), std::nullopt};
  if (route->RouteType() != TRouteType::Cheapest)
    return route->CalculateRoute(*paNet, weights, nullptr);
  // A way kept for the prices needs them no more: with more trains and rule sets than
  // price lists kept, a refill would price the network anew for nearly every charge.
  weights.Prices = SegmentPriceKey(paTrain, paConfig);
  if (route->TakeLaidRoute(weights, KeptSegmentPrices(*paNet, *weights.Prices)))
    return;
  route->CalculateRoute(*paNet, weights, SegmentPrices(*paNet, paTrain, paConfig).Prices);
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
  TSegmentPriceList KeptPrices;
  std::size_t Pricing;      // in the prices worked out ahead, when none are kept
  std::vector<TPath> Legs;  // the way of each leg, once found
};

// A leg of a way to lay ahead, by the weights of that way.
struct TLegAhead
{
  const double* Weights;  // which list: a search from a point answers the legs of one list
  const TDataPoint* From;
  const TDataPoint* To;
  TPath* Path;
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
             const std::vector<std::unique_ptr<TConfig>>& paConfigs, const TTrafficNet& paNet)
  {
    const TRouteWeights byLengths{paNet.Generation(), TRouteType::Shortest, std::nullopt};
    for (const auto& train : paTrains) {
      TRouteOnNet* route = train->RouteOnNetwork();
      if (!route || route->UserDefinedDataPointsOfRoute().size() < 2)
        continue;
      TTrainAhead ahead{route, {}};
      if (route->RouteType() == TRouteType::Shortest && !route->HasLaidRoute(byLengths))
        ahead.Ways.push_back({byLengths, nullptr, kNoPricing, {}});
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
  void AddCheapestWay(TTrainAhead& paAhead, const TTrain& paTrain, const TConfig& paConfig, const TTrafficNet& paNet)
  {
    try {
      const TRouteWeights weights{paNet.Generation(), TRouteType::Cheapest, SegmentPriceKey(paTrain, paConfig)};
      if (paAhead.Route->HasLaidRoute(weights))
        return;
      TSegmentPriceList kept = KeptSegmentPrices(paNet, *weights.Prices);
      std::size_t pricing = kNoPricing;
      if (!kept) {
        const auto [known, isNew] = aPricingOfKey.try_emplace(*weights.Prices, Pricings.size());
        if (isNew)
          Pricings.push_back({*weights.Prices, &paTrain, &paConfig, {}, false});
        pricing = known->second;
      }
      paAhead.Ways.push_back({weights, std::move(kept), pricing, {}});
    } catch (...) {
      // Met again by RecalculateRoute, in its place among the messages.
    }
  }

  std::unordered_map<TPriceKey, std::size_t, TPriceKeyHash> aPricingOfKey;
};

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
  // The legs that start at the same point by the same weights share one search.
  std::vector<TLegAhead> legs;
  for (TTrainAhead& train : work.Trains)
    for (TWayAhead& way : train.Ways) {
      const bool isPriced = way.Pricing != kNoPricing;
      if (isPriced && !work.Pricings[way.Pricing].IsPriced)
        continue;
      const double* weights = isPriced         ? work.Pricings[way.Pricing].Prices.data()
                              : way.KeptPrices ? way.KeptPrices->data()
                                               : paNet->SegmentLengths().data();
      const auto& points = train.Route->UserDefinedDataPointsOfRoute();
      way.Legs.resize(points.size() - 1);
      for (std::size_t leg = 1; leg < points.size(); ++leg)
        legs.push_back({weights, points[leg - 1], points[leg], &way.Legs[leg - 1]});
    }
  const auto byStart = [](const TLegAhead& paA, const TLegAhead& paB) {
    return std::pair(paA.Weights, paA.From->IndexOfArray()) < std::pair(paB.Weights, paB.From->IndexOfArray());
  };
  std::sort(legs.begin(), legs.end(), byStart);
  std::vector<std::size_t> firstLegs;  // of each start, and the end of the last
  for (std::size_t i = 0; i < legs.size(); ++i)
    if (i == 0 || byStart(legs[i - 1], legs[i]))
      firstLegs.push_back(i);
  firstLegs.push_back(legs.size());
  const std::size_t segments = paNet->DataSegments().size();
  ShareOut(firstLegs.size() - 1, [&](std::size_t paIndex, TTrafficNet::TSearchArrays& paArrays) {
    const std::span<const TLegAhead> ofStart(legs.begin() + firstLegs[paIndex], legs.begin() + firstLegs[paIndex + 1]);
    std::vector<const TDataPoint*> targets;
    for (const TLegAhead& leg : ofStart)
      targets.push_back(leg.To);
    std::vector<TPath> paths =
        paNet->FindPaths(ofStart.front().From, targets, {ofStart.front().Weights, segments}, paArrays);
    for (std::size_t i = 0; i < ofStart.size(); ++i)
      *ofStart[i].Path = std::move(paths[i]);
  });
  ShareOut(work.Trains.size(), [&](std::size_t paIndex, TTrafficNet::TSearchArrays&) {
    TTrainAhead& train = work.Trains[paIndex];
    for (const TWayAhead& way : train.Ways) {
      if (way.Legs.empty())
        continue;  // not priced
      std::size_t leg = 0;
      train.Route->LayAhead(way.Weights, [&](const TDataPoint*, const TDataPoint*) { return way.Legs[leg++]; });
    }
  });
  for (TPricingAhead& pricing : work.Pricings)
    if (pricing.IsPriced)
      KeepSegmentPrices(*paNet, pricing.Key, std::make_shared<const std::vector<double>>(std::move(pricing.Prices)));
}
