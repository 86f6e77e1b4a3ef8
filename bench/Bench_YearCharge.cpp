// The year's charge of 10,000 trains running Monday to Friday through the timetable year
// 2027 under its two rule sets: ours counts the days each rule set covers and charges one
// run per rule set; the reference charges every running day anew under the rule set of
// that day. Both must give the same sum.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_YearCharge.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kTrains = 10000;

const TConfigList& RuleSets2027()
{
  static const TConfigList configs = [] {
    TConfigList list;
    for (const char* name : kRuleSets2027)
      list.push_back(std::make_unique<TConfig>(name, true, CzechFormatSettings()));
    return list;
  }();
  return configs;
}

const std::vector<std::unique_ptr<TTrain>>& Trains()
{
  static const std::vector<std::unique_ptr<TTrain>> trains = [] {
    std::vector<std::unique_ptr<TTrain>> list;
    const TCalendar weekdays = ParseCalendar("20261213..20271211/12345");
    for (int i = 0; i < kTrains; ++i) {
      auto& train = list.emplace_back(
          std::make_unique<TPassengerTrain>(100 + i % 700, TTrainFlags{}, "Os " + std::to_string(i),
                                            std::make_unique<TRouteWithoutNet>(i % 13, 0, 20 + i % 200, 0, i % 7, 0)));
      train->SetCalendar(weekdays);
    }
    return list;
  }();
  return trains;
}

double Grouped()
{
  const TRuleSetFamily family = FamiliesOf(RuleSets2027()).front();
  double sum = 0;
  for (const auto& train : Trains())
    sum += YearChargeOf(*train, family, nullptr).Value.value_or(NAN);
  return sum;
}

double Daily()
{
  double sum = 0;
  for (const auto& train : Trains())
    for (const std::chrono::sys_days day : train->Calendar()->Days())
      for (const auto& config : RuleSets2027())
        if (config->Validity().Covers(std::chrono::year_month_day(day))) {
          sum += ChargeOf(*train, *config, nullptr, TChargeNotice::Silent).Value.value_or(NAN);
          break;
        }
  return sum;
}

void YearGrouped(benchmark::State& paState)
{
  for (auto _ : paState)
    benchmark::DoNotOptimize(Grouped());
}

void YearDaily(benchmark::State& paState)
{
  double daily = 0;
  for (auto _ : paState)
    benchmark::DoNotOptimize(daily = Daily());
  // The same up to the order of the additions.
  RequireSame(std::abs(daily - Grouped()) <= 1e-9 * daily, "the year's charge grouped and day by day");
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("year-charge/grouped/10000", YearGrouped)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("year-charge/daily/10000", YearDaily)->Unit(benchmark::kMillisecond)->Iterations(1);
  CompareBenchmarks(
      "the year's charge of 10,000 weekday trains in 2027 (days counted per rule set against "
      "every day charged)",
      "year-charge/grouped/10000", "year-charge/daily/10000");
  return true;
}();

}  // namespace
