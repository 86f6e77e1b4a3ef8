// The map on a generated network of 200,000 points and 300,000 segments in a 1600 x 900
// view, the names of the points shown and a route along the network's first row
// underlaid: a hover at zoom level 3 (the whole network in view), a pan step there, both
// again at every level (the slowest counting), and a zoom step through every level, each
// drawn as the view draws it and copied onto the view. The reference is the time each is
// to take at most (a hover 1 ms, a pan step 50 ms, a zoom step 150 ms: the slowest step
// of the sweep counts), so a ratio of 1 or more meets it. Each ends by comparing its
// picture with the one a fresh painter draws whole.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "mapview/Unit_MapPainter.h"
#include "network/Unit_TDataPoint.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {
constexpr int kViewWidth = 1600, kViewHeight = 900;
constexpr int kHovers = 200;
constexpr int kPanSteps = 40, kPanStep = 10;
constexpr double kHoverGoalMs = 1, kPanGoalMs = 50, kZoomGoalMs = 150;

const TTrafficNet& LargeNetwork()
{
  static const TTrafficNet net(LargeNetworkFiles().Points, LargeNetworkFiles().Segments, CzechFormatSettings());
  return net;
}

// The first point and the farthest one of its row joined.
const TRouteOnNet& RowRoute(const TTrafficNet& paNet)
{
  static const std::unique_ptr<TRouteOnNet> route = [&] {
    const TDataPoint* first = &paNet.DataPoints().front();
    const TDataPoint* last = first;
    for (const auto& point : paNet.DataPoints())
      if (point.YCoordinate() == first->YCoordinate() && point.XCoordinate() > last->XCoordinate())
        last = &point;
    auto laid = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
    laid->SetLastDataPointOfRoute(paNet, first);
    laid->SetLastDataPointOfRoute(paNet, last);
    return laid;
  }();
  return *route;
}

// The map as the view shows it after a load, then zoomed about the view's centre.
TMapState ViewAt(const TTrafficNet& paNet, int paZoom)
{
  TMapState map;
  map.Boundaries = paNet.MapBoundaries();
  SetMapSize(map, kViewWidth, kViewHeight);
  CentreMapInView(map, kViewWidth, kViewHeight);
  ZoomMapBitmap(map, static_cast<std::uint8_t>(paZoom), {kViewWidth / 2, kViewHeight / 2});
  CorrectMapOffset(map, kViewWidth, kViewHeight);
  return map;
}

// The map's window and the view it is copied onto, as TMapView keeps them.
struct TShownMap
{
  TShownMap(const TTrafficNet& paNet, int paZoom) : Net(paNet), Index(paNet), Map(ViewAt(paNet, paZoom)) {}
  TMapScene Scene() const { return {Net, Index, Map, &RowRoute(Net), true, QColor(240, 240, 240)}; }
  // Draws what changed and copies it onto the view; returns the milliseconds it took.
  double Paint(int paNearestPoint)
  {
    const auto start = std::chrono::steady_clock::now();
    const QRegion changed = Painter.UpdateMap(Window, Scene(), paNearestPoint);
    QPainter onView(&View);
    for (const QRect& rect : changed)
      onView.drawImage(rect.topLeft(), Window, rect);
    benchmark::DoNotOptimize(View.constBits());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  void RequireAsDrawnWhole(const std::string& paName, int paNearestPoint) const
  {
    QImage whole(Window.size(), Window.format());
    TMapPainter().DrawMap(whole, Scene(), paNearestPoint);
    RequireSame(Window == whole, paName + ": the picture is the one a fresh painter draws whole");
  }

  const TTrafficNet& Net;
  const TMapSpatialIndex Index;
  TMapState Map;
  TMapPainter Painter;
  QImage Window{kViewWidth, kViewHeight, QImage::Format_RGB32};
  QImage View{kViewWidth, kViewHeight, QImage::Format_RGB32};
};

// The mean milliseconds of paSteps hovers of a mouse sweeping the view diagonally at the
// zoom level, ending with the picture compared with one drawn whole.
double HoverSweep(int paZoom, int paSteps, const std::string& paName)
{
  TShownMap shown(LargeNetwork(), paZoom);
  shown.Paint(-1);
  int nearest = -1;
  double ms = 0;
  for (int hover = 0; hover < paSteps; ++hover) {
    const auto start = std::chrono::steady_clock::now();
    const int x = hover * kViewWidth / paSteps, y = hover * kViewHeight / paSteps;
    nearest = shown.Index.FindNearestDataPoint(MapToNetX(shown.Map, x + shown.Map.MapOffset.X),
                                               MapToNetY(shown.Map, y + shown.Map.MapOffset.Y));
    shown.Paint(nearest);
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  shown.RequireAsDrawnWhole(paName, nearest);
  return ms / paSteps;
}

// The mean milliseconds of paSteps pan steps right and back, as the view pans under a
// dragging mouse, ending with the same comparison.
double PanSweep(int paZoom, int paSteps, const std::string& paName)
{
  TShownMap shown(LargeNetwork(), paZoom);
  shown.Paint(-1);
  double ms = 0;
  for (int step = 0; step < paSteps; ++step) {
    shown.Map.MapOffset.X += step % (2 * kPanSteps) < kPanSteps ? kPanStep : -kPanStep;
    CorrectMapOffset(shown.Map, kViewWidth, kViewHeight);
    ms += shown.Paint(-1);
  }
  shown.RequireAsDrawnWhole(paName, -1);
  return ms / paSteps;
}

void MapHover(benchmark::State& paState)
{
  for (auto _ : paState)
    ReportComparison("map-200k-hover-z3", HoverSweep(3, kHovers, "map-200k-hover-z3"), kHoverGoalMs);
}

void MapPan(benchmark::State& paState)
{
  for (auto _ : paState)
    ReportComparison("map-200k-pan-z3", PanSweep(3, 2 * kPanSteps, "map-200k-pan-z3"), kPanGoalMs);
}

// The same at every zoom level, the slowest level counting.
void MapHoverAndPanEveryZoom(benchmark::State& paState)
{
  for (auto _ : paState) {
    double slowestHover = 0, slowestPan = 0;
    int hoverZoom = 0, panZoom = 0;
    for (int zoom = kMinZoomLevel; zoom <= kMaxZoomLevel; ++zoom) {
      const std::string level = " at level " + std::to_string(zoom);
      if (const double ms = HoverSweep(zoom, kHovers / 4, "map-200k-hover" + level); ms > slowestHover) {
        slowestHover = ms;
        hoverZoom = zoom;
      }
      if (const double ms = PanSweep(zoom, kPanSteps / 2, "map-200k-pan" + level); ms > slowestPan) {
        slowestPan = ms;
        panZoom = zoom;
      }
    }
    ReportComparison("map-200k-hover-every-zoom", slowestHover, kHoverGoalMs);
    ReportLine("map-200k-hover-every-zoom: the slowest at level " + std::to_string(hoverZoom));
    ReportComparison("map-200k-pan-every-zoom", slowestPan, kPanGoalMs);
    ReportLine("map-200k-pan-every-zoom: the slowest at level " + std::to_string(panZoom));
  }
}

void MapZoom(benchmark::State& paState)
{
  TShownMap shown(LargeNetwork(), kLoadZoomLevel);
  shown.Paint(-1);
  double slowest = 0, total = 0;
  int slowestZoom = 0, steps = 0;
  for (auto _ : paState) {
    // Up to the highest level and back down to the lowest, about the view's centre.
    const auto zoomStep = [&](int paZoom) {
      ZoomMapBitmap(shown.Map, static_cast<std::uint8_t>(paZoom), {kViewWidth / 2, kViewHeight / 2});
      CorrectMapOffset(shown.Map, kViewWidth, kViewHeight);
      const double ms = shown.Paint(-1);
      total += ms;
      ++steps;
      if (ms > slowest) {
        slowest = ms;
        slowestZoom = paZoom;
      }
    };
    for (int zoom = kLoadZoomLevel + 1; zoom <= kMaxZoomLevel; ++zoom)
      zoomStep(zoom);
    for (int zoom = kMaxZoomLevel - 1; zoom >= kMinZoomLevel; --zoom)
      zoomStep(zoom);
  }
  shown.RequireAsDrawnWhole("map-200k-zoom", -1);
  ReportComparison("map-200k-zoom", slowest, kZoomGoalMs);
  ReportLine("map-200k-zoom steps: " + std::to_string(steps) + ", mean " + std::to_string(total / steps) +
             " ms, the slowest to level " + std::to_string(slowestZoom));
}

[[maybe_unused]] const bool kRegistered = [] {
  // A fixed count runs each once, so that each reports once.
  benchmark::RegisterBenchmark("map-200k-hover-z3", MapHover)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("map-200k-pan-z3", MapPan)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("map-200k-hover-and-pan-every-zoom", MapHoverAndPanEveryZoom)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark("map-200k-zoom", MapZoom)->Unit(benchmark::kMillisecond)->Iterations(1);
  return true;
}();
}  // namespace
