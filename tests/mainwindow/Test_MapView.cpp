// The map driven with the mouse, the wheel and its tool bar, on the small network.
#include "widgets/Unit_Export.h"
#include "mapview/Unit_MapImage.h"
#include "mapview/Unit_PngWriter.h"
#include "mainwindow/Unit_TabSheetMap.h"
#include "platform/Unit_Errors.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/mainwindow/Test_Map.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QSvgRenderer>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <optional>

namespace {
// The map tab with the small network shown, its paint box 1200 x 400.
struct TMapTab
{
  TMapTab()
  {
    Page.resize(1200, 440);
    Page.show();
    if (!QTest::qWaitForWindowExposed(&Page))
      throw std::runtime_error("the map did not show");
    View().SetSelectionPause(0);
    View().NetworkLoaded();
    Page.TabSheet_MapShow();
  }
  TMapView& View() { return Page.PaintBox(); }
  // Where the point is in the paint box now.
  QPoint At(const std::string& paName)
  {
    const TDataPoint& point = *PointNamed(*Fixture.State.TrafficNet, paName);
    const TMapState& map = View().Map();
    return {NetToMapX(map, point.XCoordinate()) - map.MapOffset.X,
            NetToMapY(map, point.YCoordinate()) - map.MapOffset.Y};
  }
  void Press(Qt::MouseButton paButton, QPoint paAt)
  {
    SendMouse(&View(), QEvent::MouseButtonPress, paButton, paButton, paAt);
  }
  void Move(Qt::MouseButtons paHeld, QPoint paAt) { SendMouse(&View(), QEvent::MouseMove, Qt::NoButton, paHeld, paAt); }
  void Release(Qt::MouseButton paButton, QPoint paAt)
  {
    SendMouse(&View(), QEvent::MouseButtonRelease, paButton, {}, paAt);
  }
  void LeftClick(QPoint paAt)
  {
    Press(Qt::LeftButton, paAt);
    Release(Qt::LeftButton, paAt);
  }
  // Presses on one place, moves over another and releases there.
  void LeftDrag(QPoint paFrom, QPoint paTo)
  {
    Press(Qt::LeftButton, paFrom);
    Move(Qt::LeftButton, paFrom + QPoint(1, 1));
    Move(Qt::LeftButton, paTo);
    Release(Qt::LeftButton, paTo);
  }
  int Zoom() { return View().Map().MapZoomLevel; }
  QColor PixelAt(QPoint paAt) { return View().Picture().pixelColor(paAt); }

  TScriptedBoxes Boxes;
  TMapTestState Fixture;
  TRouteCommands Commands{Fixture.State};
  TTabSheetMap Page{Fixture.State, Commands};
};

const QPoint kEmptyMap(700, 30);
}

void TestMapView::clicksAppendPointsAndDragsEditTheRoute()
{
  TMapTab tab;
  QCOMPARE(tab.View().PointUnderMouse(kEmptyMap), -1);
  tab.LeftClick(tab.At("Beta"));
  tab.LeftClick(tab.At("Delta"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Delta"));
  QCOMPARE(NamesOf(tab.Fixture.Route().CompleteRouteOfPoints()), std::string("Beta Cyril Delta"));
  // Nudging a route point and letting go over it changes nothing.
  tab.LeftDrag(tab.At("Delta"), tab.At("Delta") + QPoint(2, 0));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Delta"));
  // Nudging a point of the computed path makes it a point of the route, and adds nothing.
  tab.LeftDrag(tab.At("Cyril"), tab.At("Cyril") + QPoint(0, 2));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Cyril Delta"));
  // A route point dragged onto another point is replaced by it.
  tab.LeftDrag(tab.At("Cyril"), tab.At("Alfa"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Alfa Delta"));
  QVERIFY(TMessageBox::Shown().isEmpty());
  // Dragged onto a point of another part of the network: refused, and the user is told.
  tab.LeftDrag(tab.At("Delta"), tab.At("Hora"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Alfa Delta"));
  QCOMPARE(TMessageBox::Shown(), QStringList{kNoDirectRoute});
}

void TestMapView::viewOfNoSizeDrawsNothing()
{
  // A page made inside a shown window may be laid out at no size before it is shown.
  TMapTab tab;
  tab.View().resize(0, 0);
  tab.View().resize(320, 200);
  QCOMPARE(tab.View().Picture().size(), QSize(320, 200) * tab.View().devicePixelRatioF());
}

void TestMapView::dragReleasedAwayEndsWithTheNextClick()
{
  TMapTab tab;
  tab.LeftClick(tab.At("Beta"));
  tab.LeftClick(tab.At("Delta"));
  tab.LeftDrag(tab.At("Delta"), kEmptyMap);
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Delta"));
  tab.LeftClick(tab.At("Alfa"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Delta"));
  tab.LeftClick(tab.At("Alfa"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta Delta Alfa"));
}

void TestMapView::popupOnlyOverAUserDefinedPoint_data()
{
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("isOpened");
  QTest::newRow("a route point") << "Delta" << true;
  QTest::newRow("a point of the computed path") << "Cyril" << false;
  QTest::newRow("a point off the route") << "Hora" << false;
  QTest::newRow("empty map") << "" << false;
}

void TestMapView::popupOnlyOverAUserDefinedPoint()
{
  QFETCH(QString, target);
  QFETCH(bool, isOpened);
  TMapTab tab;
  tab.LeftClick(tab.At("Beta"));
  tab.LeftClick(tab.At("Delta"));
  const QPoint at = target.isEmpty() ? kEmptyMap : tab.At(target.toStdString());
  tab.Press(Qt::RightButton, at + QPoint(10, 0));
  tab.Move(Qt::RightButton, at);
  tab.Release(Qt::RightButton, at);
  QMenu* menu = tab.View().PopupMenu();
  QCOMPARE(menu->isVisible(), isOpened);
  if (!isOpened)
    return;
  menu->findChild<QAction*>("DeletePoint")->trigger();
  menu->hide();
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta"));
}

void TestMapView::wheelZoomsAboutTheCentreAndSparesTheFocusedCombo()
{
  TMapTab tab;
  tab.Fixture.State.TrainsOnNet.push_back(TrainOnNet("Nex 2"));
  tab.Page.TabSheet_MapShow();
  auto* trains = Find<QComboBox>(&tab.Page, "ComboBox_Map_Trains");
  trains->setFocus();
  // Large enough that the offset clamp leaves the centre in place.
  tab.Page.MapZoom(8, {0, 0});
  const TMapPoint centre = tab.View().Centre();
  auto netAtCentre = [&] {
    const TMapState& map = tab.View().Map();
    return QPointF(MapToNetX(map, map.MapOffset.X + centre.X), MapToNetY(map, map.MapOffset.Y + centre.Y));
  };
  const QPointF before = netAtCentre();
  auto wheel = [&](QWidget* paOver, int paDelta) {
    QWheelEvent event(QPointF(5, 5), paOver->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, paDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(paOver, &event);
  };
  wheel(trains, 120);
  QCOMPARE(tab.Zoom(), 9);
  QCOMPARE(trains->currentIndex(), 0);
  // One pixel at zoom 9 is about 1.3 network units.
  QVERIFY(std::abs(netAtCentre().x() - before.x()) < 2 && std::abs(netAtCentre().y() - before.y()) < 2);
  // Over the map, away from its centre, too; and half notches add up.
  wheel(&tab.View(), 60);
  QCOMPARE(tab.Zoom(), 9);
  wheel(&tab.View(), 60);
  QCOMPARE(tab.Zoom(), 10);
  wheel(&tab.View(), -240);
  QCOMPARE(tab.Zoom(), 8);
}

void TestMapView::zoomControlsKeepToTheirRange()
{
  TMapTab tab;
  auto* slider = Find<QSlider>(&tab.Page, "TrackBarZoom");
  tab.Page.MapZoom(1, tab.View().Centre());
  Click(&tab.Page, "ZoomOutSpeedButton");
  QCOMPARE(tab.Zoom(), 1);
  Click(&tab.Page, "ZoomInSpeedButton");
  QCOMPARE(tab.Zoom(), 2);
  QCOMPARE(slider->value(), 2);
  QCOMPARE(slider->toolTip(), QString("Zoom: 2x"));
  tab.Page.MapZoom(15, tab.View().Centre());
  Click(&tab.Page, "ZoomInSpeedButton");
  QCOMPARE(tab.Zoom(), 15);
  slider->setValue(6);
  QCOMPARE(tab.Zoom(), 6);
  QCOMPARE(slider->toolTip(), QString("Zoom: 6x"));
}

void TestMapView::selectionZoomsOrOnlyRepaints()
{
  TMapTab tab;
  // A click without movement in selection mode ends it, zooms nothing and adds nothing.
  Click(&tab.Page, "SelectMapSpeedButton");
  tab.LeftClick(tab.At("Alfa"));
  QCOMPARE(tab.Zoom(), 3);
  QCOMPARE(tab.Fixture.UserPoints(), std::string());
  tab.LeftClick(tab.At("Alfa"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Alfa"));

  // 150 x 50 in a 1200 x 400 view: eleven 1.2-fold steps stay narrower than the view.
  Click(&tab.Page, "SelectMapSpeedButton");
  tab.LeftDrag({100, 100}, {250, 150});
  QCOMPARE(tab.Zoom(), 14);
  QCOMPARE(Find<QSlider>(&tab.Page, "TrackBarZoom")->value(), 14);
  // Capped at 15, and at 15 a selection only repaints.
  Click(&tab.Page, "SelectMapSpeedButton");
  tab.LeftDrag({100, 100}, {200, 150});
  QCOMPARE(tab.Zoom(), 15);
  Click(&tab.Page, "SelectMapSpeedButton");
  tab.LeftDrag({100, 100}, {200, 150});
  QCOMPARE(tab.Zoom(), 15);
  // A selection almost as wide as the view gives no step.
  tab.Page.MapZoom(3, tab.View().Centre());
  Click(&tab.Page, "SelectMapSpeedButton");
  tab.LeftDrag({0, 0}, {1100, 350});
  QCOMPARE(tab.Zoom(), 3);
}

void TestMapView::panFollowsTheMouseWithinTheMap()
{
  TMapTab tab;
  tab.Page.MapZoom(8, {0, 0});
  const TMapState& map = tab.View().Map();
  // The tool bar may make the view a little wider than asked.
  const int width = tab.View().width(), height = tab.View().height();
  QCOMPARE(map.MapOffset, (TMapPoint{0, 0}));
  tab.Press(Qt::RightButton, {400, 200});
  QCOMPARE(tab.Page.window()->cursor().shape(), Qt::SizeAllCursor);
  tab.Move(Qt::RightButton, {350, 180});
  QCOMPARE(map.MapOffset, (TMapPoint{50, 20}));
  // Only with the right button alone.
  SendMouse(&tab.View(), QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {300, 180}, Qt::ShiftModifier);
  QCOMPARE(map.MapOffset, (TMapPoint{50, 20}));
  tab.Move(Qt::RightButton, {-5000, -5000});
  QCOMPARE(map.MapOffset, (TMapPoint{map.BitmapWidth - width, map.BitmapHeight - height}));
  tab.Release(Qt::RightButton, {-5000, -5000});
  QCOMPARE(tab.Page.window()->cursor().shape(), Qt::ArrowCursor);
  // A map smaller than the view moves only within it.
  tab.Page.MapZoom(1, {0, 0});
  QVERIFY(map.BitmapWidth < width && map.BitmapHeight < height);
  tab.Press(Qt::RightButton, {400, 200});
  tab.Move(Qt::RightButton, {5000, 5000});
  QCOMPARE(map.MapOffset, (TMapPoint{map.BitmapWidth - width, map.BitmapHeight - height}));
  tab.Release(Qt::RightButton, {5000, 5000});
}

void TestMapView::wheelOverTheMapKeepsThePlaceUnderTheMouse()
{
  TMapTab tab;
  tab.Page.MapZoom(6, tab.View().Centre());
  // Amid the network, where the map's edges keep no offset from following the mouse.
  const QPoint mouse = (tab.At("Beta") + tab.At("Hora")) / 2 + QPoint(7, 5);
  auto netUnder = [&] {
    const TMapState& map = tab.View().Map();
    return QPointF(MapToNetX(map, map.MapOffset.X + mouse.x()), MapToNetY(map, map.MapOffset.Y + mouse.y()));
  };
  const QPointF before = netUnder();
  for (const int delta : {120, 240, -120}) {
    QWheelEvent event(QPointF(mouse), tab.View().mapToGlobal(QPointF(mouse)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&tab.View(), &event);
    // A pixel is a few network units at these levels.
    QVERIFY2(std::abs(netUnder().x() - before.x()) < 8 && std::abs(netUnder().y() - before.y()) < 8,
             qPrintable(QString("zoom %1").arg(tab.Zoom())));
  }
  QCOMPARE(tab.Zoom(), 8);
}

void TestMapView::leftButtonPansWhereItPicksNoPoint()
{
  TMapTab tab;
  tab.Page.MapZoom(8, {0, 0});
  const TMapState& map = tab.View().Map();
  QCOMPARE(map.MapOffset, (TMapPoint{0, 0}));
  QCOMPARE(tab.View().PointUnderMouse({400, 300}), -1);
  tab.Press(Qt::LeftButton, {400, 300});
  QCOMPARE(tab.Page.window()->cursor().shape(), Qt::SizeAllCursor);
  tab.Move(Qt::LeftButton, {350, 280});
  QCOMPARE(map.MapOffset, (TMapPoint{50, 20}));
  tab.Release(Qt::LeftButton, {350, 280});
  QCOMPARE(tab.Page.window()->cursor().shape(), Qt::ArrowCursor);
  // The pan adds no point; a click on a point still does.
  QCOMPARE(tab.Fixture.UserPoints(), std::string());
  tab.LeftClick(tab.At("Beta"));
  QCOMPARE(tab.Fixture.UserPoints(), std::string("Beta"));
  QCOMPARE(map.MapOffset, (TMapPoint{50, 20}));
}

void TestMapView::wholeNetworkCommandFitsTheView()
{
  TMapTab tab;
  const TMapState fitted = tab.View().Map();
  auto* slider = Find<QSlider>(&tab.Page, "TrackBarZoom");
  for (const bool isByKey : {false, true}) {
    tab.Page.MapZoom(9, {tab.At("Cyril").x(), tab.At("Cyril").y()});
    tab.Press(Qt::RightButton, {400, 200});
    tab.Move(Qt::RightButton, {300, 150});
    tab.Release(Qt::RightButton, {300, 150});
    QVERIFY(!(tab.View().Map() == fitted));
    if (isByKey) {
      QApplication::setActiveWindow(&tab.Page);
      QVERIFY(QTest::qWaitForWindowActive(&tab.Page));
      QTest::keyClick(&tab.Page, Qt::Key_0, Qt::ControlModifier);
    } else {
      Click(&tab.Page, "WholeNetworkSpeedButton");
    }
    QVERIFY(tab.View().Map() == fitted);
    QCOMPARE(slider->value(), 3);
  }
  QVERIFY(Find<QWidget>(&tab.Page, "WholeNetworkSpeedButton")->toolTip().contains("Celá síť"));
}

void TestMapView::emptyMapTellsHowToLoadANetwork()
{
  TScriptedBoxes boxes;
  TMapTestState fixture;
  TRouteCommands commands{fixture.State};
  TTabSheetMap page{fixture.State, commands};
  page.resize(800, 400);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  auto* hint = Find<QLabel>(&page, "Label_MapHint");
  QVERIFY(hint->isVisible());
  QVERIFY(hint->text().contains("Ctrl+O"));
  page.PaintBox().NetworkLoaded();
  QVERIFY(!hint->isVisible());
  page.PaintBox().NetworkUnloaded();
  QVERIFY(hint->isVisible());
}

void TestMapView::pictureIsDrawnAtTheDevicePixelRatio()
{
  // ctest runs this also with QT_SCALE_FACTOR=2, as on a screen of twice the density.
  TMapTab tab;
  const qreal ratio = tab.View().devicePixelRatioF();
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
    QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  const QImage& picture = tab.View().Picture();
  QCOMPARE(picture.devicePixelRatio(), ratio);
  QCOMPARE(picture.size(), tab.View().size() * ratio);
  // The lines where the view shows them, in the picture's own pixels.
  const QPoint middle = (tab.At("Alfa") + tab.At("Beta")) / 2;
  QCOMPARE(picture.pixelColor(middle * ratio), QColor(255, 0, 0));
  // A hover draws the emphasised point at the same resolution.
  tab.Move(Qt::NoButton, tab.At("Hora"));
  QCOMPARE(picture.size(), tab.View().size() * ratio);
  QCOMPARE(picture.pixelColor(tab.At("Hora") * ratio), QColor(0, 255, 0));
}

void TestMapView::pictureHasTheNetworksColours()
{
  TMapTab tab;
  const QColor red(255, 0, 0), black(0, 0, 0), yellow(255, 255, 0), lime(0, 255, 0), fuchsia(255, 0, 255);
  auto middle = [&](const char* paA, const char* paB) { return (tab.At(paA) + tab.At(paB)) / 2; };
  // European lines red; a national line without electrification dotted black.
  QCOMPARE(tab.PixelAt(middle("Alfa", "Beta")), red);
  int blackPixels = 0, otherPixels = 0;
  for (int x = tab.At("Beta").x() + 10; x < tab.At("Cyril").x() - 10; ++x)
    (tab.PixelAt({x, tab.At("Beta").y()}) == black ? blackPixels : otherPixels)++;
  QVERIFY(blackPixels > 10 && otherPixels > 10);

  // A click without a current train adds nothing, but the point is emphasised.
  tab.Fixture.State.ActualTrainIndex = -1;
  tab.LeftClick(tab.At("Hora"));
  QCOMPARE(tab.PixelAt(tab.At("Hora")), lime);
  tab.View().PaintMap(5000);
  QVERIFY(tab.PixelAt(tab.At("Hora")) != lime);

  // The current route underlaid in yellow, its points in fuchsia.
  tab.Fixture.State.ActualTrainIndex = 0;
  tab.LeftClick(tab.At("Alfa"));
  tab.LeftClick(tab.At("Beta"));
  tab.View().PaintMap(-1);
  QCOMPARE(tab.PixelAt(middle("Alfa", "Beta") + QPoint(0, 3)), yellow);
  QCOMPARE(tab.PixelAt(tab.At("Alfa")), fuchsia);
}

void TestMapView::hoversLeaveThePictureAFreshPaintDraws()
{
  // A hover draws only around the points it emphasises and leaves; the picture must be the
  // one drawn whole, wherever the names and circles of points overlap, at every zoom level
  // and with the names of ordinary points shown or not.
  TMapTab tab;
  tab.LeftClick(tab.At("Beta"));
  tab.LeftClick(tab.At("Cyril"));
  const TMapSpatialIndex index(*tab.Fixture.State.TrafficNet);
  const char* const sweep[] = {"Alfa", "Beta", "Zeta", "chata", "Cyril", "Hora", "Ypsilon", "Delta", "Alfa"};
  for (const bool isNamesShowed : {true, false})
    for (const int zoom : {1, 3, 9, 15}) {
      tab.View().SetNamesOfDataPointsShowed(isNamesShowed);
      tab.View().Zoom(zoom, tab.View().Centre());
      for (const char* name : sweep) {
        for (const QPoint at : {tab.At(name), tab.At(name) + QPoint(3, 2), kEmptyMap}) {
          tab.Move(Qt::NoButton, at);
          const TMapScene scene{
              *tab.Fixture.State.TrafficNet, index,         tab.View().Map(),
              &tab.Fixture.Route(),          isNamesShowed, tab.View().palette().color(QPalette::Button)};
          QImage fresh(tab.View().Picture().size(), QImage::Format_RGB32);
          TMapPainter().DrawMap(fresh, scene, tab.View().PointUnderMouse(at));
          QVERIFY2(tab.View().Picture() == fresh,
                   qPrintable(QString("zoom %1, names %2, over %3").arg(zoom).arg(isNamesShowed).arg(name)));
        }
      }
    }
}

void TestMapView::namesAreThoseOfTheNetworkDrawnNotOfOneFreedAtItsPlace()
{
  // A network loaded into the memory of a freed one is another network: the painter that
  // drew the first must draw the second's names, as a painter that never saw the first.
  TMapTab tab;
  tab.View().SetNamesOfDataPointsShowed(true);
  const auto files = [](const std::string& paPrefix) {
    return TNetworkFiles(PointLine(1001, 1, paPrefix + "Alfa", 0, 0) + PointLine(1002, 1, paPrefix + "Beta", 1000, 0) +
                             PointLine(1003, 1, paPrefix + "Cyril", 2000, 1000),
                         SegmentLine(1001, 1, 1002, 1, "10", "E", "1") + SegmentLine(1002, 1, 1003, 1, "20", "C", "0"));
  };
  const TNetworkFiles first = files(""), second = files("Nové ");
  std::optional<TTrafficNet> net;
  const auto draw = [&](TMapPainter& paPainter) {
    const TMapSpatialIndex index(*net);
    const TMapScene scene{*net, index, tab.View().Map(), nullptr, true, Qt::white};
    QImage picture(400, 300, QImage::Format_RGB32);
    paPainter.DrawMap(picture, scene, -1);
    return picture;
  };
  TMapPainter painter;
  net.emplace(first.PointsFile(), first.SegmentsFile(), CzechFormatSettings());
  draw(painter);
  net.reset();
  net.emplace(second.PointsFile(), second.SegmentsFile(), CzechFormatSettings());
  TMapPainter fresh;
  QCOMPARE(draw(painter), draw(fresh));
}

namespace {
// The picture saved through the map's tool bar into the named file.
void SaveImage(TMapTab& paTab, bool paIsWholeMap, const QString& paFileName)
{
  TFileDialog::SetNextFileName(paFileName);
  Find<QAction>(&paTab.Page, paIsWholeMap ? "SaveWholeImage" : "SaveVisibleImage")->trigger();
}

QImage SvgPicture(const QString& paFileName, QSize paSize)
{
  QSvgRenderer svg(paFileName);
  QImage picture(paSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  svg.render(&painter);
  return picture;
}

// The page's size: millimetres, shown at 96 pixels to the inch as pixels, and the view box.
void CheckSvgSize(const QString& paFileName, QSize paSize)
{
  QFile file(paFileName);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QVERIFY(svg.readNextStartElement());
  QCOMPARE(svg.name(), QString("svg"));
  const auto pixels = [&](const char* paAttribute) {
    const QString millimetres = svg.attributes().value(paAttribute).toString();
    return millimetres.endsWith("mm") ? qRound(millimetres.chopped(2).toDouble() / 25.4 * 96) : -1;
  };
  QCOMPARE(QSize(pixels("width"), pixels("height")), paSize);
  QCOMPARE(QSvgRenderer(paFileName).viewBox(), QRect(QPoint(0, 0), paSize));
}

QByteArray FileBytes(const QString& paFileName)
{
  QFile file(paFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor kYellow(255, 255, 0);
}

void TestMapView::savedPicturesShowTheVisibleWindow()
{
  TMapTab tab;
  tab.LeftClick(tab.At("Beta"));
  tab.LeftClick(tab.At("Delta"));
  tab.View().Zoom(5, {tab.At("Cyril").x(), tab.At("Cyril").y()});
  tab.Move(Qt::NoButton, kEmptyMap);
  const QPoint routeBeside = (tab.At("Beta") + tab.At("Cyril")) / 2 + QPoint(0, 3);
  QCOMPARE(tab.PixelAt(routeBeside), kYellow);
  const TTemporaryFolder folder;

  // A PNG drawn in strips is the picture on the screen, pixel for pixel.
  const QString png = QString::fromStdString(folder.File("mapa.png"));
  SaveImage(tab, false, png);
  QCOMPARE(TFileDialog::Requests().size(), 1);
  QCOMPARE(TFileDialog::Requests()[0].Filter, QString("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
  QCOMPARE(TFileDialog::Requests()[0].DefaultSuffix, QString("png"));
  const QImage saved(png);
  QCOMPARE(saved.size(), tab.View().size());
  QVERIFY(tab.View().height() > kMapImageStripRows);
  QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == tab.View().Picture());

  // An SVG of the same window: the route's yellow where the screen has it, the names as text.
  const QString svg = QString::fromStdString(folder.File("mapa.SVG"));
  SaveImage(tab, false, svg);
  QVERIFY(QSvgRenderer(svg).isValid());
  CheckSvgSize(svg, tab.View().size());
  const QByteArray text = FileBytes(svg);
  QVERIFY(text.contains("#ffff00"));
  QVERIFY(text.contains(">Cyril<"));
  QVERIFY(!text.contains("<image"));
  QCOMPARE(SvgPicture(svg, tab.View().size()).pixelColor(routeBeside), kYellow);
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestMapView::savedPicturesOfTheWholeNetworkAtTheZoomLevel()
{
  TMapTab tab;
  tab.LeftClick(tab.At("Beta"));
  tab.LeftClick(tab.At("Delta"));
  tab.View().Zoom(kMaxZoomLevel, {tab.At("Alfa").x(), tab.At("Alfa").y()});
  const TMapState map = tab.View().Map();
  const QSize whole(map.BitmapWidth, map.BitmapHeight);
  QVERIFY(whole.width() > 4 * tab.View().width() && whole.height() > 4 * tab.View().height());
  // Where a point is in the whole map.
  const auto at = [&](const char* paName) {
    const TDataPoint& point = *PointNamed(*tab.Fixture.State.TrafficNet, paName);
    return QPoint(NetToMapX(map, point.XCoordinate()), NetToMapY(map, point.YCoordinate()));
  };
  const QPoint route[] = {(at("Beta") + at("Cyril")) / 2 + QPoint(0, 8),
                          (at("Cyril") + at("Delta")) / 2 + QPoint(8, 0)};
  const QPoint european = (at("Alfa") + at("Beta")) / 2;
  const TTemporaryFolder folder;

  const QString png = QString::fromStdString(folder.File("síť.png"));
  SaveImage(tab, true, png);
  const QImage saved(png);
  QCOMPARE(saved.size(), whole);
  for (const QPoint point : route)
    QCOMPARE(saved.pixelColor(point), kYellow);
  QCOMPARE(saved.pixelColor(european), QColor(255, 0, 0));

  const QString svg = QString::fromStdString(folder.File("síť.svg"));
  SaveImage(tab, true, svg);
  CheckSvgSize(svg, whole);
  const QImage drawn = SvgPicture(svg, whole);
  for (const QPoint point : route)
    QCOMPARE(drawn.pixelColor(point), kYellow);
  QVERIFY(TMessageBox::Shown().isEmpty());
  // The view is as it was.
  QCOMPARE(tab.View().Map(), map);
}

void TestMapView::savingAPictureRefusesOtherFormatsAndTellsFailures()
{
  TMapTab tab;
  const TTemporaryFolder folder;
  const QString jpeg = QString::fromStdString(folder.File("mapa.jpg"));
  SaveImage(tab, false, jpeg);
  QCOMPARE(TMessageBox::Shown(), QStringList{"Obrázek mapy lze uložit jen jako PNG (.png) nebo SVG (.svg)."});
  QVERIFY(!QFile::exists(jpeg));

  // A file that cannot be written: the export's message, and nothing left behind.
  TMessageBox::ClearShown();
  for (const char* name : {"chybí/mapa.png", "chybí/mapa.svg"}) {
    SaveImage(tab, false, QString::fromStdString(folder.File(name)));
    QCOMPARE(TMessageBox::Shown(), QStringList{kSaveFailed});
    QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>{TMessageKind::Error});
    TMessageBox::ClearShown();
  }
  QVERIFY(QDir(QString::fromStdString(folder.File(""))).isEmpty());

  // Cancelled: nothing.
  Find<QAction>(&tab.Page, "SaveVisibleImage")->trigger();
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestMapView::pngWrittenRowByRowReadsBack()
{
  const TTemporaryFolder folder;
  const std::string name = folder.File("řádky.png");
  // Noise, so that deflate's output runs over several chunks, in an odd width.
  const QSize size(301, 257);
  QImage expected(size, QImage::Format_RGB32);
  std::uint32_t noise = 12345;
  {
    TPngWriter writer(name, size.width(), size.height());
    std::vector<std::uint8_t> row(3 * size.width());
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        for (int c = 0; c < 3; ++c) {
          noise = noise * 1103515245u + 12345u;
          row[3 * x + c] = static_cast<std::uint8_t>(noise >> 24);
        }
        expected.setPixel(x, y, qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
      }
      writer.AppendRow(row.data());
    }
    writer.Finish();
  }
  QVERIFY(QFileInfo(QString::fromStdString(name)).size() > 3 * (1 << 16));
  const QImage read(QString::fromStdString(name));
  QCOMPARE(read.size(), size);
  QVERIFY(read.convertToFormat(QImage::Format_RGB32) == expected);

  // Rows missing or too many: no picture.
  const std::vector<std::uint8_t> row(9);
  TPngWriter short_(folder.File("krátký.png"), 3, 2);
  short_.AppendRow(row.data());
  QVERIFY_THROWS_EXCEPTION(EInOutError, short_.Finish());
  TPngWriter tall(folder.File("vysoký.png"), 3, 1);
  tall.AppendRow(row.data());
  QVERIFY_THROWS_EXCEPTION(EInOutError, tall.AppendRow(row.data()));
}

void TestMapView::sharedNamesShowTheirNumbers()
{
  const TNetworkFiles files(
      PointLine(1001, 1, "Lhota", 0, 0) + PointLine(2002, 7, "Lhota", 1000, 0) + PointLine(1003, 1, "Alfa", 1000, 1000),
      SegmentLine(1001, 1, 2002, 7, "5", "R", "1"));
  const std::unique_ptr<TTrafficNet> net = files.Load();
  const TMapSpatialIndex index(*net);
  TMapState map;
  map.Boundaries = net->MapBoundaries();
  SetMapSize(map, 600, 400);
  const TMapScene scene{*net, index, map, nullptr, true, QColor(240, 240, 240)};
  const TTemporaryFolder folder;
  const std::string svg = folder.File("mapa.svg");
  SaveMapImage(svg, TMapImageFormat::Svg, scene, QSize(map.BitmapWidth, map.BitmapHeight));
  const QByteArray text = FileBytes(QString::fromStdString(svg));
  QVERIFY(text.contains(">Lhota (1001-01)<"));
  QVERIFY(text.contains(">Lhota (2002-07)<"));
  QVERIFY(text.contains(">Alfa<"));
}
