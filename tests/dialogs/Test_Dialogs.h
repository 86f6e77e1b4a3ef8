#pragma once
// The dialogs on their own, driven through their widgets.
#include <QObject>

class TestDlgTrain : public QObject
{
  Q_OBJECT
private slots:
  void validation_data();
  void validation();
  void euro2FollowsIndependentTraction();
  void weightArrowsStepWithinTheirRange();
  void newTrainsOfEitherKindAndList();
  void opensWithTheTrainsValues();
  void changesInPlaceOrReplacesOnAChangeOfKind();
  void cancelLeavesTheTrainAlone();
  void massForStops_data();
  void massForStops();
  void etcsAndMassForStopsRoundTrip();
  void productCategoryFollowsKindAndFlags_data();
  void productCategoryFollowsKindAndFlags();
};

class TestDlgTrainCalendar : public QObject
{
  Q_OBJECT
private slots:
  void entersTheWeekdayForm();
  void refusedEntriesChangeNothing_data();
  void refusedEntriesChangeNothing();
  void opensWithTheCalendarAndKeepsItOnAChangeOfKind();
  void aTimetablesCalendarIsShownAndClearedOrReplaced();
};

class TestDlgRouteWithoutNet : public QObject
{
  Q_OBJECT
private slots:
  void opensWithTheDistancesAndTheirTotals();
  void validation_data();
  void validation();
  void okStoresAndStornoKeeps();
  void withoutARouteOkCreatesOne();
};

class TestDlgExpression : public QObject
{
  Q_OBJECT
private slots:
  void priceDetailShowsEveryPartWithItsValue();
  void fitsASmallScreenWithItsTitleBar_data();
  void fitsASmallScreenWithItsTitleBar();
  void builtInFormulaTreeInReadingOrder();
  void newFormulaIsTheResultOnlyAfterOk();
  void failedEntryKeepsTheTextAtTheErrorAndTheFormula();
  void okWithoutFormulaIsRefused();
  void deepestFormulaShowsEveryLevel();
  void priceDetailShowsFurtherPartsAndNamesTrainAndRuleSet();
  void entryReadsTheRuleSetsParameters();
};
