// The map painter's names: each where a layout of it alone puts it, whether it is placed
// from its characters or laid out whole; a name without room left out; a hover drawn over
// the kept picture as the whole picture would be; a large map drawn in bands on several
// threads as it is drawn in one; a pan, lines running past the window's edges, as the
// whole picture.
#include "mapview/Unit_MapPainter.h"
#include "trains/Unit_TRouteOnNet.h"
#include "tests/GuiTestMain.h"
#include "tests/network/NetworkFixture.h"

#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include <numeric>

class TestMapPainter : public QObject
{
  Q_OBJECT

private slots:
  void namesStandWhereTheirLayoutPutsThem_data();
  void namesStandWhereTheirLayoutPutsThem();
  void aNameWithoutRoomIsLeftOutAndAHoverDrawsAsTheWhole();
  void aLargeNetworkDrawnInBandsIsTheOnePictureDrawnAtOnce();
  void pansLeaveThePictureAFreshPaintDraws();
};

namespace {
TMapState ViewOf(const TTrafficNet& paNet, int paZoom)
{
  TMapState map;
  map.Boundaries = paNet.MapBoundaries();
  SetMapSize(map, 800, 400);
  CentreMapInView(map, 800, 400);
  ZoomMapBitmap(map, static_cast<std::uint8_t>(paZoom), {0, 0});
  CorrectMapOffset(map, 800, 400);
  return map;
}

// Draws the names of the points given on paImage, each as a layout of it alone puts it.
void DrawNamesAsLaidOut(QImage& paImage, const TTrafficNet& paNet, const TMapState& paMap,
                        const std::vector<int>& paPoints)
{
  QPainter painter(&paImage);
  painter.translate(-paMap.MapOffset.X, -paMap.MapOffset.Y);
  painter.setClipRect(QRect(0, 0, paMap.BitmapWidth, paMap.BitmapHeight));
  painter.setPen(Qt::blue);
  for (const int index : paPoints) {
    const TDataPoint& point = paNet.DataPoints()[index];
    QTextLayout layout(QString::fromUtf8(point.Name().data(), static_cast<qsizetype>(point.Name().size())),
                       MapFont(paMap.MapZoomLevel, false));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QPoint centre(NetToMapX(paMap, point.XCoordinate()), NetToMapY(paMap, point.YCoordinate()));
    for (const QGlyphRun& run : layout.glyphRuns())
      painter.drawGlyphRun(centre + QPoint(4, -4), run);
  }
}
}

void TestMapPainter::namesStandWhereTheirLayoutPutsThem_data()
{
  QTest::addColumn<int>("zoom");
  for (const int zoom : {1, 3, 8, 15})
    QTest::addRow("zoom %d", zoom) << zoom;
}

void TestMapPainter::namesStandWhereTheirLayoutPutsThem()
{
  QFETCH(int, zoom);
  // Kerned pairs, a combining accent, a ligature, a right-to-left name, characters of
  // other fonts and beyond the basic plane, each far from the others.
  const std::vector<std::string> names{"AVATAR To Wa", "Žďár nad Sázavou", "Cafe\xCC\x81 ﬁnal",
                                       "שלום",         "東京 Ωμέγα",       "\xF0\x9D\x90\x80\xF0\x9D\x90\x81"};
  std::string points;
  for (std::size_t i = 0; i < names.size(); ++i)
    points += PointLine(1000 + static_cast<int>(i), 1, names[i], static_cast<int>(i % 4) * 2000,
                        static_cast<int>(i / 4) * 1500);
  const TNetworkFiles files(points, SegmentLine(1000, 1, 1001, 1, "1"));
  WriteBytes(files.PointsFile(), "\xEF\xBB\xBF" + points);  // in UTF-8, for the characters past Windows-1250
  const std::unique_ptr<TTrafficNet> net = files.Load();
  const TMapSpatialIndex index(*net);
  const TMapState map = ViewOf(*net, zoom);
  QImage named(800, 400, QImage::Format_RGB32), laidOut(800, 400, QImage::Format_RGB32);
  TMapPainter().DrawMap(named, {*net, index, map, nullptr, true, Qt::white}, -1);
  TMapPainter().DrawMap(laidOut, {*net, index, map, nullptr, false, Qt::white}, -1);
  std::vector<int> all(net->DataPoints().size());
  std::iota(all.begin(), all.end(), 0);
  DrawNamesAsLaidOut(laidOut, *net, map, all);
  QCOMPARE(named, laidOut);
}

void TestMapPainter::aNameWithoutRoomIsLeftOutAndAHoverDrawsAsTheWhole()
{
  // B's name would lie over A's, which goes first as two lines meet at A; C stands apart.
  const std::unique_ptr<TTrafficNet> net =
      LoadNetwork(PointLine(1000, 1, "Bratislava hl. st.", 0, 0) + PointLine(1001, 1, "Brno hl. n.", 40, 2) +
                      PointLine(1002, 1, "Cheb", 3000, 1500),
                  SegmentLine(1000, 1, 1002, 1, "1") + SegmentLine(1000, 1, 1001, 1, "1"));
  const TMapSpatialIndex index(*net);
  const TMapState map = ViewOf(*net, 8);
  const TMapScene scene{*net, index, map, nullptr, true, Qt::white};
  QImage shown(800, 400, QImage::Format_RGB32), expected(800, 400, QImage::Format_RGB32);
  TMapPainter painter;
  painter.DrawMap(shown, scene, -1);
  TMapPainter().DrawMap(expected, {*net, index, map, nullptr, false, Qt::white}, -1);
  DrawNamesAsLaidOut(expected, *net, map, {0, 2});
  QCOMPARE(shown, expected);

  // Hovered, A is drawn emphasised only, its own name taken out from under the bold one.
  painter.UpdateMap(shown, scene, 0);
  TMapPainter().DrawMap(expected, {*net, index, map, nullptr, false, Qt::white}, 0);
  DrawNamesAsLaidOut(expected, *net, map, {2});
  QCOMPARE(shown, expected);

  // Hovering each point and leaving the map: the picture kept and drawn again where the
  // hover changed it is the one drawn whole.
  for (const int nearest : {1, 0, 2, -1}) {
    painter.UpdateMap(shown, scene, nearest);
    TMapPainter().DrawMap(expected, scene, nearest);
    QCOMPARE(shown, expected);
  }
}

void TestMapPainter::aLargeNetworkDrawnInBandsIsTheOnePictureDrawnAtOnce()
{
  // A grid of 50,000 points whose rows and columns are joined by lines of every kind in
  // turn, a route along its first row: enough lines and circles for the window to be
  // drawn in bands where the machine has two cores or more; a vector picture on an image
  // is drawn at once.
  constexpr int kColumns = 250, kRows = 200;
  const char* const categories[] = {"E", "C", "R", "K"};
  std::string points, segments;
  for (int point = 0; point < kColumns * kRows; ++point)
    points += PointLine(10000 + point, 1, std::string("S").append(std::to_string(point)), point % kColumns * 10,
                        point / kColumns * 10);
  for (int point = 0; point < kColumns * kRows; ++point) {
    if (point % kColumns + 1 < kColumns)
      segments += SegmentLine(10000 + point, 1, 10001 + point, 1, "1", categories[point % 4], point % 3 ? "1" : "0");
    if (point + kColumns < kColumns * kRows)
      segments +=
          SegmentLine(10000 + point, 1, 10000 + kColumns + point, 1, "1", categories[point % 3], point % 2 ? "1" : "0");
  }
  const std::unique_ptr<TTrafficNet> net = LoadNetwork(points, segments);
  const TMapSpatialIndex index(*net);
  TRouteOnNet route(TRouteType::Shortest);
  route.SetLastDataPointOfRoute(*net, &net->DataPoints()[0]);
  route.SetLastDataPointOfRoute(*net, &net->DataPoints()[kColumns - 1]);
  for (const int zoom : {3, 5}) {
    const TMapState map = ViewOf(*net, zoom);
    const TMapScene scene{*net, index, map, &route, false, Qt::white};
    QImage inBands(800, 400, QImage::Format_RGB32), atOnce(800, 400, QImage::Format_RGB32);
    TMapPainter().DrawMap(inBands, scene, -1);
    QPainter painter(&atOnce);
    TMapPainter().DrawPicture(painter, atOnce.size(), scene);
    painter.end();
    QCOMPARE(inBands, atOnce);
  }
}

void TestMapPainter::pansLeaveThePictureAFreshPaintDraws()
{
  // Lines of every slope and kind, some running far past the window, names shown: each
  // pan step moves the kept picture and draws anew what it uncovers and where lines run
  // past the window's edges, at the old place or the new.
  constexpr int kColumns = 30, kRows = 20;
  std::string points, segments;
  for (int point = 0; point < kColumns * kRows; ++point)
    points += PointLine(10000 + point, 1, std::string("Bod ").append(std::to_string(point)), point % kColumns * 37,
                        point / kColumns * 41);
  const char* const categories[] = {"E", "C", "R", "K"};
  for (int point = 0; point + kColumns + 3 < kColumns * kRows; ++point)
    segments += SegmentLine(10000 + point, 1, 10000 + point + (point % 5 == 0 ? kColumns + 3 : 1), 1, "1",
                            categories[point % 4], point % 3 ? "1" : "0");
  segments += SegmentLine(10000, 1, 10000 + kColumns * kRows - 1, 1, "1", "E", "1");
  const std::unique_ptr<TTrafficNet> net = LoadNetwork(points, segments);
  const TMapSpatialIndex index(*net);
  for (const int zoom : {5, 10}) {
    TMapState map = ViewOf(*net, zoom);
    TMapPainter painter;
    QImage shown(400, 300, QImage::Format_RGB32), fresh(400, 300, QImage::Format_RGB32);
    painter.DrawMap(shown, {*net, index, map, nullptr, true, Qt::white}, -1);
    for (int step = 0; step < 12; ++step) {
      const QPoint shift =
          QPoint(7, 0) * (step % 3 == 0) + QPoint(0, 5) * (step % 3 == 1) + QPoint(-3, -4) * (step % 3 == 2);
      map.MapOffset.X += shift.x() + 20;
      map.MapOffset.Y += shift.y() + 10;
      CorrectMapOffset(map, 400, 300);
      const TMapScene scene{*net, index, map, nullptr, true, Qt::white};
      painter.UpdateMap(shown, scene, -1);
      TMapPainter().DrawMap(fresh, scene, -1);
      QVERIFY2(shown == fresh, qPrintable(QString("zoom %1, step %2").arg(zoom).arg(step)));
    }
  }
}

int main(int argc, char** argv) { return RunGuiTests<TestMapPainter>(argc, argv); }

#include "Test_MapPainter.moc"
