// The refill of a trains grid as the main window does it: 100 trains under the four
// built-in rule sets, on the national network (half of them on cheapest routes, laid
// anew for every charge) and without it. Beside it, the same recalculations and charges
// without a grid, the floor that the grid's own work adds to.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "mainwindow/Unit_TrainsGrid.h"
#include "network/Unit_TDataPoint.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <random>

namespace {
constexpr int kTrains = 100;
constexpr int kRoutePoints = 5;

const std::vector<std::unique_ptr<TConfig>>& RuleSets()
{
  static const auto configs = [] {
    std::vector<std::unique_ptr<TConfig>> list;
    for (const char* name : kBuiltInRuleSets)
      list.push_back(std::make_unique<TConfig>(name, true, CzechFormatSettings()));
    return list;
  }();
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
    route->SetLastDataPointOfRoute(net, points[paRandom() % points.size()].get());
    for (int attempt = 0; attempt < 200 && route->UserDefinedDataPointsOfRoute().size() < kRoutePoints; ++attempt)
      route->SetLastDataPointOfRoute(net, points[paRandom() % points.size()].get());
    if (route->UserDefinedDataPointsOfRoute().size() == kRoutePoints)
      return route;
  }
}

std::unique_ptr<TTrain> Train(int paIndex, std::unique_ptr<TRoute> paRoute)
{
  const std::string name = "Vlak " + std::to_string(paIndex);
  if (paIndex % 2 == 0)
    return std::make_unique<TFreightTrain>(500 + paIndex * 20, false, paIndex % 3 == 0, paIndex % 4 == 0, false,
                                           false, paIndex % 5 == 0, false, name, std::move(paRoute));
  return std::make_unique<TPassengerTrain>(100 + paIndex * 5, false, false, false, paIndex % 3 == 0, false, false,
                                           paIndex % 5 == 1, name, std::move(paRoute));
}

const std::vector<std::unique_ptr<TTrain>>& TrainsOnNet()
{
  static const auto trains = [] {
    std::mt19937 random(7);
    std::vector<std::unique_ptr<TTrain>> list;
    for (int i = 0; i < kTrains; ++i)
      list.push_back(Train(i, RandomRoute(i % 2 == 0 ? TRouteType::Cheapest : TRouteType::Shortest, random)));
    return list;
  }();
  return trains;
}

const std::vector<std::unique_ptr<TTrain>>& TrainsWithoutNet()
{
  static const auto trains = [] {
    std::vector<std::unique_ptr<TTrain>> list;
    for (int i = 0; i < kTrains; ++i)
      list.push_back(Train(i, std::make_unique<TRouteWithoutNet>(i * 1.5, 2, 100 - i, 0.25, 3, i % 7)));
    return list;
  }();
  return trains;
}

TTrainsGridFill OnNetFill()
{
  TTrainsGridFill fill;
  fill.RouteHeader = "Trasa";
  fill.IsIncompleteRouteRed = true;
  fill.BeforeCharge = [](TTrain& paTrain, const TConfig& paConfig) {
    paTrain.RecalculateRoute(paConfig, &NationalNetwork());
  };
  return fill;
}

void RefillOnNet(benchmark::State& paState)
{
  QTableWidget grid;
  const TTrainsGridFill fill = OnNetFill();
  TrainsOnNet();  // laid out before the clock runs
  for (auto _ : paState)
    FillTrainsGrid(grid, TrainsOnNet(), RuleSets(), CzechFormatSettings(), fill);
}

void ChargesOnNetWithoutGrid(benchmark::State& paState)
{
  TrainsOnNet();
  for (auto _ : paState) {
    double total = 0;
    for (const auto& train : TrainsOnNet())
      for (const auto& config : RuleSets()) {
        train->RecalculateRoute(*config, &NationalNetwork());
        total += config->Expression()->GetResult(*train, *config);
      }
    benchmark::DoNotOptimize(total);
  }
}

void RefillWithoutNet(benchmark::State& paState)
{
  QTableWidget grid;
  TTrainsGridFill fill;
  fill.RouteHeader = "Ujeté vzdálenosti";
  TrainsWithoutNet();
  for (auto _ : paState)
    FillTrainsGrid(grid, TrainsWithoutNet(), RuleSets(), CzechFormatSettings(), fill);
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("refill-grid-cz/ours", RefillOnNet)->Unit(benchmark::kMillisecond)->Iterations(5);
  benchmark::RegisterBenchmark("refill-grid-cz/charges-only", ChargesOnNetWithoutGrid)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::RegisterBenchmark("refill-grid-without-net", RefillWithoutNet)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("refill-grid-cz (grid refill against its charges alone)", "refill-grid-cz/ours",
                    "refill-grid-cz/charges-only");
  return true;
}();
}  // namespace
