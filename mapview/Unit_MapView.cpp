/*
 * Shows the traffic network as a map in a widget and turns mouse input into panning, selecting and
 * route editing. PaintMap has the painter bring a kept picture up to date and schedules a repaint;
 * paintEvent copies that picture to the screen and lays the selection frame over it. A mouse press
 * decides what the following moves and the release mean, through flags such as isMapMoved and
 * isPartOfMapSelected. Until NetworkLoaded has built the index and set isMapLoaded, the mouse
 * handlers and PaintMap return at once. Route changes go through aRouteCommands, and a finished
 * selection is handed to the aZoomRequest callback.
 */
#include "mapview/Unit_MapView.h"

#include "platform/qt/Unit_GuardedHandler.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Compares for equality, not for a contained flag: left and right held together, or left with
// Shift, match neither button.
bool IsOnly(Qt::MouseButtons paButtons, Qt::KeyboardModifiers paModifiers, Qt::MouseButton paButton)
{
  return paButtons == paButton && paModifiers == Qt::NoModifier;
}

// Compares addresses, not contents, so the pointer must come from the same network as the list.
// Gives the first match if the point occurs twice.
template <typename TPoints>
int PositionOf(const TPoints& paPoints, const TDataPoint* paPoint)
{
  const auto found = std::find(paPoints.begin(), paPoints.end(), paPoint);
  return found == paPoints.end() ? -1 : static_cast<int>(found - paPoints.begin());
}

// The position in the user-defined points of the first one after complete-route position
// paPosition, or -1.
int NextUserDefinedAfter(const TRouteOnNet& paRoute, int paPosition)
{
  // Relies on one set flag for each user-defined point, in route order. With flags 1,0,0,1,1 and
  // paPosition 1, one set flag is passed and the next stands at 3, so the result is 1, the second
  // user-defined point. paPosition must be a valid position in the complete route.
  const auto& flags = paRoute.IndexesOfUserDefinedPoints();
  const int passed = static_cast<int>(std::count(flags.begin(), flags.begin() + paPosition + 1, true));
  const auto next = std::find(flags.begin() + paPosition + 1, flags.end(), true);
  return next == flags.end() ? -1 : passed;
}
}

TMapView::TMapView(TWorkingState& paState, TRouteCommands& paRouteCommands, QWidget* paParent)
    : QWidget(paParent), aState(paState), aRouteCommands(paRouteCommands)
{
  setObjectName("PaintBox");
  setMouseTracking(true);
  // Qt no longer clears the background before painting, so paintEvent has to cover the whole
  // widget itself, with the fill or the picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The right button pans here; the menu is opened by hand when it is released.
  setContextMenuPolicy(Qt::NoContextMenu);
  PaintBoxPopupMenu = new QMenu(this);
  PaintBoxPopupMenu->setObjectName("PaintBoxPopupMenu");
  DeletePoint = PaintBoxPopupMenu->addAction(tr("Odebrat bod"));
  DeletePoint->setObjectName("DeletePoint");
  connect(DeletePoint, &QAction::triggered, this, Guarded([this] { DeletePointClick(); }));
  Label_MapHint = new QLabel(tr("Dopravní síť není načtena.\nNačtěte ji tlačítkem vlevo nahoře nebo klávesami Ctrl+O, "
                                "nebo otevřete pracovní soubor (Ctrl+Shift+O)."),
                             this);
  Label_MapHint->setObjectName("Label_MapHint");
  Label_MapHint->setAlignment(Qt::AlignCenter);
  Label_MapHint->setWordWrap(true);
  // Without this the label would take the mouse events of the area it covers.
  Label_MapHint->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TMapView::~TMapView() = default;

// The new network must already be in aState. The zoom level and offset start afresh, as those of
// the old network mean nothing on the new boundaries.
void TMapView::NetworkLoaded()
{
  const TTrafficNet& net = *aState.TrafficNet;
  aIndex = std::make_unique<TMapSpatialIndex>(net);
  aMap = TMapState{};
  aMap.Boundaries = net.MapBoundaries();
  FitToView();
  // The points these refer to went with the old network.
  defaultMovedDataPoint = selectedDataPointToDelete = nullptr;
  isMapMoved = isPointMoved = isPartOfMapSelected = false;
  isMapLoaded = true;
  Label_MapHint->hide();
}

void TMapView::NetworkUnloaded()
{
  aIndex.reset();
  defaultMovedDataPoint = selectedDataPointToDelete = nullptr;
  isMapMoved = isPointMoved = isPartOfMapSelected = false;
  isMapLoaded = false;
  Label_MapHint->show();
  update();
}

void TMapView::FitToView()
{
  aMap.MapZoomLevel = kLoadZoomLevel;
  SetMapSize(aMap, width(), height());
  // The whole network, in the middle of the box.
  CentreMapInView(aMap, width(), height());
  // Recorded so that PaintMap does not lay the map out a second time for the same size.
  aLaidOutSize = size();
}

void TMapView::LayOutForSize()
{
  const QSize oldSize = aLaidOutSize;
  // The network's point in the middle of the view stays there, at the same zoom level,
  // whose sizes follow the view's: a view hidden when the network came (its size not yet
  // its own) shows the whole network once it is shown.
  const TMapPoint oldCentre{oldSize.width() / 2, oldSize.height() / 2};
  // Read before SetMapSize changes the scale these conversions use. When the view grows from 800
  // to 1000 pixels wide, the network position at view pixel 400 is the one that comes to stand at
  // 500.
  const double netX = MapToNetX(aMap, aMap.MapOffset.X + oldCentre.X);
  const double netY = MapToNetY(aMap, aMap.MapOffset.Y + oldCentre.Y);
  const std::uint8_t zoom = aMap.MapZoomLevel;
  SetMapSize(aMap, width(), height());
  // The centre passed here has no lasting effect, since the offset is set anew just below.
  if (zoom != kLoadZoomLevel)
    ZoomMapBitmap(aMap, zoom, {0, 0});
  aMap.MapOffset = {NetToMapX(aMap, static_cast<std::int32_t>(std::lround(netX))) - width() / 2,
                    NetToMapY(aMap, static_cast<std::int32_t>(std::lround(netY))) - height() / 2};
  CorrectMapOffset(aMap, width(), height());
  aLaidOutSize = size();
}

// Only a negative index gives null; the upper bound is not checked. The pointer leads into the
// network's own list, so it must not be kept once the network is replaced.
const TDataPoint* TMapView::PointAt(int paIndex) const
{
  return paIndex >= 0 ? &aState.TrafficNet->DataPoints()[paIndex] : nullptr;
}

// View pixel plus map offset is the map pixel: 120 at an offset of 300 is 420, which is then
// converted to network coordinates. Needs a loaded network, as aIndex is null without one.
int TMapView::PointUnderMouse(QPoint paPosition) const
{
  return aIndex->FindNearestDataPoint(MapToNetX(aMap, paPosition.x() + aMap.MapOffset.X),
                                      MapToNetY(aMap, paPosition.y() + aMap.MapOffset.Y));
}

// Brings aPicture up to date and asks for a repaint, but paints nothing on the widget itself. An
// index outside the network's points counts as no hovered point.
void TMapView::PaintMap(int paNearestPoint)
{
  // A view of no size has nothing to show, and a picture of none no painter.
  if (!isMapLoaded || size().isEmpty())
    return;
  // The first time shown, or resized since: before anything is drawn at the old size.
  if (size() != aLaidOutSize)
    LayOutForSize();
  const int count = static_cast<int>(aState.TrafficNet->DataPoints().size());
  if (paNearestPoint < -1 || paNearestPoint > count - 1)
    paNearestPoint = -1;
  // At the screen's own resolution: names and lines sharp on a dense screen.
  const qreal ratio = devicePixelRatioF();
  if (aPicture.size() != size() * ratio || aPicture.devicePixelRatio() != ratio) {
    aPicture = QImage(size() * ratio, QImage::Format_RGB32);
    aPicture.setDevicePixelRatio(ratio);
  }
  // The frame is drawn over the picture and is not part of it, so the changed region says nothing
  // of it: the whole widget must be repainted to take it away.
  const bool hadFrame = aFrame.has_value();
  aFrame.reset();
  // A hover draws and shows only what changed of the picture.
  const QRegion changed = aPainter.UpdateMap(aPicture, Scene(*aIndex, aMap), paNearestPoint);
  if (hadFrame)
    update();
  else
    update(changed);
}

// The scene holds references to the index and map state passed in, so it must not outlive them.
TMapScene TMapView::Scene(const TMapSpatialIndex& paIndex, const TMapState& paMap) const
{
  return {
      *aState.TrafficNet, paIndex, paMap, ActualRoute(), isNamesOfDataPointsShowed, palette().color(QPalette::Button)};
}

void TMapView::Zoom(int paNewZoom, TMapPoint paCentre)
{
  ZoomMapBitmap(aMap, static_cast<std::uint8_t>(paNewZoom), paCentre);
  CorrectMapOffset(aMap, width(), height());
  PaintMap(-1);
}

// To be called after PaintMap, which drops any frame.
void TMapView::ShowFrame(const TMapRect& paRect)
{
  aFrame = paRect;
  update();
}

void TMapView::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (!isMapLoaded) {
    painter.fillRect(rect(), palette().color(QPalette::Button));
    return;
  }
  if (aPicture.deviceIndependentSize() != QSizeF(size()) || aPicture.devicePixelRatio() != devicePixelRatioF())
    RunGuarded([this] { PaintMap(-1); });
  painter.drawImage(0, 0, aPicture);
  if (aFrame) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A drag up or to the left gives swapped corners, hence the normalising. A one-pixel pen
    // outlines one pixel beyond a QRect's right and bottom edges: for corners 10 and 20 the
    // rectangle is 11 wide and would be drawn to 21, so it is made one smaller.
    const QRect frame = QRect(QPoint(aFrame->Left, aFrame->Top), QPoint(aFrame->Right, aFrame->Bottom)).normalized();
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
  }
}

void TMapView::resizeEvent(QResizeEvent* paEvent)
{
  QWidget::resizeEvent(paEvent);
  Label_MapHint->setGeometry(rect().adjusted(20, 20, -20, -20));
  RunGuarded([this] { PaintMap(-1); });
}

void TMapView::mousePressEvent(QMouseEvent* paEvent)
{
  RunGuarded([&] { PaintBoxMouseDown(paEvent->button(), paEvent->position().toPoint()); });
}

void TMapView::mouseMoveEvent(QMouseEvent* paEvent)
{
  RunGuarded([&] { PaintBoxMouseMove(paEvent->buttons(), paEvent->modifiers(), paEvent->position().toPoint()); });
}

void TMapView::mouseReleaseEvent(QMouseEvent* paEvent)
{
  RunGuarded([&] { PaintBoxMouseUp(paEvent->button(), paEvent->position().toPoint()); });
}

void TMapView::PaintBoxMouseDown(Qt::MouseButton paButton, QPoint paPosition)
{
  if (!isMapLoaded)
    return;
  if (paButton == Qt::LeftButton) {
    if (isPartOfMapSelected) {
      mapSelect.Left = paPosition.x();
      mapSelect.Top = paPosition.y();
    } else {
      defaultMovedDataPoint = PointAt(PointUnderMouse(paPosition));
      // Where no point is to be picked, the left button moves the map too.
      if (!defaultMovedDataPoint)
        StartPan(paPosition);
    }
  } else if (paButton == Qt::RightButton) {
    StartPan(paPosition);
  }
}

// The cursor is set on the top-level window, not just this widget, and stays until EndPan removes
// it.
void TMapView::StartPan(QPoint paPosition)
{
  isMapMoved = true;
  moveMapPoint = paPosition;
  window()->setCursor(Qt::SizeAllCursor);
}

// Panning is tested first because the left button may pan too, when it was pressed away from any
// point. With no button held, the move is a hover and highlights the nearest point.
void TMapView::PaintBoxMouseMove(Qt::MouseButtons paButtons, Qt::KeyboardModifiers paModifiers, QPoint paPosition)
{
  if (!isMapLoaded)
    return;
  if ((IsOnly(paButtons, paModifiers, Qt::RightButton) || IsOnly(paButtons, paModifiers, Qt::LeftButton)) && isMapMoved)
    Pan(paPosition);
  else if (IsOnly(paButtons, paModifiers, Qt::LeftButton) && isPartOfMapSelected)
    RubberBand(paPosition);
  else if (IsOnly(paButtons, paModifiers, Qt::LeftButton))
    DragRoutePoint(paPosition);
  else
    PaintMap(PointUnderMouse(paPosition));
}

void TMapView::PaintBoxMouseUp(Qt::MouseButton paButton, QPoint paPosition)
{
  if (!isMapLoaded)
    return;
  if (paButton == Qt::RightButton && isMapMoved)
    EndPanAndPopup(paPosition);
  else if (paButton == Qt::LeftButton && isMapMoved)
    EndPan();
  else if (paButton == Qt::LeftButton && isPartOfMapSelected)
    ZoomToSelection(paPosition);
  else if (paButton == Qt::LeftButton)
    ClickOnPoint(paPosition);
  // Comes after the release has been handled, so the callback runs once the drag's last work is
  // done. The exchange clears the flag, so each drag is reported ended at most once.
  if (paButton == Qt::LeftButton && std::exchange(isRouteDragged, false) && aRouteDragEnded)
    aRouteDragEnded();
}

// Moves by the distance since the last event: a mouse going from x 200 to 190 raises the offset by
// 10, and the map follows it to the left. The position is then stored as the next starting point.
void TMapView::Pan(QPoint paPosition)
{
  aMap.MapOffset.X += moveMapPoint.x() - paPosition.x();
  aMap.MapOffset.Y += moveMapPoint.y() - paPosition.y();
  moveMapPoint = paPosition;
  CorrectMapOffset(aMap, width(), height());
  PaintMap(-1);
}

void TMapView::RubberBand(QPoint paPosition)
{
  PaintMap(-1);
  ShowFrame({mapSelect.Left, mapSelect.Top, paPosition.x(), paPosition.y()});
}

// Edits the route while the mouse is still moving, not at the release. Nothing is edited unless
// the pressed point lies on the current route.
void TMapView::DragRoutePoint(QPoint paPosition)
{
  const TRouteOnNet* route = ActualRoute();
  if (!defaultMovedDataPoint || !route || PositionOf(route->CompleteRouteOfPoints(), defaultMovedDataPoint) < 0) {
    PaintMap(-1);
    return;
  }
  isPointMoved = true;
  // Reported at the first move of a drag only; the flag stays set until the left button is
  // released.
  if (!std::exchange(isRouteDragged, true) && aRouteDragStarted)
    aRouteDragStarted();
  const int nearest = PointUnderMouse(paPosition);
  const TDataPoint* target = PointAt(nearest);
  const auto& userPoints = route->UserDefinedDataPointsOfRoute();
  if (const int k = PositionOf(userPoints, defaultMovedDataPoint); k >= 0) {
    // While the mouse stays nearest the same point, the route is not changed again.
    if (target && target != userPoints[k]) {
      aRouteCommands.Route_ReplaceDataPoint(nearest, k);
      // The target becomes the dragged point, so the next move finds it in the route and carries
      // on from there.
      defaultMovedDataPoint = target;
    }
  } else {
    // A point of the computed path: the route is pulled through the target, which
    // becomes a user-defined point before the next one.
    const int j = PositionOf(route->CompleteRouteOfPoints(), defaultMovedDataPoint);
    // For a route A, b, C with A and C user-defined, dragging b gives 1, and the target is
    // inserted before C. Past the last user-defined point the result is -1 and nothing is
    // inserted.
    const int d = NextUserDefinedAfter(*route, j);
    if (d >= 0 && target && target != userPoints[d]) {
      aRouteCommands.Route_AddBeforeDataPoint(nearest, d);
      defaultMovedDataPoint = target;
    }
  }
  PaintMap(nearest);
}

void TMapView::EndPan()
{
  isMapMoved = false;
  window()->unsetCursor();
}

// The point is remembered for DeletePointClick, which runs later, when the menu entry is chosen.
// The menu opens only over a user-defined point, as computed ones cannot be removed singly.
void TMapView::EndPanAndPopup(QPoint paPosition)
{
  EndPan();
  const TDataPoint* point = PointAt(PointUnderMouse(paPosition));
  if (!point)
    return;
  selectedDataPointToDelete = point;
  if (const TRouteOnNet* route = ActualRoute(); route && PositionOf(route->UserDefinedDataPointsOfRoute(), point) >= 0)
    PaintBoxPopupMenu->popup(mapToGlobal(paPosition));
}

void TMapView::DeletePointClick()
{
  TRouteOnNet* route = aRouteCommands.RouteToEdit();
  if (!route || !selectedDataPointToDelete)
    return;
  // Looked up again by pointer, not remembered as a position, since the route may have changed
  // while the menu was open.
  const int k = PositionOf(route->UserDefinedDataPointsOfRoute(), selectedDataPointToDelete);
  if (k < 0)
    return;
  route->Remove(*aState.TrafficNet, k);
  aRouteCommands.Changed();
  // Shown at once rather than at the next mouse move.
  PaintMap(-1);
}

// Takes the point nearest to where the button is released, not the one found at the press.
void TMapView::ClickOnPoint(QPoint paPosition)
{
  const int nearest = PointUnderMouse(paPosition);
  if (nearest >= 0) {
    if (isPointMoved)
      isPointMoved = false;  // the release ends a drag and adds nothing
    else
      aRouteCommands.Route_AddLastDataPoint(nearest);
  }
  PaintMap(nearest);
}

void TMapView::ZoomToSelection(QPoint paPosition)
{
  mapSelect.Right = paPosition.x();
  mapSelect.Bottom = paPosition.y();
  PaintMap(-1);
  // Cleared before the checks below, so a selection that cannot be used ends the selecting as
  // well.
  isPartOfMapSelected = false;
  if (aMap.MapZoomLevel >= kMaxZoomLevel || !FitSelectionToView(mapSelect, width(), height()))
    return;
  // Let the user see what will be enlarged.
  ShowFrame(mapSelect);
  if (aSelectionPauseMs > 0) {
    // Paints at once, so the frame is already visible when the pause begins. The local event loop
    // keeps timers and repaints running but holds back mouse and keyboard input until it ends.
    repaint();
    QEventLoop pause;
    QTimer::singleShot(aSelectionPauseMs, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
  }
  int steps = CountZoomSteps(width(), mapSelect.Right - mapSelect.Left);
  if (steps == 0) {
    PaintMap(-1);
    return;
  }
  // Keeps the requested level within the maximum: two levels below it, five steps become two.
  steps = std::min(steps, kMaxZoomLevel - aMap.MapZoomLevel);
  // The middle of the selection in view pixels, rounded by integer division: edges 100 and 301
  // give 200.
  const TMapPoint centre{(mapSelect.Left + mapSelect.Right) / 2, (mapSelect.Top + mapSelect.Bottom) / 2};
  if (aZoomRequest)
    aZoomRequest(aMap.MapZoomLevel + steps, centre);
}
