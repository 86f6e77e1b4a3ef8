// The batch on the national network, 10,000 trains (half cheapest, 2 to 5 points each)
// under the four built-in rule sets, against the same trains laid one by one through
// the route operations without reuse; and opening and saving a working set of 1,000
// trains on the network.
#include "bench/BenchData.h"
#include "bench/BenchTrains.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"
#include "workset/Unit_WorkingSetState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

// Times the batch over a generated file of trains, and the opening and saving of a working set.
// TrainFile writes the input on its first use, and the three batch benchmarks read that same file.
// BatchReference lays each route step by step and writes its own output, which is then compared
// line by line with that of the batch. BatchOneSearchPerLeg adds up the time of the path searches
// alone, as a lower bound to compare with. The scratch files carry the process number in their
// names and are removed when the program exits.
constexpr int kTrains = 10000;
constexpr int kWorkingSetTrains = 1000;
const TFormatSettings kSettings = CzechFormatSettings();

std::string TemporaryFile(const std::string& paName)
{
  // The process number keeps runs at the same time apart: in process 4321, net-ours.csv becomes
  // rovek-bench-4321-net-ours.csv.
  return (std::filesystem::temp_directory_path() / ("rovek-bench-" + std::to_string(getpid()) + "-" + paName)).string();
}

struct TFilesCleanUp
{
  // Runs when the global object is destroyed at normal exit. A file that was not written, because
  // its benchmark did not run, only makes remove fail, and that result is ignored. A new scratch
  // file has to be added to this list.
  ~TFilesCleanUp()
  {
    for (const char* name : {"net-trains.csv", "net-ours.csv", "net-reference.csv"})
      std::remove(TemporaryFile(name).c_str());
  }
} gFilesCleanUp;

const TConfigList& RuleSets()
{
  static const TConfigList configs = ConfigsOf2011To2013(kSettings);
  return configs;
}

const std::string& TrainFile()
{
  static const std::string name = [] {
    const std::string file = TemporaryFile("net-trains.csv");
    TTextWriter writer(file, TWriteMode::Direct);
    // The fixed seed gives the same sequence of random numbers in every run, which keeps the times
    // of different runs comparable.
    std::mt19937 random(2024);
    for (int i = 0; i < kTrains; ++i) {
      // BatchReference reads the last value here as field 16 and the points from field 17 on, so
      // TrainFields has to supply fields 0 to 9 ahead of the six zeros. Odd trains get 1, a
      // cheapest route; even ones get 0, a shortest route.
      std::string line = TrainFields(i) + ";0;0;0;0;0;0;" + (i % 2 ? "1" : "0");
      for (const std::string& point : RoutePoints(random)) {
        line += ';';
        line += point;
      }
      writer.WriteLine(line);
    }
    writer.Commit();
    return file;
  }();
  return name;
}

void BatchOurs(benchmark::State& paState)
{
  TBatchMemory memory;
  for (auto _ : paState) {
    ProcessTrainOnNetFileInBatch(TrainFile(), TemporaryFile("net-ours.csv"), NationalNetwork(), RuleSets(), kSettings,
                                 memory.Progress());
    memory.Ended();
  }
  memory.Report("batch-net-10k");
}

// The segments priced as segment pricing prices them, without its cache of prices (the
// reference composes the charge itself, as the plain algorithm does).
std::vector<double> PriceEverySegment(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig)
{
  TFormulaInputs inputs = FormulaInputsOf(paTrain, paConfig);
  // Set once, as it holds for every segment; only the figures change in the loop.
  inputs.HasRoute = true;
  std::vector<double> prices;
  for (const auto& segment : paNet.DataSegments()) {
    // The figures start anew for each segment, so that a price is that of one segment alone. The
    // prices follow the order of DataSegments, because CalculateRoute takes them as weights by
    // segment.
    inputs.Figures = TRouteFigures();
    AddSegmentToFigures(inputs.Figures, segment.Category(), segment.Electrification(), segment.Length());
    prices.push_back(paConfig.Expression()->GetResult(inputs));
  }
  return prices;
}

// Each train's route built point by point through the route tab's operations, each
// recalculating the route, and laid and priced anew under every rule set.
void BatchReference(benchmark::State& paState)
{
  TTrafficNet& net = NationalNetwork();
  // The check below compares lines as text, so numbers have to be formatted here just as the batch
  // formats them.
  const TFormatSettings output{",", "\u00A0"};
  for (auto _ : paState) {
    TTextReader reader(TrainFile(), TLineBreaks::LineFeed);
    TTextWriter writer(TemporaryFile("net-reference.csv"), TWriteMode::Direct);
    std::string line;
    while (reader.ReadLine(line)) {
      const std::vector<std::string> fields = SplitTrainLine(line);
      auto train = ParseTrainLine(line, kSettings);
      auto route = std::make_unique<TRouteOnNet>(fields[16] == "1" ? TRouteType::Cheapest : TRouteType::Shortest);
      // Ownership of the route passes to the train below, but the object stays where it is, so
      // this reference remains usable while the train keeps the route.
      TRouteOnNet& laid = *route;
      for (std::size_t i = 17; i < fields.size(); ++i)
        laid.SetLastDataPointOfRoute(net, NationalPoints().Find(ParsePointReference(fields[i])));
      train->SetRoute(std::move(route));
      for (const auto& config : RuleSets()) {
        // The route is laid before the charge is evaluated, because the formula's inputs are taken
        // from the train with its route. A cheapest route depends on the rule set's prices; a
        // shortest one is laid again by the same lengths, without reuse.
        if (laid.RouteType() == TRouteType::Cheapest)
          laid.CalculateRoute(net, PriceEverySegment(net, *train, *config));
        else
          laid.CalculateRoute(net, net.SegmentLengths());
        line += ';';
        line += FormatNumberStyle(config->Expression()->GetResult(FormulaInputsOf(*train, *config)), output);
      }
      writer.WriteLine(line);
    }
    writer.Commit();
  }
  // This has to follow the loop, which writes the reference file. The batch is run again here, so
  // that the check does not depend on BatchOurs having run before.
  static const bool isChecked = [] {
    ProcessTrainOnNetFileInBatch(TrainFile(), TemporaryFile("net-ours.csv"), NationalNetwork(), RuleSets(), kSettings);
    RequireSame(ReadTextFileLines(TemporaryFile("net-ours.csv"), TLineBreaks::LineFeed) ==
                    ReadTextFileLines(TemporaryFile("net-reference.csv"), TLineBreaks::LineFeed),
                "the charges of the batch on the network");
    ReportLine("batch-net-10k: the same charges as the trains laid one by one");
    return true;
  }();
  benchmark::DoNotOptimize(isChecked);
}

// The floor of the batch on the network: one search per leg of every train under every
// rule set, by the weights that rule set lays it by, timed alone (the prices are worked
// out aside).
void BatchOneSearchPerLeg(benchmark::State& paState)
{
  const TTrafficNet& net = NationalNetwork();
  TTrafficNet::TSearchArrays arrays;
  for (auto _ : paState) {
    std::chrono::duration<double> searching{0};
    TTextReader reader(TrainFile(), TLineBreaks::LineFeed);
    std::string line;
    while (reader.ReadLine(line)) {
      const auto train = ParseTrainOnNetLine(line, NationalPoints(), kSettings);
      const TRouteOnNet& route = *train->RouteOnNetwork();
      const auto& points = route.UserDefinedDataPointsOfRoute();
      for (const auto& config : RuleSets()) {
        const std::vector<double> prices = route.RouteType() == TRouteType::Cheapest
                                               ? EvaluateSegmentPrices(net, *train, *config)
                                               : std::vector<double>();
        // An empty price list stands for a shortest route. The span owns nothing, so prices has to
        // live until the searches are done.
        const std::span<const double> weights = prices.empty() ? net.SegmentLengths() : prices;
        const auto start = std::chrono::steady_clock::now();
        // A route of 5 points has 4 legs, which makes 16 searches under four rule sets.
        for (std::size_t leg = 1; leg < points.size(); ++leg)
          benchmark::DoNotOptimize(net.FindPath(points[leg - 1], points[leg], weights, arrays));
        searching += std::chrono::steady_clock::now() - start;
      }
    }
    // The sum, in seconds, replaces the measured time of the iteration. This takes effect through
    // UseManualTime at the registration; without it, reading, parsing and pricing would count too.
    paState.SetIterationTime(searching.count());
  }
}

void WorkingSetOpen(benchmark::State& paState)
{
  for (auto _ : paState)
    benchmark::DoNotOptimize(OpenWorkingSet(WorkingSetFile(kWorkingSetTrains), kWorkingSetTrains));
}

void WorkingSetSave(benchmark::State& paState)
{
  // Opened once, outside the timing. The loop then times both the conversion by StoreWorkingState
  // and the writing.
  const TWorkingState state = OpenWorkingSet(WorkingSetFile(kWorkingSetTrains), kWorkingSetTrains);
  for (auto _ : paState)
    WriteWorkingSetFile(WorkingSetFile(kWorkingSetTrains), StoreWorkingState(state, false));
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("batch-net-10k/ours", BatchOurs)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("batch-net-10k/reference", BatchReference)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("batch-net-10k/one-search-per-leg", BatchOneSearchPerLeg)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1);
  benchmark::RegisterBenchmark("workset-1000/open", WorkingSetOpen)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("workset-1000/save", WorkingSetSave)->Unit(benchmark::kMillisecond);
  // Our batch is timed once and used in two comparisons: with the trains laid one by one, and with
  // the bare searches.
  CompareBenchmarks("batch-net-10k", "batch-net-10k/ours", "batch-net-10k/reference");
  CompareBenchmarks("batch-net-vs-search", "batch-net-10k/ours", "batch-net-10k/one-search-per-leg");
  ReportBenchmarkTime("workset-1000 open", "workset-1000/open",
                      "to open a working set of 1,000 trains on the national network (goal under 1000 ms)");
  ReportBenchmarkTime("workset-1000 save", "workset-1000/save", "to save it (goal under 1000 ms)");
  return true;
}();

}  // namespace
