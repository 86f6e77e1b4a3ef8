// The refill of a trains grid as the main window does it: 100 trains under the four
// built-in rule sets, on the national network (half of them on cheapest routes,
// recalculated for every charge) and without it. On the network the first refill of new
// trains lays and prices every way; a refill of trains already shown reuses them.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "trains/Unit_RouteLaying.h"
#include "widgets/Unit_TrainsGrid.h"
#include "network/Unit_TDataPoint.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <random>

namespace {
constexpr int kTrains = 100;
constexpr int kRoutePoints = 5;

const TConfigList& RuleSets()
{
  static const TConfigList configs = ConfigsOf2011To2013(CzechFormatSettings());
  return configs;
}

// A route through random points joined to its first; a first point in a small cut-off
// part of the network is given up for another.
std::unique_ptr<TRouteOnNet> RandomRoute(TRouteType paType, std::mt19937& paRandom)
{
  const TTrafficNet& net = NationalNetwork();
  const auto& points = net.DataPoints();
  for (;;) {
    auto route = std::make_unique<TRouteOnNet>(paType);
    route->SetLastDataPointOfRoute(net, &points[paRandom() % points.size()]);
    for (int attempt = 0; attempt < 200 && route->UserDefinedDataPointsOfRoute().size() < kRoutePoints; ++attempt)
      route->SetLastDataPointOfRoute(net, &points[paRandom() % points.size()]);
    if (route->UserDefinedDataPointsOfRoute().size() == kRoutePoints)
      return route;
  }
}

// Weights move with paWeightShift, so that no price worked out for earlier trains fits.
std::unique_ptr<TTrain> Train(int paIndex, int paWeightShift, std::unique_ptr<TRoute> paRoute)
{
  const std::string name = "Vlak " + std::to_string(paIndex);
  if (paIndex % 2 == 0)
    return std::make_unique<TFreightTrain>(500 + paIndex * 20 + paWeightShift,
                                           TTrainFlags{.IsIndependentTraction = paIndex % 3 == 0,
                                                       .IsEURO2 = paIndex % 4 == 0,
                                                       .IsIndividualLoads = paIndex % 5 == 0},
                                           name, std::move(paRoute));
  return std::make_unique<TPassengerTrain>(100 + paIndex * 5 + paWeightShift,
                                           TTrainFlags{.IsTilting = paIndex % 3 == 0, .IsForRegion = paIndex % 5 == 1},
                                           name, std::move(paRoute));
}

// Half of them on cheapest routes.
std::vector<std::unique_ptr<TTrain>> NewTrainsOnNet(int paWeightShift)
{
  std::mt19937 random(7 + paWeightShift);
  std::vector<std::unique_ptr<TTrain>> trains;
  for (int i = 0; i < kTrains; ++i)
    trains.push_back(
        Train(i, paWeightShift, RandomRoute(i % 2 == 0 ? TRouteType::Cheapest : TRouteType::Shortest, random)));
  return trains;
}

// The failures a grid's fills tell (there are none here); every fill needs them.
TChargeFailures gFailures;

TTrainsGridFill OnNetFill()
{
  TTrainsGridFill fill;
  fill.Failures = &gFailures;
  fill.RouteHeader = "Trasa";
  fill.IsIncompleteRouteRed = true;
  fill.Net = &NationalNetwork();
  fill.BeforeFill = [](const auto& paTrains, const auto& paConfigs) {
    LayRoutesAhead(paTrains, paConfigs, &NationalNetwork());
  };
  return fill;
}

// The first refill after the trains were made: every way laid and priced anew.
void RefillNewTrains(benchmark::State& paState)
{
  QTableWidget grid;
  const TTrainsGridFill fill = OnNetFill();
  int weightShift = 0;
  for (auto _ : paState) {
    paState.PauseTiming();
    const auto trains = NewTrainsOnNet(++weightShift);
    paState.ResumeTiming();
    FillTrainsGrid(grid, trains, RuleSets(), CzechFormatSettings(), fill);
  }
}

// A refill of trains already shown, as after switching the tax view or the tab.
void RefillShownTrains(benchmark::State& paState)
{
  QTableWidget grid;
  const TTrainsGridFill fill = OnNetFill();
  const auto trains = NewTrainsOnNet(0);
  FillTrainsGrid(grid, trains, RuleSets(), CzechFormatSettings(), fill);
  for (auto _ : paState)
    FillTrainsGrid(grid, trains, RuleSets(), CzechFormatSettings(), fill);
}

void RefillWithoutNet(benchmark::State& paState)
{
  std::vector<std::unique_ptr<TTrain>> trains;
  for (int i = 0; i < kTrains; ++i)
    trains.push_back(Train(i, 0, std::make_unique<TRouteWithoutNet>(i * 1.5, 2, 100 - i, 0.25, 3, i % 7)));
  QTableWidget grid;
  TTrainsGridFill fill;
  fill.Failures = &gFailures;
  fill.RouteHeader = "Ujeté vzdálenosti";
  for (auto _ : paState)
    FillTrainsGrid(grid, trains, RuleSets(), CzechFormatSettings(), fill);
}

// A route through random points joined to its first, not laid yet: the grid's first fill
// lays it, so that thousands of trains are made without a search per point added.
std::unique_ptr<TRouteOnNet> UnlaidRandomRoute(TRouteType paType, std::mt19937& paRandom)
{
  const TTrafficNet& net = NationalNetwork();
  const auto& points = net.DataPoints();
  for (;;) {
    std::vector<const TDataPoint*> chosen{&points[paRandom() % points.size()]};
    for (int attempt = 0; attempt < 200 && chosen.size() < kRoutePoints; ++attempt)
      if (const TDataPoint* point = &points[paRandom() % points.size()];
          point != chosen.back() && net.ExistsPathBetween(chosen.front(), point))
        chosen.push_back(point);
    if (chosen.size() == kRoutePoints) {
      auto route = std::make_unique<TRouteOnNet>(paType);
      route->SetUserDefinedDataPoints(std::move(chosen));
      return route;
    }
  }
}

// paRefills refills of paTrains trains already shown (half on cheapest routes, each of
// its own weight): ten of 1,000 trains are what one of 10,000 takes when a refill grows
// with the trains.
void RefillShownMany(benchmark::State& paState, int paTrains, int paRefills)
{
  std::mt19937 random(11);
  std::vector<std::unique_ptr<TTrain>> trains;
  for (int i = 0; i < paTrains; ++i)
    trains.push_back(Train(i, 0, UnlaidRandomRoute(i % 2 == 0 ? TRouteType::Cheapest : TRouteType::Shortest, random)));
  QTableWidget grid;
  const TTrainsGridFill fill = OnNetFill();
  FillTrainsGrid(grid, trains, RuleSets(), CzechFormatSettings(), fill);
  for (auto _ : paState)
    for (int refill = 0; refill < paRefills; ++refill)
      FillTrainsGrid(grid, trains, RuleSets(), CzechFormatSettings(), fill);
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("refill-grid-cz/new-trains", RefillNewTrains)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::RegisterBenchmark("refill-grid-cz/shown-trains", RefillShownTrains)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("refill-grid-without-net", RefillWithoutNet)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("refill-shown-10k/10000-trains", RefillShownMany, 10000, 1)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark("refill-shown-10k/10-times-1000-trains", RefillShownMany, 1000, 10)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  CompareBenchmarks("refill-grid-cz (shown trains against the first refill of new ones)", "refill-grid-cz/shown-trains",
                    "refill-grid-cz/new-trains");
  CompareBenchmarks("refill-shown-10k", "refill-shown-10k/10000-trains", "refill-shown-10k/10-times-1000-trains");
  return true;
}();
}  // namespace
