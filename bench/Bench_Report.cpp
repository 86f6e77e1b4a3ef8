// The PDF charge report of 100 trains on the national network under the four built-in rule
// sets, each with its map and segment breakdown, against the CSV export of the same trains'
// grid (the refill that works out their charges, then the file).
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "report/Unit_ChargeReport.h"
#include "widgets/Unit_Export.h"
#include "report/Unit_ReportLayout.h"
#include "widgets/Unit_TrainsGrid.h"
#include "platform/Unit_FilePath.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {
constexpr int kTrains = 100;
constexpr int kRoutePoints = 3;

// The working state of the report: the national network loaded once, 100 trains on
// shortest routes through random points joined to their first.
TWorkingState& ReportState()
{
  static TWorkingState state = [] {
    TWorkingState made;
    made.Settings = CzechFormatSettings();
    made.Configs = ConfigsOf2011To2013(made.Settings);
    made.TrafficNet =
        std::make_unique<TTrafficNet>(NationalNetworkFiles().Points, NationalNetworkFiles().Segments, made.Settings);
    const auto& points = made.TrafficNet->DataPoints();
    std::mt19937 random(13);
    while (made.TrainsOnNet.size() < kTrains) {
      auto route = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
      for (int attempt = 0; attempt < 200 && route->UserDefinedDataPointsOfRoute().size() < kRoutePoints; ++attempt)
        route->SetLastDataPointOfRoute(*made.TrafficNet, &points[random() % points.size()]);
      if (route->UserDefinedDataPointsOfRoute().size() == kRoutePoints)
        made.TrainsOnNet.push_back(
            std::make_unique<TFreightTrain>(800 + 10 * static_cast<int>(made.TrainsOnNet.size()), TTrainFlags{},
                                            "Vlak " + std::to_string(made.TrainsOnNet.size() + 1), std::move(route)));
    }
    return made;
  }();
  return state;
}

void PdfReport(benchmark::State& paState)
{
  TWorkingState& state = ReportState();
  const std::string file = ScratchFile("report.pdf");
  for (auto _ : paState)
    SaveChargeReportAsPdf(TChargeReportBuilder(state).OfTrains(state.TrainsOnNet), file);
  const auto bytes = std::filesystem::file_size(FilePath(file));
  ReportLine("pdf-report-cz (100 trains): file size " + std::to_string(bytes / 1024) + " KiB");
}

void CsvExport(benchmark::State& paState)
{
  TWorkingState& state = ReportState();
  const std::string file = ScratchFile("trains.csv");
  TTrainsGridFill fill;
  fill.RouteHeader = "Trasa";
  TChargeFailures failures;
  fill.Failures = &failures;
  QTableWidget grid;
  for (auto _ : paState) {
    FillTrainsGrid(grid, state.TrainsOnNet, state.Configs, state.Settings, fill);
    SaveAsCSVFile(GridTexts(grid), file);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("pdf-report-cz/100-trains", PdfReport)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("csv-export-cz/100-trains", CsvExport)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("pdf-report-cz (100 trains, against their grid's CSV export)", "pdf-report-cz/100-trains",
                    "csv-export-cz/100-trains");
  return true;
}();
}  // namespace
