// Trains on the network in train files: point names, train lines and the batch on the
// network, against routes laid by hand through the route operations.
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"
#include "trains/Unit_FormulaInputs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const TFormatSettings kCzech = CzechFormatSettings();
const std::string kTrain = "Os 1;1;0;0;0;0;0;1;0;120;0;0;0;0;0;0";
const std::string kFreight = "Nex \"A\";0;0;1;1;0;0;1;1;1500;1;2;3;4;5;6";

std::string Lines(const std::vector<std::string>& paLines)
{
  std::string text;
  for (const auto& line : paLines)
    text += EncodeCp1250(line) + "\r\n";
  return text;
}

// The charges of the train laid by hand through the points, as the batch writes them.
std::string ChargesByHand(const std::string& paLine, TRouteType paType, const std::vector<std::string>& paNames,
                          TTrafficNet& paNet, const TConfigList& paConfigs)
{
  auto train = ParseTrainLine(paLine, kCzech);
  auto route = std::make_unique<TRouteOnNet>(paType);
  for (const std::string& name : paNames)
    EXPECT_TRUE(route->SetLastDataPointOfRoute(paNet, PointNamed(paNet, name)));
  train->SetRoute(std::move(route));
  std::string charges;
  for (const auto& config : paConfigs) {
    RecalculateRoute(*train, *config, &paNet);
    charges += ';';
    charges += FormatNumberStyle(config->Expression()->GetResult(FormulaInputsOf(*train, *config)), kCzech);
  }
  return charges;
}

}  // namespace

TEST(PointReference, ParsesAndPrintsNumberDistrictAndOccurrence)
{
  const struct
  {
    std::string text;
    TPointReference reference;
    std::string printed;
  } cases[] = {
      {"5457-03", {5457, 3, 1}, "5457-03"},
      {"5458-123", {5458, 123, 1}, "5458-123"},
      {"5457-3#2", {5457, 3, 2}, "5457-03#2"},
      {"-4-01#1", {-4, 1, 1}, "-4-01#1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParsePointReference(c.text), c.reference) << c.text;
    EXPECT_EQ(FormatPointReference(c.reference, c.text.find('#') != std::string::npos), c.printed);
  }
  for (const char* bad : {"5457", "5457-", "-03", "a-03", "5457-03#", "5457-03#0", "5457-03#x", "5457 -03", "1-2-3"})
    EXPECT_THROW(ParsePointReference(bad), EConvertError) << bad;
}

TEST(PointReference, NamesEveryPointOfARepeatedKey)
{
  const auto net = RouteNetworkFiles().Load();
  const TNetworkPoints points(*net);
  EXPECT_EQ(points.ReferenceTo(*PointNamed(*net, "Alfa")), "1-01");
  EXPECT_EQ(points.ReferenceTo(*PointNamed(*net, "Beta")), "2-01#1");
  EXPECT_EQ(points.ReferenceTo(*PointNamed(*net, "Beta druhá")), "2-01#2");
  for (const auto& point : net->DataPoints())
    EXPECT_EQ(points.Find(ParsePointReference(points.ReferenceTo(point))), &point);
  EXPECT_EQ(points.Find(ParsePointReference("2-01")), PointNamed(*net, "Beta"));
  EXPECT_EQ(points.Find(ParsePointReference("2-01#3")), nullptr);
  EXPECT_EQ(points.Find(ParsePointReference("7-01")), nullptr);
}

TEST(TrainLine, WritesWhatItReads)
{
  for (const std::string& line :
       {kTrain, std::string("Nex \"A\";0;0;1;1;0;0;1;1;1500;1,5;2;3;4;5;6,25"),
        std::string("\"a;b\";1;1;1;1;1;1;1;1;7;0;0;0;0;0;0"), std::string("\"\"\"q\";0;0;0;0;0;0;0;0;1;0;0;0;0;0;0")}) {
    const auto train = ParseTrainLine(line, kCzech);
    EXPECT_EQ(FormatTrainLine(*train, kCzech),
              FormatTrainLine(*ParseTrainLine(FormatTrainLine(*train, kCzech), kCzech), kCzech));
    EXPECT_EQ(ParseTrainLine(FormatTrainLine(*train, kCzech), kCzech)->Name(), train->Name());
    const auto fields = ParseTrainFields(FormatTrainFields(*train), kCzech);
    EXPECT_EQ(FormatTrainFields(*fields), FormatTrainFields(*train));
    EXPECT_EQ(fields->Route(), nullptr);
  }
  EXPECT_EQ(FormatTrainLine(*ParseTrainLine(kTrain, kCzech), kCzech), kTrain);
}

TEST(TrainLine, TrainOnTheNetworkWrittenAndReadBackAndAsATrainWithoutIt)
{
  const auto net = RouteNetworkFiles().Load();
  const TNetworkPoints points(*net);
  auto train = ParseTrainOnNetLine(kFreight + ";1;1-01;2-01#2", points, kCzech);
  auto& route = dynamic_cast<TRouteOnNet&>(*train->Route());
  EXPECT_EQ(route.RouteType(), TRouteType::Cheapest);
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "Alfa Beta druhá");
  route.CalculateRoute(*net);
  const std::string line = FormatTrainOnNetLine(*train, points, kCzech);
  const TRouteFigures figures = route.Figures();
  std::string distances;
  for (const double distance : {figures.LEE, figures.LED, figures.LCE, figures.LCD, figures.LRE, figures.LRD})
    distances += FormatGeneral(distance, kCzech) + ";";
  EXPECT_EQ(line, "Nex \"A\";0;0;1;1;0;0;1;1;1500;" + distances + "1;1-01;2-01#2");
  // Without the network the line is a train of the distances as laid.
  EXPECT_EQ(ParseTrainLine(line, kCzech)->Route()->Figures().L, figures.L);
  // An empty route type is the shortest route; the points end at the first empty field.
  auto shortest = ParseTrainOnNetLine(kTrain + ";;3-01;1-01;;5-01", points, kCzech);
  const auto& shortestRoute = dynamic_cast<const TRouteOnNet&>(*shortest->Route());
  EXPECT_EQ(shortestRoute.RouteType(), TRouteType::Shortest);
  EXPECT_EQ(NamesOf(shortestRoute.UserDefinedDataPointsOfRoute()), "Gama Alfa");
  EXPECT_THROW(ParseTrainOnNetLine(kTrain + ";2;1-01;3-01", points, kCzech), EConvertError);
}

TEST(NetworkBatch, ChargesEqualTheRoutesLaidByHand)
{
  const auto net = RouteNetworkFiles().Load();
  const TConfigList configs = ConfigsOf2011To2013(kCzech);
  const struct
  {
    std::string line;
    TRouteType type;
    std::vector<std::string> names;
  } cases[] = {
      {kTrain + ";0;1-01;3-01", TRouteType::Shortest, {"Alfa", "Gama"}},
      {kTrain + ";;3-01;1-01", TRouteType::Shortest, {"Gama", "Alfa"}},
      {kFreight + ";1;1-01;3-01", TRouteType::Cheapest, {"Alfa", "Gama"}},
      {kTrain + ";1;1-01;5-01;2-01", TRouteType::Cheapest, {"Alfa", "Epsilon", "Beta"}},
      {kFreight + ";0;1-01;2-01#2;3-01;2-01#1", TRouteType::Shortest, {"Alfa", "Beta druhá", "Gama", "Beta"}},
      {kTrain + ";1;2-01#2;1-01", TRouteType::Cheapest, {"Beta druhá", "Alfa"}},
  };
  std::vector<std::string> input = {"Název;Druh;N;NT;EURO2;Nest;Nost;K1;K2;Hmotnost;LEE;LED;LCE;LCD;LRE;LRD;Typ;Body"};
  std::string expected;
  for (const auto& c : cases) {
    input.push_back(c.line);
    expected += EncodeCp1250(c.line + ChargesByHand(c.line, c.type, c.names, *net, configs)) + "\r\n";
  }
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), Lines(input));
  EXPECT_EQ(ProcessTrainOnNetFileInBatch(folder.File("in.csv"), folder.File("out.csv"), *net, configs, kCzech).Result,
            TBatchResult::Completed);
  EXPECT_EQ(ReadBytes(folder.File("out.csv")), expected);
}

TEST(NetworkBatch, ALineWhoseRouteCannotBeLaidEndsTheBatch)
{
  const auto net = RouteNetworkFiles().Load();
  const TConfigList configs = ConfigsOf2011To2013(kCzech);
  const std::string good = kTrain + ";0;1-01;3-01";
  const struct
  {
    std::string points;
    std::string reason;
  } cases[] = {
      {";0;1-01;7-01", "Bod 7-01 v síti není."},
      {";0;1-01;2-01#3", "Bod 2-01#3 v síti není."},
      {";0;1-01;9-09", "Do zadaného bodu nelze vytvořit přímou trasu! (9-09)"},
      {";1;1-01;3-01;3-01", "Bod nemůže být v trase zadán dvakrát za sebou! (3-01)"},
      {";0;1-01;2-01#1;2-01", "Bod nemůže být v trase zadán dvakrát za sebou! (2-01)"},
      {";0;1-01;Beta", "Bod Beta není zadán jako ČÍSLO-OBVOD."},
      {";0;1-01", "trasa vlaku potřebuje alespoň dva body"},
      {"", "trasa vlaku potřebuje alespoň dva body"},
      {";x;1-01;3-01", "pole 17 (typ trasy): 'x' není 0 ani 1"},
  };
  for (const auto& c : cases) {
    TTemporaryFolder folder;
    WriteBytes(folder.File("in.csv"), Lines({good, kTrain + c.points, good}));
    try {
      ProcessTrainOnNetFileInBatch(folder.File("in.csv"), folder.File("out.csv"), *net, configs, kCzech);
      ADD_FAILURE() << "no refusal of " << c.points;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), folder.File("in.csv") + ":2: " + c.reason);
    }
    EXPECT_EQ(ReadBytes(folder.File("out.csv")),
              EncodeCp1250(good + ChargesByHand(good, TRouteType::Shortest, {"Alfa", "Gama"}, *net, configs)) + "\r\n");
  }
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), Lines({good}));
  EXPECT_THROW(ProcessTrainOnNetFileInBatch(folder.File("in.csv"), folder.File("in.csv"), *net, configs, kCzech),
               EInOutError);
  EXPECT_EQ(ReadBytes(folder.File("in.csv")), Lines({good}));
}

TEST(TrainLine, EtcsMassForStopsAndStopsFollowTheFieldsOfToday)
{
  const auto net = RouteNetworkFiles().Load();
  const TNetworkPoints points(*net);
  const struct
  {
    std::string line;  // as written
    bool etcs;
    std::optional<double> massForStops;
    std::vector<bool> stops;  // on the network
  } cases[] = {
      {kTrain, false, std::nullopt, {}},
      {kTrain + ";;;ETCS=1", true, std::nullopt, {}},
      {kTrain + ";;;ETCS=1;MPK=412,5", true, 412.5, {}},
      {kTrain + ";;;MPK=300", false, 300, {}},
      {kTrain + ";0;1-01;3-01", false, std::nullopt, {true, true}},
      {kTrain + ";0;1-01;3-01;;MPK=100", false, 100, {true, true}},
      {kTrain + ";1;1-01;2-01#1;3-01;;ETCS=1;STOPS=101", true, std::nullopt, {true, false, true}},
  };
  for (const auto& c : cases) {
    const bool isOnNet = !c.stops.empty();
    auto train = isOnNet ? ParseTrainOnNetLine(c.line, points, kCzech) : ParseTrainLine(c.line, kCzech);
    EXPECT_EQ(train->IsEtcsEquipped(), c.etcs) << c.line;
    EXPECT_EQ(train->MassForStops(), c.massForStops) << c.line;
    if (!isOnNet) {
      EXPECT_EQ(FormatTrainLine(*train, kCzech), c.line);
      continue;
    }
    EXPECT_EQ(train->RouteOnNetwork()->StopsAtUserPoints(), c.stops) << c.line;
    // The distances written are those laid; the rest as read. Read without the network the
    // line keeps ETCS and the mass for stops.
    train->RouteOnNetwork()->CalculateRoute(*net);
    const std::string written = FormatTrainOnNetLine(*train, points, kCzech);
    EXPECT_TRUE(written.ends_with(c.line.substr(kTrain.size()))) << written;
    EXPECT_EQ(ParseTrainLine(written, kCzech)->IsEtcsEquipped(), c.etcs);
    EXPECT_EQ(ParseTrainLine(written, kCzech)->MassForStops(), c.massForStops);
  }
  // Fields after the points that are no keyed field of ours are passed over as ever; a
  // keyed field that does not read is refused.
  EXPECT_FALSE(ParseTrainLine(kTrain + ";x;y;;z=1", kCzech)->IsEtcsEquipped());
  for (const std::string& bad : {kTrain + ";;;ETCS=2", kTrain + ";;;MPK=abc", kTrain + ";;;MPK=-1"})
    EXPECT_THROW(ParseTrainLine(bad, kCzech), EConvertError) << bad;
  EXPECT_THROW(ParseTrainOnNetLine(kTrain + ";0;1-01;3-01;;STOPS=1", points, kCzech), EConvertError);
  EXPECT_THROW(ParseTrainOnNetLine(kTrain + ";0;1-01;3-01;;STOPS=12", points, kCzech), EConvertError);
}

TEST(TrainLine, EveryTrainOfTheSampleFileWritesTheSixteenFieldsOfToday)
{
  const auto sample =
      std::filesystem::path(ROVEK_TEST_DATA).parent_path().parent_path() / "cli" / "data" / "trains.csv";
  TTextReader reader(sample.string(), TLineBreaks::LineFeed);
  std::string line;
  int trains = 0;
  while (reader.ReadLine(line))
    if (const auto train = ParseTrainLine(line, kCzech)) {
      ++trains;
      const std::string written = FormatTrainLine(*train, kCzech);
      EXPECT_EQ(SplitTrainLine(written).size(), 16u) << written;
      EXPECT_EQ(FormatTrainLine(*ParseTrainLine(written, kCzech), kCzech), written);
    }
  EXPECT_GT(trains, 0);
}
