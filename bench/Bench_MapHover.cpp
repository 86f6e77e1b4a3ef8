// The map's repaint while the mouse moves over it, on the national network in a
// 1600 x 900 view: find the point under the mouse, draw what changes of the picture for
// it and copy that onto the view, at zoom level 3 (the whole network in view) and 15,
// beside the whole picture drawn and copied on every hover. The
// map's memory beside it: the visible window, the spatial index and the laid-out names,
// against the whole 8-bit bitmap the zoomed map would take.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "mapview/Unit_MapPainter.h"
#include "network/Unit_TDataPoint.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>

namespace {
constexpr int kViewWidth = 1600, kViewHeight = 900;
constexpr int kHovers = 200;

std::size_t AllocatedBytes()
{
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// A route across the network: the first point and the farthest point joined to it.
std::unique_ptr<TRouteOnNet> LongRoute(const TTrafficNet& paNet)
{
  const TDataPoint* first = &paNet.DataPoints().front();
  const TDataPoint* last = first;
  for (const auto& point : paNet.DataPoints())
    if (std::abs(point.XCoordinate() - first->XCoordinate()) > std::abs(last->XCoordinate() - first->XCoordinate()) &&
        paNet.ExistsPathBetween(first, &point))
      last = &point;
  auto route = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
  route->SetLastDataPointOfRoute(paNet, first);
  route->SetLastDataPointOfRoute(paNet, last);
  return route;
}

std::string MiB(double paBytes)
{
  return std::to_string(static_cast<int>(paBytes / (1 << 20) * 10 + 0.5) / 10.0).substr(0, 5);
}

void MapHover(benchmark::State& paState, int paZoom)
{
  const TTrafficNet& net = NationalNetwork();
  static const std::unique_ptr<TRouteOnNet> route = LongRoute(net);
  TMapState map;
  map.Boundaries = net.MapBoundaries();
  SetMapSize(map, kViewWidth, kViewHeight);
  ZoomMapBitmap(map, static_cast<std::uint8_t>(paZoom), {kViewWidth / 2, kViewHeight / 2});
  CorrectMapOffset(map, kViewWidth, kViewHeight);

  // What the map keeps: measured from before it is built to after its first picture.
  const std::size_t before = AllocatedBytes();
  auto index = std::make_unique<TMapSpatialIndex>(net);
  auto painter = std::make_unique<TMapPainter>();
  QImage window(kViewWidth, kViewHeight, QImage::Format_RGB32);
  const TMapScene scene{net, *index, map, route.get(), true, QColor(240, 240, 240)};
  painter->DrawMap(window, scene, -1);
  const std::size_t mapBytes = AllocatedBytes() - before + window.sizeInBytes();

  QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
  const auto nearestAt = [&](int paHover) {
    // The mouse sweeps the view diagonally.
    const int x = paHover * kViewWidth / kHovers, y = paHover * kViewHeight / kHovers;
    return index->FindNearestDataPoint(MapToNetX(map, x + map.MapOffset.X), MapToNetY(map, y + map.MapOffset.Y));
  };
  // Ours: only what the hover changes is drawn and copied onto the view.
  int hover = 0, nearest = -1;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : paState) {
    nearest = nearestAt(hover);
    hover = (hover + 1) % kHovers;
    const QRegion changed = painter->UpdateMap(window, scene, nearest);
    QPainter onView(&view);
    for (const QRect& rect : changed)
      onView.drawImage(rect.topLeft(), window, rect);
    benchmark::DoNotOptimize(view.constBits());
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(paState.iterations());
  // The reference: the whole picture drawn and copied on every hover.
  QImage whole(kViewWidth, kViewHeight, QImage::Format_RGB32);
  TMapPainter wholePainter;
  const auto referenceStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kHovers; ++i) {
    wholePainter.DrawMap(whole, scene, nearestAt(i));
    QPainter(&view).drawImage(0, 0, whole);
    benchmark::DoNotOptimize(view.constBits());
  }
  const double referenceMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - referenceStart).count() / kHovers;
  const std::string name = "map-hover-z" + std::to_string(paZoom);
  wholePainter.DrawMap(whole, scene, nearest);
  RequireSame(window == whole, name + ": the picture after the hovers is the one drawn whole");
  ReportComparison(name, ms, referenceMs);
  ReportLine("map-memory-z" + std::to_string(paZoom) + ": ours " + MiB(mapBytes) + " MiB; the whole " +
             std::to_string(map.BitmapWidth) + " x " + std::to_string(map.BitmapHeight) + " bitmap would take " +
             MiB(static_cast<double>(map.BitmapWidth) * map.BitmapHeight) + " MiB at 8 bits per pixel");
}

[[maybe_unused]] const bool kRegistered = [] {
  // A fixed count runs each once, so that each reports once.
  for (const int zoom : {3, 15})
    benchmark::RegisterBenchmark(("map-hover-z" + std::to_string(zoom)).c_str(), MapHover, zoom)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kHovers);
  return true;
}();
}  // namespace
