#include "dialogs/Unit_DlgRuleSetTerms.h"

#include "charging/Unit_RuleSetExtension.h"
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

namespace {
constexpr int kFirstStopCategory = 11, kLastStopCategory = 15;

QString Text(const std::string& paText) { return QString::fromStdString(paText); }

QTableWidget* NewGrid(const char* paObjectName, const QStringList& paHeaders)
{
  auto* grid = new QTableWidget(0, static_cast<int>(paHeaders.size()));
  grid->setObjectName(paObjectName);
  grid->setHorizontalHeaderLabels(paHeaders);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->hide();
  grid->setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move inside it
  return grid;
}

QTableWidgetItem* NewItem(const QString& paText, bool paIsEditable = true)
{
  auto* item = new QTableWidgetItem(paText);
  if (!paIsEditable)
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QTableWidgetItem* NewFlagItem(bool paIsSet)
{
  auto* item = new QTableWidgetItem(TDlg_RuleSetTerms::tr("neznámá"));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(paIsSet ? Qt::Checked : Qt::Unchecked);
  return item;
}

void AppendRow(QTableWidget& paGrid, const QList<QTableWidgetItem*>& paItems)
{
  const int row = paGrid.rowCount();
  paGrid.insertRow(row);
  for (int column = 0; column < paItems.size(); ++column)
    paGrid.setItem(row, column, paItems[column]);
}

QString CellText(const QTableWidget& paGrid, int paRow, int paColumn)
{
  const QTableWidgetItem* item = paGrid.item(paRow, paColumn);
  return item ? item->text().trimmed() : QString();
}

bool IsChecked(const QTableWidget& paGrid, int paRow, int paColumn)
{
  const QTableWidgetItem* item = paGrid.item(paRow, paColumn);
  return item && item->checkState() == Qt::Checked;
}

// A grid with buttons below that add a row and remove the current one.
QWidget* GridWithRowButtons(QTableWidget* paGrid, const char* paAddName, const QString& paAdd, const char* paRemoveName,
                            const QString& paRemove, int paTextColumns, bool paEndsWithFlag)
{
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(paGrid);
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton(paAdd);
  add->setObjectName(paAddName);
  auto* remove = new QPushButton(paRemove);
  remove->setObjectName(paRemoveName);
  QObject::connect(add, &QPushButton::clicked, paGrid, [paGrid, paTextColumns, paEndsWithFlag] {
    QList<QTableWidgetItem*> items;
    for (int column = 0; column < paTextColumns; ++column)
      items << NewItem(QString());
    if (paEndsWithFlag)
      items << NewFlagItem(false);
    AppendRow(*paGrid, items);
    paGrid->setCurrentCell(paGrid->rowCount() - 1, 0);
    paGrid->setFocus();
  });
  QObject::connect(remove, &QPushButton::clicked, paGrid, [paGrid] {
    if (paGrid->currentRow() >= 0)
      paGrid->removeRow(paGrid->currentRow());
  });
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch();
  layout->addLayout(buttons);
  return box;
}

QGroupBox* Group(const QString& paTitle, QWidget* paContent)
{
  auto* group = new QGroupBox(paTitle);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(paContent);
  return group;
}

// What is wrong with the fields and where: thrown while the fields are read.
struct TWrongField
{
  QString Message;
  QWidget* Focus;
  int Row = -1, Column = -1;
};
}

int TypedDecimals(const std::string& paText, const std::string& paDecimalSeparator)
{
  const std::size_t separator = paText.find(paDecimalSeparator);
  if (separator == std::string::npos)
    return 0;
  int decimals = 0;
  for (std::size_t i = separator + paDecimalSeparator.size();
       i < paText.size() && std::isdigit(static_cast<unsigned char>(paText[i])); ++i)
    ++decimals;
  return decimals;
}

TDlg_RuleSetTerms::TDlg_RuleSetTerms(QWidget* paOwner, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aSettings(paSettings)
{
  setObjectName("Dlg_RuleSetTerms");
  setWindowTitle(tr("Parametry, tabulky a zdroj sady nastavení"));

  Edit_Source = new QLineEdit;
  Edit_Source->setObjectName("Edit_Source");
  Edit_ValidFrom = new QLineEdit;
  Edit_ValidFrom->setObjectName("Edit_ValidFrom");
  Edit_ValidTo = new QLineEdit;
  Edit_ValidTo->setObjectName("Edit_ValidTo");
  for (QLineEdit* edit : {Edit_ValidFrom, Edit_ValidTo})
    edit->setPlaceholderText(Text(ValidityAsString({})));

  Grid_Parameters =
      NewGrid("Grid_Parameters", {tr("Název"), tr("Hodnota"), tr("Jednotka"), tr("Popis"), tr("Hodnota je")});
  Grid_ProductFactors = NewGrid("Grid_ProductFactors", {tr("Kategorie produktu"), tr("Faktor"), tr("Hodnota je")});
  Grid_StopPrices =
      NewGrid("Grid_StopPrices", {tr("Kategorie stanice"), tr("Kč za zastávku a tunu"), tr("Hodnota je")});
  Grid_Parts = NewGrid("Grid_Parts", {tr("Název"), tr("Vzorec")});

  auto* general = new QWidget;
  auto* form = new QFormLayout(general);
  form->addRow(tr("&Zdroj:"), Edit_Source);
  form->addRow(tr("Platí &od (d.m.rrrr):"), Edit_ValidFrom);
  form->addRow(tr("Platí &do (d.m.rrrr):"), Edit_ValidTo);

  auto* tables = new QHBoxLayout;
  tables->addWidget(Group(tr("Faktory produktu (prázdné: 1)"), Grid_ProductFactors));
  tables->addWidget(Group(tr("Ceny zastávek (prázdné: nestanovena)"), Grid_StopPrices));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(general);
  layout->addWidget(
      Group(tr("Parametry"), GridWithRowButtons(Grid_Parameters, "Button_AddParameter", tr("Přidat parametr"),
                                                "Button_RemoveParameter", tr("Odebrat parametr"), 4, true)));
  layout->addLayout(tables);
  layout->addWidget(Group(tr("Další části poplatku (bez koeficientů vlaku)"),
                          GridWithRowButtons(Grid_Parts, "Button_AddPart", tr("Přidat část"), "Button_RemovePart",
                                             tr("Odebrat část"), 2, false)));
  layout->addLayout(NewOkCancelButtons(*this));
  resize(720, 640);
  Edit_Source->setFocus();
}

TDlg_RuleSetTerms::~TDlg_RuleSetTerms() = default;

void TDlg_RuleSetTerms::FormActivate()
{
  if (!aConfig)
    return;
  const std::string& separator = aSettings.DecimalSeparator;
  Edit_Source->setText(Text(aConfig->Source()));
  const TValidity& validity = aConfig->Validity();
  Edit_ValidFrom->setText(validity.From ? Text(DayText(*validity.From)) : QString());
  Edit_ValidTo->setText(validity.To ? Text(DayText(*validity.To)) : QString());
  Grid_Parameters->setRowCount(0);
  for (const TRuleParameter& parameter : aConfig->Parameters()) {
    AppendRow(
        *Grid_Parameters,
        {NewItem(Text(parameter.Name)), NewItem(Text(ExactNumberText(parameter.Value, parameter.Decimals, separator))),
         NewItem(Text(parameter.Unit)), NewItem(Text(parameter.Description)), NewFlagItem(parameter.IsUnknown)});
  }
  Grid_ProductFactors->setRowCount(0);
  for (std::size_t i = 0; i < kProductCategoryCount; ++i) {
    const auto category = static_cast<TProductCategory>(i);
    const auto factor = std::find_if(aConfig->ProductFactors().begin(), aConfig->ProductFactors().end(),
                                     [&](const TProductFactor& paFactor) { return paFactor.Category == category; });
    const bool has = factor != aConfig->ProductFactors().end();
    AppendRow(*Grid_ProductFactors, {NewItem(Text(Translate("RuleSet", ProductCategoryLabel(category))), false),
                                     NewItem(has ? Text(ExactNumberText(factor->Value, 2, separator)) : QString()),
                                     NewFlagItem(has && factor->IsUnknown)});
  }
  Grid_StopPrices->setRowCount(0);
  for (int category = kFirstStopCategory; category <= kLastStopCategory; ++category) {
    const auto price = std::find_if(aConfig->StopPrices().begin(), aConfig->StopPrices().end(),
                                    [&](const TStopPrice& paPrice) { return paPrice.Category == category; });
    const bool has = price != aConfig->StopPrices().end();
    AppendRow(*Grid_StopPrices, {NewItem(QString::number(category), false),
                                 NewItem(has ? Text(ExactNumberText(price->Value, 2, separator)) : QString()),
                                 NewFlagItem(has && price->IsUnknown)});
  }
  Grid_Parts->setRowCount(0);
  for (const TChargePart& part : aConfig->FurtherParts())
    AppendRow(*Grid_Parts,
              {NewItem(Text(part.Name)), NewItem(Text(part.Formula ? part.Formula->Expression() : std::string()))});
  for (QTableWidget* grid : {Grid_Parameters, Grid_ProductFactors, Grid_StopPrices, Grid_Parts})
    grid->resizeColumnsToContents();
  Edit_Source->setFocus();
}

bool TDlg_RuleSetTerms::Store()
{
  const std::string separator = aSettings.DecimalSeparator;
  const auto number = [&](QTableWidget* paGrid, int paRow, int paColumn) {
    double value = 0;
    if (!TryStrToFloat(CellText(*paGrid, paRow, paColumn).toStdString(), separator, value))
      throw TWrongField{tr("„%1“ není číslo.").arg(CellText(*paGrid, paRow, paColumn)), paGrid, paRow, paColumn};
    return value;
  };
  const auto day = [&](QLineEdit* paEdit) -> std::optional<std::chrono::year_month_day> {
    if (paEdit->text().trimmed().isEmpty())
      return std::nullopt;
    const auto parsed = ParseDay(paEdit->text().toStdString());
    if (!parsed)
      throw TWrongField{tr("„%1“ není den ve tvaru d.m.rrrr.").arg(paEdit->text()), paEdit};
    return parsed;
  };
  try {
    const TValidity validity{day(Edit_ValidFrom), day(Edit_ValidTo)};
    if (validity.From && validity.To && *validity.To < *validity.From)
      throw TWrongField{tr("Poslední den platnosti je před prvním."), Edit_ValidTo};

    std::vector<TRuleParameter> parameters;
    for (int row = 0; row < Grid_Parameters->rowCount(); ++row) {
      const std::string value = CellText(*Grid_Parameters, row, 1).toStdString();
      if (value.empty() && CellText(*Grid_Parameters, row, 0).isEmpty())
        continue;  // a row added and left blank
      parameters.push_back({CellText(*Grid_Parameters, row, 0).toStdString(), number(Grid_Parameters, row, 1),
                            TypedDecimals(value, separator), CellText(*Grid_Parameters, row, 2).toStdString(),
                            CellText(*Grid_Parameters, row, 3).toStdString(), IsChecked(*Grid_Parameters, row, 4)});
      if (const std::string problem = ParameterNamesProblem(parameters); !problem.empty())
        throw TWrongField{Text(problem), Grid_Parameters, row, 0};
    }
    std::vector<TProductFactor> factors;
    for (int row = 0; row < Grid_ProductFactors->rowCount(); ++row)
      if (!CellText(*Grid_ProductFactors, row, 1).isEmpty())
        factors.push_back({static_cast<TProductCategory>(row), number(Grid_ProductFactors, row, 1),
                           IsChecked(*Grid_ProductFactors, row, 2)});
    std::vector<TStopPrice> stopPrices;
    for (int row = 0; row < Grid_StopPrices->rowCount(); ++row)
      if (!CellText(*Grid_StopPrices, row, 1).isEmpty())
        stopPrices.push_back(
            {kFirstStopCategory + row, number(Grid_StopPrices, row, 1), IsChecked(*Grid_StopPrices, row, 2)});

    std::vector<std::string> names;
    for (const TRuleParameter& parameter : parameters)
      names.push_back(parameter.Name);
    // The formulas are checked here and tell what is wrong themselves.
    const TMutedNotices muted;
    std::vector<TChargePart> parts;
    for (int row = 0; row < Grid_Parts->rowCount(); ++row) {
      const QString name = CellText(*Grid_Parts, row, 0);
      if (name.isEmpty())
        throw TWrongField{tr("Část poplatku musí mít název."), Grid_Parts, row, 0};
      auto formula = std::make_unique<TExpressionTree>(CellText(*Grid_Parts, row, 1).toStdString(),
                                                       UserFormulaSeparators(aSettings), names);
      if (formula->IsEmpty())
        throw TWrongField{tr("Ze vzorce části „%1“ se nepodařilo sestrojit vzorec.").arg(name), Grid_Parts, row, 1};
      parts.push_back({name.toStdString(), std::move(formula)});
    }
    if (const TExpressionTree* run = aConfig->Expression();
        run && !run->IsEmpty() && TExpressionTree(run->Expression(), run->DecimalSeparators(), names).IsEmpty())
      throw TWrongField{tr("Výpočetní vzorec čte parametr, který v sadě už není."), Grid_Parameters};

    aConfig->SetSource(Edit_Source->text().trimmed().toStdString());
    aConfig->SetValidity(validity);
    aConfig->SetFurtherParts(std::move(parts));
    aConfig->SetParameters(std::move(parameters));
    aConfig->SetProductFactors(std::move(factors));
    aConfig->SetStopPrices(std::move(stopPrices));
    return true;
  } catch (const TWrongField& wrong) {
    TMessageBox::ShowWarning(wrong.Message);
    if (auto* grid = qobject_cast<QTableWidget*>(wrong.Focus); grid && wrong.Row >= 0)
      grid->setCurrentCell(wrong.Row, wrong.Column);
    wrong.Focus->setFocus();
    return false;
  }
}

void TDlg_RuleSetTerms::keyPressEvent(QKeyEvent* paEvent)
{
  const bool isEnter = paEvent->key() == Qt::Key_Return || paEvent->key() == Qt::Key_Enter;
  for (QTableWidget* grid : {Grid_Parameters, Grid_ProductFactors, Grid_StopPrices, Grid_Parts})
    if (isEnter && grid->isAncestorOf(focusWidget())) {
      paEvent->accept();
      return;
    }
  QDialog::keyPressEvent(paEvent);
}

void TDlg_RuleSetTerms::done(int paResult)
{
  if (paResult == QDialog::Accepted && aConfig && !Store())
    return;
  QDialog::done(paResult);
}

bool EditConfigTerms(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings)
{
  TDlg_RuleSetTerms dialog(paOwner, paSettings);
  dialog.SetConfig(&paConfig);
  return dialog.exec() == QDialog::Accepted;
}
