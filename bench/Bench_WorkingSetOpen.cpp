// Opening a working set of 10,000 trains on the national network (half of them on
// cheapest routes, under the four built-in rule sets): the model's open, the window's
// (the model's open and the first fill of the trains grid, which charges every train
// under every rule set), and the floor of both, every route laid once.
#include "bench/BenchData.h"
#include "bench/BenchTrains.h"
#include "bench/Summary.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "widgets/Unit_TrainsGrid.h"

#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {
constexpr int kTrains = 10000;

// Each measured after an open of its own, so that the first one measured does not pay
// alone for the memory the process takes at its first open.
void ModelOpen(benchmark::State& paState)
{
  const std::string& file = WorkingSetFile(kTrains);
  OpenWorkingSet(file, kTrains);
  for (auto _ : paState)
    benchmark::DoNotOptimize(OpenWorkingSet(file, kTrains));
}

// As the trains tab fills its grid of the network's trains.
void WindowOpen(benchmark::State& paState)
{
  const std::string& file = WorkingSetFile(kTrains);
  TChargeFailures failures;
  OpenWorkingSet(file, kTrains);
  for (auto _ : paState) {
    TWorkingState state = OpenWorkingSet(file, kTrains);
    QTableWidget grid;
    TTrainsGridFill fill;
    fill.RouteHeader = "Trasa";
    fill.IsIncompleteRouteRed = true;
    fill.Failures = &failures;
    fill.Net = state.TrafficNet.get();
    fill.BeforeFill = [&](const auto& paTrains, const auto& paConfigs) {
      LayRoutesAhead(paTrains, paConfigs, state.TrafficNet.get());
    };
    FillTrainsGrid(grid, state.TrainsOnNet, state.Configs, state.Settings, fill);
  }
}

// Every route laid once, as the open lays it: under the current rule set, a cheapest one
// priced for its train, one search per leg, nothing kept or shared.
void LayingOnce(benchmark::State& paState)
{
  const TWorkingState state = OpenWorkingSet(WorkingSetFile(kTrains), kTrains);
  const TTrafficNet& net = *state.TrafficNet;
  const TConfig& config = *state.ActualConfig();
  TTrafficNet::TSearchArrays arrays;
  for (auto _ : paState)
    for (const auto& train : state.TrainsOnNet) {
      const TRouteOnNet& route = *train->RouteOnNetwork();
      const std::vector<double> prices = route.RouteType() == TRouteType::Cheapest
                                             ? EvaluateSegmentPrices(net, *train, config)
                                             : std::vector<double>();
      const std::span<const double> weights = prices.empty() ? net.SegmentLengths() : prices;
      const auto& points = route.UserDefinedDataPointsOfRoute();
      for (std::size_t leg = 1; leg < points.size(); ++leg)
        benchmark::DoNotOptimize(net.FindPath(points[leg - 1], points[leg], weights, arrays));
    }
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("workset-open-10k/window", WindowOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("workset-open-10k/model", ModelOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("workset-open-10k/laying-once", LayingOnce)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  CompareBenchmarks("workset-open-10k-window", "workset-open-10k/window", "workset-open-10k/model");
  CompareBenchmarks("workset-open-10k-model", "workset-open-10k/model", "workset-open-10k/laying-once");
  return true;
}();
}  // namespace
