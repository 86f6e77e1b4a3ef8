/*
 * Shows trains in a table widget: a row per train, with its description and route in the first
 * five columns and its charge under each rule set after them. A fill writes into the cells left by
 * the previous one and ends with an empty row, which the row test and the text export leave out.
 * Callers count rows from the header as row 0, so a table row is one less than the row they pass
 * or get.
 */
#include "mainwindow/Unit_TrainsGrid.h"

#include "mainwindow/Unit_StringGrid.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_TTrain.h"

#include <QColor>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
constexpr int kDesignColumnWidths[] = {120, 105, 177, 89, 308, 203, 206, 204, 190};
const QColor kIncompleteRouteColour(237, 28, 36);

// Creates the item on first use and hands it to the grid, which owns it. An item already there
// comes back as it is, with its old text and colour. The flags leave out editing.
QTableWidgetItem& Cell(QTableWidget& paGrid, int paTableRow, int paColumn)
{
  QTableWidgetItem* item = paGrid.item(paTableRow, paColumn);
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    paGrid.setItem(paTableRow, paColumn, item);
  }
  return *item;
}

void SetCellText(QTableWidget& paGrid, int paTableRow, int paColumn, const QString& paText)
{
  QTableWidgetItem& item = Cell(paGrid, paTableRow, paColumn);
  if (item.text() != paText)
    item.setText(paText);
}

// The order must match the columns FillTrainsGrid writes: five fixed texts, then one per rule set
// in list order.
QStringList HeaderTexts(const std::vector<std::unique_ptr<TConfig>>& paConfigs, const QString& paRouteHeader)
{
  QStringList headers = {"Uživatelský název", "Druh dopravy", "Příznaky", "Hmotnost", paRouteHeader};
  for (const auto& config : paConfigs)
    headers.append("Cena pro " + QString::fromStdString(config->Name()));
  return headers;
}

QString ChargeText(TTrain& paTrain, const TConfig& paConfig, const TFormatSettings& paSettings,
                   const TTrainsGridFill& paFill)
{
  // Checked first, so a train without a complete route reaches neither the callback nor the
  // formula. The callback may alter the train, so the check for the next rule set sees what this
  // one left.
  if (!HasCompleteRoute(paTrain, paSettings))
    return kCannotCompute;
  if (paFill.BeforeCharge)
    paFill.BeforeCharge(paTrain, paConfig);
  // The exception ends the whole fill: cells not yet reached keep their former texts.
  if (!paConfig.Expression()) {
    ShowNotice(kFormulaEvaluationFailed);
    throw EEvaluationError(kFormulaEvaluationFailed);
  }
  // The rate is a percentage: 100 doubles the charge.
  double charge = paConfig.Expression()->GetResult(paTrain, paConfig);
  if (paFill.IsWithTax)
    charge *= 1 + paConfig.ValueAddedTaxRate() / 100;
  return QString::fromStdString(FormatNumberStyle(charge, paSettings));
}
}

QTableWidget* CreateTrainsGrid(QWidget* paParent, const QString& paObjectName)
{
  QTableWidget* grid = CreateStringGrid(paParent, paObjectName, kDesignColumnWidths);
  grid->setShowGrid(false);
  return grid;
}

// Judged by the route's text: anything other than the two marker texts counts as complete.
bool HasCompleteRoute(const TTrain& paTrain, const TFormatSettings& paSettings)
{
  const std::string route = paTrain.GetRouteAsString(paSettings);
  return route != kNoRoute && route != kIncompleteRoute;
}

void FillTrainsGrid(QTableWidget& paGrid, const std::vector<std::unique_ptr<TTrain>>& paTrains,
                    const std::vector<std::unique_ptr<TConfig>>& paConfigs, const TFormatSettings& paSettings,
                    const TTrainsGridFill& paFill)
{
  // The program's own changes of the grid are no selections of the user's.
  const QSignalBlocker blocker(paGrid);
  const int trainCount = static_cast<int>(paTrains.size());
  const int columnCount = kFirstChargeColumn + static_cast<int>(paConfigs.size());
  // One row more than the trains. It is cleared below because it may have held a train: going from
  // five trains to three, table row 3 still has the fourth.
  paGrid.setRowCount(trainCount + 1);
  paGrid.setColumnCount(columnCount);
  for (int column = 0; column < columnCount; ++column)
    SetCellText(paGrid, trainCount, column, QString());
  paGrid.setHorizontalHeaderLabels(HeaderTexts(paConfigs, paFill.RouteHeader));
  // Runs before any train is read, so what it changes in them shows in the rows.
  if (paFill.BeforeFill)
    paFill.BeforeFill(paTrains, paConfigs);

  for (int row = 0; row < trainCount; ++row) {
    TTrain& train = *paTrains[row];
    SetCellText(paGrid, row, 0, QString::fromStdString(train.Name()));
    SetCellText(paGrid, row, 1, QString::fromStdString(train.GetTypeOfTrain()));
    SetCellText(paGrid, row, 2, QString::fromStdString(train.GetTrainAsString()));
    SetCellText(paGrid, row, 3, QString::number(train.Weight()));
    SetCellText(paGrid, row, 4, QString::fromStdString(train.GetRouteAsString(paSettings)));
    const bool isRed = paFill.IsIncompleteRouteRed && !HasCompleteRoute(train, paSettings);
    // The empty variant removes a red left by an earlier fill, as the item is reused.
    Cell(paGrid, row, 4).setData(Qt::ForegroundRole, isRed ? QVariant(kIncompleteRouteColour) : QVariant());
    for (int i = 0; i < static_cast<int>(paConfigs.size()); ++i)
      SetCellText(paGrid, row, kFirstChargeColumn + i, ChargeText(train, *paConfigs[i], paSettings, paFill));
  }
  WidenColumnsToTexts(paGrid);
}

// Counts the header too: three trains make four table rows and five grid rows, 0 the header, 1 to
// 3 the trains, 4 the empty one.
int GridRowCount(const QTableWidget& paGrid) { return paGrid.rowCount() + 1; }

// With no current cell the result is one past the last row, 5 for three trains, which IsTrainRow
// rejects.
int SelectedRow(const QTableWidget& paGrid)
{
  const int tableRow = paGrid.currentRow();
  return tableRow < 0 ? GridRowCount(paGrid) : tableRow + 1;
}

int SelectedColumn(const QTableWidget& paGrid) { return paGrid.currentColumn(); }

bool IsTrainRow(const QTableWidget& paGrid, int paRow) { return paRow > 0 && paRow < GridRowCount(paGrid) - 1; }

bool IsChargeColumn(const QTableWidget& paGrid, int paColumn)
{
  return paColumn >= kFirstChargeColumn && paColumn < paGrid.columnCount();
}

// A position outside the cells, the header row included, clears the current cell. SelectedRow's
// value for no selection thus restores no selection.
void SelectGridCell(QTableWidget& paGrid, int paColumn, int paRow)
{
  if (paRow >= 1 && paRow < GridRowCount(paGrid) && paColumn >= 0 && paColumn < paGrid.columnCount())
    paGrid.setCurrentCell(paRow - 1, paColumn);
  else
    paGrid.setCurrentCell(-1, -1);
}

std::vector<std::vector<std::string>> GridTexts(const QTableWidget& paGrid)
{
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header;
  for (int column = 0; column < paGrid.columnCount(); ++column) {
    const QTableWidgetItem* item = paGrid.horizontalHeaderItem(column);
    header.push_back(item ? item->text().toStdString() : std::string());
  }
  rows.push_back(std::move(header));
  // Stops before the empty last row; a cell without an item gives an empty text, so every row is
  // as long as the header.
  for (int tableRow = 0; tableRow + 1 < paGrid.rowCount(); ++tableRow) {
    std::vector<std::string> cells;
    for (int column = 0; column < paGrid.columnCount(); ++column) {
      const QTableWidgetItem* item = paGrid.item(tableRow, column);
      cells.push_back(item ? item->text().toStdString() : std::string());
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}
