#include "mainwindow/Unit_TabSheetTrains.h"

#include "dialogs/Unit_DialogParts.h"
#include "dialogs/Unit_DlgExpression.h"
#include "dialogs/Unit_DlgRouteWithoutNet.h"
#include "dialogs/Unit_DlgTrain.h"
#include "mainwindow/Unit_TimetableImportCommand.h"
#include "mainwindow/Unit_TrainFileCommands.h"
#include "mainwindow/Unit_UndoHistory.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "report/Unit_ReportCommands.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainCharge.h"
#include "widgets/Unit_Export.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The route column: the route on the network, the distances without it.
constexpr int kRouteColumn = 4;

const char* const kCsvFilter = QT_TRANSLATE_NOOP("TFormMain", "Soubor *.csv (*.csv)");
const char* const kXlsxFilter = QT_TRANSLATE_NOOP("TFormMain", "Soubor *.xlsx (*.xlsx)");

struct TCommand
{
  const char* ObjectName;
  const char* Caption;
  void (TTabSheetTrains::*Run)();
  const char* Hint = nullptr;
};

const char* const kPrintHint = QT_TRANSLATE_NOOP("TFormMain", "Vytisknout sestavu cen vybraného vlaku");
const char* const kPdfHint = QT_TRANSLATE_NOOP("TFormMain", "Uložit sestavu cen vybraného vlaku do souboru PDF");
const char* const kAllPdfHint =
    QT_TRANSLATE_NOOP("TFormMain", "Uložit přehled a sestavy cen všech vlaků do souboru PDF");

// The commands of each kind, in the order they are shown.
std::vector<TCommand> Commands(bool paIsOnNet)
{
  using T = TTabSheetTrains;
  if (paIsOnNet)
    return {
        {"Button_AddTrain", QT_TRANSLATE_NOOP("TFormMain", "Přidat vlak..."), &T::Button_AddTrainClick},
        {"Button_DeleteTrain", QT_TRANSLATE_NOOP("TFormMain", "Odebrat vlak"), &T::Button_DeleteTrainClick},
        {"Button_ModifyTrain", QT_TRANSLATE_NOOP("TFormMain", "Změnit parametry..."), &T::Button_ModifyTrainClick},
        {"Button_ModifyRoute", QT_TRANSLATE_NOOP("TFormMain", "Změnit trasu"), &T::Button_ModifyRouteClick},
        {"Button_PriceDetail", QT_TRANSLATE_NOOP("TFormMain", "Detail ceny..."), &T::Button_PriceDetailClick},
        {"Button_ExportTrainsToExcel", QT_TRANSLATE_NOOP("TFormMain", "Export do xls..."),
         &T::Button_ExportTrainsToExcelClick},
        {"Button_ExportTrainsToCsv", QT_TRANSLATE_NOOP("TFormMain", "Export do csv..."),
         &T::Button_ExportTrainsToCsvClick},
        {"Button_PrintTrainOnNet", QT_TRANSLATE_NOOP("TFormMain", "Tisk..."), &T::Button_PrintTrainClick, kPrintHint},
        {"Button_ExportTrainOnNetToPdf", QT_TRANSLATE_NOOP("TFormMain", "Export do PDF..."),
         &T::Button_ExportTrainToPdfClick, kPdfHint},
        {"Button_ExportTrainsOnNetToPdf", QT_TRANSLATE_NOOP("TFormMain", "Export všech do PDF..."),
         &T::Button_ExportTrainsToPdfClick, kAllPdfHint},
        {"Button_LoadTrainOnNet", QT_TRANSLATE_NOOP("TFormMain", "Načíst..."), &T::Button_LoadTrainsClick},
        {"Button_SaveTrainsOnNet", QT_TRANSLATE_NOOP("TFormMain", "Uložit vlaky..."), &T::Button_SaveTrainsClick},
        {"Button_BatchTrainOnNet", QT_TRANSLATE_NOOP("TFormMain", "Zpracovat dávkově..."), &T::Button_BatchClick,
         QT_TRANSLATE_NOOP("TFormMain",
                           "Načíst, bez zobrazení dat spočítat ceny na síti a uložit s cenami do "
                           "nového souboru")}};
  return {
      {"Button_AddTrainWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Přidat vlak..."), &T::Button_AddTrainClick},
      {"Button_DeleteTrainWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Odebrat vlak"), &T::Button_DeleteTrainClick},
      {"Button_ModifyTrainWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Změnit parametry..."),
       &T::Button_ModifyTrainClick},
      {"Button_ModifyLengths", QT_TRANSLATE_NOOP("TFormMain", "Změnit vzdálenosti..."), &T::Button_ModifyRouteClick},
      {"Button_PriceDetailWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Detail ceny..."), &T::Button_PriceDetailClick},
      {"Button_LoadTrainWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Načíst..."), &T::Button_LoadTrainsClick},
      {"Button_BatchTrainWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Zpracovat dávkově..."), &T::Button_BatchClick,
       QT_TRANSLATE_NOOP("TFormMain",
                         "Načíst, bez zobrazení dat spočítat ceny a uložit s cenami do nového "
                         "souboru")},
      {"Button_ExportTrainsWithoutNetToExcel", QT_TRANSLATE_NOOP("TFormMain", "Export do xls..."),
       &T::Button_ExportTrainsToExcelClick},
      {"Button_ExportTrainsWithoutNetToCSV", QT_TRANSLATE_NOOP("TFormMain", "Export do csv..."),
       &T::Button_ExportTrainsToCsvClick},
      {"Button_PrintTrainWithoutNet", QT_TRANSLATE_NOOP("TFormMain", "Tisk..."), &T::Button_PrintTrainClick,
       kPrintHint},
      {"Button_ExportTrainWithoutNetToPdf", QT_TRANSLATE_NOOP("TFormMain", "Export do PDF..."),
       &T::Button_ExportTrainToPdfClick, kPdfHint},
      {"Button_ExportTrainsWithoutNetToPdf", QT_TRANSLATE_NOOP("TFormMain", "Export všech do PDF..."),
       &T::Button_ExportTrainsToPdfClick, kAllPdfHint}};
}
}

TTabSheetTrains::TTabSheetTrains(TWorkingState& paState, TUndoHistory& paHistory, bool paIsOnNet, QWidget* paParent)
    : QWidget(paParent), aState(paState), aHistory(paHistory), aIsOnNet(paIsOnNet)
{
  setObjectName(paIsOnNet ? "TabSheet_Trains" : "TabSheet_TrainsWithoutNet");
  aGrid = CreateTrainsGrid(this, paIsOnNet ? "StringGrid_TrainsOnNet" : "StringGrid_TrainsWithoutNet");
  connect(aGrid, &QTableWidget::currentCellChanged, this,
          Guarded([this](int paRow, int paColumn) { StringGridSelectCell(paColumn, paRow + 1); }));
  connect(aGrid, &QTableWidget::cellDoubleClicked, this, Guarded([this] { StringGridDblClick(); }));
  aGrid->installEventFilter(this);

  auto* commands = new QVBoxLayout;
  for (const TCommand& command : Commands(paIsOnNet)) {
    auto* button = new QPushButton(tr(command.Caption), this);
    button->setObjectName(command.ObjectName);
    button->setFont(PixelFont(14));
    FitButtonToCaption(*button, {154, 25});
    if (command.Hint)
      button->setToolTip(tr(command.Hint));
    connect(button, &QPushButton::clicked, this, Guarded([this, run = command.Run] { (this->*run)(); }));
    commands->addWidget(button);
  }
  aTaxCheckBox = new QCheckBox(tr("Zobrazit ceny s daní"), this);
  aTaxCheckBox->setObjectName(paIsOnNet ? "CheckBox_ViewPriceWithTax" : "CheckBox_ViewPriceWithTaxWithoutNet");
  aTaxCheckBox->setFont(PixelFont(14));
  connect(aTaxCheckBox, &QCheckBox::clicked, this, Guarded([this] {
            // The working-set file keeps the tax view of the trains on the network.
            if (aIsOnNet)
              aState.NoteChanged();
            FillStringGrid();
          }));
  commands->addWidget(aTaxCheckBox);
  commands->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 4, 1);
  layout->addWidget(aGrid, 1);
  layout->addLayout(commands);
}

bool TTabSheetTrains::IsWithTax() const { return aTaxCheckBox->isChecked(); }

void TTabSheetTrains::SetWithTax(bool paIsWithTax) { aTaxCheckBox->setChecked(paIsWithTax); }

std::vector<std::unique_ptr<TTrain>>& TTabSheetTrains::Trains() const
{
  return aIsOnNet ? aState.TrainsOnNet : aState.TrainsWithoutNet;
}

void TTabSheetTrains::TabSheetShow()
{
  FillStringGrid();
  aGrid->setFocus();
  // The current train's row; without one the selection goes past the last row, so that no
  // train row is selected. The trains without the network have no current train: the first row.
  const int row = !aIsOnNet ? 1 : aState.ActualTrainIndex >= 0 ? aState.ActualTrainIndex + 1 : GridRowCount(*aGrid);
  SelectGridCell(*aGrid, aState.ActualConfigIndex + kFirstChargeColumn, row);
}

void TTabSheetTrains::FillStringGrid()
{
  TTrainsGridFill fill;
  fill.RouteHeader = aIsOnNet ? tr("Trasa") : tr("Ujeté vzdálenosti");
  fill.IsWithTax = aTaxCheckBox->isChecked();
  fill.IsIncompleteRouteRed = aIsOnNet;
  fill.Failures = &aFailures;
  if (aIsOnNet) {
    fill.Net = aState.TrafficNet.get();
    // The ways and prices of new trains are worked out on all cores first.
    fill.BeforeFill = [this](const auto& paTrains, const auto& paConfigs) {
      LayRoutesAhead(paTrains, paConfigs, aState.TrafficNet.get());
    };
  }
  FillTrainsGrid(*aGrid, Trains(), aState.Configs, aState.Settings, fill);
}

void TTabSheetTrains::StringGridSelectCell(int paColumn, int paRow)
{
  // The current train is one of the network's: the other grid leaves it alone.
  if (aIsOnNet) {
    const int trainCount = static_cast<int>(aState.TrainsOnNet.size());
    aState.ActualTrainIndex = paRow >= 1 && paRow <= trainCount ? paRow - 1 : -1;
  }
  if (IsChargeColumn(*aGrid, paColumn))
    aState.ActualConfigIndex = paColumn - kFirstChargeColumn;
}

void TTabSheetTrains::StringGridDblClick()
{
  const int row = SelectedRow(*aGrid);
  const int column = SelectedColumn(*aGrid);
  if (!IsTrainRow(*aGrid, row)) {
    if (row > 0)
      Button_AddTrainClick();
  } else if (column < kRouteColumn) {
    Button_ModifyTrainClick();
  } else if (column == kRouteColumn) {
    aIsOnNet ? aShowRoute() : Button_ModifyRouteClick();
  } else {
    Button_PriceDetailClick();
  }
}

void TTabSheetTrains::EditSelectedTrain(const char* paText, const std::function<bool(std::unique_ptr<TTrain>&)>& paEdit)
{
  const int row = SelectedRow(*aGrid);
  if (!IsTrainRow(*aGrid, row))
    return;
  const auto edit = [&] {
    const bool isChanged = paEdit(Trains()[row - 1]);
    if (isChanged)
      aState.NoteChanged();
    return isChanged;
  };
  if (aHistory.EditTrains(Trains(), row - 1, 1, tr(paText), edit))
    FillStringGrid();
}

void TTabSheetTrains::Button_AddTrainClick()
{
  TDlgTrain dialog(this, aIsOnNet, aState.Settings);
  if (dialog.exec() != QDialog::Accepted)
    return;
  aHistory.EditTrains(Trains(), static_cast<int>(Trains().size()), 0, tr("Přidat vlak"), [&] {
    Trains().push_back(dialog.TakeNewTrain());
    if (aIsOnNet)
      aState.ActualTrainIndex = static_cast<int>(aState.TrainsOnNet.size()) - 1;
    aState.NoteChanged();
    return true;
  });
  if (!aIsOnNet) {
    FillStringGrid();
    return;
  }
  aState.RecalculateUnderActualConfig(*aState.TrainsOnNet.back());
  TabSheetShow();
}

void TTabSheetTrains::Button_ModifyTrainClick()
{
  EditSelectedTrain(QT_TRANSLATE_NOOP("TFormMain", "Změnit parametry vlaku"), [this](std::unique_ptr<TTrain>& paEntry) {
    TDlgTrain dialog(this, aIsOnNet, aState.Settings);
    dialog.SetTrain(paEntry.get());
    if (dialog.exec() != QDialog::Accepted)
      return false;
    // A new train of the other kind takes the old one's place.
    if (std::unique_ptr<TTrain> replacement = dialog.TakeNewTrain())
      paEntry = std::move(replacement);
    if (aIsOnNet)
      aState.RecalculateUnderActualConfig(*paEntry);
    return true;
  });
}

void TTabSheetTrains::Button_DeleteTrainClick()
{
  EditSelectedTrain(QT_TRANSLATE_NOOP("TFormMain", "Odebrat vlak"), [this](std::unique_ptr<TTrain>& paEntry) {
    std::erase_if(Trains(),
                  [train = paEntry.get()](const std::unique_ptr<TTrain>& paTrain) { return paTrain.get() == train; });
    // The index now designates the train that moved up into the row, if there is one.
    if (aIsOnNet && aState.ActualTrainIndex == static_cast<int>(aState.TrainsOnNet.size()))
      --aState.ActualTrainIndex;
    return true;
  });
}

void TTabSheetTrains::Button_ModifyRouteClick()
{
  if (aIsOnNet) {
    if (aState.ActualTrainIndex >= 0)
      aShowRoute();
    return;
  }
  EditSelectedTrain(QT_TRANSLATE_NOOP("TFormMain", "Změnit vzdálenosti"), [this](std::unique_ptr<TTrain>& paEntry) {
    TDlg_RouteWithoutNet dialog(this, aState.Settings);
    dialog.SetRoute(paEntry->Route() ? paEntry->Route()->WithoutNetwork() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
      return false;
    // The dialog changes a route in place; a train without one gets a new route.
    if (std::unique_ptr<TRouteWithoutNet> route = dialog.TakeNewRoute())
      paEntry->SetRoute(std::move(route));
    return true;
  });
}

void TTabSheetTrains::Button_PriceDetailClick()
{
  const int row = SelectedRow(*aGrid);
  const int column = SelectedColumn(*aGrid);
  if (!IsTrainRow(*aGrid, row) || !IsChargeColumn(*aGrid, column))
    return;
  TTrain& train = *Trains()[row - 1];
  if (!IsChargeable(train))
    return;
  const int configIndex = column - kFirstChargeColumn;
  if (aIsOnNet)
    aState.RecalculateRoute(train, *aState.Configs[configIndex]);
  ShowPriceDetail(train, configIndex);
}

void TTabSheetTrains::ShowPriceDetail(TTrain& paTrain, int paConfigIndex)
{
  aState.ActualConfigIndex = paConfigIndex;
  const TConfig& config = *aState.Configs[paConfigIndex];
  TDlg_Expression dialog(this, aState.Settings);
  dialog.SetExpression(config.Expression());
  dialog.SetConfig(&config);
  dialog.SetTrain(&paTrain);
  dialog.exec();
}

void TTabSheetTrains::Button_ExportTrainsToExcelClick() { ExportGrid(true); }

void TTabSheetTrains::Button_ExportTrainsToCsvClick() { ExportGrid(false); }

void TTabSheetTrains::ExportGrid(bool paIsSpreadsheet)
{
  if (Trains().empty())
    return;
  const std::optional<QString> fileName = TFileDialog::GetSaveFileName(
      this, tr(paIsSpreadsheet ? kXlsxFilter : kCsvFilter), paIsSpreadsheet ? "xlsx" : "csv");
  if (!fileName)
    return;
  try {
    if (paIsSpreadsheet)
      SaveAsExcelFile(GridTexts(*aGrid), tr("Vlaky").toStdString(), fileName->toStdString(), aState.Settings);
    else
      SaveAsCSVFile(GridTexts(*aGrid), fileName->toStdString());
  } catch (const std::exception&) {
    // Nothing is passed on: the message says all, and the file is as it was.
    TMessageBox::ShowError(QCoreApplication::translate("Export", kSaveFailed));
  }
}

TTrain* TTabSheetTrains::SelectedTrain() const
{
  const int row = SelectedRow(*aGrid);
  return IsTrainRow(*aGrid, row) ? Trains()[row - 1].get() : nullptr;
}

void TTabSheetTrains::Button_PrintTrainClick()
{
  if (TTrain* train = SelectedTrain())
    TReportCommands::PrintTrain(this, aState, *train);
}

void TTabSheetTrains::Button_ExportTrainToPdfClick()
{
  if (TTrain* train = SelectedTrain())
    TReportCommands::ExportTrainToPdf(this, aState, *train);
}

void TTabSheetTrains::Button_ExportTrainsToPdfClick() { TReportCommands::ExportTrainsToPdf(this, aState, Trains()); }

void TTabSheetTrains::Button_LoadTrainsClick() { LoadTrains(std::nullopt); }

void TTabSheetTrains::LoadTrains(const std::optional<QString>& paFileName)
{
  const int first = static_cast<int>(Trains().size());
  bool isLoaded = false;
  // One command, also for a file that failed after some lines: their trains stay.
  aHistory.EditTrains(Trains(), first, 0, tr("Načíst vlaky"), [&] {
    isLoaded =
        aIsOnNet ? LoadTrainsOnNetFromFile(this, aState, paFileName) : LoadTrainsFromFile(this, aState, paFileName);
    return static_cast<int>(Trains().size()) > first;
  });
  if (isLoaded)
    FillStringGrid();
}

void TTabSheetTrains::ImportTimetable()
{
  const int first = static_cast<int>(Trains().size());
  if (aHistory.EditTrains(Trains(), first, 0, tr("Importovat jízdní řád"),
                          [&] { return ImportTimetableTrains(this, aState); }))
    FillStringGrid();
}

void TTabSheetTrains::Button_SaveTrainsClick() { SaveTrainsOnNetToFile(this, aState); }

void TTabSheetTrains::Button_BatchClick()
{
  if (aIsOnNet)
    RunTrainOnNetFileBatch(this, aState);
  else
    RunTrainFileBatch(this, aState);
}

bool TTabSheetTrains::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  if (paWatched == aGrid && paEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(paEvent)->key();
    if (key == Qt::Key_Delete) {
      RunGuarded([this] { Button_DeleteTrainClick(); });
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunGuarded([this] { StringGridDblClick(); });
      return true;
    }
  }
  return QWidget::eventFilter(paWatched, paEvent);
}
