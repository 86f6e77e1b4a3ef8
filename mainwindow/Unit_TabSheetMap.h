#pragma once
// The sub-tab "Mapa": the tool bar (load, the map saved as a picture, zoom, the whole
// network, selection, names, the current train, its route type and rule set) above the
// map. The wheel zooms while the tab is shown, about the mouse over the map; Ctrl+0 shows
// the whole network.
#include "mapview/Unit_MapView.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QSlider;
class TCurrentTrainBar;

class TTabSheetMap : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TTabSheetMap)
public:
  TTabSheetMap(TWorkingState& paState, TRouteCommands& paRouteCommands, QWidget* paParent = nullptr);
  ~TTabSheetMap() override;

  TMapView& PaintBox() { return *aPaintBox; }
  // Runs after a new network has taken the old one's place and the map shows it.
  void SetNetworkLoadedHandler(std::function<void()> paHandler) { aNetworkLoaded = std::move(paHandler); }

  // Shows the working state's network after it has changed: a new one, or none.
  void NetworkReplaced();
  void TabSheet_MapShow();
  // The one way to change the zoom level; paZoomCenter (view coordinates) stays in place.
  void MapZoom(int paNewZoom, TMapPoint paZoomCenter);

  void OpenSpeedButtonClick();
  // Saves the part the view shows, or the whole map at the zoom level, as a picture in a
  // file the user names.
  void SaveImageClick(bool paIsWholeMap);
  void ZoomInSpeedButtonClick();
  void ZoomOutSpeedButtonClick();
  // "Celá síť": the whole network fitted into the view, as after a load.
  void WholeNetworkSpeedButtonClick();
  void SelectMapSpeedButtonClick();
  void DataPointsNamesSpeedButtonClick();

protected:
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;

private:
  QWidget* CreateIconPanel();
  void TrackBarZoomChange(int paPosition);
  void SetTrackBarPosition(int paZoom);
  // Wheel up zooms in, wheel down out, about paCentre (view coordinates).
  void MouseWheel(int paAngleDelta, TMapPoint paCentre);

  TWorkingState& aState;
  TRouteCommands& aRouteCommands;
  std::function<void()> aNetworkLoaded;
  int aWheelRest = 0;

  TMapView* aPaintBox = nullptr;
  QSlider* TrackBarZoom = nullptr;
  TCurrentTrainBar* aCurrentTrainBar = nullptr;
};
