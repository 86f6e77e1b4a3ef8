#include "mainwindow/Unit_TabSheetYear.h"

#include "dialogs/Unit_DialogParts.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_RouteLaying.h"
#include "widgets/Unit_Export.h"
#include "widgets/Unit_StringGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {
constexpr std::array kDesignWidths{150, 90, 50};

QComboBox* NewComboBox(const char* paObjectName)
{
  auto* box = new QComboBox;
  box->setObjectName(paObjectName);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}
}

TTabSheetYear::TTabSheetYear(TWorkingState& paState, QWidget* paParent) : QWidget(paParent), aState(paState)
{
  setObjectName("TabSheet_Year");
  StringGrid_Year = CreateStringGrid(this, "StringGrid_Year", kDesignWidths);
  StringGrid_Year->setShowGrid(false);
  FreezeFirstColumn(*StringGrid_Year);

  ComboBox_Grouping = NewComboBox("ComboBox_Grouping");
  ComboBox_Grouping->addItem(tr("Bez skupin"), static_cast<int>(TYearGrouping::None));
  ComboBox_Grouping->addItem(tr("Podle druhu vlaku"), static_cast<int>(TYearGrouping::TrainKind));
  ComboBox_Grouping->addItem(tr("Podle kategorie produktu"), static_cast<int>(TYearGrouping::ProductCategory));
  ComboBox_Grouping->addItem(tr("Podle předpony názvu"), static_cast<int>(TYearGrouping::NamePrefix));
  ComboBox_FirstFamily = NewComboBox("ComboBox_FirstFamily");
  ComboBox_SecondFamily = NewComboBox("ComboBox_SecondFamily");
  for (QComboBox* box : {ComboBox_Grouping, ComboBox_FirstFamily, ComboBox_SecondFamily})
    connect(box, &QComboBox::currentIndexChanged, this, Guarded([this] { FillGrid(); }));

  auto* choices = new QFormLayout;
  choices->addRow(tr("Skupiny:"), ComboBox_Grouping);
  choices->addRow(tr("Porovnat:"), ComboBox_FirstFamily);
  choices->addRow(tr("s:"), ComboBox_SecondFamily);
  auto* commands = new QVBoxLayout;
  commands->addLayout(choices);
  for (const auto& [name, caption, isSpreadsheet] :
       {std::tuple{"Button_ExportYearToExcel", tr("Export do xls..."), true},
        std::tuple{"Button_ExportYearToCsv", tr("Export do csv..."), false}}) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFont(PixelFont(14));
    FitButtonToCaption(*button, {154, 25});
    connect(button, &QPushButton::clicked, this, Guarded([this, spreadsheet = isSpreadsheet] { Export(spreadsheet); }));
    commands->addWidget(button);
  }
  commands->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 4, 1);
  layout->addWidget(StringGrid_Year, 1);
  layout->addLayout(commands);
}

void TTabSheetYear::TabSheetShow()
{
  // The ways every rule set lays are worked out on all cores first, as for the trains grid.
  LayRoutesAhead(aState.TrainsOnNet, aState.Configs, aState.TrafficNet.get());
  aBudget = YearBudgetOf({{aState.TrainsOnNet, aState.TrafficNet.get()}, {aState.TrainsWithoutNet, nullptr}},
                         aState.Configs, aState.Settings);
  // The year lays the routes under every rule set; the current train's is laid again
  // under the current one, as the other tabs show it.
  if (TTrain* train = aState.ActualTrain())
    aState.RecalculateUnderActualConfig(*train);
  FillFamilies();
  FillGrid();
}

void TTabSheetYear::FillFamilies()
{
  const QSignalBlocker quietFirst(ComboBox_FirstFamily);
  const QSignalBlocker quietSecond(ComboBox_SecondFamily);
  const std::array<int, 2> defaults = DefaultComparedFamilies(aBudget);
  for (int i = 0; i < 2; ++i) {
    QComboBox* box = i == 0 ? ComboBox_FirstFamily : ComboBox_SecondFamily;
    const QString chosen = box->currentText();
    box->clear();
    for (const TRuleSetFamily& family : aBudget.Families)
      box->addItem(QString::fromStdString(family.Name));
    const int kept = box->findText(chosen);
    box->setCurrentIndex(kept >= 0 ? kept : defaults[i]);
  }
}

void TTabSheetYear::FillGrid()
{
  const QSignalBlocker quiet(StringGrid_Year);
  aTable = YearTableOf(aBudget, static_cast<TYearGrouping>(ComboBox_Grouping->currentData().toInt()),
                       ComboBox_FirstFamily->currentIndex(), ComboBox_SecondFamily->currentIndex(), aState.Settings);
  StringGrid_Year->setColumnCount(static_cast<int>(aTable.Header.size()));
  StringGrid_Year->setHorizontalHeaderLabels(aTable.Header);
  StringGrid_Year->setRowCount(static_cast<int>(aTable.Rows.size()));
  const int firstSummaryRow = static_cast<int>(aTable.Rows.size()) - aTable.GroupRows - 1;
  for (int row = 0; row < StringGrid_Year->rowCount(); ++row)
    for (int column = 0; column < StringGrid_Year->columnCount(); ++column) {
      const TYearTableCell& cell = aTable.Rows[row][column];
      auto* item = new QTableWidgetItem(cell.Text);
      if (column >= 2)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The groups and the total stand out from the trains.
      if (row >= firstSummaryRow) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      StringGrid_Year->setItem(row, column, item);
    }
  WidenColumnsToTexts(*StringGrid_Year);
  // After the widening, which tips a cut-off text in full: why a charge is missing follows it.
  for (int row = 0; row < StringGrid_Year->rowCount(); ++row)
    for (int column = 0; column < StringGrid_Year->columnCount(); ++column)
      if (const QString& tip = aTable.Rows[row][column].ToolTip; !tip.isEmpty()) {
        QTableWidgetItem* item = StringGrid_Year->item(row, column);
        item->setToolTip(item->toolTip().isEmpty() ? tip : item->toolTip() + "\n" + tip);
      }
}

void TTabSheetYear::Export(bool paIsSpreadsheet)
{
  if (aBudget.Trains.empty())
    return;
  const std::optional<QString> fileName =
      TFileDialog::GetSaveFileName(this, paIsSpreadsheet ? tr("Soubor *.xlsx (*.xlsx)") : tr("Soubor *.csv (*.csv)"),
                                   paIsSpreadsheet ? "xlsx" : "csv");
  if (!fileName)
    return;
  try {
    if (paIsSpreadsheet)
      SaveAsExcelFile(YearTableTexts(aTable), tr("Rok").toStdString(), fileName->toStdString(), aState.Settings);
    else
      SaveAsCSVFile(YearTableTexts(aTable), fileName->toStdString());
  } catch (const std::exception&) {
    // Nothing is passed on: the message says all, and the file is as it was.
    TMessageBox::ShowError(QCoreApplication::translate("Export", kSaveFailed));
  }
}
