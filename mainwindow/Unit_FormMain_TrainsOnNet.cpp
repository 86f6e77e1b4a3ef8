// The sub-tab "Vlaky": trains on the network.
#include "dialogs/Unit_DlgExpression.h"
#include "dialogs/Unit_DlgTrain.h"
#include "mainwindow/Unit_FormMain.h"
#include "report/Unit_ReportCommands.h"
#include "mainwindow/Unit_TrainFileCommands.h"
#include "platform/Unit_Notice.h"
#include "trains/Unit_RouteLaying.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// Columns left of this one hold the train's own data and those right of it the charges; the double
// click chooses its command by this border.
constexpr int kRouteColumn = 4;
// The place of "Trasa" among the sub-tabs, counted from 0 after "Vlaky" and "Mapa"; it must change
// if their order does.
constexpr int kRouteSubPage = 2;
}

// The grid is filled before a cell is selected, because the row count used for the selection
// depends on the trains shown. Row 0 is the header, so train index 2 is row 3.
void TFormMain::TabSheet_TrainsShow()
{
  FillStringGrid_TrainOnNet();
  StringGrid_TrainsOnNet->setFocus();
  // Without a current train the selection goes past the last row: no train row is selected.
  const int row = aState.ActualTrainIndex >= 0 ? aState.ActualTrainIndex + 1 : GridRowCount(*StringGrid_TrainsOnNet);
  SelectGridCell(*StringGrid_TrainsOnNet, aState.ActualConfigIndex + kFirstChargeColumn, row);
}

// Sets up the shared grid fill for trains on the network: the options, where failures are kept,
// and two callbacks that lay routes before the prices are read.
void TFormMain::FillStringGrid_TrainOnNet()
{
  TTrainsGridFill fill;
  fill.RouteHeader = tr("Trasa");
  fill.IsWithTax = CheckBox_ViewPriceWithTax->isChecked();
  fill.IsIncompleteRouteRed = true;
  fill.Failures = &aFailuresOnNet;
  // A cheapest route depends on the rule set: it is laid anew for every charge. Pricing
  // the network for it may fail as the charge may; the fill tells that once, itself.
  fill.BeforeCharge = [this](TTrain& paTrain, const TConfig& paConfig) {
    const TMutedNotices muted;
    aState.RecalculateRoute(paTrain, paConfig);
  };
  // The ways and prices of new trains are worked out on all cores first.
  fill.BeforeFill = [this](const auto& paTrains, const auto& paConfigs) {
    LayRoutesAhead(paTrains, paConfigs, aState.TrafficNet.get());
  };
  FillTrainsGrid(*StringGrid_TrainsOnNet, aState.TrainsOnNet, aState.Configs, aState.Settings, fill);
}

// Keeps the current train and rule set in step with the selected cell. With three trains, row 3
// gives index 2, while rows 0 and 4 give -1, no train. A column that is not a charge leaves the
// rule set as it was.
void TFormMain::StringGrid_TrainsOnNetSelectCell(int paColumn, int paRow)
{
  const int trainCount = static_cast<int>(aState.TrainsOnNet.size());
  aState.ActualTrainIndex = paRow >= 1 && paRow <= trainCount ? paRow - 1 : -1;
  if (IsChargeColumn(*StringGrid_TrainsOnNet, paColumn))
    aState.ActualConfigIndex = paColumn - kFirstChargeColumn;
}

void TFormMain::StringGrid_TrainsOnNetDblClick()
{
  const int row = SelectedRow(*StringGrid_TrainsOnNet);
  const int column = SelectedColumn(*StringGrid_TrainsOnNet);
  if (!IsTrainRow(*StringGrid_TrainsOnNet, row)) {
    // A row below the trains adds a new one; the header row, or no row at all, does nothing.
    if (row > 0)
      Button_AddTrainClick();
  } else if (column < kRouteColumn) {
    Button_ModifyTrainClick();
  } else if (column == kRouteColumn) {
    PageControl_TrainsOnNet->setCurrentIndex(kRouteSubPage);
  } else {
    Button_PriceDetailClick();
  }
}

void TFormMain::Button_AddTrainClick()
{
  TDlgTrain dialog(this, true);
  if (dialog.exec() != QDialog::Accepted)
    return;
  aState.TrainsOnNet.push_back(dialog.TakeNewTrain());
  // The new train is the last one, so with four trains before it gets index 4. The index is set
  // before TabSheet_TrainsShow, which selects the row by it.
  aState.ActualTrainIndex = static_cast<int>(aState.TrainsOnNet.size()) - 1;
  aState.RecalculateUnderActualConfig(*aState.TrainsOnNet.back());
  TabSheet_TrainsShow();
}

void TFormMain::Button_ModifyTrainClick()
{
  // Null means there is no changed train to work with, so neither the route nor the grid is
  // touched.
  if (TTrain* train = ChangeSelectedTrain(*StringGrid_TrainsOnNet, aState.TrainsOnNet, true)) {
    aState.RecalculateUnderActualConfig(*train);
    FillStringGrid_TrainOnNet();
  }
}

void TFormMain::Button_DeleteTrainClick()
{
  const int row = SelectedRow(*StringGrid_TrainsOnNet);
  if (!IsTrainRow(*StringGrid_TrainsOnNet, row))
    return;
  aState.TrainsOnNet.erase(aState.TrainsOnNet.begin() + (row - 1));
  // The index now designates the train that moved up into the row, if there is one.
  if (aState.ActualTrainIndex == static_cast<int>(aState.TrainsOnNet.size()))
    --aState.ActualTrainIndex;
  FillStringGrid_TrainOnNet();
}

void TFormMain::Button_ModifyRouteClick()
{
  // The route page needs a current train; with index -1 the command does nothing.
  if (aState.ActualTrainIndex >= 0)
    PageControl_TrainsOnNet->setCurrentIndex(kRouteSubPage);
}

void TFormMain::Button_PriceDetailClick()
{
  const int row = SelectedRow(*StringGrid_TrainsOnNet);
  const int column = SelectedColumn(*StringGrid_TrainsOnNet);
  if (!IsTrainRow(*StringGrid_TrainsOnNet, row) || !IsChargeColumn(*StringGrid_TrainsOnNet, column))
    return;
  TTrain& train = *aState.TrainsOnNet[row - 1];
  if (!HasCompleteRoute(train))
    return;
  const int configIndex = column - kFirstChargeColumn;
  // Filling the grid lays the route anew for each charge, so the train may still hold the route of
  // another rule set. It is laid again for this column, so that the detail explains the price of
  // the chosen cell.
  aState.RecalculateRoute(train, *aState.Configs[configIndex]);
  ShowPriceDetail(train, configIndex);
}

// Makes the shown rule set the current one. The index must be valid in Configs, as it is not
// checked here. The dialog gets pointers to the rule set and the train, which both must live until
// exec() returns.
void TFormMain::ShowPriceDetail(TTrain& paTrain, int paConfigIndex)
{
  aState.ActualConfigIndex = paConfigIndex;
  const TConfig& config = *aState.Configs[paConfigIndex];
  TDlg_Expression dialog(this, aState.Settings);
  dialog.SetExpression(config.Expression());
  dialog.SetConfig(&config);
  dialog.SetTrain(&paTrain);
  dialog.exec();
}

void TFormMain::Button_ExportTrainsToCsvClick()
{
  // The grid itself is exported, with the list telling only whether there are trains; the last
  // argument chooses CSV (false) or Excel (true).
  ExportGrid(*StringGrid_TrainsOnNet, aState.TrainsOnNet.empty(), false);
}

void TFormMain::Button_ExportTrainsToExcelClick()
{
  ExportGrid(*StringGrid_TrainsOnNet, aState.TrainsOnNet.empty(), true);
}

void TFormMain::Button_PrintTrainOnNetClick()
{
  if (TTrain* train = SelectedTrain(*StringGrid_TrainsOnNet, aState.TrainsOnNet))
    TReportCommands::PrintTrain(this, aState, *train);
}

void TFormMain::Button_ExportTrainOnNetToPdfClick()
{
  if (TTrain* train = SelectedTrain(*StringGrid_TrainsOnNet, aState.TrainsOnNet))
    TReportCommands::ExportTrainToPdf(this, aState, *train);
}

void TFormMain::Button_ExportTrainsOnNetToPdfClick()
{
  // Takes the whole list, whatever row is selected, unlike the two commands above, which need a
  // selected train.
  TReportCommands::ExportTrainsToPdf(this, aState, aState.TrainsOnNet);
}

void TFormMain::Button_LoadTrainOnNetClick()
{
  // The grid is filled again only when the load reports success.
  if (LoadTrainsOnNetFromFile(this, aState))
    FillStringGrid_TrainOnNet();
}

void TFormMain::Button_SaveTrainsOnNetClick() { SaveTrainsOnNetToFile(this, aState); }

void TFormMain::Button_BatchTrainOnNetClick() { RunTrainOnNetFileBatch(this, aState); }
