// Charges under rule sets of today's price model: the run over mass, product factor and
// ETCS, the stops by station category, further parts, and what a segment adds.
#include "charging/Unit_TConfig.h"
#include "network/Unit_TStationCategories.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_NumberText.h"
#include "tests/TestSupport.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_SegmentBreakdown.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_TrainCharge.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
const TFormatSettings kCzech = CzechFormatSettings();

std::unique_ptr<TExpressionTree> Formula(const std::string& paText)
{
  return std::make_unique<TExpressionTree>(paText, FileFormulaSeparators(kCzech));
}

// The 2013 rule set with another run and further parts; the price per gross tonne-km
// stands in the passenger S2E (per 1000 tonne-km) while parameters are read by name.
std::unique_ptr<TConfig> RuleSet(const std::string& paRun,
                                 std::vector<std::pair<std::string, std::string>> paParts = {})
{
  auto config = std::make_unique<TConfig>("rules_and_prices_2013", true, kCzech);
  config->SetExpression(Formula(paRun));
  std::vector<TChargePart> parts;
  for (const auto& [name, formula] : paParts)
    parts.push_back({name, Formula(formula)});
  config->SetFurtherParts(std::move(parts));
  return config;
}

std::unique_ptr<TTrain> Passenger(std::int32_t paWeight, std::unique_ptr<TRoute> paRoute, TTrainFlags paFlags = {})
{
  return std::make_unique<TPassengerTrain>(paWeight, paFlags, "Os", std::move(paRoute));
}

std::unique_ptr<TRoute> Km(double paKilometres)
{
  return std::make_unique<TRouteWithoutNet>(0, 0, paKilometres, 0, 0, 0);
}

// The 2026 stop prices per tonne by station category.
std::vector<TStopPrice> StopPrices2026()
{
  return {{11, 0.08, false}, {12, 0.08, false}, {13, 0.07, false}, {14, 0.04, false}, {15, 0.05, false}};
}

// Alfa - Beta - Gama, 100 km a segment: Alfa of category 11 (by its number and district),
// Beta without a category, Gama of category 15 (by its number alone).
class StopsFixture : public ::testing::Test
{
protected:
  StopsFixture()
      : aNet(LoadNetwork(PointLine(1, 1, "Alfa") + PointLine(2, 1, "Beta") + PointLine(3, 1, "Gama"),
                         SegmentLine(1, 1, 2, 1, "100", "C", "1") + SegmentLine(2, 1, 3, 1, "100", "C", "1")))
  {
    TStationCategories categories;
    categories.Add("1-01;11");
    categories.Add("3;15");
    categories.ApplyTo(*aNet);
  }

  std::unique_ptr<TRouteOnNet> Route(std::initializer_list<const char*> paPoints)
  {
    auto route = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
    for (const char* point : paPoints)
      route->SetLastDataPointOfRoute(*aNet, PointNamed(*aNet, point));
    return route;
  }

  std::unique_ptr<TTrafficNet> aNet;
};
}  // namespace

TEST(TodaysCharges, TheRunOfAPassengerTrainInBothPriceWindows)
{
  for (const auto& [price, text] : {std::pair{79.56, "3\u00A0023,28"}, std::pair{81.63, "3\u00A0101,94"}}) {
    auto config = RuleSet("L*S2E/1000*M*PX*KETCS");
    config->Prices()->Passenger().SetS2E(price);
    auto train = Passenger(380, Km(100));
    const TTrainCharge charge = ChargeOf(*train, *config, nullptr, TChargeNotice::Silent);
    ASSERT_TRUE(charge.Value);
    EXPECT_EQ(FormatNumberStyle(*charge.Value, kCzech), text);
    EXPECT_TRUE(charge.Parts.empty());
  }
}

TEST(TodaysCharges, InputsOfTheTrainUnderTheRuleSet)
{
  auto config = RuleSet("M");
  config->SetParameters({{"ZI", 0.07956, 5, "Kč/hrtkm", "", false}, {"KETCS", 0.9, 2, "", "", true}});
  config->SetProductFactors({{TProductCategory::Passenger, 1, false},
                             {TProductCategory::Combined, 0.8, true},
                             {TProductCategory::NonStandard, 1.5, true}});
  const struct
  {
    const char* what;
    std::unique_ptr<TTrain> train;
    std::optional<double> massForStops;
    double m, mpk, px, ketcs;
  } cases[] = {
      {"passenger", Passenger(380, Km(1)), std::nullopt, 380, 380, 1, 1},
      {"with ETCS and a mass for stops", Passenger(380, Km(1), {.IsEtcsEquipped = true}), 312.2, 380, 313, 1, 0.9},
      {"combined transport",
       std::make_unique<TFreightTrain>(900, TTrainFlags{.IsCombinedTransport = true}, "Nex", Km(1)), std::nullopt, 900,
       900, 0.8, 1},
      {"non-standard wins over combined",
       std::make_unique<TFreightTrain>(900, TTrainFlags{.IsNonStandard = true, .IsCombinedTransport = true}, "Nex",
                                       Km(1)),
       std::nullopt, 900, 900, 1.5, 1},
      {"a category missing from the table", std::make_unique<TFreightTrain>(900, TTrainFlags{}, "Pn", Km(1)),
       std::nullopt, 900, 900, 1, 1},
  };
  for (const auto& c : cases) {
    c.train->SetMassForStops(c.massForStops);
    const TFormulaInputs inputs = FormulaInputsOf(*c.train, *config);
    EXPECT_EQ(inputs.M, c.m) << c.what;
    EXPECT_EQ(inputs.MPK, c.mpk) << c.what;
    EXPECT_EQ(inputs.PX, c.px) << c.what;
    EXPECT_EQ(inputs.KETCS, c.ketcs) << c.what;
    EXPECT_EQ(inputs.DNY, 1) << c.what;
    ASSERT_EQ(inputs.Parameters.size(), 2u) << c.what;
    EXPECT_EQ(inputs.Parameters[0], 0.07956) << c.what;
  }
  // Without a KETCS of the rule set an ETCS train has the coefficient 1.
  EXPECT_EQ(FormulaInputsOf(*Passenger(1, Km(1), {.IsEtcsEquipped = true}), *RuleSet("M")).KETCS, 1);
}

TEST_F(StopsFixture, AStopAtACategory11StationPaysItsPricePerTonne)
{
  auto config = RuleSet("L*S2E/1000*M", {{"Přístup k zastávkám", "ZST*MPK"}, {"Přidělení kapacity", "7"}});
  config->SetStopPrices(StopPrices2026());
  auto route = Route({"Alfa", "Beta"});
  route->SetStopAt(1, false);  // passes Beta without a stop
  auto train = Passenger(500, std::move(route));
  const TTrainCharge charge = ChargeOf(*train, *config, aNet.get(), TChargeNotice::Silent);
  ASSERT_TRUE(charge.Value);
  ASSERT_EQ(charge.Parts.size(), 3u);
  EXPECT_EQ(FormatNumberStyle(charge.Parts[1], kCzech), "40,00");
  EXPECT_EQ(charge.Parts[2], 7);
  EXPECT_EQ(*charge.Value, charge.Parts[0] + charge.Parts[1] + charge.Parts[2]);
  // The run keeps the train's coefficients; the parts do not take them.
  TTrainFlags flags;
  flags.IsCharity = true;
  train->SetFlags(flags);
  const TTrainCharge charity = ChargeOf(*train, *config, aNet.get(), TChargeNotice::Silent);
  EXPECT_EQ(charity.Parts[0], charge.Parts[0] * config->Coefficients()->Coef_Charity());
  EXPECT_EQ(charity.Parts[1], charge.Parts[1]);
}

TEST_F(StopsFixture, AStopThatCannotBePricedIsAnInputMissingWithItsReason)
{
  auto config = RuleSet("L*S2E/1000*M+ZST*MPK");
  auto prices = StopPrices2026();
  prices.pop_back();  // none for category 15
  config->SetStopPrices(prices);
  const struct
  {
    std::initializer_list<const char*> points;
    const char* reason;
  } cases[] = {
      {{"Alfa", "Beta"}, "Zastávka Beta nemá kategorii stanice."},
      {{"Alfa", "Beta", "Gama"}, "Zastávka Beta nemá kategorii stanice."},
      {{"Beta", "Gama"}, "Zastávka Beta nemá kategorii stanice."},
  };
  for (const auto& c : cases) {
    auto train = Passenger(500, Route(c.points));
    for (const TChargeNotice notice : {TChargeNotice::Silent, TChargeNotice::Shown}) {
      TNoticeRecorder notices;
      const TTrainCharge charge = ChargeOf(*train, *config, aNet.get(), notice);
      EXPECT_FALSE(charge.Value);
      EXPECT_EQ(charge.Failure, TChargeFailure::InputMissing);
      EXPECT_EQ(charge.Reason, c.reason);
      EXPECT_EQ(notices.Messages,
                notice == TChargeNotice::Shown ? std::vector<std::string>{c.reason} : std::vector<std::string>{});
    }
  }
  auto route = Route({"Alfa", "Gama"});
  auto train = Passenger(500, std::move(route));
  EXPECT_EQ(ChargeOf(*train, *config, aNet.get(), TChargeNotice::Silent).Reason,
            "Pro kategorii stanice 15 (zastávka Gama) sada nestanoví cenu.");
  // Not a stop, not a price; freight trains and rule sets that read no ZST pay no stops.
  train->RouteOnNetwork()->SetStopAt(1, false);
  EXPECT_TRUE(ChargeOf(*train, *config, aNet.get(), TChargeNotice::Silent).Value);
  auto freight = std::make_unique<TFreightTrain>(500, TTrainFlags{}, "Pn", Route({"Beta", "Gama"}));
  EXPECT_EQ(FormulaInputsOf(*freight, *config).ZST, 0);
  auto today = Passenger(500, Route({"Beta", "Gama"}));
  EXPECT_TRUE(ChargeOf(*today, *RuleSet("L*S2E/1000*M"), aNet.get(), TChargeNotice::Silent).Value);
}

TEST_F(StopsFixture, ASegmentIsPricedByWhatItAddsToTheRunAndTheParts)
{
  auto config = RuleSet("L*S2E/1000*M*N", {{"Přístup k zastávkám", "ZST*MPK"}, {"Přidělení kapacity", "100+2*L"}});
  config->SetStopPrices(StopPrices2026());
  auto train = Passenger(500, Route({"Alfa", "Gama"}), {.IsTilting = true});
  const std::vector<double> prices = EvaluateSegmentPrices(*aNet, *train, *config);
  auto run = RuleSet("L*S2E/1000*M*N");
  auto runTrain = Passenger(500, Km(100), {.IsTilting = true});
  const double alone = *ChargeAsLaid(*runTrain, *run, TChargeNotice::Silent).Value;
  ASSERT_EQ(prices.size(), 2u);
  for (const double price : prices)
    EXPECT_DOUBLE_EQ(price, alone + 2 * 100);  // the stops and the fixed 100 are no segment's
  const auto breakdown = SegmentBreakdown(*train, *config);
  ASSERT_EQ(breakdown.size(), 2u);
  EXPECT_EQ(breakdown[0].Charge, prices[0]);
  // A part or a parameter that changes prices changes the key; the name of a part does not.
  const TPriceKey key = SegmentPriceKey(*train, *config);
  auto renamed = RuleSet("L*S2E/1000*M*N", {{"Zastávky", "ZST*MPK"}, {"Kapacita", "100+2*L"}});
  renamed->SetStopPrices(config->StopPrices());
  EXPECT_EQ(SegmentPriceKey(*train, *renamed), key);
  auto otherPart = RuleSet("L*S2E/1000*M*N", {{"Přístup k zastávkám", "ZST*MPK"}, {"Přidělení kapacity", "100+3*L"}});
  otherPart->SetStopPrices(config->StopPrices());
  EXPECT_FALSE(SegmentPriceKey(*train, *otherPart) == key);
  auto withParameter =
      RuleSet("L*S2E/1000*M*N", {{"Přístup k zastávkám", "ZST*MPK"}, {"Přidělení kapacity", "100+2*L"}});
  withParameter->SetStopPrices(config->StopPrices());
  withParameter->SetParameters({{"K2", 2, 2, "", "", true}});
  EXPECT_FALSE(SegmentPriceKey(*train, *withParameter) == key);
  train->SetMassForStops(400);
  EXPECT_FALSE(SegmentPriceKey(*train, *config) == key);
}

TEST_F(StopsFixture, StopsFollowTheEditsOfTheRoute)
{
  auto route = Route({"Alfa", "Gama"});
  const auto* beta = PointNamed(*aNet, "Beta");
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, true}));
  route->SetStopAt(0, false);
  route->AddAfter(*aNet, beta, 0);  // Alfa Beta Gama: the added point stops
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{false, true, true}));
  route->MoveForward(*aNet, 0);  // Beta Alfa Gama: the mark moves with its point
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, false, true}));
  route->MoveBackward(*aNet, 2);  // Beta Gama Alfa
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, true, false}));
  route->Remove(*aNet, 0);  // Gama Alfa
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, false}));
  route->Replace(*aNet, beta, 1);  // Gama Beta: a replacing point stops
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, true}));
  route->SetStopAt(0, false);
  route->SetFirstDataPointOfRoute(*aNet, PointNamed(*aNet, "Alfa"));
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(route->Stops(), (std::vector<const TDataPoint*>{PointNamed(*aNet, "Alfa"), beta}));
  route->SetUserDefinedDataPoints({beta, PointNamed(*aNet, "Alfa")});
  EXPECT_EQ(route->StopsAtUserPoints(), (std::vector<bool>{true, true}));
}

namespace {
// Every input the formula reads, in order; the parameters by their values.
auto InputsAsTuple(const TFormulaInputs& paInputs)
{
  const TRouteFigures& f = paInputs.Figures;
  return std::tuple(
      std::vector<double>{paInputs.S1E,   paInputs.S2E, paInputs.S1C, paInputs.S2C, paInputs.S1R, paInputs.S2R,
                          paInputs.Q,     paInputs.N,   paInputs.E,   paInputs.M,   paInputs.MPK, paInputs.PX,
                          paInputs.KETCS, paInputs.ZST, paInputs.DNY, f.LEE,        f.LED,        f.LCE,
                          f.LCD,          f.LRE,        f.LRD,        f.LE,         f.LC,         f.LR,
                          f.L_E,          f.L_D,        f.L},
      std::vector<double>(paInputs.Parameters.begin(), paInputs.Parameters.end()), paInputs.HasRoute, paInputs.Factors);
}
}  // namespace

TEST_F(StopsFixture, InputsOfManyTrainsAreEachTrainsInputs)
{
  auto discount = std::make_unique<TConfig>("rules_and_prices_2011", true, kCzech);
  discount->SetRegionTrainsDiscount(true);
  auto today = RuleSet("L*S2E/1000*M*PX*KETCS+ZST*MPK");
  today->SetParameters({{"KETCS", 0.9, 2, "", "", true}});
  today->SetStopPrices(StopPrices2026());
  today->SetProductFactors({{TProductCategory::Combined, 0.8, false}, {TProductCategory::NonStandard, 1.5, false}});
  for (const TConfig* config : {discount.get(), today.get()}) {
    TFormulaInputsOfTrains inputsOf(*config);
    // Every kind and flag twice, with other weights and routes the second time, so that
    // the second takes what the first worked out.
    for (int round = 0; round < 2; ++round)
      for (unsigned bits = 0; bits < (1u << 11); ++bits) {
        const auto flag = [&](unsigned paBit) { return (bits >> paBit & 1) != 0; };
        const TTrainFlags flags{flag(1), flag(2), flag(3), flag(4), flag(5),
                                flag(6), flag(7), flag(8), flag(9), flag(10)};
        const std::int32_t weight = 100 + static_cast<std::int32_t>(bits) + 1000 * round;
        std::unique_ptr<TTrain> train;
        if (flag(0))
          train =
              std::make_unique<TPassengerTrain>(weight, flags, "Os", round == 0 ? Km(bits) : Route({"Alfa", "Gama"}));
        else
          train = std::make_unique<TFreightTrain>(weight, flags, "Pn", Km(bits + 0.5));
        if (bits % 3 == 0)
          train->SetMassForStops(weight - 0.5);
        TFormulaInputs inputs;
        inputsOf.Fill(*train, inputs);
        EXPECT_EQ(InputsAsTuple(inputs), InputsAsTuple(FormulaInputsOf(*train, *config))) << bits << ' ' << round;
      }
  }
}
