// Working-set files: what is saved opens again the same, what cannot be restored is
// listed and kept, and files of another kind or a newer version are refused.
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "tests/workset/WorkingSetFixture.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"
#include "trains/Unit_FormulaInputs.h"
#include "workset/Unit_WorkingSetState.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const TFormatSettings kCzech = CzechFormatSettings();

std::vector<std::string> Lines(const TConfig& paConfig)
{
  const auto lines = paConfig.ToLines(kCzech);
  return {lines.begin(), lines.end()};
}

// The texts and charges of the trains as the grids would show them.
std::vector<std::string> Shown(TWorkingState& paState)
{
  std::vector<std::string> shown;
  const auto show = [&](TTrain& paTrain) {
    std::string row = paTrain.Name() + "|" + paTrain.GetTrainAsString() + "|" + paTrain.GetRouteAsString(kCzech);
    for (const auto& config : paState.Configs) {
      RecalculateRoute(paTrain, *config, paState.TrafficNet.get());
      row += '|';
      row += std::to_string(config->Expression()->GetResult(FormulaInputsOf(paTrain, *config)));
    }
    shown.push_back(row);
  };
  for (auto& train : paState.TrainsOnNet) {
    const auto* kept = train->Route()->IsStored() ? static_cast<const TStoredRoute*>(train->Route()) : nullptr;
    kept ? shown.push_back("kept " + kept->Stored().Train) : show(*train);
  }
  for (auto& train : paState.TrainsWithoutNet)
    show(*train);
  return shown;
}

// A working set of every kind of part, on the network of the folder.
TWorkingSetFile SampleFile(const TNetworkFiles& paNet)
{
  TWorkingSetFile file;
  file.PointsFile = paNet.PointsFile();
  file.SegmentsFile = paNet.SegmentsFile();
  const TConfigList configs = BuiltInConfigs(kCzech);
  TConfig own(*configs[3]);
  own.SetName("Vlastní \"sada\"");
  own.SetValueAddedTaxRate(15);
  file.RuleSets = {Lines(*configs[0]), Lines(own)};
  file.CurrentRuleSet = 1;
  file.ShowTax = true;
  file.TrainsOnNetwork = {
      {"Os 5401;1;0;0;0;0;0;1;0;120", "shortest", {"1-01", "3-01"}},
      {"Nex;0;0;1;1;0;0;1;1;1500", "cheapest", {"1-01", "5-01", "2-01#2"}},
      {"\"Sp;1\";1;1;0;0;0;1;0;1;300", "shortest", {"2-01#2", "1-01", "2-01#1"}},
      {"Chybí;1;0;0;0;0;0;0;0;100", "shortest", {"1-01", "7-01"}},
  };
  file.TrainsWithoutNetwork = {"R 10;1;0;0;0;0;0;0;0;300;10,5;0;20;0;0;0"};
  return file;
}

}  // namespace

TEST(WorkingSet, SavedAndOpenedAgainGivesTheSameTrainsAndCharges)
{
  const TNetworkFiles netFiles = RouteNetworkFiles();
  const std::string fileName = FileBeside(netFiles, "práce.rovek");
  WriteWorkingSetFile(fileName, SampleFile(netFiles));
  // The network's files lie beside the working set: written relative to it.
  const std::string json = ReadBytes(fileName);
  EXPECT_NE(json.find("\"points\": \"net.db\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"format\": \"rovek-workspace\""), std::string::npos);

  std::vector<std::string> problems;
  const TWorkingSetFile read = ReadWorkingSetFile(fileName, problems);
  EXPECT_EQ(read, SampleFile(netFiles));
  TWorkingState opened = Opened(read, problems);
  ASSERT_TRUE(opened.TrafficNet);
  EXPECT_EQ(problems, std::vector<std::string>{"Vlak 4 (Chybí) nelze obnovit: Bod 7-01 v síti není."});
  ASSERT_EQ(opened.Configs.size(), 2u);
  EXPECT_EQ(opened.Configs[1]->Name(), "Vlastní \"sada\"");
  EXPECT_EQ(opened.ActualConfigIndex, 1);
  ASSERT_EQ(opened.TrainsOnNet.size(), 4u);
  EXPECT_EQ(opened.TrainsOnNet[2]->GetRouteAsString(kCzech), "Nejkratší: Beta druhá - Alfa - Beta");
  EXPECT_TRUE(opened.TrainsOnNet[3]->Route()->IsStored());

  // Saved again, opened again: the same file and the same grids.
  const std::vector<std::string> shown = Shown(opened);
  WriteWorkingSetFile(fileName, StoreWorkingState(opened, read.ShowTax));
  EXPECT_EQ(ReadWorkingSetFile(fileName, problems), read);
  TWorkingState again = Opened(ReadWorkingSetFile(fileName, problems), problems);
  EXPECT_EQ(Shown(again), shown);
}

TEST(WorkingSet, AStoppedNetworkLoadIsNoProblemOfTheFile)
{
  const TNetworkFiles netFiles = RouteNetworkFiles();
  std::stop_source stop;
  stop.request_stop();
  std::vector<std::string> problems;
  EXPECT_THROW(LoadWorkingSetNetwork(SampleFile(netFiles), kCzech, problems, stop.get_token()), ECancelled);
  EXPECT_TRUE(problems.empty());
}

TEST(WorkingSet, TrainsKeptUnchangedWhenTheNetworkIsMissing)
{
  const TNetworkFiles netFiles = RouteNetworkFiles();
  TTemporaryFolder folder;
  TWorkingSetFile file = SampleFile(netFiles);
  file.PointsFile = folder.File("none.db");
  file.TrainsWithoutNetwork.push_back("Hlavička;druh");
  const std::string fileName = folder.File("a.rovek");
  WriteWorkingSetFile(fileName, file);
  std::vector<std::string> problems;
  const TWorkingSetFile read = ReadWorkingSetFile(fileName, problems);
  TWorkingState opened = Opened(read, problems);
  EXPECT_FALSE(opened.TrafficNet);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_TRUE(problems[0].starts_with("Dopravní síť nelze načíst: ")) << problems[0];
  EXPECT_NE(problems[0].find("none.db"), std::string::npos);
  EXPECT_EQ(problems[1], "Vlaky na síti (4) nelze spočíst bez dopravní sítě.");
  EXPECT_TRUE(problems[2].starts_with("Vlak 2 (Hlavička) bez sítě nelze obnovit: ")) << problems[2];
  EXPECT_EQ(opened.TrainsWithoutNet.size(), 1u);
  WriteWorkingSetFile(fileName, StoreWorkingState(opened, read.ShowTax));
  EXPECT_EQ(ReadWorkingSetFile(fileName, problems), read);
  EXPECT_EQ(StoredRouteText(read.TrainsOnNetwork[1]), "Nejlevnější: 1-01 - 5-01 - 2-01#2");
}

TEST(WorkingSet, UnknownKeysAndAbsentPartsAndPathsOutsideTheFolder)
{
  TTemporaryFolder folder;
  std::filesystem::create_directory(folder.File("sub"));
  // A full name on either system ("/data/cz.du" names no drive on Windows).
  const std::string outside = FileNameText(std::filesystem::absolute(FilePath("/data/cz.du")).generic_u8string());
  WriteBytes(folder.File("sub/a.rovek"), R"({"format": "rovek-workspace", "version": 1, "comment": {"x": [1]},
    "network": {"points": "../cz.db", "segments": ")" +
                                             outside + R"(", "extra": 1},
    "trains_on_network": [{"train": "Os;1;0;0;0;0;0;0;0;1", "points": ["1-01", "2-01"], "colour": "red"}, 5],
    "trains_without_network": ["R;1;0;0;0;0;0;0;0;300;1;0;0;0;0;0"], "future": null})");
  std::vector<std::string> problems;
  const TWorkingSetFile read = ReadWorkingSetFile(folder.File("sub/a.rovek"), problems);
  EXPECT_EQ(problems, std::vector<std::string>{"Vlak na síti 2 není zapsán(a) správně."});
  EXPECT_EQ(read.PointsFile, folder.File("cz.db"));
  EXPECT_EQ(read.SegmentsFile, outside);
  ASSERT_EQ(read.TrainsOnNetwork.size(), 1u);
  EXPECT_EQ(read.TrainsOnNetwork[0].RouteType, "shortest");
  EXPECT_TRUE(read.RuleSets.empty());
  // Written when the built-in rule sets were those of 2011 to 2013: it means those.
  EXPECT_EQ(Opened(read, problems).Configs.size(), kRuleSetsOf2011To2013.size());
  // Saved elsewhere, the paths outside its folder are written in full, with '/' between folders.
  WriteWorkingSetFile(folder.File("sub/b.rovek"), read);
  const std::string json = ReadBytes(folder.File("sub/b.rovek"));
  const std::string points = FileNameText(FilePath(folder.File("cz.db")).generic_u8string());
  EXPECT_NE(json.find("\"points\": \"" + points + "\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"segments\": \"" + outside + "\""), std::string::npos);
  // What this version does not know goes with them.
  for (const char* kept : {"\"extra\": 1", "\"colour\": \"red\"", "\"future\": null", "\"x\": ["})
    EXPECT_NE(json.find(kept), std::string::npos) << kept;
}

TEST(WorkingSet, RefusesFilesOfAnotherKindOrANewerVersion)
{
  TTemporaryFolder folder;
  const struct
  {
    std::string text;
    std::string message;
  } cases[] = {
      {R"({"format": "rovek-workspace", "version": 3})", "uložila novější verze programu (verze souboru 3)"},
      {R"({"format": "jiný", "version": 1})", "není pracovní sada programu ROVEK"},
      {R"({"version": 1})", "není pracovní sada programu ROVEK"},
      {R"({"format": "rovek-workspace"})", "nemá platné číslo verze"},
      {"[1, 2", "platný JSON"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder.File("a.rovek"), c.text);
    std::vector<std::string> problems;
    try {
      ReadWorkingSetFile(folder.File("a.rovek"), problems);
      ADD_FAILURE() << c.text;
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  std::vector<std::string> problems;
  EXPECT_THROW(ReadWorkingSetFile(folder.File("none.rovek"), problems), EInOutError);
  // A save that cannot be put in place leaves what was there, and no temporary file.
  std::filesystem::create_directory(folder.File("taken.rovek"));
  WriteBytes(folder.File("taken.rovek/inside"), "old");
  EXPECT_THROW(WriteWorkingSetFile(folder.File("taken.rovek"), TWorkingSetFile()), EInOutError);
  EXPECT_EQ(ReadBytes(folder.File("taken.rovek/inside")), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("")), {}), 2);
}

TEST(WorkingSet, Version2KeepsStationsEtcsMassForStopsAndStopsAndVersion1StaysAsItWas)
{
  const TNetworkFiles netFiles = RouteNetworkFiles();
  const std::string fileName = FileBeside(netFiles, "v2.rovek");
  const std::string stations = FileBeside(netFiles, "kategorie.txt");
  WriteBytes(stations, "1-01;11\n3;14\n");
  // What uses nothing new is written as version 1.
  WriteWorkingSetFile(fileName, SampleFile(netFiles));
  EXPECT_NE(ReadBytes(fileName).find("\"version\": 1"), std::string::npos);
  const struct
  {
    const char* what;
    void (*change)(TWorkingSetFile&, const std::string&);
  } cases[] = {
      {"stations", [](TWorkingSetFile& f, const std::string& s) { f.StationCategoriesFile = s; }},
      {"etcs", [](TWorkingSetFile& f, const std::string&) { f.TrainsOnNetwork[0].IsEtcsEquipped = true; }},
      {"mass for stops", [](TWorkingSetFile& f, const std::string&) { f.TrainsOnNetwork[1].MassForStops = 412.5; }},
      {"stops",
       [](TWorkingSetFile& f, const std::string&) {
         f.TrainsOnNetwork[0].Stops = {true, false};
       }},
      {"a line without the network",
       [](TWorkingSetFile& f, const std::string&) { f.TrainsWithoutNetwork[0] += ";;;ETCS=1"; }},
  };
  for (const auto& c : cases) {
    TWorkingSetFile file = SampleFile(netFiles);
    c.change(file, stations);
    WriteWorkingSetFile(fileName, file);
    EXPECT_NE(ReadBytes(fileName).find("\"version\": 2"), std::string::npos) << c.what;
    std::vector<std::string> problems;
    EXPECT_EQ(ReadWorkingSetFile(fileName, problems), file) << c.what;
  }
  // Opened, the trains say it and the network has the categories; saved, it is all kept.
  TWorkingSetFile file = SampleFile(netFiles);
  file.StationCategoriesFile = stations;
  file.TrainsOnNetwork[0].IsEtcsEquipped = true;
  file.TrainsOnNetwork[0].MassForStops = 100;
  file.TrainsOnNetwork[0].Stops = {false, true};
  std::vector<std::string> problems;
  TWorkingState opened = Opened(file, problems);
  ASSERT_TRUE(opened.TrafficNet);
  EXPECT_EQ(PointNamed(*opened.TrafficNet, "Alfa")->StationCategory(), 11);
  EXPECT_EQ(PointNamed(*opened.TrafficNet, "Gama")->StationCategory(), 14);
  const TTrain& train = *opened.TrainsOnNet[0];
  EXPECT_TRUE(train.IsEtcsEquipped());
  EXPECT_EQ(train.MassForStops(), 100);
  EXPECT_EQ(train.RouteOnNetwork()->Stops(), std::vector<const TDataPoint*>{PointNamed(*opened.TrafficNet, "Gama")});
  EXPECT_EQ(StoreWorkingState(opened, file.ShowTax), file);
  // Stops that do not match the points leave the train as it was read.
  file.TrainsOnNetwork[0].Stops = {true};
  problems.clear();
  Opened(file, problems);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("Vlak 1 (Os 5401) nelze obnovit"), std::string::npos) << problems[0];
}

TEST(WorkingSet, WhatIsNotUnderstoodIsSavedAsItWasRead)
{
  // Written as the writer writes, with what it does not understand after the rest: opened
  // and saved again, the file is the same byte for byte.
  const std::string original = R"({
  "format": "rovek-workspace",
  "version": 1,
  "network": {
    "points": "net.db",
    "segments": "net.du",
    "checksum": "abc"
  },
  "rule_sets": [
    {
      "lines": [
        "Jen název"
      ]
    },
    7,
    {
      "lines": [],
      "note": "x"
    }
  ],
  "current_rule_set": 0,
  "show_tax": true,
  "trains_on_network": [
    {
      "train": "Os 5401;1;0;0;0;0;0;1;0;120",
      "route_type": "shortest",
      "points": [
        "1-01",
        "3-01"
      ]
    },
    {
      "train": "Barevný;1;0;0;0;0;0;0;0;100",
      "route_type": "cheapest",
      "points": [
        "1-01",
        "3-01"
      ],
      "colour": {
        "r": 1,
        "list": [
          true,
          null
        ]
      }
    },
    "Os;1;0",
    {
      "train": "Hmotný;1;0;0;0;0;0;0;0;100",
      "points": [],
      "mass_for_stops": true
    }
  ],
  "trains_without_network": [
    "R 10;1;0;0;0;0;0;0;0;300;10,5;0;20;0;0;0",
    {
      "line": "R 11"
    }
  ],
  "comment": "ručně",
  "future": [
    1.5,
    "x"
  ]
}
)";
  const TNetworkFiles netFiles = RouteNetworkFiles();
  const std::string fileName = FileBeside(netFiles, "cizí.rovek");
  WriteBytes(fileName, original);
  std::vector<std::string> problems;
  const TWorkingSetFile read = ReadWorkingSetFile(fileName, problems);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "Sada nastavení 2 není zapsán(a) správně.",
                          "Sada nastavení 3 není zapsán(a) správně.",
                          "Vlak na síti 3 není zapsán(a) správně.",
                          "Vlak na síti 4 není zapsán(a) správně.",
                          "Vlak bez sítě 2 není zapsán(a) správně.",
                      }));
  problems.clear();
  TWorkingState opened = Opened(read, problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_TRUE(problems[0].starts_with("Sadu nastavení 1 (Jen název) nelze načíst: ")) << problems[0];
  EXPECT_EQ(problems[1], "Vlak 2 (Barevný) nelze obnovit: položku colour tato verze programu nezná");
  // No rule set reads, and none is made up in their place.
  EXPECT_TRUE(opened.Configs.empty());
  ASSERT_EQ(opened.TrainsOnNet.size(), 2u);
  EXPECT_FALSE(opened.TrainsOnNet[0]->Route()->IsStored());
  EXPECT_TRUE(opened.TrainsOnNet[1]->Route()->IsStored());

  WriteWorkingSetFile(fileName, StoreWorkingState(opened, read.ShowTax));
  EXPECT_EQ(ReadBytes(fileName), original);
  EXPECT_EQ(ReadWorkingSetFile(fileName, problems), read);
}

TEST(WorkingSet, SettingsAndNetworkNotWrittenAsTheWriterWritesThemRefuseTheFileByNameAndKey)
{
  TTemporaryFolder folder;
  const std::string start = R"({"format": "rovek-workspace", "version": 1, )";
  const struct
  {
    std::string members;
    std::string message;
  } cases[] = {
      {R"("current_rule_set": 1e30)", "položka current_rule_set musí být celé číslo od 0 do 2147483647"},
      {R"("current_rule_set": -1)", "položka current_rule_set musí být celé číslo"},
      {R"("current_rule_set": 2147483648)", "položka current_rule_set musí být celé číslo"},
      {R"("current_rule_set": "0")", "položka current_rule_set musí být celé číslo"},
      {R"("current_rule_set": 1e400)", "položka current_rule_set má číslo mimo rozsah"},
      {R"("trains_on_network": [{"mass_for_stops": [-1e400]}])", "položka mass_for_stops má číslo mimo rozsah"},
      {R"("show_tax": 1)", "položka show_tax musí být true nebo false"},
      {R"("network": {"points": "a.db"})", "položka network.segments musí být neprázdný text"},
      {R"("network": {"segments": "a.du", "points": ""})", "položka network.points musí být neprázdný text"},
      {R"("network": {"points": "a.db", "segments": "a.du", "stations": 3})", "položka network.stations musí být"},
      {R"("network": "a.db")", "položka network musí být objekt s položkami points a segments"},
      {R"("rule_sets": {"lines": []})", "položka rule_sets musí být seznam"},
      {R"("trains_without_network": "R 10")", "položka trains_without_network musí být seznam"},
      {R"("x": )" + std::string(80, '[') + std::string(80, ']'), "vnořeny hlouběji než 64"},
  };
  const std::string fileName = folder.File("zlá.rovek");
  for (const auto& c : cases) {
    WriteBytes(fileName, start + c.members + "}");
    std::vector<std::string> problems;
    try {
      ReadWorkingSetFile(fileName, problems);
      ADD_FAILURE() << c.members;
    } catch (const EConvertError& e) {
      const std::string message = e.what();
      EXPECT_TRUE(message.starts_with("Pracovní sadu " + fileName + " nelze otevřít: ")) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  // Where "format" is no text, the file is no working set.
  WriteBytes(fileName, R"({"format": null, "version": 1})");
  std::vector<std::string> problems;
  try {
    ReadWorkingSetFile(fileName, problems);
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Soubor " + fileName + " není pracovní sada programu ROVEK (chybí \"format\": \"rovek-workspace\").");
  }
}
