#pragma once
// The tab "Rok": the timetable year of every train, those on the network and those without
// it, as rovek-cli budget gives it: a row a train, a row a group of the grouping chosen,
// the total, and the difference of two families of rule sets chosen; exported as the
// trains grids are. It is worked out anew whenever it is shown, as the trains grids are,
// so that it follows every change of the trains, routes and rule sets made elsewhere.
#include "widgets/Unit_YearTable.h"
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QWidget>

class QComboBox;
class QTableWidget;

class TTabSheetYear : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TTabSheetYear)
public:
  explicit TTabSheetYear(TWorkingState& paState, QWidget* paParent = nullptr);

  void TabSheetShow();

private:
  // The families offered anew, keeping those chosen where they still are.
  void FillFamilies();
  // The table of the grouping and families chosen, from the years worked out.
  void FillGrid();
  void Export(bool paIsSpreadsheet);

  TWorkingState& aState;
  TYearBudget aBudget;
  TYearTable aTable;
  QComboBox* ComboBox_Grouping = nullptr;
  QComboBox* ComboBox_FirstFamily = nullptr;
  QComboBox* ComboBox_SecondFamily = nullptr;
  QTableWidget* StringGrid_Year = nullptr;
};
