#pragma once
// A trains tab: the sub-tab "Vlaky" of "Vlaky na síti" (trains on the network) or the tab
// "Vlaky bez sítě" (trains with typed-in distances). The grid of the trains with their
// charges under every rule set, the commands beside it and the tax view; the two kinds
// differ in their trains, some commands and the route column.
#include "widgets/Unit_TrainsGrid.h"
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QTableWidget;
class TUndoHistory;

class TTabSheetTrains : public QWidget
{
  // Its texts are those the main window showed when it held both tabs itself.
  Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
  // Its edits of the trains go through paHistory, to be undone.
  TTabSheetTrains(TWorkingState& paState, TUndoHistory& paHistory, bool paIsOnNet, QWidget* paParent = nullptr);

  // On the network: "Změnit trasu" and a double click on a route show the route tab.
  void SetShowRouteHandler(std::function<void()> paHandler) { aShowRoute = std::move(paHandler); }

  bool IsWithTax() const;
  void SetWithTax(bool paIsWithTax);

  // Refills the grid, focuses it and selects the current rule set's column (on the
  // network in the current train's row).
  void TabSheetShow();
  void FillStringGrid();
  void StringGridSelectCell(int paColumn, int paRow);
  void StringGridDblClick();
  void Button_AddTrainClick();
  void Button_ModifyTrainClick();
  void Button_DeleteTrainClick();
  // On the network the route tab, without it the dialog of the distances.
  void Button_ModifyRouteClick();
  void Button_PriceDetailClick();
  void Button_ExportTrainsToExcelClick();
  void Button_ExportTrainsToCsvClick();
  void Button_PrintTrainClick();
  void Button_ExportTrainToPdfClick();
  void Button_ExportTrainsToPdfClick();
  void Button_LoadTrainsClick();
  // That command, of the file given or of the one the user chooses.
  void LoadTrains(const std::optional<QString>& paFileName);
  // The public timetable's paths appended as trains on the network: one command to undo.
  void ImportTimetable();
  void Button_SaveTrainsClick();
  void Button_BatchClick();

protected:
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;

private:
  std::vector<std::unique_ptr<TTrain>>& Trains() const;
  // The train of the grid's selected row, or none.
  TTrain* SelectedTrain() const;
  // Asks for a file name and writes the grid's texts; nothing happens for an empty list.
  void ExportGrid(bool paIsSpreadsheet);
  // Shows the charge detail of the train under the rule set of the selected column.
  void ShowPriceDetail(TTrain& paTrain, int paConfigIndex);
  // Runs the edit of the train of the grid's selected row as the command paText (nothing
  // on another row); paEdit says whether it changed anything, which is then noted and the
  // grid refilled.
  void EditSelectedTrain(const char* paText, const std::function<bool(std::unique_ptr<TTrain>&)>& paEdit);

  TWorkingState& aState;
  TUndoHistory& aHistory;
  const bool aIsOnNet;
  std::function<void()> aShowRoute;
  QTableWidget* aGrid = nullptr;
  QCheckBox* aTaxCheckBox = nullptr;
  TChargeFailures aFailures;
};
