// The map's arithmetic without widgets: transforms, fitting, zoom, offset clamping, the
// selection zoom and the spatial index against a plain walk over the network.
#include "map/Unit_MapGeometry.h"
#include "map/Unit_MapSpatialIndex.h"
#include "map/Unit_NamePlacement.h"
#include "map/Unit_PenRuns.h"
#include "tests/map/Test_MapGeometry.h"
#include "tests/network/NetworkFixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(TMapRect)

namespace {
TMapState MapOf(TMapBoundaries paBoundaries, int paWidth, int paHeight)
{
  TMapState map;
  map.Boundaries = paBoundaries;
  SetMapSize(map, paWidth, paHeight);
  return map;
}

// The nearest point as the plain walk over all points finds it.
int NearestByWalk(const TTrafficNet& paNet, double paX, double paY)
{
  double best = 1'000'000;
  int result = -1;
  for (const auto& point : paNet.DataPoints()) {
    const double d = std::sqrt((paX - point.XCoordinate()) * (paX - point.XCoordinate()) +
                               (paY - point.YCoordinate()) * (paY - point.YCoordinate()));
    if (d < 50 && d < best) {
      best = d;
      result = point.IndexOfArray();
    }
  }
  return result;
}

// A network of points on a coarse grid, so that many lie at equal distances, with random
// segments between them.
std::unique_ptr<TTrafficNet> GridNetwork(int paPoints, int paSegments)
{
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 40);
  std::uniform_int_distribution<int> pick(0, paPoints - 1);
  std::string points, segments;
  for (int i = 0; i < paPoints; ++i)
    points += PointLine(1000 + i, 1, std::string("P").append(std::to_string(i)), coordinate(random) * 25,
                        coordinate(random) * 25);
  for (int i = 0; i < paSegments; ++i)
    segments += SegmentLine(1000 + pick(random), 1, 1000 + pick(random), 1, "1");
  return LoadNetwork(points, segments);
}
}

void TestMapGeometry::transformsRoundHalvesToEvenAndGoBack()
{
  TMapState map;
  map.Boundaries = {0, 0, 4, 4};
  map.BitmapWidth = map.BitmapHeight = 10;
  QCOMPARE(NetToMapX(map, 1), 2);  // 2.5 goes to the even 2
  QCOMPARE(NetToMapX(map, 3), 8);  // 7.5 to 8
  QCOMPARE(NetToMapY(map, 2), 5);
  // Halves on large maps and left of the boundaries, and a quotient a hair off a half.
  TMapState large;
  large.Boundaries = {-1'000'000, 0, 1'000'000, 2};
  large.BitmapWidth = 2'000'001;
  large.BitmapHeight = 3;
  QCOMPARE(NetToMapX(large, -1'000'000 + 1), 1);  // 1.0000005
  QCOMPARE(NetToMapX(large, 0), 1'000'000);       // 1000000.5 goes to the even 1000000
  QCOMPARE(NetToMapX(large, 2), 1'000'003);       // a hair above 1000002.5: 1000003
  QCOMPARE(NetToMapY(large, 1), 2);               // 1.5 to 2
  QCOMPARE(NetToMapY(large, -1), -2);             // -1.5 to -2
  QCOMPARE(NetToMapY(large, -3), -4);             // -4.5 to -4
  QCOMPARE(MapToNetX(map, 5), 2.0);
  QCOMPARE(MapToNetY(map, 3), 1.2);
  QCOMPARE(GetMapAspectRatio({0, 0, 4, 2}), 2.0);
  QCOMPARE(GetMapAspectRatio({0, 5, 4, 5}), 0.0);
}

void TestMapGeometry::setMapSizeFitsTheNetworkIntoTheBox_data()
{
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("bottom");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("baseWidth");
  QTest::addColumn<int>("baseHeight");
  // Box 800 x 400, ratio 2.
  QTest::newRow("higher than the box: full height") << 1000 << 1000 << 400 << 400 << 278 << 278;
  QTest::newRow("wider than the box: full width") << 4000 << 1000 << 800 << 200 << 556 << 139;
  QTest::newRow("no height: the box") << 1000 << 0 << 800 << 400 << 556 << 278;
}

void TestMapGeometry::setMapSizeFitsTheNetworkIntoTheBox()
{
  QFETCH(int, right);
  QFETCH(int, bottom);
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(int, baseWidth);
  QFETCH(int, baseHeight);
  const TMapState map = MapOf({0, 0, right, bottom}, 800, 400);
  QCOMPARE(map.BitmapWidth, width);
  QCOMPARE(map.BitmapHeight, height);
  QCOMPARE(map.MapBaseWidth, baseWidth);
  QCOMPARE(map.MapBaseHeight, baseHeight);
}

void TestMapGeometry::zoomKeepsTheMapPointUnderTheCentre()
{
  TMapState map = MapOf({-200, -200, 2400, 1200}, 800, 400);
  const TMapPoint centre{400, 200};
  map.MapOffset = {30, 10};
  const double netX = MapToNetX(map, map.MapOffset.X + centre.X);
  const double netY = MapToNetY(map, map.MapOffset.Y + centre.Y);
  ZoomMapBitmap(map, 4, centre);
  QCOMPARE(map.MapZoomLevel, std::uint8_t(4));
  QCOMPARE(map.BitmapWidth, static_cast<int>(map.MapBaseWidth * std::pow(1.2, 3)));
  QVERIFY(std::abs(NetToMapX(map, std::lround(netX)) - (map.MapOffset.X + centre.X)) <= 1);
  QVERIFY(std::abs(NetToMapY(map, std::lround(netY)) - (map.MapOffset.Y + centre.Y)) <= 1);
  // Level 15 is 1.2^14 of level 1.
  ZoomMapBitmap(map, 15, centre);
  QCOMPARE(map.BitmapWidth, static_cast<int>(map.MapBaseWidth * std::pow(1.2, 14)));
}

void TestMapGeometry::offsetKeepsTheViewFilledOrTheMapInside_data()
{
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("clamped");
  // View 500 wide.
  QTest::newRow("larger, before the left edge") << 800 << -20 << 0;
  QTest::newRow("larger, past the right edge") << 800 << 400 << 300;
  QTest::newRow("larger, inside") << 800 << 120 << 120;
  QTest::newRow("smaller, pushed right") << 300 << 20 << 0;
  QTest::newRow("smaller, past the view's right") << 300 << -250 << -200;
  QTest::newRow("smaller, inside") << 300 << -150 << -150;
}

void TestMapGeometry::offsetKeepsTheViewFilledOrTheMapInside()
{
  QFETCH(int, size);
  QFETCH(int, offset);
  QFETCH(int, clamped);
  TMapState map;
  map.BitmapWidth = map.BitmapHeight = size;
  map.MapOffset = {offset, offset};
  CorrectMapOffset(map, 500, 500);
  QCOMPARE(map.MapOffset.X, clamped);
  QCOMPARE(map.MapOffset.Y, clamped);
}

void TestMapGeometry::selectionTakesTheViewsShape_data()
{
  QTest::addColumn<TMapRect>("selection");
  QTest::addColumn<bool>("isZoomable");
  QTest::addColumn<TMapRect>("fitted");
  // View 800 x 400.
  QTest::newRow("no width") << TMapRect{100, 100, 100, 200} << false << TMapRect{};
  QTest::newRow("no height") << TMapRect{100, 100, 300, 100} << false << TMapRect{};
  QTest::newRow("outside the view") << TMapRect{900, 100, 950, 200} << false << TMapRect{};
  QTest::newRow("same shape") << TMapRect{100, 100, 300, 200} << true << TMapRect{100, 100, 300, 200};
  QTest::newRow("too high: widened") << TMapRect{100, 100, 200, 200} << true << TMapRect{50, 100, 250, 200};
  QTest::newRow("too wide: heightened") << TMapRect{100, 100, 500, 150} << true << TMapRect{100, 25, 500, 225};
  QTest::newRow("dragged up and left") << TMapRect{300, 200, 100, 100} << true << TMapRect{100, 100, 300, 200};
  QTest::newRow("widened past the left edge") << TMapRect{10, 0, 60, 100} << true << TMapRect{0, 0, 200, 100};
  QTest::newRow("clipped, then as wide as the view")
      << TMapRect{390, -100, 410, 500} << true << TMapRect{0, 0, 800, 400};
}

void TestMapGeometry::selectionTakesTheViewsShape()
{
  QFETCH(TMapRect, selection);
  QFETCH(bool, isZoomable);
  QFETCH(TMapRect, fitted);
  QCOMPARE(FitSelectionToView(selection, 800, 400), isZoomable);
  if (isZoomable) {
    QCOMPARE(selection.Left, fitted.Left);
    QCOMPARE(selection.Top, fitted.Top);
    QCOMPARE(selection.Right, fitted.Right);
    QCOMPARE(selection.Bottom, fitted.Bottom);
  }
}

void TestMapGeometry::zoomStepsKeepTheSelectionNarrowerThanTheView_data()
{
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("steps");
  // View 1200 wide: 1200 / 1.2 = 1000.
  QTest::newRow("at least CW / 1.2: none") << 1000 << 0;
  QTest::newRow("just narrower: one") << 999 << 1;
  QTest::newRow("a fifth: eight") << 240 << 8;
  QTest::newRow("the whole view: none") << 1200 << 0;
}

void TestMapGeometry::zoomStepsKeepTheSelectionNarrowerThanTheView()
{
  QFETCH(int, width);
  QFETCH(int, steps);
  QCOMPARE(CountZoomSteps(1200, width), steps);
}

void TestMapGeometry::nearestPointIsTheOneThePlainWalkFinds()
{
  const std::unique_ptr<TTrafficNet> net = GridNetwork(400, 300);
  const TMapSpatialIndex index(*net);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> place(-250, 1250);
  int found = 0;
  for (int i = 0; i < 3000; ++i) {
    // Half the probes on the grid's half steps, where distances tie.
    const bool isOnGrid = i % 2 == 0;
    const double x = isOnGrid ? std::round(place(random) / 12.5) * 12.5 : place(random);
    const double y = isOnGrid ? std::round(place(random) / 12.5) * 12.5 : place(random);
    const int expected = NearestByWalk(*net, x, y);
    QCOMPARE(index.FindNearestDataPoint(x, y), expected);
    found += expected >= 0;
  }
  QVERIFY(found > 1000);
}

void TestMapGeometry::visibleItemsIncludeEverythingInTheWindow()
{
  const std::unique_ptr<TTrafficNet> net = GridNetwork(400, 300);
  const TMapSpatialIndex index(*net);
  std::vector<std::int32_t> points, segments;
  for (const TNetRect rect :
       {TNetRect{100, 100, 300, 250}, TNetRect{-500, -500, 2000, 2000}, TNetRect{990, 0, 995, 5}}) {
    index.PointsIn(rect, points);
    index.SegmentsIn(rect, segments);
    QVERIFY(std::is_sorted(points.begin(), points.end()));
    QVERIFY(std::is_sorted(segments.begin(), segments.end()));
    QVERIFY(std::adjacent_find(segments.begin(), segments.end()) == segments.end());
    std::vector<std::int32_t> expectedPoints;
    for (const auto& point : net->DataPoints())
      if (point.XCoordinate() >= rect.Left && point.XCoordinate() <= rect.Right && point.YCoordinate() >= rect.Top &&
          point.YCoordinate() <= rect.Bottom)
        expectedPoints.push_back(point.IndexOfArray());
    QCOMPARE(points, expectedPoints);
    // Every segment with an end inside is among the candidates.
    for (std::size_t i = 0; i < net->DataSegments().size(); ++i) {
      const TDataSegment& segment = net->DataSegments()[i];
      const bool hasEndInside =
          std::binary_search(points.begin(), points.end(), segment.DataPoint1()->IndexOfArray()) ||
          std::binary_search(points.begin(), points.end(), segment.DataPoint2()->IndexOfArray());
      if (hasEndInside)
        QVERIFY(std::binary_search(segments.begin(), segments.end(), static_cast<std::int32_t>(i)));
    }
  }
}

using TBoxes = std::vector<TMapRect>;
using TShown = std::vector<bool>;

void TestMapGeometry::namesHaveRoomWhereNoEarlierNameLies_data()
{
  QTest::addColumn<TBoxes>("boxes");
  QTest::addColumn<std::vector<std::int32_t>>("order");
  QTest::addColumn<TShown>("shown");
  QTest::newRow("apart") << TBoxes{{0, 0, 10, 5}, {20, 0, 30, 5}} << std::vector<std::int32_t>{0, 1}
                         << TShown{true, true};
  // The right and bottom edges lie outside a box.
  QTest::newRow("edge to edge") << TBoxes{{0, 0, 10, 5}, {10, 0, 20, 5}, {0, 5, 10, 9}}
                                << std::vector<std::int32_t>{0, 1, 2} << TShown{true, true, true};
  QTest::newRow("one pixel shared") << TBoxes{{0, 0, 10, 5}, {9, 4, 20, 9}} << std::vector<std::int32_t>{0, 1}
                                    << TShown{true, false};
  QTest::newRow("the order decides") << TBoxes{{0, 0, 10, 5}, {5, 0, 15, 5}} << std::vector<std::int32_t>{1, 0}
                                     << TShown{false, true};
  // A name left out takes no room: the third overlaps only the second.
  QTest::newRow("left out, no room taken") << TBoxes{{0, 0, 10, 5}, {8, 0, 18, 5}, {12, 0, 22, 5}}
                                           << std::vector<std::int32_t>{0, 1, 2} << TShown{true, false, true};
  QTest::newRow("empty, always shown") << TBoxes{{5, 0, 5, 5}, {0, 0, 10, 5}} << std::vector<std::int32_t>{0, 1}
                                       << TShown{true, true};
  // Past the 64 columns of a word, and left of and above the map.
  QTest::newRow("wide and negative") << TBoxes{{-70, -3, 100, 2}, {99, 1, 120, 4}, {-200, -3, -70, 2}}
                                     << std::vector<std::int32_t>{0, 1, 2} << TShown{true, false, true};
}

void TestMapGeometry::namesHaveRoomWhereNoEarlierNameLies()
{
  QFETCH(TBoxes, boxes);
  QFETCH(std::vector<std::int32_t>, order);
  QFETCH(TShown, shown);
  QCOMPARE(NamesWithRoom(boxes, order), shown);
}

void TestMapGeometry::namesOfJunctionsComeFirst()
{
  // Point 1003 ends three segments, 1001 two, the others one; ties keep the list order.
  const std::unique_ptr<TTrafficNet> net =
      LoadNetwork(PointLine(1000, 1, "A", 0, 0) + PointLine(1001, 1, "B", 10, 0) + PointLine(1002, 1, "C", 20, 0) +
                      PointLine(1003, 1, "D", 30, 0) + PointLine(1004, 1, "E", 40, 0),
                  SegmentLine(1000, 1, 1001, 1, "1") + SegmentLine(1001, 1, 1003, 1, "1") +
                      SegmentLine(1002, 1, 1003, 1, "1") + SegmentLine(1003, 1, 1004, 1, "1"));
  QCOMPARE(NamePriority(*net), (std::vector<std::int32_t>{3, 1, 0, 2, 4}));
}

void TestMapGeometry::penRunsKeepEveryLineAfterTheLinesOfOtherPensItMeets()
{
  // Short lines of four pens in random order over an area, a few long ones among them.
  std::mt19937 random(5);
  std::uniform_int_distribution<int> place(-20, 620), length(0, 12), pen(0, 3);
  std::vector<int> pens;
  TBoxes boxes;
  for (int i = 0; i < 3000; ++i) {
    const int x = place(random), y = place(random) / 2, reach = i % 500 == 0 ? 400 : length(random);
    pens.push_back(pen(random));
    boxes.push_back({x, y, x + reach, y + reach / 2});
  }
  const TMapRect area{0, 0, 600, 300};
  const std::vector<TPenRun> runs = PenRuns(pens, boxes, area);
  std::vector<int> runOf(pens.size(), -1);
  for (std::size_t run = 0; run < runs.size(); ++run)
    for (const std::int32_t line : runs[run].Lines) {
      QCOMPARE(runOf[line], -1);
      QCOMPARE(runs[run].Pen, pens[line]);
      runOf[line] = static_cast<int>(run);
    }
  QVERIFY(std::find(runOf.begin(), runOf.end(), -1) == runOf.end());
  // Boxes are clamped into the area, as the cells are.
  const auto clamped = [&](const TMapRect& paBox) {
    return TMapRect{std::clamp(paBox.Left, area.Left, area.Right), std::clamp(paBox.Top, area.Top, area.Bottom),
                    std::clamp(paBox.Right, area.Left, area.Right), std::clamp(paBox.Bottom, area.Top, area.Bottom)};
  };
  const auto meet = [&](const TMapRect& paA, const TMapRect& paB) {
    const TMapRect a = clamped(paA), b = clamped(paB);
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
  };
  for (std::size_t later = 0; later < pens.size(); ++later)
    for (std::size_t earlier = 0; earlier < later; ++earlier)
      if (pens[earlier] != pens[later] && meet(boxes[earlier], boxes[later]))
        QVERIFY(runOf[earlier] < runOf[later]);
  // Far fewer calls than lines.
  QVERIFY(runs.size() < pens.size() / 4);
}
