#pragma once
// The map's arithmetic: transforms, fitting, zoom, offsets, selections, the spatial index,
// the names that have room and the lines regrouped by pen.
#include <QObject>

class TestMapGeometry : public QObject
{
  Q_OBJECT
private slots:
  void transformsRoundHalvesToEvenAndGoBack();
  void setMapSizeFitsTheNetworkIntoTheBox_data();
  void setMapSizeFitsTheNetworkIntoTheBox();
  void zoomKeepsTheMapPointUnderTheCentre();
  void offsetKeepsTheViewFilledOrTheMapInside_data();
  void offsetKeepsTheViewFilledOrTheMapInside();
  void selectionTakesTheViewsShape_data();
  void selectionTakesTheViewsShape();
  void zoomStepsKeepTheSelectionNarrowerThanTheView_data();
  void zoomStepsKeepTheSelectionNarrowerThanTheView();
  void nearestPointIsTheOneThePlainWalkFinds();
  void visibleItemsIncludeEverythingInTheWindow();
  void namesHaveRoomWhereNoEarlierNameLies_data();
  void namesHaveRoomWhereNoEarlierNameLies();
  void namesOfJunctionsComeFirst();
  void penRunsKeepEveryLineAfterTheLinesOfOtherPensItMeets();
};
