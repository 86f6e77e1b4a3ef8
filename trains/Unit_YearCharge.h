#pragma once
// A train's charges over a timetable year: every running day charged under the rule set
// valid on that day. The days are grouped by the rule set that covers them, and each rule
// set charges one run: the year is the sum over the rule sets of days times that charge.
#include "charging/Unit_TConfig.h"
#include "trains/Unit_TrainCharge.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TTrafficNet;
class TTrain;

// Rule sets whose validity periods split the years they are compared over.
struct TRuleSetFamily
{
  std::string Name;
  std::vector<const TConfig*> RuleSets;  // in the order they were given: the first that covers a day charges it
};

// The families of the rule sets, in the order of their first rule set: a rule set with a
// validity belongs to the family of its name up to " (" (the whole name without one); a
// rule set valid without limit is a family of its own.
std::vector<TRuleSetFamily> FamiliesOf(const TConfigList& paConfigs);

// The running days one rule set of the family charges, and its charge of one run.
struct TYearWindow
{
  const TConfig* RuleSet = nullptr;
  std::size_t Days = 0;
  TTrainCharge Run;
  double Kilometres = 0;  // of one run, the route laid under the rule set
};

struct TYearCharge
{
  std::size_t Runs = 0;  // the calendar's running days; one without a calendar
  // Those of the days charged.
  double TrainKm = 0, GrossTonneKm = 0;
  std::vector<TYearWindow> Windows;  // the rule sets that charge a day, in the family's order
  // The running days no rule set of the family covers, and the first of them.
  std::size_t UncoveredDays = 0;
  std::optional<std::chrono::year_month_day> FirstUncoveredDay;
  // Σ days × one run's charge, unrounded; none when a day is not covered or a run cannot
  // be charged (its window tells why).
  std::optional<double> Value;

  // The window whose run cannot be charged, or none.
  const TYearWindow* FailedWindow() const;
};

// The year of the train under the family, its route brought up to date under each rule
// set that charges a day (on paNet, which may be none). A train without a calendar is one
// run under the family's first rule set.
TYearCharge YearChargeOf(TTrain& paTrain, const TRuleSetFamily& paFamily, TTrafficNet* paNet);

// The year of a family summed over trains; the charge is none when a train's is.
struct TYearTotal
{
  double TrainKm = 0, GrossTonneKm = 0;
  std::optional<double> Value = 0.0;

  void Add(const TYearCharge& paYear);
  void Add(const TYearTotal& paOther);
};

// A train, a group of trains or all of them: the runs and the year under every family.
struct TBudgetRow
{
  std::string Name;
  std::size_t Runs = 0;
  std::vector<TYearTotal> Years;  // one a family

  void Add(const TBudgetRow& paOther);
};

// The second year's charge less the first's, in CZK and in per cent of the first; none
// where either is missing (or the first is zero, for the per cent).
struct TYearDifference
{
  std::optional<double> Value, Percent;
};
TYearDifference DifferenceOf(const TYearTotal& paFirst, const TYearTotal& paSecond);

// The rows summed by their keys (paKeys beside paRows), a group named by its key, the
// groups in the order of their first rows.
std::vector<TBudgetRow> GroupedRows(const std::vector<TBudgetRow>& paRows, const std::vector<std::string>& paKeys);
// The prefix that names a kind of train ("Os" of "Os 5432", "Ex" of "Ex123"): the name up
// to its first space or digit.
std::string NamePrefix(const std::string& paName);
