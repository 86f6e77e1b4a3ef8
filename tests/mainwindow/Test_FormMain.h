#pragma once
// The main window driven through its widgets, with scripted boxes.
#include <QObject>

class TestFrame : public QObject
{
  Q_OBJECT
private slots:
  void startsWithTheBuiltInRuleSetsAndNoTrains();
  void showsTheTabsAndTheWarning();
};

class TestTrainsWithoutNet : public QObject
{
  Q_OBJECT
private slots:
  void addedTrainShowsItsDistancesAndCharges();
  void taxViewTurns100Into121();
  void selectingACellSetsOnlyTheRuleSet();
  void doubleClickAndEnterOpenTheCellsDialog_data();
  void doubleClickAndEnterOpenTheCellsDialog();
  void distancesDialogChangesTheRoute();
  void changeOfKindResetsDistancesAndWeightKeepsThem();
  void deleteKeyRemovesTheSelectedTrain();
  void priceDetailOfTheSelectedCharge();
  void chargeTooltipsTellTheParts();
  void todaysPriceListChargesTheWorkedChecks();
};

class TestTrainsOnNet : public QObject
{
  Q_OBJECT
private slots:
  void addedTrainIsCurrentAndSelected();
  void incompleteRouteIsRedAndNotCharged();
  void selectionSetsTheCurrentTrainAndRuleSet();
  void deletingAdjustsTheCurrentTrain();
  void commandsOnTheBlankRowDoNothing();
  void stopWithoutCategoryTellsWhatIsMissing();
};

class TestTrainFiles : public QObject
{
  Q_OBJECT
private slots:
  void loadAppendsTheFilesTrains();
  void failingLineKeepsEarlierTrainsAndTellsTheUser();
  void batchWritesChargesToANewFile();
  void batchOfAFileWithoutTrainsWarns();
  void batchRefusesTheSourceAsTarget();
  void cancellingALongBatchKeepsWhatWasWritten();
};

class TestExports : public QObject
{
  Q_OBJECT
private slots:
  void csvHasTheGridsTextsAndQuotesWhatWouldSpill();
  void xlsxHasOneSheetWithTheGridsTexts();
  void xlsxNumbersAreCNumbersUnderADecimalCommaLocale();
  void xlsxAmountsAreNumbersAndTextsStayTexts_data();
  void xlsxAmountsAreNumbersAndTextsStayTexts();
  void nothingToExportAsksNothing();
  void savingOverAFileAsksFirst_data();
  void savingOverAFileAsksFirst();
  void failedSaveTellsTheUserAndKeepsTheFile();
  void bothExportsSaveThroughASymbolicLink();
};

class TestCommandErrors : public QObject
{
  Q_OBJECT
private slots:
  void errorIsShownByTheCommandItself_data();
  void errorIsShownByTheCommandItself();
};

class TestDailyUse : public QObject
{
  Q_OBJECT
private slots:
  void failingChargeIsToldOnceWhenItsCauseAppears();
  void failingCheapestRouteIsToldOnceToo();
  void tabWalksTheControlsOfEachPage_data();
  void tabWalksTheControlsOfEachPage();
  void arrowsMoveWithinAGrid();
  void ctrlTabSwitchesThePagesFromAnywhere();
  void chargesStayInViewWithTheNameBeside();
  void everyButtonsCaptionFits();
  void fileDialogNamesAFolderInCzech();
};
