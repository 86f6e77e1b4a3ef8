// The tab "Vlaky bez sítě": trains with typed-in distances, and their files.
#include "dialogs/Unit_DlgRouteWithoutNet.h"
#include "dialogs/Unit_DlgTrain.h"
#include "mainwindow/Unit_FormMain.h"
#include "report/Unit_ReportCommands.h"
#include "mainwindow/Unit_TrainFileCommands.h"
#include "trains/Unit_TrainCharge.h"

#include <QCheckBox>
#include <QTableWidget>

namespace {
constexpr int kDistancesColumn = 4;
}

void TFormMain::TabSheet_TrainsWithoutNetShow()
{
  FillStringGrid_TrainsWithoutNet();
  StringGrid_TrainsWithoutNet->setFocus();
  SelectGridCell(*StringGrid_TrainsWithoutNet, aState.ActualConfigIndex + kFirstChargeColumn, 1);
}

void TFormMain::FillStringGrid_TrainsWithoutNet()
{
  TTrainsGridFill fill;
  fill.RouteHeader = tr("Ujeté vzdálenosti");
  fill.IsWithTax = CheckBox_ViewPriceWithTaxWithoutNet->isChecked();
  fill.Failures = &aFailuresWithoutNet;
  FillTrainsGrid(*StringGrid_TrainsWithoutNet, aState.TrainsWithoutNet, aState.Configs, aState.Settings, fill);
}

void TFormMain::StringGrid_TrainsWithoutNetSelectCell(int paColumn, int /*paRow*/)
{
  // The current train is one of the network's: this grid leaves it alone.
  if (IsChargeColumn(*StringGrid_TrainsWithoutNet, paColumn))
    aState.ActualConfigIndex = paColumn - kFirstChargeColumn;
}

void TFormMain::StringGrid_TrainsWithoutNetDblClick()
{
  const int row = SelectedRow(*StringGrid_TrainsWithoutNet);
  const int column = SelectedColumn(*StringGrid_TrainsWithoutNet);
  if (!IsTrainRow(*StringGrid_TrainsWithoutNet, row)) {
    if (row > 0)
      Button_AddTrainWithoutNetClick();
  } else if (column < kDistancesColumn) {
    Button_ModifyTrainWithoutNetClick();
  } else if (column == kDistancesColumn) {
    Button_ModifyLengthsClick();
  } else {
    Button_PriceDetailWithoutNetClick();
  }
}

void TFormMain::Button_AddTrainWithoutNetClick()
{
  TDlgTrain dialog(this, false);
  if (dialog.exec() != QDialog::Accepted)
    return;
  aState.TrainsWithoutNet.push_back(dialog.TakeNewTrain());
  FillStringGrid_TrainsWithoutNet();
}

void TFormMain::Button_ModifyTrainWithoutNetClick()
{
  if (ChangeSelectedTrain(*StringGrid_TrainsWithoutNet, aState.TrainsWithoutNet, false))
    FillStringGrid_TrainsWithoutNet();
}

void TFormMain::Button_DeleteTrainWithoutNetClick()
{
  const int row = SelectedRow(*StringGrid_TrainsWithoutNet);
  if (!IsTrainRow(*StringGrid_TrainsWithoutNet, row))
    return;
  aState.TrainsWithoutNet.erase(aState.TrainsWithoutNet.begin() + (row - 1));
  FillStringGrid_TrainsWithoutNet();
}

void TFormMain::Button_ModifyLengthsClick()
{
  const int row = SelectedRow(*StringGrid_TrainsWithoutNet);
  if (!IsTrainRow(*StringGrid_TrainsWithoutNet, row))
    return;
  TTrain& train = *aState.TrainsWithoutNet[row - 1];
  TDlg_RouteWithoutNet dialog(this, aState.Settings);
  dialog.SetRoute(train.Route() ? train.Route()->WithoutNetwork() : nullptr);
  if (dialog.exec() == QDialog::Accepted)
    if (std::unique_ptr<TRouteWithoutNet> route = dialog.TakeNewRoute())
      train.SetRoute(std::move(route));
  FillStringGrid_TrainsWithoutNet();
}

void TFormMain::Button_PriceDetailWithoutNetClick()
{
  const int row = SelectedRow(*StringGrid_TrainsWithoutNet);
  const int column = SelectedColumn(*StringGrid_TrainsWithoutNet);
  if (!IsTrainRow(*StringGrid_TrainsWithoutNet, row) || !IsChargeColumn(*StringGrid_TrainsWithoutNet, column))
    return;
  TTrain& train = *aState.TrainsWithoutNet[row - 1];
  if (IsChargeable(train))
    ShowPriceDetail(train, column - kFirstChargeColumn);
}

void TFormMain::Button_LoadTrainWithoutNetClick()
{
  if (LoadTrainsFromFile(this, aState))
    FillStringGrid_TrainsWithoutNet();
}

void TFormMain::Button_BatchTrainWithoutNetClick() { RunTrainFileBatch(this, aState); }

void TFormMain::Button_ExportTrainsWithoutNetToCSVClick()
{
  ExportGrid(*StringGrid_TrainsWithoutNet, aState.TrainsWithoutNet.empty(), false);
}

void TFormMain::Button_ExportTrainsWithoutNetToExcelClick()
{
  ExportGrid(*StringGrid_TrainsWithoutNet, aState.TrainsWithoutNet.empty(), true);
}

void TFormMain::Button_PrintTrainWithoutNetClick()
{
  if (TTrain* train = SelectedTrain(*StringGrid_TrainsWithoutNet, aState.TrainsWithoutNet))
    TReportCommands::PrintTrain(this, aState, *train);
}

void TFormMain::Button_ExportTrainWithoutNetToPdfClick()
{
  if (TTrain* train = SelectedTrain(*StringGrid_TrainsWithoutNet, aState.TrainsWithoutNet))
    TReportCommands::ExportTrainToPdf(this, aState, *train);
}

void TFormMain::Button_ExportTrainsWithoutNetToPdfClick()
{
  TReportCommands::ExportTrainsToPdf(this, aState, aState.TrainsWithoutNet);
}
