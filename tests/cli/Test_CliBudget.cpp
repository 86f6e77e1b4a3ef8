// rovek-cli budget: the timetable year of a file's trains under families of rule sets.
#include "platform/Unit_EmbeddedTexts.h"
#include "tests/cli/CliRun.h"
#include "tests/trains/RouteNetworkFixture.h"

#include <gtest/gtest.h>

namespace {

// A weekday train of the year 2027 (260 runs: 14 in 2026 and 246 in 2027, 805 403,16 Kč
// under the two rule sets of 2027, 1 937,10 Kč a run under that of 2013), one that runs
// on 11.12.2027 and on 12.12.2027, which no rule set of 2027 covers, and one of a single
// run.
const char* const kTrains =
    "Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;;;CAL=20261213..20271211/12345\n"
    "R 2;1;0;0;0;0;0;0;0;200;0;0;50;0;0;0;;;CAL=20271211:11\n"
    "Ex 3;1;0;0;0;0;0;0;0;300;0;0;10;0;0;0\n";

class CliBudget : public ::testing::Test
{
protected:
  CliBudget()
  {
    for (const char* name : {"rules_and_prices_2027_1", "rules_and_prices_2027_2", "rules_and_prices_2013"})
      WriteBytes(aFolder.File(std::string(name) + ".dat"), std::string(FindEmbeddedText(name)));
    WriteBytes(aFolder.File("vlaky.csv"), kTrains);
  }

  TRun Budget(std::vector<std::string> paArguments)
  {
    for (const char* name : {"rules_and_prices_2027_1", "rules_and_prices_2027_2", "rules_and_prices_2013"}) {
      paArguments.push_back("--rules");
      paArguments.push_back(aFolder.File(std::string(name) + ".dat"));
    }
    paArguments.insert(paArguments.begin(), "budget");
    return Cli(paArguments);
  }

  TTemporaryFolder aFolder;
};

}  // namespace

TEST_F(CliBudget, TableOfTheYearPerFamilyWithTheDifference)
{
  const TRun run = Budget({aFolder.File("vlaky.csv")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "Uživatelský název\tJízdy\tVlkm (Prohlášení o dráze 2027)\tHrtkm (Prohlášení o dráze 2027)\t"
      "Cena za rok (Prohlášení o dráze 2027)\tVlkm (Poplatky 2013)\tHrtkm (Poplatky 2013)\t"
      "Cena za rok (Poplatky 2013)\tRozdíl (Kč)\tRozdíl (%)\n"
      "Os 1\t260\t26\u00A0000,00\t9\u00A0880\u00A0000,00\t805\u00A0403,16\t26\u00A0000,00\t9\u00A0880\u00A0000,00\t503\u00A0646,00\t-301\u00A0757,16\t-37,47\n"
      "R 2\t2\t50,00\t10\u00A0000,00\tNelze spočíst...\t100,00\t20\u00A0000,00\t1\u00A0317,00\tNelze spočíst...\t"
      "Nelze spočíst...\n"
      "Ex 3\t1\t10,00\t3\u00A0000,00\t238,68\t10,00\t3\u00A0000,00\t166,15\t-72,53\t-30,39\n"
      "Celkem\t263\t26\u00A0060,00\t9\u00A0893\u00A0000,00\tNelze spočíst...\t26\u00A0110,00\t9\u00A0903\u00A0000,00\t505\u00A0129,15\t"
      "Nelze spočíst...\tNelze spočíst...\n");
  EXPECT_EQ(run.err,
            "rovek-cli: Vlak R 2: dnů jízdy bez platné sady nastavení v Prohlášení o dráze 2027: 1 (první "
            "12.12.2027).\n");
}

TEST_F(CliBudget, JsonOfAWorkingSet)
{
  WriteBytes(aFolder.File("rok.rovek"), std::string(R"({"format": "rovek-workspace", "version": 2, "network": null,
    "trains_without_network": ["Os 1;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;;;CAL=20261213..20271211/12345"]})"));
  const TRun run = Budget({aFolder.File("rok.rovek"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TJson document = Json(run);
  EXPECT_EQ(document["families"][0]["name"], "Prohlášení o dráze 2027");
  EXPECT_EQ(document["families"][0]["rule_sets"][1]["from"], "2027-01-01");
  EXPECT_EQ(document["families"][1]["name"], "Poplatky 2013");
  const TJson& train = document["trains"][0];
  EXPECT_EQ(train["name"], "Os 1");
  EXPECT_EQ(train["runs"], 260);
  const TJson& year = train["years"][0];
  EXPECT_EQ(year["text"], "805\u00A0403,16");
  EXPECT_EQ(year["windows"][0]["days"], 14);
  EXPECT_EQ(year["windows"][1]["days"], 246);
  EXPECT_EQ(year["uncovered_days"], 0);
  EXPECT_TRUE(year["first_uncovered_day"].is_null());
  EXPECT_EQ(year["gross_tonne_km"], 9880000);
  EXPECT_NEAR(train["difference"]["charge"].get<double>(), -301757.16, 1e-6);
  EXPECT_EQ(document["totals"]["runs"], 260);
  EXPECT_EQ(document["totals"]["years"][1]["text"], "503\u00A0646,00");
  EXPECT_EQ(document["format_version"], 1);

  EXPECT_EQ(Cli({"budget", aFolder.File("rok.rovek"), "--db", "x.db", "--du", "x.du"}).exitCode, 2);
  EXPECT_EQ(Cli({"budget"}).exitCode, 2);
}

// Alfa - Beta - Gama is 15 km; a freight train pays no stops. Monday to Friday from 14.12.2026 to 8.1.2027 are 14 runs
// in 2026 and 6 in 2027 (Friday 1.1. and 4.–8.1.): 14 × 15 × 380 × 0,07956 + 6 × 15 × 380 × 0,08163 = 6 348,888 + 2
// 791,746 = 9 140,634 Kč.
TEST_F(CliBudget, TrainsOnTheNetwork)
{
  const TNetworkFiles net = RouteNetworkFiles();
  WriteBytes(aFolder.File("sit.csv"),
             "Pn 1;0;0;0;0;0;0;0;0;380;0;0;0;0;0;0;0;1-01;3-01;;CAL=20261214..20270108/12345\n"
             "Os 2;1;0;0;0;0;0;0;0;380;0;0;0;0;0;0;0;1-01;3-01;;CAL=20261214:1\n");
  const TRun run = Cli({"budget", aFolder.File("sit.csv"), "--db", net.PointsFile(), "--du", net.SegmentsFile(),
                        "--rules", aFolder.File("rules_and_prices_2027_1.dat"), "--rules",
                        aFolder.File("rules_and_prices_2027_2.dat"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TJson document = Json(run);
  const TJson& year = document["trains"][0]["years"][0];
  EXPECT_EQ(year["train_km"], 300);
  EXPECT_EQ(year["windows"][0]["days"], 14);
  EXPECT_EQ(year["windows"][1]["days"], 6);
  EXPECT_EQ(year["text"], "9\u00A0140,63");
  EXPECT_TRUE(document["trains"][0]["difference"].is_null());
  // A passenger train stops at Alfa, which has no station category here.
  EXPECT_TRUE(document["trains"][1]["years"][0]["charge"].is_null());
  EXPECT_EQ(document["trains"][1]["years"][0]["reason"], "Zastávka Alfa nemá kategorii stanice.");
  EXPECT_NE(run.err.find("Vlak Os 2: cenu jízdy podle Prohlášení o dráze 2027 (13.–31. 12. 2026) nelze spočíst: "
                         "Zastávka Alfa nemá kategorii stanice."),
            std::string::npos)
      << run.err;
}
