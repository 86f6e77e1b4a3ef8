#pragma once
// The charge report: its PDF read back as text, printing, and the route's map in it.
#include <QObject>

class TestChargeReport : public QObject
{
  Q_OBJECT
private slots:
  void reportHasWhatTheTabsShow_data();
  void reportHasWhatTheTabsShow();
  void allTrainsStartWithTheSummaryAndTotals();
  void aTrainOnACalendarAddsTheYearAfterTheSummary();
  void summaryNumbersAreDrawnWholeInTheirCells();
  void everyPageNamesItsTrainAndNumber();
  void cancellingALongReportWritesNothing();
  void printGoesToThePrinterTheDialogChose();
  void withoutASelectedTrainNothingIsAsked();
  void routeMapIsFittedToItsPicture();
  void ruleSetsSourceValidityAndChargeParts();
};
