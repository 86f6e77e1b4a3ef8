#pragma once
// The settings tab driven through its widgets, on its own and in the main window.
#include <QObject>

class TestTabSheetConfigs : public QObject
{
  Q_OBJECT
private slots:
  void gridAtStart();
  void sourceAndValidityInTheRowsToolTip();
  void selectingARowMakesItsRuleSetCurrent();
  void doubleClickAndEnterOpenTheCellsDialog_data();
  void doubleClickAndEnterOpenTheCellsDialog();
  void newRuleSetOnlyWhenItsDialogIsConfirmed();
  void derivedRuleSetIsAnIndependentCopy();
  void changesShowInTheGrid();
  void removingAdjustsTheCurrentRuleSetAndKeepsTheLastOne();
  void commandsOnTheBlankRowDoNothing();
  void loadingA23LineFileChangesNothing();
  void savedRuleSetReadsBackAndLoadsAsANewRow();
  void failedSaveKeepsTheOldFile();
  void mainWindowShowsTheTabWithTheCurrentRuleSet();
};
