// The map painter's names: each where a layout of it alone puts it, whether it is placed
// from its characters or laid out whole.
#include "mapview/Unit_MapPainter.h"
#include "tests/GuiTestMain.h"
#include "tests/network/NetworkFixture.h"

#include <QPainter>
#include <QTest>
#include <QTextLayout>

class TestMapPainter : public QObject
{
  Q_OBJECT

private slots:
  void namesStandWhereTheirLayoutPutsThem_data();
  void namesStandWhereTheirLayoutPutsThem();
};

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
  TMapState map;
  map.Boundaries = net->MapBoundaries();
  SetMapSize(map, 800, 400);
  CentreMapInView(map, 800, 400);
  ZoomMapBitmap(map, static_cast<std::uint8_t>(zoom), {0, 0});
  CorrectMapOffset(map, 800, 400);

  QImage named(800, 400, QImage::Format_RGB32), laidOut(800, 400, QImage::Format_RGB32);
  TMapPainter().DrawMap(named, {*net, index, map, nullptr, true, Qt::white}, -1);
  TMapPainter().DrawMap(laidOut, {*net, index, map, nullptr, false, Qt::white}, -1);
  QPainter painter(&laidOut);
  painter.translate(-map.MapOffset.X, -map.MapOffset.Y);
  painter.setClipRect(QRect(0, 0, map.BitmapWidth, map.BitmapHeight));
  painter.setPen(Qt::blue);
  for (const auto& point : net->DataPoints()) {
    QTextLayout layout(QString::fromUtf8(point.Name().data(), static_cast<qsizetype>(point.Name().size())),
                       MapFont(zoom, false));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QPoint centre(NetToMapX(map, point.XCoordinate()), NetToMapY(map, point.YCoordinate()));
    for (const QGlyphRun& run : layout.glyphRuns())
      painter.drawGlyphRun(centre + QPoint(4, -4), run);
  }
  painter.end();
  QCOMPARE(named, laidOut);
}

int main(int argc, char** argv) { return RunGuiTests<TestMapPainter>(argc, argv); }

#include "Test_MapPainter.moc"
