/*
 * Declares three QtTest classes whose private slots are run one by one as tests. A slot ending in
 * _data fills a table, and its namesake without that ending runs once per row. The map view slots
 * build their own fixtures, so none relies on another having run first.
 */
#pragma once
// The map, the route editor and the load command.
#include <QObject>

class TestTabSheetRoute : public QObject
{
  Q_OBJECT
private slots:
  void withoutTrainTheRouteControlsAreHidden();
  void pointListsShowTextsInCzechOrder();
  void pointsOfASharedKeyAreNamedWithTheirOccurrence();
  void searchShowsPointsByNameOrNumberAsTyped_data();
  void searchShowsPointsByNameOrNumberAsTyped();
  void editingCommandsAndTheirRefusals_data();
  void editingCommandsAndTheirRefusals();
  void completeRouteRunsInTravelOrderWithBoldUserPoints();
  void routeTypeShowsTheRuleSetChoice();
  void segmentChargesFollowTheRouteTrainAndRuleSet();
  void segmentChargesAddUpToTheTotal_data();
  void segmentChargesAddUpToTheTotal();
  void segmentChargeFailuresAreToldOnce();
  void stopsAreToggledInTheRouteList();
};

class TestMapView : public QObject
{
  Q_OBJECT
private slots:
  void clicksAppendPointsAndDragsEditTheRoute();
  // After the drag is let go over empty map, the first click only ends it; the second appends its
  // point.
  void dragReleasedAwayEndsWithTheNextClick();
  void popupOnlyOverAUserDefinedPoint_data();
  void popupOnlyOverAUserDefinedPoint();
  void wheelZoomsAboutTheCentreAndSparesTheFocusedCombo();
  void zoomControlsKeepToTheirRange();
  // From zoom 3, a selection 150 wide reaches 14: 150 * 1.2^11 is about 1115, under 1200, while a
  // twelfth step gives 1337.
  void selectionZoomsOrOnlyRepaints();
  void panFollowsTheMouseWithinTheMap();
  void wheelOverTheMapKeepsThePlaceUnderTheMouse();
  void leftButtonPansWhereItPicksNoPoint();
  void wholeNetworkCommandFitsTheView();
  void viewOfNoSizeDrawsNothing();
  void emptyMapTellsHowToLoadANetwork();
  void pictureIsDrawnAtTheDevicePixelRatio();
  void sharedNamesShowTheirNumbers();
  void pictureHasTheNetworksColours();
  void hoversLeaveThePictureAFreshPaintDraws();
  // Both networks are emplaced in one std::optional, so they share an address and a painter cannot
  // tell them apart by pointer.
  void namesAreThoseOfTheNetworkDrawnNotOfOneFreedAtItsPlace();
  void savedPicturesShowTheVisibleWindow();
  void savedPicturesOfTheWholeNetworkAtTheZoomLevel();
  void savingAPictureRefusesOtherFormatsAndTellsFailures();
  // Noise hardly compresses, so 301 * 257 * 3 = 232071 bytes keep the file above the 196608
  // checked.
  void pngWrittenRowByRowReadsBack();
};

class TestLoadNet : public QObject
{
  Q_OBJECT
private slots:
  void dialogKeepsOpenUntilBothFilesExist();
  void aLongLoadIsCancelledFromItsIndicator();
  void loadReplacesTheNetworkAndKeepsTheTrains();
  void reloadLaysEachRouteAnewOrKeepsItAsText_data();
  void reloadLaysEachRouteAnewOrKeepsItAsText();
  void firstViewShowsTheWholeNetworkCentred_data();
  void firstViewShowsTheWholeNetworkCentred();
  void failedLoadChangesNothing_data();
  void failedLoadChangesNothing();
  void cancelChangesNothing();
  void ctrlOOpensTheDialogOnEveryTabOfTrainsOnTheNetwork();
  void mainWindowShowsTheLoadedNetworkOrKeepsTheOld();
  void stationCategoriesLoadBesideTheNetwork_data();
  void stationCategoriesLoadBesideTheNetwork();
};
