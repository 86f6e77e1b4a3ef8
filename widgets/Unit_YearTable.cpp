#include "widgets/Unit_YearTable.h"

#include "charging/Unit_RuleSetExtension.h"
#include "dialogs/Unit_DlgTrain.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_TrainCharge.h"
#include "widgets/Unit_TrainsGrid.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Why the train's year under the family has no charge; empty when it has one.
QString ProblemOf(const TTrain& paTrain, const TYearCharge& paYear)
{
  QStringList lines;
  if (paYear.UncoveredDays > 0)
    lines << QCoreApplication::translate("YearTable", "Dnů jízdy bez platné sady nastavení: %1 (první %2).")
                 .arg(paYear.UncoveredDays)
                 .arg(QString::fromStdString(DayText(*paYear.FirstUncoveredDay)));
  if (const TYearWindow* failed = paYear.FailedWindow())
    lines << QCoreApplication::translate("YearTable", "Cenu jízdy nelze spočíst: %1")
                 .arg(FailureText(paTrain, *failed->RuleSet, failed->Run));
  return lines.join('\n');
}

QString NumberCell(const std::optional<double>& paValue, const TFormatSettings& paSettings)
{
  return paValue ? QString::fromStdString(FormatNumberStyle(*paValue, paSettings)) : CannotComputeText();
}

// The cells of a row after its name and kind; paProblems beside the families, for a train.
std::vector<TYearTableCell> Cells(const TBudgetRow& paRow, QString paKind, int paFirst, int paSecond,
                                  const std::vector<QString>* paProblems, const TFormatSettings& paSettings,
                                  bool paIsWithFigures)
{
  std::vector<TYearTableCell> cells{
      {QString::fromStdString(paRow.Name), {}}, {std::move(paKind), {}}, {QString::number(paRow.Runs), {}}};
  for (std::size_t i = 0; i < paRow.Years.size(); ++i) {
    const TYearTotal& year = paRow.Years[i];
    if (paIsWithFigures) {
      cells.push_back({NumberCell(year.TrainKm, paSettings), {}});
      cells.push_back({NumberCell(year.GrossTonneKm, paSettings), {}});
    }
    cells.push_back({NumberCell(year.Value, paSettings), paProblems ? (*paProblems)[i] : QString()});
  }
  if (paFirst != paSecond) {
    const TYearDifference difference = DifferenceOf(paRow.Years[paFirst], paRow.Years[paSecond]);
    cells.push_back({NumberCell(difference.Value, paSettings), {}});
    cells.push_back({NumberCell(difference.Percent, paSettings), {}});
  }
  return cells;
}
}  // namespace

TYearBudget YearBudgetOf(const std::vector<TYearTrains>& paLists, const TConfigList& paConfigs,
                         const TFormatSettings& paSettings)
{
  TYearBudget budget;
  budget.Families = FamiliesOf(paConfigs);
  budget.GroupKeys.resize(4);
  for (const TYearTrains& list : paLists)
    for (const auto& train : list.Trains) {
      TBudgetRow& row = budget.Trains.emplace_back(TBudgetRow{train->Name(), 0, {}});
      std::vector<QString>& problems = budget.Problems.emplace_back();
      for (const TRuleSetFamily& family : budget.Families) {
        const TYearCharge year = YearChargeOf(*train, family, list.Net);
        row.Runs = year.Runs;
        row.Years.emplace_back().Add(year);
        problems.push_back(ProblemOf(*train, year));
      }
      const QString kind = QString::fromStdString(FieldsOf(*train, paSettings).Kind);
      budget.Kinds.push_back(kind);
      const std::string prefix = NamePrefix(train->Name());
      budget.GroupKeys[static_cast<int>(TYearGrouping::TrainKind)].push_back(kind.toStdString());
      budget.GroupKeys[static_cast<int>(TYearGrouping::ProductCategory)].push_back(
          ProductCategoryText(train->ProductCategory()).toStdString());
      budget.GroupKeys[static_cast<int>(TYearGrouping::NamePrefix)].push_back(
          prefix.empty() ? QCoreApplication::translate("YearTable", "(bez předpony)").toStdString() : prefix);
    }
  return budget;
}

TYearTable YearTableOf(const TYearBudget& paBudget, TYearGrouping paGrouping, int paFirst, int paSecond,
                       const TFormatSettings& paSettings, bool paIsWithFigures)
{
  const int familyCount = static_cast<int>(paBudget.Families.size());
  if (paFirst < 0 || paSecond < 0 || paFirst >= familyCount || paSecond >= familyCount)
    paFirst = paSecond = 0;
  TYearTable table;
  table.Header << QCoreApplication::translate("YearTable", "Uživatelský název")
               << QCoreApplication::translate("YearTable", "Druh") << QCoreApplication::translate("YearTable", "Jízdy");
  for (const TRuleSetFamily& family : paBudget.Families) {
    const QString name = QString::fromStdString(family.Name);
    if (paIsWithFigures)
      table.Header << QCoreApplication::translate("YearTable", "Vlkm (%1)").arg(name)
                   << QCoreApplication::translate("YearTable", "Hrtkm (%1)").arg(name);
    table.Header << QCoreApplication::translate("YearTable", "Cena za rok (%1)").arg(name);
  }
  if (paFirst != paSecond)
    table.Header << QCoreApplication::translate("YearTable", "Rozdíl (Kč)")
                 << QCoreApplication::translate("YearTable", "Rozdíl (%)");
  TBudgetRow total{QCoreApplication::translate("YearTable", "Celkem").toStdString(), 0,
                   std::vector<TYearTotal>(paBudget.Families.size())};
  for (std::size_t i = 0; i < paBudget.Trains.size(); ++i) {
    table.Rows.push_back(Cells(paBudget.Trains[i], paBudget.Kinds[i], paFirst, paSecond, &paBudget.Problems[i],
                               paSettings, paIsWithFigures));
    total.Add(paBudget.Trains[i]);
  }
  if (paGrouping != TYearGrouping::None)
    for (const TBudgetRow& group : GroupedRows(paBudget.Trains, paBudget.GroupKeys[static_cast<int>(paGrouping)])) {
      table.Rows.push_back(Cells(group, {}, paFirst, paSecond, nullptr, paSettings, paIsWithFigures));
      ++table.GroupRows;
    }
  table.Rows.push_back(Cells(total, {}, paFirst, paSecond, nullptr, paSettings, paIsWithFigures));
  return table;
}

std::array<int, 2> DefaultComparedFamilies(const TYearBudget& paBudget)
{
  const int count = static_cast<int>(paBudget.Families.size());
  return {std::max(count - 2, 0), std::max(count - 1, 0)};
}

std::vector<std::vector<std::string>> YearTableTexts(const TYearTable& paTable)
{
  std::vector<std::vector<std::string>> texts;
  std::vector<std::string>& header = texts.emplace_back();
  for (const QString& text : paTable.Header)
    header.push_back(text.toStdString());
  for (const auto& row : paTable.Rows) {
    std::vector<std::string>& line = texts.emplace_back();
    for (const TYearTableCell& cell : row)
      line.push_back(cell.Text.toStdString());
  }
  return texts;
}
