#include "widgets/Unit_TrainsGrid.h"

#include "widgets/Unit_StringGrid.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_TrainCharge.h"

#include <QColor>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
constexpr int kDesignColumnWidths[] = {120, 105, 177, 89, 308, 203, 206, 204, 190};
const QColor kIncompleteRouteColour(237, 28, 36);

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

// The charges' headers say whether the tax is in, so that an export read without the
// window says so too.
QStringList HeaderTexts(const std::vector<std::unique_ptr<TConfig>>& paConfigs, const QString& paRouteHeader,
                        bool paIsWithTax)
{
  QStringList headers = {QCoreApplication::translate("TrainsGrid", "Uživatelský název"),
                         QCoreApplication::translate("TrainsGrid", "Druh dopravy"),
                         QCoreApplication::translate("TrainsGrid", "Příznaky"),
                         QCoreApplication::translate("TrainsGrid", "Hmotnost"), paRouteHeader};
  const QString charge = paIsWithTax ? QCoreApplication::translate("TrainsGrid", "Cena s DPH pro %1")
                                     : QCoreApplication::translate("TrainsGrid", "Cena pro %1");
  for (const auto& config : paConfigs)
    headers.append(charge.arg(QString::fromStdString(config->Name())));
  return headers;
}

QString AmountText(double paValue, const TConfig& paConfig, const TFormatSettings& paSettings, bool paIsWithTax)
{
  return QString::fromStdString(FormatNumberStyle(paIsWithTax ? paConfig.WithTax(paValue) : paValue, paSettings));
}

QString ChargeText(const TTrainCharge& paCharge, const TConfig& paConfig, const TFormatSettings& paSettings,
                   bool paIsWithTax)
{
  return paCharge.Value ? AmountText(*paCharge.Value, paConfig, paSettings, paIsWithTax) : CannotComputeText();
}
}

// Everything a charge depends on, as the user sees it.
std::string FailureCause(const TTrain& paTrain, const TConfig& paConfig, const TTrainCharge& paCharge,
                         const TFormatSettings& paSettings)
{
  const char separator = '\x1f';
  const TTrainFields fields = FieldsOf(paTrain, paSettings);
  std::string cause = fields.Name + separator + fields.Kind + separator + fields.Flags + separator + fields.Weight +
                      separator + fields.Route;
  cause += separator + paConfig.Name() + separator + (paConfig.Expression() ? paConfig.Expression()->Expression() : "");
  if (paConfig.Prices())
    cause += separator + paConfig.Prices()->GetPriceAsString(paSettings);
  if (paConfig.Coefficients())
    cause += separator + paConfig.Coefficients()->GetCoefAsString(paSettings);
  // What is missing tells what the fields above do not: a stop, a station's category.
  return cause + separator + paCharge.Reason;
}

QString FailureText(const TTrain& paTrain, const TConfig& paConfig, const TTrainCharge& paCharge)
{
  const QString text = QCoreApplication::translate("TrainsGrid", "Vlak „%1“, sada nastavení „%2“")
                           .arg(QString::fromStdString(paTrain.Name()), QString::fromStdString(paConfig.Name()));
  return paCharge.Reason.empty() ? text : QString("%1: %2").arg(text, QString::fromStdString(paCharge.Reason));
}

void TellNewFailures(const QStringList& paFailures)
{
  constexpr int kListed = 10;
  if (paFailures.isEmpty())
    return;
  QString list = paFailures.mid(0, kListed).join("\n");
  if (paFailures.size() > kListed)
    list += "\n" + QCoreApplication::translate("TrainsGrid", "a %1 dalších").arg(paFailures.size() - kListed);
  const QString text = QString("%1\n\n%2").arg(QCoreApplication::translate("Formula", kFormulaEvaluationFailed), list);
  TMessageBox::ShowWarning(text);
}

QTableWidget* CreateTrainsGrid(QWidget* paParent, const QString& paObjectName)
{
  QTableWidget* grid = CreateStringGrid(paParent, paObjectName, kDesignColumnWidths);
  grid->setShowGrid(false);
  // The train's name stays in view beside a charge far right.
  FreezeFirstColumn(*grid);
  return grid;
}

QString CannotComputeText() { return QCoreApplication::translate("TrainsGrid", kCannotCompute); }

void FillTrainsGrid(QTableWidget& paGrid, const std::vector<std::unique_ptr<TTrain>>& paTrains,
                    const std::vector<std::unique_ptr<TConfig>>& paConfigs, const TFormatSettings& paSettings,
                    const TTrainsGridFill& paFill)
{
  // The program's own changes of the grid are no selections of the user's.
  const QSignalBlocker blocker(paGrid);
  const int trainCount = static_cast<int>(paTrains.size());
  const int columnCount = kFirstChargeColumn + static_cast<int>(paConfigs.size());
  paGrid.setRowCount(trainCount + 1);
  paGrid.setColumnCount(columnCount);
  for (int column = 0; column < columnCount; ++column)
    SetCellText(paGrid, trainCount, column, QString());
  paGrid.setHorizontalHeaderLabels(HeaderTexts(paConfigs, paFill.RouteHeader, paFill.IsWithTax));
  if (paFill.BeforeFill)
    paFill.BeforeFill(paTrains, paConfigs);
  std::set<std::string> failures;
  QStringList newFailures;
  struct TChargeTip
  {
    int Row, Column;
    QString Text;
  };
  std::vector<TChargeTip> chargeTips;

  for (int row = 0; row < trainCount; ++row) {
    TTrain& train = *paTrains[row];
    const TTrainFields fields = FieldsOf(train, paSettings);
    int column = 0;
    for (const std::string* field : {&fields.Name, &fields.Kind, &fields.Flags, &fields.Weight, &fields.Route})
      SetCellText(paGrid, row, column++, QString::fromStdString(*field));
    const bool isRed = paFill.IsIncompleteRouteRed && !IsChargeable(train);
    Cell(paGrid, row, 4).setData(Qt::ForegroundRole, isRed ? QVariant(kIncompleteRouteColour) : QVariant());
    for (int i = 0; i < static_cast<int>(paConfigs.size()); ++i) {
      // The fill tells a failure itself, once; a train without a complete route is none.
      const TTrainCharge charge = ChargeOf(train, *paConfigs[i], paFill.Net, TChargeNotice::Silent);
      if (!charge.Value && charge.Failure != TChargeFailure::NoCompleteRoute) {
        std::string cause = FailureCause(train, *paConfigs[i], charge, paSettings);
        if (paFill.Failures->IsNew(cause))
          newFailures.append(FailureText(train, *paConfigs[i], charge));
        failures.insert(std::move(cause));
      }
      SetCellText(paGrid, row, kFirstChargeColumn + i, ChargeText(charge, *paConfigs[i], paSettings, paFill.IsWithTax));
      if (QString tip = ChargeToolTip(charge, *paConfigs[i], paSettings, paFill.IsWithTax); !tip.isEmpty())
        chargeTips.push_back({row, kFirstChargeColumn + i, std::move(tip)});
    }
  }
  // The name, the flags and the route give way to the charges; the design widths hold for
  // an empty list.
  constexpr int kTextColumns[] = {0, 2, 4};
  FitColumnsToTexts(paGrid, trainCount > 0 ? std::span<const int>(kTextColumns) : std::span<const int>());
  // After the fit, which tips a cut-off text in full: the parts follow that text.
  for (const TChargeTip& tip : chargeTips) {
    QTableWidgetItem& item = Cell(paGrid, tip.Row, tip.Column);
    item.setToolTip(item.toolTip().isEmpty() ? tip.Text : item.toolTip() + "\n" + tip.Text);
  }
  paFill.Failures->Renew(std::move(failures));
  TellNewFailures(newFailures);
}

QString ChargeToolTip(const TTrainCharge& paCharge, const TConfig& paConfig, const TFormatSettings& paSettings,
                      bool paIsWithTax)
{
  if (!paCharge.Value)
    return QString::fromStdString(paCharge.Reason);
  QStringList lines;
  for (const auto& [name, value] : NamedChargeParts(paCharge, paConfig))
    lines.append(
        QString("%1: %2").arg(QString::fromStdString(name), AmountText(value, paConfig, paSettings, paIsWithTax)));
  return lines.join("\n");
}

int GridRowCount(const QTableWidget& paGrid) { return paGrid.rowCount() + 1; }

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
