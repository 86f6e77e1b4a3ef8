#include "trains/Unit_YearCharge.h"

#include "trains/Unit_TRoute.h"
#include "trains/Unit_TTrain.h"

#include <algorithm>
#include <utility>

std::vector<TRuleSetFamily> FamiliesOf(const TConfigList& paConfigs)
{
  std::vector<TRuleSetFamily> families;
  for (const auto& config : paConfigs) {
    const std::string& name = config->Name();
    if (config->Validity().IsAlways()) {
      families.push_back({name, {config.get()}});
      continue;
    }
    const std::string prefix = name.substr(0, name.find(" ("));
    const auto family = std::find_if(families.begin(), families.end(), [&](const TRuleSetFamily& paFamily) {
      return paFamily.Name == prefix && !paFamily.RuleSets.front()->Validity().IsAlways();
    });
    if (family == families.end())
      families.push_back({prefix, {config.get()}});
    else
      family->RuleSets.push_back(config.get());
  }
  return families;
}

const TYearWindow* TYearCharge::FailedWindow() const
{
  const auto failed =
      std::find_if(Windows.begin(), Windows.end(), [](const TYearWindow& paWindow) { return !paWindow.Run.Value; });
  return failed == Windows.end() ? nullptr : &*failed;
}

namespace {

using std::chrono::sys_days;

// The days the rule set holds for, both included, as numbers of days to compare a day
// with rather than a date to work out for every day.
std::pair<sys_days, sys_days> DaysOf(const TValidity& paValidity)
{
  return {paValidity.From ? sys_days(*paValidity.From) : sys_days::min(),
          paValidity.To ? sys_days(*paValidity.To) : sys_days::max()};
}

// The running days each rule set of the family charges, beside the family's rule sets;
// the days none covers are counted in paYear.
std::vector<std::size_t> DaysByRuleSet(const TTrain& paTrain, const TRuleSetFamily& paFamily, TYearCharge& paYear)
{
  std::vector<std::size_t> days(paFamily.RuleSets.size());
  if (!paTrain.Calendar()) {
    days.front() = 1;
    return days;
  }
  std::vector<std::pair<sys_days, sys_days>> periods;
  for (const TConfig* config : paFamily.RuleSets)
    periods.push_back(DaysOf(config->Validity()));
  for (const sys_days day : paTrain.Calendar()->Days()) {
    const auto covering = std::find_if(periods.begin(), periods.end(), [&](const auto& paPeriod) {
      return paPeriod.first <= day && day <= paPeriod.second;
    });
    if (covering != periods.end())
      ++days[static_cast<std::size_t>(covering - periods.begin())];
    else if (paYear.UncoveredDays++ == 0)
      paYear.FirstUncoveredDay = std::chrono::year_month_day(day);
  }
  return days;
}

}  // namespace

TYearCharge YearChargeOf(TTrain& paTrain, const TRuleSetFamily& paFamily, TTrafficNet* paNet)
{
  TYearCharge year;
  year.Runs = paTrain.Calendar() ? paTrain.Calendar()->DayCount() : 1;
  const std::vector<std::size_t> days = DaysByRuleSet(paTrain, paFamily, year);
  double value = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (days[i] == 0)
      continue;
    TYearWindow window{paFamily.RuleSets[i], days[i],
                       ChargeOf(paTrain, *paFamily.RuleSets[i], paNet, TChargeNotice::Silent)};
    window.Kilometres = paTrain.Route() ? paTrain.Route()->Figures().L : 0;
    const double count = static_cast<double>(window.Days);
    year.TrainKm += count * window.Kilometres;
    year.GrossTonneKm += count * window.Kilometres * paTrain.Weight();
    value += count * window.Run.Value.value_or(0);
    year.Windows.push_back(std::move(window));
  }
  if (year.UncoveredDays == 0 && !year.FailedWindow())
    year.Value = value;
  return year;
}

void TYearTotal::Add(const TYearCharge& paYear) { Add(TYearTotal{paYear.TrainKm, paYear.GrossTonneKm, paYear.Value}); }

void TYearTotal::Add(const TYearTotal& paOther)
{
  TrainKm += paOther.TrainKm;
  GrossTonneKm += paOther.GrossTonneKm;
  Value = Value && paOther.Value ? std::optional(*Value + *paOther.Value) : std::nullopt;
}

void TBudgetRow::Add(const TBudgetRow& paOther)
{
  Runs += paOther.Runs;
  Years.resize(std::max(Years.size(), paOther.Years.size()));
  for (std::size_t i = 0; i < paOther.Years.size(); ++i)
    Years[i].Add(paOther.Years[i]);
}

TYearDifference DifferenceOf(const TYearTotal& paFirst, const TYearTotal& paSecond)
{
  if (!paFirst.Value || !paSecond.Value)
    return {};
  const double value = *paSecond.Value - *paFirst.Value;
  return {value, *paFirst.Value != 0 ? std::optional(100 * value / *paFirst.Value) : std::nullopt};
}

std::vector<TBudgetRow> GroupedRows(const std::vector<TBudgetRow>& paRows, const std::vector<std::string>& paKeys)
{
  std::vector<TBudgetRow> groups;
  for (std::size_t i = 0; i < paRows.size(); ++i) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const TBudgetRow& paGroup) { return paGroup.Name == paKeys[i]; });
    if (group == groups.end())
      group = groups.insert(groups.end(), TBudgetRow{paKeys[i], 0, {}});
    group->Add(paRows[i]);
  }
  return groups;
}

std::string NamePrefix(const std::string& paName) { return paName.substr(0, paName.find_first_of(" 0123456789")); }
