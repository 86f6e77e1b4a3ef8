#include "mainwindow/Unit_TabSheetConfigs.h"

#include "widgets/Unit_StringGrid.h"

#include "dialogs/Unit_DialogParts.h"
#include "dialogs/Unit_DlgCoef.h"
#include "dialogs/Unit_DlgConfig.h"
#include "dialogs/Unit_DlgPrices.h"
#include "mainwindow/Unit_UndoHistory.h"
#include "widgets/Unit_TrainsGrid.h"
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
constexpr int kColumnWidths[] = {181, 122, 75, 328, 459, 376};
enum TConfigColumn {
  kColumnName,
  kColumnDiscount,
  kColumnTaxRate,
  kColumnPrices,
  kColumnCoefficients,
  kColumnExpression
};
const char* const kConfigFilter = QT_TRANSLATE_NOOP("TTabSheetConfigs", "Soubor *.dat (*.dat)");
const QString kConfigSuffix = "dat";

QTableWidget* NewConfigsGrid(QWidget* paParent)
{
  QTableWidget* grid = CreateStringGrid(paParent, "StringGrid_Configs", kColumnWidths);
  grid->setHorizontalHeaderLabels({TTabSheetConfigs::tr("Uživatelský název"),
                                   TTabSheetConfigs::tr("Sleva na vlaky ZDO"), TTabSheetConfigs::tr("Výše DPH"),
                                   TTabSheetConfigs::tr("Ceny"), TTabSheetConfigs::tr("Koeficienty"),
                                   TTabSheetConfigs::tr("Výpočetní vzorec")});
  WidenColumnsToTexts(*grid);
  return grid;
}

void SetCellText(QTableWidget& paGrid, int paTableRow, int paColumn, const QString& paText)
{
  auto* item = new QTableWidgetItem(paText);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  paGrid.setItem(paTableRow, paColumn, item);
}

// The validity and the source of a rule set that states them, for every cell of its row.
QString RowToolTip(const TConfig& paConfig)
{
  QStringList lines;
  if (!paConfig.Validity().IsAlways())
    lines << TTabSheetConfigs::tr("Platnost: %1").arg(QString::fromStdString(ValidityAsString(paConfig.Validity())));
  if (!paConfig.Source().empty())
    lines << TTabSheetConfigs::tr("Zdroj: %1").arg(QString::fromStdString(paConfig.Source()));
  return lines.join('\n');
}

QStringList RowTexts(const TConfig& paConfig, const TFormatSettings& paSettings)
{
  const TExpressionTree* expression = paConfig.Expression();
  return {QString::fromStdString(paConfig.Name()),
          paConfig.RegionTrainsDiscount() ? TTabSheetConfigs::tr("Ano") : TTabSheetConfigs::tr("Ne"),
          QString::fromStdString(FormatGeneral(paConfig.ValueAddedTaxRate(), paSettings)) + " %",
          paConfig.Prices() ? QString::fromStdString(paConfig.Prices()->GetPriceAsString(paSettings)) : QString(),
          paConfig.Coefficients() ? QString::fromStdString(paConfig.Coefficients()->GetCoefAsString(paSettings))
                                  : QString(),
          expression ? QString::fromStdString(expression->Expression()) : QString()};
}
}

TTabSheetConfigs::TTabSheetConfigs(TWorkingState& paState, TUndoHistory& paHistory, QWidget* paParent)
    : QWidget(paParent), aState(paState), aHistory(paHistory)
{
  setObjectName("TabSheet_Configs");
  StringGrid_Configs = NewConfigsGrid(this);
  connect(StringGrid_Configs, &QTableWidget::currentCellChanged, this,
          Guarded([this](int paRow, int paColumn) { StringGrid_ConfigsSelectCell(paColumn, paRow + 1); }));
  connect(StringGrid_Configs, &QTableWidget::cellDoubleClicked, this,
          Guarded([this] { StringGrid_ConfigsDblClick(); }));
  StringGrid_Configs->installEventFilter(this);

  struct TCommand
  {
    const char* ObjectName;
    const char* Caption;
    void (TTabSheetConfigs::*Run)();
  };
  const TCommand commands[] = {
      {"Button_AddNewConfig", QT_TR_NOOP("Přidat novou sadu nastavení..."),
       &TTabSheetConfigs::Button_AddNewConfigClick},
      {"Button_AddDerivedConfig", QT_TR_NOOP("Přidat odvozenou sadu nastavení..."),
       &TTabSheetConfigs::Button_AddDerivedConfigClick},
      {"ButtonLoad", QT_TR_NOOP("Načíst sadu nastavení..."), &TTabSheetConfigs::ButtonLoadClick},
      {"Button_Save", QT_TR_NOOP("Uložit sadu nastavení..."), &TTabSheetConfigs::Button_SaveClick},
      {"Button_DeleteConfig", QT_TR_NOOP("Odebrat sadu nastavení"), &TTabSheetConfigs::Button_DeleteConfigClick},
      {"Button_ModifyConfig", QT_TR_NOOP("Změnit sadu nastavení..."), &TTabSheetConfigs::Button_ModifyConfigClick},
      {"Button_ModifyPrices", QT_TR_NOOP("Změnit ceny..."), &TTabSheetConfigs::Button_ModifyPricesClick},
      {"Button_ModifyCoefs", QT_TR_NOOP("Změnit koeficienty..."), &TTabSheetConfigs::Button_ModifyCoefsClick},
      {"Button_ModifyExpression", QT_TR_NOOP("Změnit vzorec..."), &TTabSheetConfigs::Button_ModifyExpressionClick}};
  auto* buttons = new QVBoxLayout;
  for (const TCommand& command : commands) {
    auto* button = new QPushButton(tr(command.Caption), this);
    button->setObjectName(command.ObjectName);
    button->setFont(PixelFont(14));
    FitButtonToCaption(*button, {239, 30});
    connect(button, &QPushButton::clicked, this, Guarded(std::bind(command.Run, this)));
    buttons->addWidget(button);
  }
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 4, 1);
  layout->addWidget(StringGrid_Configs, 1);
  layout->addLayout(buttons);
}

void TTabSheetConfigs::showEvent(QShowEvent* paEvent)
{
  QWidget::showEvent(paEvent);
  // Restoring the minimised window is no showing of the tab.
  if (!paEvent->spontaneous())
    RunGuarded([this] { TabSheet_ConfigsShow(); });
}

void TTabSheetConfigs::FillStringGrid_Configs()
{
  // The program's own changes of the grid are no selections of the user's.
  const QSignalBlocker blocker(StringGrid_Configs);
  const int configCount = static_cast<int>(aState.Configs.size());
  StringGrid_Configs->setRowCount(configCount + 1);
  for (int column = 0; column < StringGrid_Configs->columnCount(); ++column)
    SetCellText(*StringGrid_Configs, configCount, column, QString());
  for (int row = 0; row < configCount; ++row) {
    const QStringList texts = RowTexts(*aState.Configs[row], aState.Settings);
    for (int column = 0; column < texts.size(); ++column)
      SetCellText(*StringGrid_Configs, row, column, texts[column]);
  }
  WidenColumnsToTexts(*StringGrid_Configs);
  // After the widening, which gives a cell too narrow for its text that text as its tooltip.
  for (int row = 0; row < configCount; ++row)
    if (const QString rowTip = RowToolTip(*aState.Configs[row]); !rowTip.isEmpty())
      for (int column = 0; column < StringGrid_Configs->columnCount(); ++column) {
        QTableWidgetItem* item = StringGrid_Configs->item(row, column);
        const QString cellTip = item->toolTip();
        // Plain text: the source is the file's.
        item->setToolTip(
            Qt::convertFromPlainText(cellTip.isEmpty() ? rowTip : cellTip + "\n\n" + rowTip, Qt::WhiteSpaceNormal));
      }
}

void TTabSheetConfigs::TabSheet_ConfigsShow()
{
  FillStringGrid_Configs();
  // Selected before it gets the focus: a grid without a current cell makes its first
  // cell current on getting the focus, which would change the current rule set.
  SelectGridCell(*StringGrid_Configs, kColumnName, aState.ActualConfigIndex + 1);
  StringGrid_Configs->setFocus();
}

void TTabSheetConfigs::StringGrid_ConfigsSelectCell(int /*paColumn*/, int paRow)
{
  const int configCount = static_cast<int>(aState.Configs.size());
  aState.ActualConfigIndex = paRow >= 1 && paRow <= configCount ? paRow - 1 : 0;
}

void TTabSheetConfigs::StringGrid_ConfigsDblClick()
{
  const int row = SelectedRow(*StringGrid_Configs);
  if (row <= 0)
    return;
  if (row == GridRowCount(*StringGrid_Configs) - 1) {
    Button_AddNewConfigClick();
    return;
  }
  switch (SelectedColumn(*StringGrid_Configs)) {
    case kColumnPrices: Button_ModifyPricesClick(); break;
    case kColumnCoefficients: Button_ModifyCoefsClick(); break;
    case kColumnExpression: Button_ModifyExpressionClick(); break;
    default: Button_ModifyConfigClick(); break;
  }
}

bool TTabSheetConfigs::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  if (paWatched == StringGrid_Configs && paEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(paEvent)->key();
    if (key == Qt::Key_Delete) {
      RunGuarded([this] { Button_DeleteConfigClick(); });
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RunGuarded([this] { StringGrid_ConfigsDblClick(); });
      return true;
    }
  }
  return QWidget::eventFilter(paWatched, paEvent);
}

TConfig* TTabSheetConfigs::SelectedConfig() const
{
  const int row = SelectedRow(*StringGrid_Configs);
  const bool isConfigRow = row > 0 && row < GridRowCount(*StringGrid_Configs) - 1;
  return isConfigRow ? aState.Configs[row - 1].get() : nullptr;
}

void TTabSheetConfigs::AddConfigThroughDialog(std::unique_ptr<TConfig> paConfig, const char* paText)
{
  if (!EditConfig(this, *paConfig, aState.Settings))
    return;
  AddConfig(std::move(paConfig), paText);
  TabSheet_ConfigsShow();
}

void TTabSheetConfigs::AddConfig(std::unique_ptr<TConfig> paConfig, const char* paText)
{
  aHistory.EditConfigs(static_cast<int>(aState.Configs.size()), 0, tr(paText), [&] {
    aState.Configs.push_back(std::move(paConfig));
    aState.ActualConfigIndex = static_cast<int>(aState.Configs.size()) - 1;
    aState.NoteChanged();
    return true;
  });
}

void TTabSheetConfigs::EditSelectedConfig(const char* paText, const std::function<bool(TConfig&)>& paEdit)
{
  const int index = SelectedRow(*StringGrid_Configs) - 1;
  if (!SelectedConfig())
    return;
  const auto edit = [&] {
    const bool isChanged = paEdit(*aState.Configs[index]);
    if (isChanged)
      aState.NoteChanged();
    return isChanged;
  };
  if (aHistory.EditConfigs(index, 1, tr(paText), edit))
    FillStringGrid_Configs();
}

void TTabSheetConfigs::Button_AddNewConfigClick()
{
  AddConfigThroughDialog(std::make_unique<TConfig>(), QT_TR_NOOP("Přidat sadu nastavení"));
}

void TTabSheetConfigs::Button_AddDerivedConfigClick()
{
  if (const TConfig* config = SelectedConfig())
    AddConfigThroughDialog(std::make_unique<TConfig>(*config), QT_TR_NOOP("Odvodit sadu nastavení"));
}

void TTabSheetConfigs::ButtonLoadClick() { LoadConfig(std::nullopt); }

void TTabSheetConfigs::LoadConfig(const std::optional<QString>& paFileName)
{
  const std::optional<QString> fileName =
      paFileName ? paFileName : TFileDialog::GetOpenFileName(this, tr(kConfigFilter), kConfigSuffix);
  if (!fileName)
    return;
  // A file that cannot be read throws, and the standard error box tells the user.
  AddConfig(std::make_unique<TConfig>(fileName->toStdString(), false, aState.Settings),
            QT_TR_NOOP("Načíst sadu nastavení"));
  FillStringGrid_Configs();
}

void TTabSheetConfigs::Button_SaveClick()
{
  const TConfig* config = SelectedConfig();
  if (!config)
    return;
  // The dialog proposes the name last chosen in it.
  const std::optional<QString> fileName = TFileDialog::GetSaveFileName(this, tr(kConfigFilter), kConfigSuffix, true);
  // The file is replaced only once the new one is complete; a failure throws and the
  // standard error box tells the user.
  if (fileName)
    config->SaveConfig(fileName->toStdString(), aState.Settings);
}

void TTabSheetConfigs::Button_DeleteConfigClick()
{
  if (SelectedConfig() && aState.Configs.size() == 1) {
    TMessageBox::ShowWarning(tr(kCannotDeleteOnlyConfig));
    return;
  }
  EditSelectedConfig(QT_TR_NOOP("Odebrat sadu nastavení"), [this](TConfig& paConfig) {
    std::erase_if(aState.Configs,
                  [config = &paConfig](const std::unique_ptr<TConfig>& paOther) { return paOther.get() == config; });
    if (aState.ActualConfigIndex == static_cast<int>(aState.Configs.size()))
      --aState.ActualConfigIndex;
    return true;
  });
}

void TTabSheetConfigs::Button_ModifyConfigClick()
{
  EditSelectedConfig(QT_TR_NOOP("Změnit sadu nastavení"), [this](TConfig& paConfig) {
    const std::vector<std::string> before = paConfig.ToLines(aState.Settings);
    EditConfig(this, paConfig, aState.Settings);
    // Also after Storno: what the nested dialogs confirmed is in the rule set already.
    return paConfig.ToLines(aState.Settings) != before;
  });
}

void TTabSheetConfigs::Button_ModifyPricesClick()
{
  EditSelectedConfig(QT_TR_NOOP("Změnit ceny"),
                     [this](TConfig& paConfig) { return EditConfigPrices(this, paConfig, aState.Settings); });
}

void TTabSheetConfigs::Button_ModifyCoefsClick()
{
  EditSelectedConfig(QT_TR_NOOP("Změnit koeficienty"),
                     [this](TConfig& paConfig) { return EditConfigCoefficients(this, paConfig, aState.Settings); });
}

void TTabSheetConfigs::Button_ModifyExpressionClick()
{
  EditSelectedConfig(QT_TR_NOOP("Změnit vzorec"),
                     [this](TConfig& paConfig) { return EditConfigExpression(this, paConfig, aState.Settings); });
}
