#pragma once
// The map's paint box: it shows the window of the zoomed map at the map offset and edits
// the current train's route with the mouse. Right button: pan, and on release over a
// route point the "Odebrat bod" menu; left button: append a point, drag a route point to
// another one, or pull the computed path through a point, and pan where it finds no
// point; in selection mode the left button selects a rectangle to zoom to. Without a
// network it tells how to load one.
#include "mapview/Unit_MapPainter.h"
#include "widgets/Unit_RouteCommands.h"
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;

class TMapView : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TMapView)
public:
  TMapView(TWorkingState& paState, TRouteCommands& paRouteCommands, QWidget* paParent = nullptr);
  ~TMapView() override;

  // Shows the network just loaded at zoom level 3, fitted into the view.
  void NetworkLoaded();
  // Shows no map: the network went without a new one.
  void NetworkUnloaded();
  // The whole network at zoom level 3, fitted into the view and centred (not repainted).
  void FitToView();
  bool IsMapLoaded() const { return isMapLoaded; }
  const TMapState& Map() const { return aMap; }

  // paNearestPoint: a position in DataPoints to emphasise; anything else counts as none.
  void PaintMap(int paNearestPoint);
  // Changes the zoom level; the view pixel paCentre keeps its map pixel.
  void Zoom(int paNewZoom, TMapPoint paCentre);
  // The centre of the view.
  TMapPoint Centre() const { return {width() / 2, height() / 2}; }

  void EnterSelectionMode() { isPartOfMapSelected = true; }
  bool IsNamesOfDataPointsShowed() const { return isNamesOfDataPointsShowed; }
  void SetNamesOfDataPointsShowed(bool paIsShowed) { isNamesOfDataPointsShowed = paIsShowed; }
  // The zoom to a selection goes through the map tab, which keeps its slider in step.
  void SetZoomRequestHandler(std::function<void(int, TMapPoint)> paHandler) { aZoomRequest = std::move(paHandler); }
  // A route point dragged edits the route at every point it passes: the first handler is
  // called before the drag's first edit, the second when the button is let go, so that the
  // edits between can be taken as one.
  void SetRouteDragHandlers(std::function<void()> paStarted, std::function<void()> paEnded)
  {
    aRouteDragStarted = std::move(paStarted);
    aRouteDragEnded = std::move(paEnded);
  }
  // How long the adjusted selection is shown before the zoom; tests make it 0.
  void SetSelectionPause(int paMilliseconds) { aSelectionPauseMs = paMilliseconds; }

  // The point under a view position, or -1.
  int PointUnderMouse(QPoint paPosition) const;
  QMenu* PopupMenu() const { return PaintBoxPopupMenu; }
  // The picture last drawn.
  const QImage& Picture() const { return aPicture; }
  // What the picture shows, at the zoom and offset of paMap, its points found in paIndex.
  TMapScene Scene(const TMapSpatialIndex& paIndex, const TMapState& paMap) const;

  void DeletePointClick();

protected:
  void paintEvent(QPaintEvent* paEvent) override;
  void resizeEvent(QResizeEvent* paEvent) override;
  void mousePressEvent(QMouseEvent* paEvent) override;
  void mouseMoveEvent(QMouseEvent* paEvent) override;
  void mouseReleaseEvent(QMouseEvent* paEvent) override;

private:
  void PaintBoxMouseDown(Qt::MouseButton paButton, QPoint paPosition);
  void PaintBoxMouseMove(Qt::MouseButtons paButtons, Qt::KeyboardModifiers paModifiers, QPoint paPosition);
  void PaintBoxMouseUp(Qt::MouseButton paButton, QPoint paPosition);
  void StartPan(QPoint paPosition);
  void Pan(QPoint paPosition);
  void EndPan();
  // The view's size is not the one the map was laid out for: the zoom level's sizes
  // follow the view's.
  void LayOutForSize();
  void RubberBand(QPoint paPosition);
  void DragRoutePoint(QPoint paPosition);
  void EndPanAndPopup(QPoint paPosition);
  void ClickOnPoint(QPoint paPosition);
  void ZoomToSelection(QPoint paPosition);
  // Shows a rectangle over the picture until the next PaintMap.
  void ShowFrame(const TMapRect& paRect);
  const TRouteOnNet* ActualRoute() const { return aRouteCommands.ActualRoute(); }
  int IndexOf(const TDataPoint* paPoint) const { return paPoint ? paPoint->IndexOfArray() : -1; }
  const TDataPoint* PointAt(int paIndex) const;

  TWorkingState& aState;
  TRouteCommands& aRouteCommands;
  TMapState aMap;
  QSize aLaidOutSize;
  std::unique_ptr<TMapSpatialIndex> aIndex;
  TMapPainter aPainter;
  QImage aPicture;
  std::optional<TMapRect> aFrame;
  std::function<void(int, TMapPoint)> aZoomRequest;
  std::function<void()> aRouteDragStarted, aRouteDragEnded;
  int aSelectionPauseMs = 1000;

  bool isMapLoaded = false;
  bool isMapMoved = false;
  bool isPointMoved = false;
  bool isRouteDragged = false;  // between the drag's first edit and the button let go
  bool isPartOfMapSelected = false;
  QPoint moveMapPoint;
  TMapRect mapSelect;
  const TDataPoint* defaultMovedDataPoint = nullptr;
  const TDataPoint* selectedDataPointToDelete = nullptr;
  bool isNamesOfDataPointsShowed = true;

  QMenu* PaintBoxPopupMenu;
  QAction* DeletePoint;
  QLabel* Label_MapHint;
};
