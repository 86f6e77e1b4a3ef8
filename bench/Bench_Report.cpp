// The PDF charge report of trains on the national network under the four built-in rule
// sets, each with its map and segment breakdown: per train against one drawing of its map
// as the report draws it, the memory it takes per train at 100 and 1,000 trains, and
// against the CSV export of the same trains' grid (the refill that works out their
// charges, then the file).
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "report/Unit_ChargeReport.h"
#include "widgets/Unit_Export.h"
#include "report/Unit_ReportLayout.h"
#include "widgets/Unit_TrainsGrid.h"
#include "platform/Unit_FilePath.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QPainter>
#include <QPicture>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

namespace {
constexpr std::size_t kTrains = 100, kManyTrains = 1000;
constexpr int kRoutePoints = 3;

// The working state of a report: the national network, and trains on shortest routes
// through random points joined to their first (the first hundred the same in every state).
TWorkingState& ReportState(std::size_t paTrains)
{
  static std::map<std::size_t, TWorkingState> states;
  TWorkingState& state = states[paTrains];
  if (state.TrafficNet)
    return state;
  state.Settings = CzechFormatSettings();
  state.Configs = ConfigsOf2011To2013(state.Settings);
  state.TrafficNet =
      std::make_unique<TTrafficNet>(NationalNetworkFiles().Points, NationalNetworkFiles().Segments, state.Settings);
  const auto& points = state.TrafficNet->DataPoints();
  std::mt19937 random(13);
  while (state.TrainsOnNet.size() < paTrains) {
    auto route = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
    for (int attempt = 0; attempt < 200 && route->UserDefinedDataPointsOfRoute().size() < kRoutePoints; ++attempt)
      route->SetLastDataPointOfRoute(*state.TrafficNet, &points[random() % points.size()]);
    if (route->UserDefinedDataPointsOfRoute().size() == kRoutePoints)
      state.TrainsOnNet.push_back(
          std::make_unique<TFreightTrain>(800 + 10 * static_cast<int>(state.TrainsOnNet.size()), TTrainFlags{},
                                          "Vlak " + std::to_string(state.TrainsOnNet.size() + 1), std::move(route)));
  }
  return state;
}

void SaveReport(TWorkingState& paState, const std::string& paFile)
{
  TChargeReportBuilder builder(paState);
  SaveChargeReportAsPdf(builder.OfTrains(paState.TrainsOnNet), paFile, builder.Reports(paState.TrainsOnNet));
}

double MsSince(std::chrono::steady_clock::time_point paStart)
{
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - paStart).count();
}

// The report's map drawn as it goes onto a page, as vectors, then played back on an image.
QImage VectorMapPicture(const TReportMap& paMap)
{
  QPicture vectors;
  {
    QPainter painter(&vectors);
    paMap(painter);
  }
  QImage picture(kReportMapSize, QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.drawPicture(0, 0, vectors);
  return picture;
}

// Whether a pixel's colour is in the other picture within two pixels of it.
bool IsNear(const QImage& paPicture, QPoint paAt, QRgb paColour)
{
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (const QPoint near = paAt + QPoint(dx, dy); paPicture.valid(near) && paPicture.pixel(near) == paColour)
        return true;
  return false;
}

// Whether two pictures of a route's map are the same drawing: alike but where the names of
// its points stand, right of them (a vector picture has the outlines of their letters, a
// bitmap smoothed text), and at the edges of the lines, which vectors played back on a
// bitmap may round to the next pixel (where the next line drawn may cover it).
bool IsSameDrawing(const QImage& paVectors, const QImage& paBitmap, const TTrafficNet& paNet,
                   const TRouteOnNet& paRoute)
{
  const TMapState map = ReportMapView(paNet, paRoute);
  const int height = QFontMetrics(MapFont(3 * map.MapZoomLevel + 3, true)).height();
  QRegion names;
  for (const TDataPoint* point : paRoute.UserDefinedDataPointsOfRoute()) {
    const QPoint at(NetToMapX(map, point->XCoordinate()) - map.MapOffset.X,
                    NetToMapY(map, point->YCoordinate()) - map.MapOffset.Y);
    names += QRect(at.x() + 1, at.y() - 7, kReportMapSize.width(), height + 6);
  }
  for (int y = 0; y < kReportMapSize.height(); ++y)
    for (int x = 0; x < kReportMapSize.width(); ++x) {
      const QPoint at(x, y);
      const QRgb vector = paVectors.pixel(at), bitmap = paBitmap.pixel(at);
      if (vector != bitmap && !names.contains(at) && !(IsNear(paBitmap, at, vector) && IsNear(paVectors, at, bitmap)))
        return false;
    }
  return true;
}

// The reference: each train's map drawn once by one painter, as the map view draws it;
// the report's map of each train must be the same drawing.
void MapDrawings(benchmark::State& paState)
{
  TWorkingState& state = ReportState(kTrains);
  const TTrafficNet& net = *state.TrafficNet;
  const TMapSpatialIndex index(net);
  TMapPainter painter;
  QImage picture(kReportMapSize, QImage::Format_RGB32);
  const auto draw = [&](const TTrain& paTrain) {
    const TRouteOnNet& route = *paTrain.RouteOnNetwork();
    painter.DrawMap(picture, {net, index, ReportMapView(net, route), &route, false, Qt::white}, -1);
  };
  TChargeReportBuilder builder(state);
  for (const auto& train : state.TrainsOnNet) {
    const QImage map = VectorMapPicture(builder.TrainReport(*train).Map);
    draw(*train);
    RequireSame(IsSameDrawing(map, picture, net, *train->RouteOnNetwork()), "the report's map of " + train->Name());
  }
  for (auto _ : paState)
    for (const auto& train : state.TrainsOnNet) {
      draw(*train);
      benchmark::DoNotOptimize(picture.constBits());
    }
}

void PdfReport(benchmark::State& paState)
{
  TWorkingState& state = ReportState(kTrains);
  const std::string file = ScratchFile("report.pdf");
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : paState)
    SaveReport(state, file);
  const double perTrain = MsSince(start) / static_cast<double>(paState.iterations()) / kTrains;
  ReportComparison("report-per-train", perTrain, MeasuredMs("report-map-drawings/100-trains") / kTrains);
  const auto bytes = std::filesystem::file_size(FilePath(file));
  ReportLine("pdf-report-cz (100 trains): file size " + std::to_string(bytes / 1024) + " KiB");
}

// The high-water mark of the resident memory, in KiB, and its reset to the resident
// memory of now (Linux).
long StatusKiB(const char* paField)
{
  long kib = 0;
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, (std::string(paField) + ": %ld").c_str(), &kib) == 1)
        break;
    std::fclose(status);
  }
  return kib;
}

void ResetPeakMemory()
{
  malloc_trim(0);  // what earlier runs freed must not hide this one's growth
  if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", clear);
    std::fclose(clear);
  }
}

// The peak growth of the resident memory while the report of the trains is written, per
// train, at 100 and 1,000 trains; and the time of the 1,000 trains' report.
void ReportMemory(benchmark::State& paState)
{
  const std::string file = ScratchFile("report-memory.pdf");
  long perTrain[2] = {};
  double manyMs = 0;
  for (auto _ : paState)
    for (const std::size_t trains : {kTrains, kManyTrains}) {
      TWorkingState& state = ReportState(trains);
      ResetPeakMemory();
      const long before = StatusKiB("VmRSS");
      const auto start = std::chrono::steady_clock::now();
      SaveReport(state, file);
      manyMs = MsSince(start);
      perTrain[trains == kManyTrains] = (StatusKiB("VmHWM") - before) / static_cast<long>(trains);
    }
  char line[200];
  std::snprintf(line, sizeof line,
                "report-memory-per-train: %ld KiB at 100 trains, %ld KiB at 1000 trains (peak growth of the "
                "resident memory per train)",
                perTrain[0], perTrain[1]);
  ReportLine(line);
  std::snprintf(line, sizeof line, "report-1000-trains: %.1f s, file size %ju KiB", manyMs / 1000,
                static_cast<std::uintmax_t>(std::filesystem::file_size(FilePath(file)) / 1024));
  ReportLine(line);
}

void CsvExport(benchmark::State& paState)
{
  TWorkingState& state = ReportState(kTrains);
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
  benchmark::RegisterBenchmark("report-map-drawings/100-trains", MapDrawings)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("pdf-report-cz/100-trains", PdfReport)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("report-memory/100-and-1000-trains", ReportMemory)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("csv-export-cz/100-trains", CsvExport)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("pdf-report-cz (100 trains, against their grid's CSV export)", "pdf-report-cz/100-trains",
                    "csv-export-cz/100-trains");
  return true;
}();
}  // namespace
