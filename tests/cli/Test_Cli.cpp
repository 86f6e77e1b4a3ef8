// rovek-cli run as a user runs it: arguments, exit codes, what it prints and writes.
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_EmbeddedTexts.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <queue>

#ifdef _WIN32
#include <cstdlib>
#else
#include <sys/wait.h>
#endif

namespace {

const std::string kLineA = "Os 1;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0";
const std::string kHeader = "Název vlaku;Druh;N;NT;EURO2;Nest;Nost;K1;K2;Hmotnost;LEE;LED;LCE;LCD;LRE;LRD";

std::string RuleSetText(const std::string& paName, const std::string& paFormula)
{
  return paName +
         "\r\n21\r\n0\r\n43,63\r\n39,66\r\n35,69\r\n57,81\r\n48,17\r\n36,13\r\n7,56\r\n6,28\r\n5,32\r\n"
         "43,34\r\n34,45\r\n29,20\r\n0,55\r\n0,55\r\n1\r\n1,075\r\n0,5\r\n0,25\r\n1\r\n2\r\n" +
         paFormula + "\r\n";
}

}  // namespace

TEST(Cli, HelpAndUsageErrors)
{
  const TRun help = Cli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Návratový kód"), std::string::npos);
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {}, {"convert"}, {"batch", "only-one.csv"}, {"rules", "--bogus"}, {"batch", "--rules"}}) {
    const TRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, 2) << (arguments.empty() ? "" : arguments[0]);
    EXPECT_FALSE(run.err.empty());
  }
}

TEST(Cli, VersionPrintsTheNameAndVersion)
{
  const TRun version = Cli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "rovek-cli " ROVEK_VERSION "\n");
}

TEST(Cli, BatchWithBuiltInAndFileRuleSets)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"),
             EncodeCp1250(kHeader + "\r\n\"Os;1\";1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0\r\n" + kLineA + "\r\n"));
  const TRun run = Cli({"batch", folder.File("in.csv"), folder.File("out.csv")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(DecodeCp1250(ReadBytes(folder.File("out.csv"))),
            "\"Os;1\";1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0;90,56;92,65;133,99;133,99\r\n" + kLineA +
                ";90,56;92,65;133,99;133,99\r\n");

  // Rule-set files with Czech names, in the code page and with a byte-order mark.
  WriteBytes(folder.File("a.dat"), EncodeCp1250(RuleSetText("Poplatky – Děčín", "Q*2")));
  WriteBytes(folder.File("b.dat"), "\xEF\xBB\xBF" + RuleSetText("Žďár", "L*1000"));
  const TRun files = Cli({"batch", "--rules", folder.File("a.dat"), "--rules", folder.File("b.dat"),
                          folder.File("in.csv"), folder.File("out.csv")});
  EXPECT_EQ(files.exitCode, 0) << files.err;
  EXPECT_EQ(
      DecodeCp1250(ReadBytes(folder.File("out.csv"))),
      "\"Os;1\";1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0;240,00;10\u00A0500,00\r\n" + kLineA + ";240,00;10\u00A0500,00\r\n");
}

// Windows hands a program its arguments in the code page unless it reads them wide.
TEST(Cli, BatchOfFilesWithCzechNames)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("Vlaky žluťoučký kůň.csv"), EncodeCp1250(kLineA + "\r\n"));
  const TRun run = Cli({"batch", folder.File("Vlaky žluťoučký kůň.csv"), folder.File("Ceny žluťoučký kůň.csv")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes(folder.File("Ceny žluťoučký kůň.csv")), EncodeCp1250(kLineA + ";90,56;92,65;133,99;133,99\r\n"));
}

TEST(Cli, BatchFailures)
{
  TTemporaryFolder folder;
  const std::string input = EncodeCp1250(kLineA + "\r\nx;0;0;0;0;0;0;0;0;1;0;0\r\n" + kLineA + "\r\n");
  WriteBytes(folder.File("in.csv"), input);
  const TRun bad = Cli({"batch", folder.File("in.csv"), folder.File("out.csv")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.starts_with("rovek-cli: " + folder.File("in.csv") + ":2: ")) << bad.err;
  EXPECT_EQ(DecodeCp1250(ReadBytes(folder.File("out.csv"))), kLineA + ";90,56;92,65;133,99;133,99\r\n");

  const TRun same = Cli({"batch", folder.File("in.csv"), folder.File("./in.csv")});
  EXPECT_EQ(same.exitCode, 1);
  EXPECT_EQ(same.err, "rovek-cli: Nelze ukládat do zdrojového souboru!\n");
  EXPECT_EQ(ReadBytes(folder.File("in.csv")), input);

  WriteBytes(folder.File("div.dat"), RuleSetText("Dělení", "Q/LRD"));
  WriteBytes(folder.File("one.csv"), EncodeCp1250(kLineA + "\r\n"));
  const TRun division = Cli({"batch", "--rules", folder.File("div.dat"), folder.File("one.csv"), folder.File("o.csv")});
  EXPECT_EQ(division.exitCode, 1);
  EXPECT_EQ(division.err, "rovek-cli: Výpočetní vzorec nelze spočíst!\nrovek-cli: Načtení souboru se nezdařilo!\n");

  const TRun missing = Cli({"batch", folder.File("none.csv"), folder.File("o.csv")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("none.csv"), std::string::npos);
}

TEST(Cli, RulesAsGridAsJsonAndSaved)
{
  TTemporaryFolder folder;
  const TRun grid = Cli({"rules"});
  EXPECT_EQ(grid.exitCode, 0);
  EXPECT_NE(grid.out.find("Poplatky 2013\tNe\t21 %\tOsobní vlaky: S1E = 7,56; "), std::string::npos) << grid.out;
#ifndef _WIN32  // Windows gives every program the user's settings: no test can choose them for one
  EXPECT_NE(Cli({"rules"}, "en_US.UTF-8").out.find("S1E = 7.56; "), std::string::npos);
#endif

  const TRun json = Cli({"rules", "--json", "--save-dir", folder.File("")});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  const TJson first = Json(json).at(0);
  EXPECT_EQ(first["name"], "Poplatky 2011");
  EXPECT_EQ(first["tax"].dump(), "20");  // a whole number as before, without a fraction
  EXPECT_EQ(first["discount"], true);
  EXPECT_EQ(first["passenger"].begin().key(), "S1E");
  EXPECT_EQ(first["passenger"]["S1E"], 7.38);
  EXPECT_EQ(first["coefficients"]["Coef_IndependentTractionNotEURO2"], 1.075);
  EXPECT_TRUE(first["formula"].get<std::string>().starts_with("(S1E*LE+")) << json.out;
  EXPECT_TRUE(ReadBytes(folder.File("4.dat")).starts_with("Poplatky 2013\r\n21,00\r\n0\r\n43,63\r\n"));

  // A formula that does not parse: the parser's message, an empty formula, and success.
  WriteBytes(folder.File("bad.dat"), EncodeCp1250(RuleSetText("Chybný \"vzorec\"", "Q*")));
  const TRun bad = Cli({"rules", "--json", "--rules", folder.File("bad.dat")});
  EXPECT_EQ(bad.exitCode, 0);
  EXPECT_EQ(bad.err, "rovek-cli: Ze zadaného výrazu se nepodařilo sestrojit vzorec!\n");
  EXPECT_NE(bad.out.find(R"("name": "Chybný \"vzorec\"")"), std::string::npos) << bad.out;
  EXPECT_EQ(Json(bad).at(0)["formula"], "");

  WriteBytes(folder.File("short.dat"), "Jen jméno\r\n21\r\n");
  const TRun short_ = Cli({"rules", "--rules", folder.File("short.dat")});
  EXPECT_EQ(short_.exitCode, 1);
  EXPECT_FALSE(short_.err.empty());
}

TEST(Cli, RulesShowParametersTablesAndPartsAfterTheGrid)
{
  TTemporaryFolder folder;
  const std::string text = RuleSetText("Vlastní", "L*2") +
                           "[ROVEK 2 rozšíření 1]\r\nsource=Ceník\r\nvalidity=1.1.2027;\r\n"
                           "parameter=ZI;0,07956;5;Kč/hrtkm;cena;0\r\nparameter=K1;0,00;2;Kč;;1\r\n"
                           "product_factor=combined;0,90;1\r\nstop_price=11;0,08;0\r\npart=Pevná;1+L\r\n";
  WriteBytes(folder.File("ext.dat"), EncodeCp1250(text));
  const TRun grid = Cli({"rules", "--rules", folder.File("ext.dat")});
  EXPECT_EQ(grid.exitCode, 0) << grid.err;
  EXPECT_NE(grid.out.find("\tL*2\n\nVlastní\n  Platnost: od 1.1.2027\n  Zdroj: Ceník\n  Parametry:\n"
                          "    ZI = 0,07956 Kč/hrtkm: cena\n    K1 = 0,00 Kč (neznámá hodnota)\n"
                          "  Faktory produktu:\n    kombinovaná doprava: 0,90 (neznámá hodnota)\n"
                          "  Ceny zastávek (Kč za zastávku a tunu):\n    kategorie 11: 0,08\n"
                          "  Další části poplatku:\n    Pevná: 1+L\n"),
            std::string::npos)
      << grid.out;
  const TJson json = Json(Cli({"rules", "--json", "--rules", folder.File("ext.dat")}))[0];
  EXPECT_EQ(json["formula"], "L*2");
  EXPECT_EQ(json["validity"], TJson::parse(R"({"from": "2027-01-01", "to": null})"));
  EXPECT_EQ(json["source"], "Ceník");
  EXPECT_EQ(json["parameters"][0], TJson::parse(R"({"name": "ZI", "value": 0.07956, "decimals": 5,
                                                    "unit": "Kč/hrtkm", "description": "cena", "unknown": false})"));
  EXPECT_EQ(json["stop_prices"], TJson::parse(R"([{"category": 11, "value": 0.08, "unknown": false}])"));
  EXPECT_EQ(json["parts"], TJson::parse(R"([{"name": "Pevná", "formula": "1+L"}])"));
  EXPECT_EQ(json["format_version"], 1);
}

namespace {

// A, B and C in a row, D on its own; written as the exchange files are.
struct TRouteNetwork
{
  TRouteNetwork()
  {
    WriteBytes(Points, EncodeCp1250("0054|1|1|Alfa nádraží|0|0\r\n0054|2|1|Beta|10|0\r\n"
                                    "0054|3|123|Gama|20|0\r\n0054|4|2|Delta|50|50\r\n"));
    WriteBytes(Segments, EncodeCp1250("0054|2|1|0054|1|1|12,5|C|1\r\n0054|2|1|0054|3|123|3|R|0\r\n"));
  }
  TTemporaryFolder Folder;
  std::string Points = Folder.File("net.db"), Segments = Folder.File("net.du");
};

}  // namespace

TEST(Cli, RouteThroughThePointsWithItsFiguresAndCharges)
{
  const TRouteNetwork net;
  const TRun run = Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "--train",
                        "Os;1;0;0;0;0;0;0;0;300;0;0;0;0;0;0", "1-01", "3-123"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TJson json = Json(run);
  EXPECT_EQ(json["points"], TJson::parse(R"([{"number": 1, "district": 1, "name": "Alfa nádraží"},
                                              {"number": 3, "district": 123, "name": "Gama"}])"));
  EXPECT_EQ(json["complete"][1], TJson::parse(R"({"number": 2, "district": 1, "name": "Beta", "user": false})"));
  // the first segment is stored from B to A and travelled from A to B
  const TJson& segments = json["segments"];
  ASSERT_EQ(segments.size(), 2u) << run.out;
  for (const auto& [i, expected] : {std::pair{0, R"({"from": "1-01", "to": "2-01", "length": 12.5, "category": "C",
                                                     "electrified": true})"},
                                    std::pair{1, R"({"from": "2-01", "to": "3-123", "length": 3, "category": "R",
                                                     "electrified": false})"}}) {
    TJson segment = segments[i];
    EXPECT_EQ(segment["charges"][0]["name"], "Poplatky 2011");
    segment.erase("charges");
    EXPECT_EQ(segment, TJson::parse(expected));
  }
  EXPECT_EQ(json["figures"]["LCE"], 12.5);
  EXPECT_EQ(json["figures"]["LRD"], 3);
  EXPECT_EQ(json["figures"]["L"], 15.5);
  EXPECT_EQ(json["text"], "Nejkratší: Alfa nádraží - Gama");
  EXPECT_EQ(json["charges"][3]["index"], 3);
  EXPECT_EQ(json["charges"][3]["name"], "Poplatky 2013");
  EXPECT_FALSE(json.contains("rule_set"));  // a shortest route is the same under every rule set

  const TRun text = Cli({"route", "--db", net.Points, "--du", net.Segments, "--cheapest", "--train",
                         "Nex;0;0;0;0;0;0;0;0;1000;0;0;0;0;0;0", "1-1", "2-01"});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  EXPECT_TRUE(text.out.starts_with("Nejlevnější: Alfa nádraží - Beta\n")) << text.out;
  EXPECT_NE(text.out.find("LCE = 12,5"), std::string::npos);
}

TEST(Cli, HelpOfEachCommand)
{
  const struct
  {
    std::vector<std::string> arguments;
    const char* usage;
  } cases[] = {
      {{"batch", "--help"}, "rovek-cli batch"},
      {{"help", "route"}, "rovek-cli route"},
      {{"charge", "a.rovek", "-h"}, "rovek-cli charge"},
      {{"rules", "--rules=x.dat", "--help"}, "rovek-cli rules"},
  };
  for (const auto& c : cases) {
    const TRun run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.usage;
    EXPECT_TRUE(run.out.starts_with(std::string("Použití:\n  ") + c.usage)) << run.out;
    const std::string other = c.usage == std::string("rovek-cli charge") ? "  rovek-cli rules" : "  rovek-cli charge";
    EXPECT_EQ(run.out.find(other), std::string::npos) << run.out;  // that command's usage only
  }
  for (const auto& arguments : std::vector<std::vector<std::string>>{{"help", "convert"}, {"help", "batch", "route"}})
    EXPECT_EQ(Cli(arguments).exitCode, 2) << arguments[1];
}

TEST(Cli, OptionValuesAfterAnEqualsSignAndTheEndOfOptions)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("a.dat"), RuleSetText("Vlastní", "L*2"));
  const TRun apart = Cli({"rules", "--rules", folder.File("a.dat"), "--json"});
  const TRun joined = Cli({"rules", "--rules=" + folder.File("a.dat"), "--json"});
  EXPECT_EQ(joined.exitCode, 0) << joined.err;
  EXPECT_EQ(joined.out, apart.out);
  const TRun switchValue = Cli({"rules", "--json=1"});
  EXPECT_EQ(switchValue.exitCode, 2);
  EXPECT_TRUE(switchValue.err.starts_with("rovek-cli: Volba --json nemá hodnotu.")) << switchValue.err;

  WriteBytes(folder.File("in.csv"), kLineA + "\r\n");
  const TRun ended = Cli({"batch", "--", folder.File("in.csv"), folder.File("out.csv")});
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_EQ(ReadBytes(folder.File("out.csv")), kLineA + ";90,56;92,65;133,99;133,99\r\n");
  EXPECT_EQ(Cli({"rules", "--", "--json"}).exitCode, 2);  // a positional argument now
}

TEST(Cli, DashIsStandardInputAndOutput)
{
  TTemporaryFolder folder;
  const std::string charged = kLineA + ";90,56;92,65;133,99;133,99\r\n";
  const TRun piped = Cli({"batch", "-", "-"}, "cs_CZ.UTF-8", kLineA + "\r\n");
  EXPECT_EQ(piped.exitCode, 0) << piped.err;
  EXPECT_EQ(piped.out, charged);
  EXPECT_EQ(piped.err, "");  // the count of trains goes to a terminal only

  WriteBytes(folder.File("in.csv"), kLineA + "\r\n");
  const TRun toOutput = Cli({"batch", folder.File("in.csv"), "-"});
  EXPECT_EQ(toOutput.out, charged);
  const TRun fromInput = Cli({"batch", "-", folder.File("out.csv")}, "cs_CZ.UTF-8", kLineA + "\r\n");
  EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
  EXPECT_EQ(ReadBytes(folder.File("out.csv")), charged);

  // A working set on standard input, its network named by full paths, charges as its file.
  const TRouteNetwork net;
  const auto jsonPath = [](std::string paPath) {
    std::replace(paPath.begin(), paPath.end(), '\\', '/');
    return paPath;
  };
  const std::string set = R"({"format": "rovek-workspace", "version": 1, "network": {"points": ")" +
                          jsonPath(net.Points) + R"(", "segments": ")" + jsonPath(net.Segments) + R"("},
    "trains_on_network": [{"train": "Os;1;0;0;0;0;0;0;0;300", "route_type": "shortest", "points": ["1-01", "3-123"]}]})";
  WriteBytes(folder.File("a.rovek"), set);
  const TRun fromFile = Cli({"charge", folder.File("a.rovek"), "--json"});
  const TRun fromStandardInput = Cli({"charge", "--json", "-"}, "cs_CZ.UTF-8", set);
  EXPECT_EQ(fromStandardInput.exitCode, 0) << fromStandardInput.err;
  EXPECT_EQ(fromStandardInput.out, fromFile.out);
  EXPECT_EQ(Json(fromFile)["format_version"], 1) << fromFile.out;
}

TEST(Cli, BatchOfAFileWithoutTrainsFails)
{
  for (const std::string& input : {std::string(), kHeader + "\r\n"}) {
    const TRun run = Cli({"batch", "-", "-"}, "cs_CZ.UTF-8", input);
    EXPECT_EQ(run.exitCode, 1) << input;
    EXPECT_EQ(run.err, "rovek-cli: Soubor neobsahuje žádný vlak.\n");
  }
}

#ifndef _WIN32  // the C runtime of Windows gives its reasons in English
TEST(Cli, SystemReasonsInTheUsersLanguage)
{
  const TRun run = Cli({"rules", "--rules", "/nonexistent/a.dat"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Adresář nebo soubor neexistuje"), std::string::npos) << run.err;
}
#endif

TEST(Cli, EveryJsonDocumentHasItsFormatVersion)
{
  const TRouteNetwork net;
  const TRun route = Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "1-01", "3-123"});
  ASSERT_EQ(route.exitCode, 0) << route.err;
  EXPECT_EQ(Json(route).back(), 1) << route.out;  // the last key
  const TJson rules = Json(Cli({"rules", "--json"}));
  ASSERT_EQ(rules.size(), 4u);
  for (const TJson& ruleSet : rules)  // one in each rule set of the array
    EXPECT_EQ(ruleSet["format_version"], 1);
}

TEST(Cli, RouteRefusals)
{
  const TRouteNetwork net;
  const auto route = [&](std::vector<std::string> paPoints) {
    std::vector<std::string> arguments{"route", "--db", net.Points, "--du", net.Segments};
    arguments.insert(arguments.end(), paPoints.begin(), paPoints.end());
    return Cli(arguments);
  };
  const struct
  {
    std::vector<std::string> points;
    int exitCode;
    const char* message;
  } cases[] = {
      {{"1-01", "1-01"}, 1, "Bod nemůže být v trase zadán dvakrát za sebou!"},
      {{"1-01", "4-02"}, 1, "Do zadaného bodu nelze vytvořit přímou trasu!"},
      {{"1-01", "9-01"}, 1, "9-01"},
      {{"1-01", "Beta"}, 2, "ČÍSLO-OBVOD"},
  };
  for (const auto& c : cases) {
    const TRun run = route(c.points);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.points.back();
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  const TRun missing = Cli({"route", "--db", net.Folder.File("none.db"), "--du", net.Segments, "1-01", "2-01"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.err.starts_with("rovek-cli: Nepodařilo se načíst dopravní síť! Soubor ")) << missing.err;
  WriteBytes(net.Folder.File("semicolons.db"), "0054;1;1;Alfa;0;0\r\n");
  const TRun noPoint = Cli({"route", "--db", net.Folder.File("semicolons.db"), "--du", net.Segments, "1-01", "2-01"});
  EXPECT_EQ(noPoint.exitCode, 1);
  EXPECT_EQ(noPoint.err, "rovek-cli: Nepodařilo se načíst dopravní síť! Soubor " + net.Folder.File("semicolons.db") +
                             " neobsahuje žádný bod sítě.\n");
  EXPECT_EQ(Cli({"route", "--db", net.Points, "--du", net.Segments, "--cheapest", "1-01", "2-01"}).exitCode, 2);
}

TEST(Cli, RouteListsEachSegmentInTheDirectionTravelled)
{
  // There and back: the segments between Beta and Gama and between Alfa and Beta are
  // travelled both ways.
  const TRouteNetwork net;
  const std::vector<std::string> points{"1-01", "3-123", "1-01"};
  std::vector<std::string> arguments{"route", "--db", net.Points, "--du", net.Segments};
  arguments.insert(arguments.end(), points.begin(), points.end());
  const TRun text = Cli(arguments);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("  1-01\t2-01\t12,5\tC\tA\n"
                          "  2-01\t3-123\t3\tR\tN\n"
                          "  3-123\t2-01\t3\tR\tN\n"
                          "  2-01\t1-01\t12,5\tC\tA\n"),
            std::string::npos)
      << text.out;

  arguments.push_back("--json");
  const TRun json = Cli(arguments);
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const TJson c = {{"length", 12.5}, {"category", "C"}, {"electrified", true}};
  const TJson r = {{"length", 3}, {"category", "R"}, {"electrified", false}};
  const auto segment = [](const char* paFrom, const char* paTo, TJson paRest) {
    TJson segment = {{"from", paFrom}, {"to", paTo}};
    segment.update(paRest);
    return segment;
  };
  EXPECT_EQ(Json(json)["segments"], TJson::array({segment("1-01", "2-01", c), segment("2-01", "3-123", r),
                                                  segment("3-123", "2-01", r), segment("2-01", "1-01", c)}))
      << json.out;
}

namespace {

const std::string kNationalPoints = ROVEK_SHARED_DATA "/cz/cz.db";
const std::string kNationalSegments = ROVEK_SHARED_DATA "/cz/cz.du";

// The length of the shortest way from a point to every point (infinite where there is
// none), as the textbook's Dijkstra finds it: each step on the shortest segment joining
// its two points.
std::vector<double> ShortestLengths(const TTrafficNet& paNet, const TDataPoint* paFrom)
{
  std::vector<double> length(paNet.DataPoints().size(), INFINITY);
  using TEntry = std::pair<double, const TDataPoint*>;
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> queue;
  length[paFrom->IndexOfArray()] = 0;
  queue.push({0, paFrom});
  while (!queue.empty()) {
    const auto [reached, point] = queue.top();
    queue.pop();
    if (reached > length[point->IndexOfArray()])
      continue;
    for (const TDataSegment* segment : point->IncidentDataSegments()) {
      const TDataPoint* other = segment->OtherEnd(point);
      if (reached + segment->Length() < length[other->IndexOfArray()]) {
        length[other->IndexOfArray()] = reached + segment->Length();
        queue.push({length[other->IndexOfArray()], other});
      }
    }
  }
  return length;
}

std::string KeyOf(const TDataPoint& paPoint)
{
  return std::to_string(paPoint.Number()) + "-" + std::to_string(paPoint.DistrictCode());
}

// The numbers that follow each occurrence of paKey in the text, in order.
std::vector<double> NumbersAfter(const std::string& paText, const std::string& paKey)
{
  std::vector<double> numbers;
  for (std::size_t at = paText.find(paKey); at != std::string::npos; at = paText.find(paKey, at + 1))
    numbers.push_back(std::strtod(paText.c_str() + at + paKey.size(), nullptr));
  return numbers;
}

}  // namespace

TEST(Cli, RouteOnTheNationalNetworkTravelsTheShortestWayOneSegmentAStep)
{
  if (!std::filesystem::exists(kNationalPoints) || !std::filesystem::exists(kNationalSegments))
    GTEST_SKIP() << "no national network at " << kNationalPoints;
  const TTrafficNet net(kNationalPoints, kNationalSegments, CzechFormatSettings());
  // The westernmost, easternmost, northernmost and southernmost points joined to Prague.
  const TDataPoint* praha = nullptr;
  for (const auto& point : net.DataPoints())
    if (point.Name() == "Praha hlavní nádraží")
      praha = &point;
  ASSERT_NE(praha, nullptr);
  const std::vector<double> fromPraha = ShortestLengths(net, praha);
  const TDataPoint *west = praha, *east = praha, *north = praha, *south = praha;
  for (const auto& point : net.DataPoints()) {
    if (std::isinf(fromPraha[point.IndexOfArray()]))
      continue;
    if (point.XCoordinate() < west->XCoordinate())
      west = &point;
    if (point.XCoordinate() > east->XCoordinate())
      east = &point;
    if (point.YCoordinate() < north->YCoordinate())
      north = &point;
    if (point.YCoordinate() > south->YCoordinate())
      south = &point;
  }

  for (const std::vector<const TDataPoint*>& route :
       {std::vector{west, east}, std::vector{north, south}, std::vector{west, north, east, south, praha}}) {
    std::vector<std::string> arguments{"route", "--json", "--db", kNationalPoints, "--du", kNationalSegments};
    double shortest = 0;
    for (std::size_t i = 0; i < route.size(); ++i) {
      arguments.push_back(KeyOf(*route[i]));
      if (i > 0)
        shortest += ShortestLengths(net, route[i - 1])[route[i]->IndexOfArray()];
    }
    const TRun run = Cli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<double> figureL = NumbersAfter(run.out, "\"L\": ");
    ASSERT_EQ(figureL.size(), 1u) << run.out;
    EXPECT_NEAR(figureL[0], shortest, 1e-9 * shortest) << run.out;
    // One segment a step, and L is the sum of their lengths.
    const std::vector<double> lengths = NumbersAfter(run.out, "\"length\": ");
    EXPECT_EQ(lengths.size() + 1, NumbersAfter(run.out, "\"user\": ").size());
    double travelled = 0;
    for (double length : lengths)
      travelled += length;
    EXPECT_EQ(travelled, figureL[0]);
  }
}

TEST(Cli, FileTextsReachTheTerminalWithoutControlCharacters)
{
  const std::string replacement = "\xEF\xBF\xBD";
  const auto hasNoControls = [](const std::string& paText) {
    return paText.find_first_of("\x1B\x07\x7F") == std::string::npos && paText.find("\xC2\x9B") == std::string::npos;
  };
  TTemporaryFolder folder;
#ifdef _WIN32  // which allows no control characters in the names of files
  const std::string ruleSet = folder.File("[31mčervená.dat");
#else
  const std::string ruleSet = folder.File("\x1B[31mčervená.dat");
#endif
  WriteBytes(ruleSet, "\xEF\xBB\xBF" + RuleSetText("\x1B[2J\xC2\x9B"
                                                   "31mSmazáno\x07",
                                                   "S1E*LE"));
  const TRun grid = Cli({"rules", "--rules", ruleSet});
  EXPECT_EQ(grid.exitCode, 0) << grid.err;
  EXPECT_TRUE(hasNoControls(grid.out)) << grid.out;
  EXPECT_NE(grid.out.find("\n" + replacement + "[2J" + replacement + "31mSmazáno" + replacement + "\tNe\t21 %\t"),
            std::string::npos)
      << grid.out;

  const TRun missing = Cli({"rules", "--rules", folder.File("\x1B[31mžádná.dat")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(hasNoControls(missing.err)) << missing.err;
  EXPECT_NE(missing.err.find(replacement + "[31mžádná.dat"), std::string::npos) << missing.err;

  const TRouteNetwork net;
  // Blanks and C0 controls separate the fields of an exchange file, so its names hold C1 and DEL.
  WriteBytes(net.Points,
             "\xEF\xBB\xBF"
             "0054|1|1|Alfa\xC2\x9B"
             "31m|0|0\r\n0054|2|1|Beta\x7F|10|0\r\n"
             "0054|3|123|Gama|20|0\r\n");
  const TRun route = Cli({"route", "--db", net.Points, "--du", net.Segments, "1-01", "2-01"});
  EXPECT_EQ(route.exitCode, 0) << route.err;
  EXPECT_TRUE(hasNoControls(route.out)) << route.out;
  EXPECT_TRUE(route.out.starts_with("Nejkratší: Alfa" + replacement + "31m - Beta" + replacement + "\n")) << route.out;

  WriteBytes(folder.File("a.rovek"),
             "{\"format\": \"rovek-workspace\", \"version\": 1, "
             "\"trains_without_network\": [\"Os\\u009b2J\\u007f;1;0;0;0;0;0;0;0;120;1;0;0;0;0;0\"]}");
  const TRun charge = Cli({"charge", folder.File("a.rovek")});
  EXPECT_EQ(charge.exitCode, 0) << charge.err;
  EXPECT_TRUE(hasNoControls(charge.out)) << charge.out;
  EXPECT_NE(charge.out.find("\nOs" + replacement + "2J" + replacement + "\t"), std::string::npos) << charge.out;
}

namespace {

// The charge texts of a route --json output, as the batch appends them.
std::string ChargeTexts(const std::string& paJson)
{
  std::string texts;
  const TJson route = TJson::parse(paJson);
  for (const TJson& charge : route["charges"])
    texts += ';' + charge["text"].get<std::string>();
  return texts;
}

const std::string kNetTrain = "Os;1;0;0;0;0;0;0;0;300;0;0;0;0;0;0";

}  // namespace

TEST(Cli, RouteSegmentsChargedEachAsARouteOfItsOwn)
{
  const TRouteNetwork net;
  const auto route = [&](const std::vector<std::string>& paOptions, const std::string& paFrom,
                         const std::string& paTo) {
    std::vector<std::string> arguments{"route", "--db", net.Points, "--du", net.Segments, "--json"};
    arguments.insert(arguments.end(), paOptions.begin(), paOptions.end());
    arguments.insert(arguments.end(), {paFrom, paTo});
    const TRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  };
  const std::vector<std::string> freight = {"--train", "Nex;0;0;0;0;0;0;0;0;1000;0;0;0;0;0;0"};
  const std::vector<std::string> cheapest = {"--cheapest", "--train", "Nex;0;0;0;0;0;0;0;0;1000;0;0;0;0;0;0"};
  const struct
  {
    std::vector<std::string> options;
    const char *from, *to, *middle;
  } cases[] = {
      {{"--train", kNetTrain}, "1-01", "3-123", "2-01"},
      {freight, "3-123", "1-01", "2-01"},  // against the files' direction
      {cheapest, "3-123", "1-01", "2-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front() + " from " + c.from);
    const TJson whole = TJson::parse(route(c.options, c.from, c.to));
    ASSERT_EQ(whole["segments"][1]["from"], c.middle) << whole;
    const TJson first = TJson::parse(route(c.options, c.from, c.middle));
    const TJson last = TJson::parse(route(c.options, c.middle, c.to));
    EXPECT_EQ(whole["segments"][0]["charges"], first["charges"]);
    EXPECT_EQ(whole["segments"][1]["charges"], last["charges"]);
    EXPECT_NE(whole["segments"][1]["charges"], whole["segments"][0]["charges"]);
  }
  // Without a train there is nothing to charge.
  EXPECT_EQ(route({}, "1-01", "3-123").find("\"charges\""), std::string::npos);
}

TEST(Cli, RouteSegmentThatCannotBeChargedAlone)
{
  const TRouteNetwork net;
  // Defined for a route with regional lines: the whole route, not its national segment. A rule set's
  // segments are charged all or none, the failure told once.
  WriteBytes(net.Folder.File("r.dat"), EncodeCp1250(RuleSetText("Jen regionální", "LCE/LR")));
  const TRun run = Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "--rules",
                        net.Folder.File("r.dat"), "--train", kNetTrain, "1-01", "3-123"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "rovek-cli: Výpočetní vzorec nelze spočíst!\n");
  const TJson failed =
      TJson::parse(R"([{"index": 0, "name": "Jen regionální", "charge": null, "text": "Nelze spočíst..."}])");
  const TJson json = Json(run);
  EXPECT_EQ(json["segments"][0]["charges"], failed);
  EXPECT_EQ(json["segments"][1]["charges"], failed);
  EXPECT_EQ(json["charges"][0]["text"], "4,17") << run.out;
}

TEST(Cli, RouteTakesTheKthPointOfAKey)
{
  const TRouteNetwork net;
  const TRun first = Cli({"route", "--db", net.Points, "--du", net.Segments, "1-01#1", "3-123"});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_TRUE(first.out.starts_with("Nejkratší: Alfa nádraží - Gama\n")) << first.out;
  const TRun second = Cli({"route", "--db", net.Points, "--du", net.Segments, "1-01#2", "3-123"});
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.err, "rovek-cli: Bod 1-01#2 v síti není.\n");
  EXPECT_EQ(Cli({"route", "--db", net.Points, "--du", net.Segments, "1-01#0", "3-123"}).exitCode, 2);
}

TEST(Cli, BatchOnTheNetworkChargesAsTheRouteCommand)
{
  const TRouteNetwork net;
  TTemporaryFolder folder;
  const std::string shortest = kNetTrain + ";0;1-01;3-123";
  const std::string cheapest = "Nex;0;0;0;0;0;0;0;0;1000;0;0;0;0;0;0;1;3-123;1-01";
  WriteBytes(folder.File("in.csv"), EncodeCp1250(kHeader + "\r\n" + shortest + "\r\n" + cheapest + "\r\n"));
  const TRun run =
      Cli({"batch", "--db", net.Points, "--du", net.Segments, folder.File("in.csv"), folder.File("out.csv")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TRun byShortest =
      Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "--train", kNetTrain, "1-01", "3-123"});
  const TRun byCheapest = Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "--cheapest", "--train",
                               "Nex;0;0;0;0;0;0;0;0;1000;0;0;0;0;0;0", "3-123", "1-01"});
  EXPECT_EQ(DecodeCp1250(ReadBytes(folder.File("out.csv"))),
            shortest + ChargeTexts(byShortest.out) + "\r\n" + cheapest + ChargeTexts(byCheapest.out) + "\r\n");

  // A line whose route cannot be laid ends the batch; the lines before it stay.
  WriteBytes(folder.File("bad.csv"), EncodeCp1250(shortest + "\r\n" + kNetTrain + ";0;1-01;4-02\r\n" + shortest));
  const TRun bad =
      Cli({"batch", "--db", net.Points, "--du", net.Segments, folder.File("bad.csv"), folder.File("o.csv")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err,
            "rovek-cli: " + folder.File("bad.csv") + ":2: Do zadaného bodu nelze vytvořit přímou trasu! (4-02)\n");
  EXPECT_EQ(DecodeCp1250(ReadBytes(folder.File("o.csv"))), shortest + ChargeTexts(byShortest.out) + "\r\n");

  EXPECT_EQ(Cli({"batch", "--db", net.Points, folder.File("in.csv"), folder.File("o.csv")}).exitCode, 2);
  const TRun noNet =
      Cli({"batch", "--db", folder.File("none.db"), "--du", net.Segments, folder.File("in.csv"), folder.File("o.csv")});
  EXPECT_EQ(noNet.exitCode, 1);
  EXPECT_TRUE(noNet.err.starts_with("rovek-cli: Nepodařilo se načíst dopravní síť! ")) << noNet.err;
}

TEST(Cli, ChargeOfAWorkingSet)
{
  const TRouteNetwork net;
  WriteBytes(net.Folder.File("a.rovek"), R"({"format": "rovek-workspace", "version": 1,
    "network": {"points": "net.db", "segments": "net.du"},
    "trains_on_network": [
      {"train": "Os;1;0;0;0;0;0;0;0;300", "route_type": "shortest", "points": ["1-01", "3-123"]},
      {"train": "Ztracený;1;0;0;0;0;0;0;0;300", "route_type": "shortest", "points": ["1-01", "9-01"]}],
    "trains_without_network": ["Os 1;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0"], "show_tax": true})");
  const TRun json = Cli({"charge", net.Folder.File("a.rovek"), "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(json.err, "rovek-cli: Vlak 2 (Ztracený) nelze obnovit: Bod 9-01 v síti není.\n");
  const TRun route =
      Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "--train", kNetTrain, "1-01", "3-123"});
  const TJson document = Json(json);
  const TJson& os = document["trains_on_network"][0];
  EXPECT_EQ(os["name"], "Os");
  EXPECT_EQ(os["route"], "Nejkratší: Alfa nádraží - Gama");
  EXPECT_EQ(os["route_type"], "shortest");
  EXPECT_EQ(os["figures"]["LEE"].dump(), "0");
  EXPECT_EQ(os["charges"], Json(route)["charges"]);
  const TJson& lost = document["trains_on_network"][1];
  EXPECT_EQ(lost["name"], "Ztracený");
  EXPECT_EQ(lost["route"], "Nejkratší: 1-01 - 9-01");
  EXPECT_EQ(lost["route_type"], "shortest");
  EXPECT_TRUE(lost["figures"].is_null());
  EXPECT_EQ(lost["charges"][0], TJson::parse(R"({"index": 0, "name": "Poplatky 2011", "charge": null,
                                                  "text": "Nelze spočíst..."})"));
  const TJson& withoutNet = document["trains_without_network"][0];
  EXPECT_EQ(withoutNet["name"], "Os 1");
  EXPECT_TRUE(withoutNet["route"].get<std::string>().starts_with("LEE = 10,50 km; "));
  EXPECT_TRUE(withoutNet["route_type"].is_null());
  EXPECT_NEAR(withoutNet["charges"][0]["charge"].get<double>(), 90.56, 0.01);  // the batch's 90,56 without tax

  const TRun table = Cli({"charge", net.Folder.File("a.rovek")});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  for (const char* part : {"Vlaky na síti:\nUživatelský název\tDruh dopravy\tPříznaky\tHmotnost\tTrasa\tCena pro "
                           "Poplatky 2011\t",
                           "\nZtracený\tOsobní doprava\t\t300\tNejkratší: 1-01 - 9-01\tNelze spočíst...\t",
                           "Vlaky bez sítě:\n", "Os 1\tOsobní doprava\tdopravní obslužnost kraje\t120\tLEE = 10,50 km;",
                           "LRD = 0,00 km\t108,67\t111,18\t160,79\t162,13\n"})  // the batch's charges with tax
    EXPECT_NE(table.out.find(part), std::string::npos) << part << "\n" << table.out;

  WriteBytes(net.Folder.File("new.rovek"), R"({"format": "rovek-workspace", "version": 7})");
  const TRun newer = Cli({"charge", net.Folder.File("new.rovek")});
  EXPECT_EQ(newer.exitCode, 1);
  EXPECT_NE(newer.err.find("novější verze"), std::string::npos) << newer.err;
  EXPECT_EQ(Cli({"charge"}).exitCode, 2);
}

TEST(Cli, ChargeAndBatchOnTheNationalNetwork)
{
  if (!std::filesystem::exists(kNationalPoints) || !std::filesystem::exists(kNationalSegments))
    GTEST_SKIP() << "no national network at " << kNationalPoints;
  TTemporaryFolder folder;
  const std::vector<std::string> points = {"57076-02", "53414-09", "33295-07"};
  const std::string line = "Nex;0;0;1;1;0;0;1;0;1500;0;0;0;0;0;0;1;57076-02;53414-09;33295-07";
  WriteBytes(folder.File("in.csv"), line + "\r\n");
  const TRun batch =
      Cli({"batch", "--db", kNationalPoints, "--du", kNationalSegments, folder.File("in.csv"), folder.File("out.csv")});
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  std::vector<std::string> arguments = {"route",  "--db",       kNationalPoints, "--du", kNationalSegments,
                                        "--json", "--cheapest", "--train",       line};
  arguments.insert(arguments.end(), points.begin(), points.end());
  const TRun route = Cli(arguments);
  EXPECT_EQ(DecodeCp1250(ReadBytes(folder.File("out.csv"))), line + ChargeTexts(route.out) + "\r\n");

  // Full names on either system, with '/' between folders (as a working set holds them).
  const auto fullName = [](const std::string& paName) {
    return FileNameText(std::filesystem::absolute(FilePath(paName)).generic_u8string());
  };
  WriteBytes(folder.File("cz.rovek"), R"({"format": "rovek-workspace", "version": 1,
    "network": {"points": ")" + fullName(kNationalPoints) +
                                          R"(", "segments": ")" + fullName(kNationalSegments) + R"("},
    "trains_on_network": [{"train": "Nex;0;0;1;1;0;0;1;0;1500", "route_type": "cheapest",
                           "points": ["57076-02", "53414-09", "33295-07"]}]})");
  const TRun charge = Cli({"charge", folder.File("cz.rovek"), "--json"});
  ASSERT_EQ(charge.exitCode, 0) << charge.err;
  EXPECT_EQ(charge.err, "");
  const TJson train = Json(charge)["trains_on_network"][0];
  EXPECT_EQ(train["route"], "Nejlevnější: Praha hlavní nádraží - Kolín - Brno hlavní nádraží") << charge.out;
  EXPECT_EQ(train["route_type"], "cheapest");
  EXPECT_EQ(train["charges"], Json(route)["charges"]);
}

TEST(Cli, SpeaksTheLanguageOfTheLocaleOrOfRovekLang)
{
#ifdef _WIN32
  GTEST_SKIP() << "the Windows build speaks Czech";
#endif
  struct TCase
  {
    std::string Language, Locale;
    bool IsEnglish;
  };
  for (const TCase& c : std::vector<TCase>{{"", "en_GB.UTF-8", true},
                                           {"", "en_US", true},
                                           {"", "cs_CZ.UTF-8", false},
                                           {"", "de_DE.UTF-8", false},
                                           {"", "C.UTF-8", false},
                                           {"en", "cs_CZ.UTF-8", true},
                                           {"cs", "en_US.UTF-8", false},
                                           {"de", "en_US.UTF-8", true}}) {
    const TRun run = Cli({"convert"}, c.Locale, {}, c.Language);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.IsEnglish
                           ? "rovek-cli: Unknown command convert.\nrovek-cli: For help, run rovek-cli --help.\n"
                           : "rovek-cli: Neznámý příkaz convert.\nrovek-cli: Nápovědu vypíše rovek-cli --help.\n")
        << c.Language << " " << c.Locale;
  }
}

TEST(Cli, EnglishModelTextsWithTheLocalesNumbers)
{
#ifdef _WIN32
  GTEST_SKIP() << "the Windows build speaks Czech";
#endif
  const TRouteNetwork net;
  const TRun refused =
      Cli({"route", "--db", net.Points, "--du", net.Segments, "1-01", "9-01"}, "cs_CZ.UTF-8", {}, "en");
  EXPECT_EQ(refused.err, "rovek-cli: Point 9-01 is not in the network.\n");
  WriteBytes(net.Folder.File("semicolons.db"), "0054;1;1;Alfa;0;0\r\n");
  const TRun noPoint = Cli({"route", "--db", net.Folder.File("semicolons.db"), "--du", net.Segments, "1-01", "2-01"},
                           "cs_CZ.UTF-8", {}, "en");
  EXPECT_EQ(noPoint.err, "rovek-cli: The network could not be loaded! File " + net.Folder.File("semicolons.db") +
                             " contains no network point.\n");
  // The language follows ROVEK_LANG, the numbers still the locale: decimal commas here.
  const TRun rules = Cli({"rules"}, "cs_CZ.UTF-8", {}, "en");
  EXPECT_NE(rules.out.find("Poplatky 2013\tNo\t21 %\tPassenger trains: S1E = 7,56; "), std::string::npos) << rules.out;
}

namespace {
// A - B, one national electrified segment of 100 km.
struct THundredKilometres
{
  THundredKilometres()
  {
    WriteBytes(Points, EncodeCp1250("0054|1|1|Alfa|0|0\r\n0054|2|1|Beta|10|0\r\n"));
    WriteBytes(Segments, EncodeCp1250("0054|1|1|0054|2|1|100|C|1\r\n"));
    WriteBytes(Stations, "# kategorie stanic\r\n1-01;11\r\n2;12\r\n");
  }
  // A rule set whose passenger S2E (per 1000 gross tonne-km) is the given price.
  std::string RuleSet(const std::string& paName, const std::string& paPrice, const std::string& paFormula) const
  {
    std::string text = RuleSetText(paName, paFormula);
    text.replace(text.find("43,34"), 5, paPrice);
    const std::string file = Folder.File(paName + ".dat");
    WriteBytes(file, EncodeCp1250(text));
    return file;
  }
  TTemporaryFolder Folder;
  std::string Points = Folder.File("net.db"), Segments = Folder.File("net.du"), Stations = Folder.File("st.txt");
};
}  // namespace

TEST(Cli, TheRunOfAPassengerTrainOfTodayOnTheRouteAndInTheBatch)
{
  const THundredKilometres net;
  const std::string december = net.RuleSet("prosinec", "79,56", "L*S2E/1000*M*PX*KETCS");
  const std::string year = net.RuleSet("rok", "81,63", "L*S2E/1000*M*PX*KETCS");
  const TRun route = Cli({"route", "--db", net.Points, "--du", net.Segments, "--rules", december, "--rules", year,
                          "--json", "--train", "Os;1;0;0;0;0;0;0;0;380;0;0;0;0;0;0", "1-01", "2-01"});
  ASSERT_EQ(route.exitCode, 0) << route.err;
  EXPECT_NE(route.out.find("\"L\": 100"), std::string::npos) << route.out;
  for (const char* text : {"023,28\"", "101,94\""})
    EXPECT_NE(route.out.find(text), std::string::npos) << text << "\n" << route.out;
  EXPECT_EQ(route.out.find("\"parts\""), std::string::npos);  // no further parts

  WriteBytes(net.Folder.File("in.csv"), "Os;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0\r\n");
  const TRun batch =
      Cli({"batch", "--rules", december, "--rules", year, net.Folder.File("in.csv"), net.Folder.File("out.csv")});
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  const std::string out = ReadBytes(net.Folder.File("out.csv"));
  EXPECT_EQ(out.substr(0, 37), "Os;1;0;0;0;0;0;0;0;380;0;0;100;0;0;0;");
  EXPECT_NE(out.find("023,28;"), std::string::npos) << out;
  EXPECT_NE(out.find("101,94\r\n"), std::string::npos) << out;
}

TEST(Cli, StationsFileAndTheReasonOfAStopThatCannotBeCharged)
{
  const THundredKilometres net;
  const std::string rules = net.RuleSet("zastávky", "79,56", "L*S2E/1000*M+ZST*MPK");
  const std::vector<std::string> route{"route",   "--db", net.Points, "--du",    net.Segments,
                                       "--rules", rules,  "--json",   "--train", "Os;1;0;0;0;0;0;0;0;500;0;0;0;0;0;0",
                                       "1-01",    "2-01"};
  const TRun withoutStations = Cli(route);
  ASSERT_EQ(withoutStations.exitCode, 0) << withoutStations.err;
  EXPECT_EQ(Json(withoutStations)["charges"][0],
            TJson::parse(R"({"index": 0, "name": "zastávky", "charge": null, "text": "Nelze spočíst...",
                             "reason": "Zastávka Alfa nemá kategorii stanice."})"))
      << withoutStations.out;
  EXPECT_NE(withoutStations.err.find("Zastávka Alfa nemá kategorii stanice."), std::string::npos);
  std::vector<std::string> withStations = route;
  withStations.insert(withStations.begin() + 1, {"--stations", net.Stations});
  const TRun categorised = Cli(withStations);
  ASSERT_EQ(categorised.exitCode, 0) << categorised.err;
  EXPECT_NE(categorised.out.find("\"reason\": \"Pro kategorii stanice 11 (zastávka Alfa) sada nestanoví cenu.\""),
            std::string::npos)
      << categorised.out;
  // A file that does not read fails the command with its line.
  WriteBytes(net.Stations, "1-01;9\r\n");
  const TRun refused = Cli(withStations);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("řádek 1: kategorie 9 není od 11 do 15"), std::string::npos) << refused.err;
}

namespace {
// The shipped rule set of that name, as the file installed for users.
std::string ShippedRuleSet(const THundredKilometres& paNet, const char* paName)
{
  const std::string file = paNet.Folder.File(std::string(paName) + ".dat");
  WriteBytes(file, std::string(FindEmbeddedText(paName)));
  return file;
}
}  // namespace

// The network statement's worked checks under the shipped rule sets of 2027: the run of a
// passenger train of 380 t over 100 km, and each stop of a 500 t train at a station of
// category 11 under the stop prices of 2026 (0,08 Kč per tonne).
TEST(Cli, ShippedRuleSetsOf2027ChargeTheWorkedChecks)
{
  const THundredKilometres net;
  const TRun route =
      Cli({"route", "--db", net.Points, "--du", net.Segments, "--stations", net.Stations, "--rules",
           ShippedRuleSet(net, "rules_and_prices_2027_1"), "--rules", ShippedRuleSet(net, "rules_and_prices_2027_2"),
           "--json", "--train", "Os;1;0;0;0;0;0;0;0;380;0;0;0;0;0;0", "1-01", "2-01"});
  ASSERT_EQ(route.exitCode, 0) << route.err;
  for (const char* charge : {"\"charge\": 3023.28", "\"charge\": 3101.94"})
    EXPECT_NE(route.out.find(charge), std::string::npos) << charge << "\n" << route.out;

  // The stop prices of 2026 in a rule set of the shipped form; Alfa is of category 11.
  std::string text = std::string(FindEmbeddedText("rules_and_prices_2027_1"));
  text.replace(text.find("stop_price=11;0,00;1"), 20, "stop_price=11;0,08;0");
  const std::string stops2026 = net.Folder.File("zastavky2026.dat");
  WriteBytes(stops2026, text);
  WriteBytes(net.Folder.File("in.csv"), "Os;1;0;0;0;0;0;0;0;500;0;0;0;0;0;0;0;1-01;2-01;;STOPS=10\r\n");
  const TRun batch = Cli({"batch", "--db", net.Points, "--du", net.Segments, "--stations", net.Stations, "--rules",
                          stops2026, net.Folder.File("in.csv"), net.Folder.File("out.csv")});
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  // The run 100 km × 0,07956 × 500 t = 3 978,00 and the one stop 0,08 × 500 t = 40,00.
  EXPECT_EQ(ReadBytes(net.Folder.File("out.csv")),
            "Os;1;0;0;0;0;0;0;0;500;0;0;0;0;0;0;0;1-01;2-01;;STOPS=10;4\xA0"
            "018,00\r\n");
}

TEST(Cli, PointsOfASharedKeyAreWrittenWithTheirOccurrence)
{
  // A second point of Beta's key, joined to nothing: Beta is then 2-01#1 wherever it is written.
  const TRouteNetwork net;
  WriteBytes(net.Points, EncodeCp1250("0054|1|1|Alfa nádraží|0|0\r\n0054|2|1|Beta|10|0\r\n"
                                      "0054|3|123|Gama|20|0\r\n0054|2|1|Beta druhá|60|60\r\n"));
  const TRun text = Cli({"route", "--db", net.Points, "--du", net.Segments, "1-01", "3-123"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("\n  2-01#1  Beta\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("  1-01\t2-01#1\t12,5\tC\tA\n  2-01#1\t3-123\t3\tR\tN\n"), std::string::npos) << text.out;
  const TRun json = Cli({"route", "--db", net.Points, "--du", net.Segments, "--json", "1-01", "3-123"});
  EXPECT_EQ(Json(json)["segments"][0]["to"], "2-01#1");
  EXPECT_EQ(Json(json)["segments"][1]["from"], "2-01#1");
}

TEST(Cli, ChargeRefusesARouteOfOnePoint)
{
  const TRouteNetwork net;
  WriteBytes(net.Folder.File("a.rovek"), R"({"format": "rovek-workspace", "version": 1,
    "network": {"points": "net.db", "segments": "net.du"},
    "trains_on_network": [{"train": "Os;1;0;0;0;0;0;0;0;300", "route_type": "cheapest", "points": ["1-01"]}]})");
  const TRun run = Cli({"charge", net.Folder.File("a.rovek"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "rovek-cli: Vlak Os: trasa vlaku potřebuje alespoň dva body.\n");
  const TJson train = Json(run)["trains_on_network"][0];
  EXPECT_EQ(train["route_type"], "cheapest");
  EXPECT_TRUE(train["figures"].is_null());
  for (const TJson& charge : train["charges"])
    EXPECT_TRUE(charge["charge"].is_null()) << charge;
}

TEST(Cli, ChargeWarnsOfACurrentRuleSetWithoutRuleSets)
{
  const TRouteNetwork net;
  WriteBytes(net.Folder.File("a.rovek"), R"({"format": "rovek-workspace", "version": 1, "current_rule_set": 2})");
  const TRun run = Cli({"charge", net.Folder.File("a.rovek")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(
      run.err.starts_with("rovek-cli: Pracovní sada nemá žádnou sadu nastavení (rule_sets), current_rule_set 2 "))
      << run.err;
}

TEST(Cli, CheapestRouteSaysItsRuleSetAndGivesTheOthersWays)
{
  // From Alfa to Gama through Beta on a national line or through Delta on a regional one:
  // a rule set that prices national lines goes through Delta, one that prices regional ones
  // through Beta.
  const TRouteNetwork net;
  WriteBytes(net.Points, EncodeCp1250("0054|1|1|Alfa|0|0\r\n0054|2|1|Beta|10|0\r\n"
                                      "0054|3|1|Gama|20|0\r\n0054|4|1|Delta|10|10\r\n"));
  WriteBytes(net.Segments, EncodeCp1250("0054|1|1|0054|2|1|10|C|1\r\n0054|2|1|0054|3|1|10|C|1\r\n"
                                        "0054|1|1|0054|4|1|10|R|1\r\n0054|4|1|0054|3|1|10|R|1\r\n"));
  WriteBytes(net.Folder.File("c.dat"), EncodeCp1250(RuleSetText("Celostátní", "LC+1")));
  WriteBytes(net.Folder.File("r.dat"), EncodeCp1250(RuleSetText("Regionální", "LR+1")));
  const std::vector<std::string> arguments{"route",
                                           "--db",
                                           net.Points,
                                           "--du",
                                           net.Segments,
                                           "--rules",
                                           net.Folder.File("c.dat"),
                                           "--rules",
                                           net.Folder.File("r.dat"),
                                           "--cheapest",
                                           "--train",
                                           kNetTrain,
                                           "1-01",
                                           "3-01"};
  std::vector<std::string> json = arguments;
  json.push_back("--json");
  const TJson printed = Json(Cli(json));
  EXPECT_EQ(printed["rule_set"], 0);
  EXPECT_EQ(printed["segments"][0]["to"], "4-01");  // the regional way, free under rule set 0
  ASSERT_EQ(printed["other_routes"].size(), 1u) << printed;
  const TJson& other = printed["other_routes"][0];
  EXPECT_EQ(other["rule_set"], 1);
  EXPECT_EQ(other["segments"][0]["to"], "2-01");
  EXPECT_EQ(other["segments"][0]["charges"][1]["charge"], 0);  // free under its own rule set
  EXPECT_EQ(other["figures"]["LC"], 20);

  json.insert(json.end() - 1, {"--config", "1"});
  EXPECT_EQ(Json(Cli(json))["rule_set"], 1);
  EXPECT_EQ(Json(Cli(json))["other_routes"][0]["rule_set"], 0);

  const TRun text = Cli(arguments);
  EXPECT_NE(text.out.find("Nejlevnější trasa podle sady nastavení 0 (Celostátní).\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Nejlevnější trasa podle sady nastavení 1 (Regionální) vede jinudy:\n"), std::string::npos)
      << text.out;
}

// Each message names the file (or the option), the line and the field, as a user counts them.
TEST(Cli, MessagesNameTheFileTheLineAndTheField)
{
  TTemporaryFolder folder;
  const std::string trains = folder.File("vlaky.csv"), rules = folder.File("sada.dat"), work = folder.File("a.rovek");
  const std::string shortRules = "Krátká\r\n21\r\n0\r\n";
  const std::string rulesText = RuleSetText("Daň", "L");
  const std::size_t tax = rulesText.find("\r\n") + 2;  // the second line
  const std::string badTax = rulesText.substr(0, tax) + "q" + rulesText.substr(rulesText.find("\r\n", tax));
  const struct
  {
    std::string File, Content;
    std::vector<std::string> Arguments;
    std::string Message;
  } cases[] = {
      {trains,
       "Os;1;0;0;0;0;0;0;0;300;0;0;0;0;0;0\r\nOs;1;0;0;0;0;0;0;0;abc;0;0;0;0;0;0\r\n",
       {"batch", trains, folder.File("out.csv")},
       trains + ":2: pole 10 (hmotnost): 'abc' není platné celé číslo"},
      {trains,
       "Os;1;0;0;0;0;0;0;0;300;0;x;0;0;0;0\r\n",
       {"batch", trains, folder.File("out.csv")},
       trains + ":1: pole 12 (LED): 'x' není platné číslo"},
      {"",
       "",
       {"route", "--db", "x.db", "--du", "x.du", "--train", "Os;1;0;0;0;0;0;0;0;abc;0;0;0;0;0;0", "1-01", "2-01"},
       "--train: pole 10 (hmotnost): 'abc' není platné celé číslo"},
      {rules, shortRules, {"rules", "--rules", rules}, "Sada nastavení " + rules + " má jen 3 řádků z 24"},
      {rules, badTax, {"rules", "--rules", rules}, "Sada nastavení " + rules + ", řádek 2: 'q' není platné číslo"},
      {work,
       "{\n  \"format\": \"rovek-workspace\",\n  \"version\": 1,,\n}",
       {"charge", work},
       "Soubor " + work + " není pracovní sada programu ROVEK (není to platný JSON: řádek 3, sloupec 16)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    if (!c.File.empty())
      WriteBytes(c.File, EncodeCp1250(c.Content));
    const TRun run = Cli(c.Arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err, "rovek-cli: " + c.Message + "\n");
  }
}
