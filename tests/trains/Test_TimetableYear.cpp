// The timetable year: a train's running days, kept in its line, and its year's charge under
// the rule sets valid day by day.
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_TCalendar.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_TrainFile.h"
#include "trains/Unit_YearCharge.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

const TFormatSettings kCzech = CzechFormatSettings();

std::unique_ptr<TTrain> Passenger380t100km()
{
  return std::make_unique<TPassengerTrain>(380, TTrainFlags{}, "Os",
                                           std::make_unique<TRouteWithoutNet>(0, 0, 100, 0, 0, 0));
}

// The two rule sets of the timetable year 2027 as built in.
TConfigList RuleSets2027()
{
  TConfigList configs;
  for (const char* name : kRuleSets2027)
    configs.push_back(std::make_unique<TConfig>(name, true, kCzech));
  return configs;
}

TRuleSetFamily FamilyOf(const TConfigList& paConfigs)
{
  const std::vector<TRuleSetFamily> families = FamiliesOf(paConfigs);
  EXPECT_EQ(families.size(), 1u);
  return families.front();
}

}  // namespace

TEST(TimetableYear, CalendarsOfBothFormsAndTheirTexts)
{
  const struct
  {
    const char* text;
    std::size_t days;
    year_month_day first, last;  // of the running days
  } cases[] = {
      // 13.12.2026 is a Sunday: Monday to Friday runs from the 14th to the Friday 10.12.2027.
      {"20261213..20271211/12345", 260, 2026y / 12 / 14, 2027y / 12 / 10},
      // Two Saturdays added (one outside the period), Christmas and New Year's Day taken off.
      {"20261213..20271211/12345+20261219,20271218-20261224,20261225,20270101", 259, 2026y / 12 / 14, 2027y / 12 / 18},
      {"20261213..20261219/7", 1, 2026y / 12 / 13, 2026y / 12 / 13},  // the period's first Sunday only
      {"20261213..20261231/+20261224", 1, 2026y / 12 / 24, 2026y / 12 / 24},
      {"20261230:0110", 2, 2026y / 12 / 31, 2027y / 1 / 1},
  };
  for (const auto& c : cases) {
    const TCalendar calendar = ParseCalendar(c.text);
    EXPECT_EQ(CalendarText(calendar), c.text);
    EXPECT_EQ(calendar.DayCount(), c.days) << c.text;
    EXPECT_EQ(year_month_day(calendar.Days().front()), c.first) << c.text;
    EXPECT_EQ(year_month_day(calendar.Days().back()), c.last) << c.text;
    EXPECT_TRUE(std::is_sorted(calendar.Days().begin(), calendar.Days().end()));
  }
  EXPECT_FALSE(ParseCalendar(cases[1].text).RunsOn(2026y / 12 / 24));
  EXPECT_TRUE(ParseCalendar(cases[1].text).RunsOn(2026y / 12 / 19));
  for (const char* bad : {"", "2026121", "20261213", "20261313..20271211/1", "20271211..20261213/1",
                          "20261213..20271211/21", "20261213..20271211/8", "20261213..20271211/1+2026",
                          "20261213..20271211/1;", "20261213:", "20261213:012", "20261213-20271211/1"})
    EXPECT_THROW(ParseCalendar(bad), EConvertError) << bad;
}

TEST(TimetableYear, TrainLinesKeepTheCalendarAndLinesOfTodayStayAsTheyWere)
{
  for (const std::string line :
       {"Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0", "Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;;;ETCS=1",
        "Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;;;MPK=300;CAL=20261213..20271211/12345",
        "Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;;;CAL=20261213:0111110"}) {
    const auto train = ParseTrainLine(line, kCzech);
    EXPECT_EQ(FormatTrainLine(*train, kCzech), line);
    EXPECT_EQ(train->Calendar().has_value(), line.find("CAL=") != std::string::npos) << line;
  }
  EXPECT_THROW(ParseTrainLine("Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;;;CAL=20261213..20271211", kCzech),
               EConvertError);
}

TEST(TimetableYear, FamiliesByNameWhereAValidityIsSet)
{
  TConfigList configs = BuiltInConfigs(kCzech);
  const std::vector<TRuleSetFamily> families = FamiliesOf(configs);
  // The four rule sets of 2011 to 2013 hold without limit: each is a family of its own.
  ASSERT_EQ(families.size(), 5u);
  EXPECT_EQ(families[3].RuleSets, std::vector<const TConfig*>{configs[3].get()});
  EXPECT_EQ(families[4].Name, "Prohlášení o dráze 2027");
  EXPECT_EQ(families[4].RuleSets, (std::vector<const TConfig*>{configs[4].get(), configs[5].get()}));
}

// Monday to Friday from Sunday 13.12.2026 to Saturday 11.12.2027, 380 t over 100 km:
// - 13.–31.12.2026 (the first rule set, 0,07956 Kč/hrtkm): the weekdays 14.–18., 21.–25.
//   and 28.–31.12. are 5 + 5 + 4 = 14 runs of 100 × 380 × 0,07956 = 3 023,28 Kč;
// - 1.1.–11.12.2027 (the second, 0,08163 Kč/hrtkm): 345 days from Friday 1.1. are 49 weeks
//   (245 weekdays) and Friday 10.12. with Saturday 11.12., so 246 runs of 3 101,94 Kč.
// The year: 14 × 3 023,28 + 246 × 3 101,94 = 42 325,92 + 763 077,24 = 805 403,16 Kč over
// 260 runs, 26 000 train-km and 9 880 000 gross tonne-km.
TEST(TimetableYear, TheYearIsTheDaysOfEachWindowTimesTheRunThere)
{
  const TConfigList configs = RuleSets2027();
  auto train = Passenger380t100km();
  train->SetCalendar(ParseCalendar("20261213..20271211/12345"));
  const TYearCharge year = YearChargeOf(*train, FamilyOf(configs), nullptr);
  ASSERT_EQ(year.Windows.size(), 2u);
  EXPECT_EQ(year.Windows[0].Days, 14u);
  EXPECT_EQ(year.Windows[1].Days, 246u);
  EXPECT_EQ(FormatNumberStyle(*year.Windows[0].Run.Value, kCzech), "3\u00A0023,28");
  EXPECT_EQ(FormatNumberStyle(*year.Windows[1].Run.Value, kCzech), "3\u00A0101,94");
  ASSERT_TRUE(year.Value);
  EXPECT_EQ(*year.Value, 14 * *year.Windows[0].Run.Value + 246 * *year.Windows[1].Run.Value);
  EXPECT_EQ(FormatNumberStyle(*year.Value, kCzech), "805\u00A0403,16");
  EXPECT_EQ(year.Runs, 260u);
  EXPECT_DOUBLE_EQ(year.TrainKm, 26000);
  EXPECT_DOUBLE_EQ(year.GrossTonneKm, 9880000);
  EXPECT_EQ(year.UncoveredDays, 0u);

  // Without a calendar the train runs once, under the family's first rule set.
  train->SetCalendar(std::nullopt);
  const TYearCharge once = YearChargeOf(*train, FamilyOf(configs), nullptr);
  EXPECT_EQ(once.Runs, 1u);
  EXPECT_EQ(once.Value, year.Windows[0].Run.Value);
}

TEST(TimetableYear, DaysNoRuleSetCoversAndRunsThatCannotBeChargedAreTold)
{
  const TConfigList configs = RuleSets2027();
  auto train = Passenger380t100km();
  // 11.12.2027 is the last day of the second rule set; the 12th and the 14th are past it.
  train->SetCalendar(ParseCalendar("20271211:1101"));
  const TYearCharge year = YearChargeOf(*train, FamilyOf(configs), nullptr);
  EXPECT_EQ(year.UncoveredDays, 2u);
  EXPECT_EQ(year.FirstUncoveredDay, 2027y / 12 / 12);
  EXPECT_FALSE(year.Value);
  ASSERT_EQ(year.Windows.size(), 1u);
  EXPECT_EQ(year.Windows[0].Days, 1u);
  EXPECT_FALSE(year.FailedWindow());

  // A rule set that cannot charge the run: the year has no charge, and the window says why.
  TConfig broken(*configs[1]);
  broken.SetExpression(std::make_unique<TExpressionTree>("L/LRD", FileFormulaSeparators(kCzech)));
  const TRuleSetFamily family{"2027", {configs[0].get(), &broken}};
  train->SetCalendar(ParseCalendar("20261231:11"));
  const TYearCharge failed = YearChargeOf(*train, family, nullptr);
  EXPECT_FALSE(failed.Value);
  ASSERT_TRUE(failed.FailedWindow());
  EXPECT_EQ(failed.FailedWindow()->RuleSet, &broken);
  EXPECT_EQ(failed.FailedWindow()->Run.Failure, TChargeFailure::EvaluationFailed);
}
