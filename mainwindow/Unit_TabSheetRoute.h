#pragma once
// The sub-tab "Trasa": the current train's route built from lists of the network's points,
// the complete route segment by segment, each segment's charge and the twelve distance figures.
#include "widgets/Unit_RouteCommands.h"
#include "widgets/Unit_TrainsGrid.h"
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTableWidget;
class TCurrentTrainBar;
class TNetworkPoints;
class TRadioGroup;

class TTabSheetRoute : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TTabSheetRoute)
public:
  TTabSheetRoute(TWorkingState& paState, QWidget* paParent = nullptr);
  ~TTabSheetRoute() override;

  // The edits that the map shares.
  TRouteCommands& RouteCommands() { return aRouteCommands; }

  void Tabsheet_RouteShow();
  // Rebuilds the two point lists from the network (empties them without one).
  void FillDataPointListBoxes();
  void FillRouteListBoxes();
  // Shows of the point lists the points whose name or number holds the search text, with
  // or without accents and in any case.
  void FilterPointLists();

  void Button_AddFirstClick();
  void Button_AddLastClick();
  void Button_AddBeforeClick();
  void Button_AddAfterClick();
  void Button_DeleteClick();
  void Button_ReplaceClick();
  void Button_MoveUpClick();
  void Button_MoveDownClick();
  // Marks the selected point of the route as a stop, or a stop as none.
  void Button_StopClick();
  void Button_PrintRouteClick();
  void Button_ExportRouteToPdfClick();
  void Button_ExportRoutesToPdfClick();

protected:
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;

private:
  QWidget* CreateTopRow();
  QWidget* CreatePointsPanel();
  QWidget* CreateLengthsPanel();
  void CreateCompleteRouteGrid();
  void CreateSegmentChargesGrid();

  void RG_sortClick();

  // The position in DataPoints of the point chosen in the point lists, or none.
  std::optional<int> GetSelectedPointNumber() const;
  // The selected position in the route list, or -1.
  int SelectedRoutePosition() const;
  // The user checked or unchecked a point of the route list.
  void ListBox_UserDefinedRouteItemChanged(QListWidgetItem* paItem);
  void SetStopAt(TRouteOnNet& paRoute, int paPosition, bool paIsStop);
  void FillCompleteRouteGrid(const TRouteOnNet& paRoute);
  // The charge of each segment alone and the route's charge, under the current rule set.
  void FillSegmentChargesGrid(const TRouteOnNet* paRoute);
  void FillLengths(const TRouteOnNet* paRoute);
  // The loaded network's points as they are named for finding them again ("#k" where a key
  // is shared); made once for each network.
  const TNetworkPoints& NetworkPoints();

  TWorkingState& aState;
  std::unique_ptr<TNetworkPoints> aNetworkPoints;
  std::uint64_t aNetworkPointsGeneration = 0;
  TRouteCommands aRouteCommands;

  TCurrentTrainBar* aCurrentTrainBar = nullptr;
  TRadioGroup* RG_sort = nullptr;
  QLineEdit* Edit_PointSearch = nullptr;
  QListWidget* ListBox_Name = nullptr;
  QListWidget* ListBox_Number = nullptr;
  QListWidget* ListBox_UserDefinedRoute = nullptr;
  QTabWidget* PageControl_CompleteRoute = nullptr;
  QTableWidget* StringGrid_CompleteRoute = nullptr;
  QTableWidget* StringGrid_SegmentCharges = nullptr;
  QLabel* Label_SegmentCharges = nullptr;
  TChargeFailures aSegmentChargeFailures;
  // LEE, LED, LE, LCE, LCD, LC, LRE, LRD, LR, L_E, L_D, L: the table row by row.
  std::array<QLineEdit*, 12> aLengthEdits{};
};
