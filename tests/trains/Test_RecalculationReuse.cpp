// Recalculating a route reuses ways laid and prices worked out before for the same
// inputs; whatever is reused must be exactly what working it out afresh gives.
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_FormulaInputs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

const TFormatSettings kCzech = CzechFormatSettings();

// A 6 x 6 grid with every kind of line, parallel segments and varied lengths, so that
// trains and rule sets disagree about the cheapest way.
std::unique_ptr<TTrafficNet> GridNetwork()
{
  std::mt19937 random(3);
  std::string points, segments;
  const auto number = [](int x, int y) { return 100 + 10 * y + x; };
  const char* categories[] = {"E", "C", "R"};
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      std::string name = "P";
      name += std::to_string(number(x, y));
      points += PointLine(number(x, y), 1, name, x * 100, y * 100);
      const auto segment = [&](int toX, int toY) {
        const std::string length = std::to_string(1 + random() % 20) + "," + std::to_string(random() % 10);
        segments += SegmentLine(number(x, y), 1, number(toX, toY), 1, length, categories[random() % 3],
                                random() % 2 ? "1" : "0");
      };
      if (x < 5)
        segment(x + 1, y);
      if (y < 5)
        segment(x, y + 1);
      if (random() % 6 == 0 && x < 5)
        segment(x + 1, y);  // a parallel segment
    }
  return LoadNetwork(points, segments);
}

void ExpectAsIfWorkedOutAfresh(const TTrain& paTrain, const TConfig& paConfig, const TTrafficNet& paNet)
{
  const auto& route = dynamic_cast<const TRouteOnNet&>(*paTrain.Route());
  std::vector<double> weights(paNet.SegmentLengths().begin(), paNet.SegmentLengths().end());
  if (route.RouteType() == TRouteType::Cheapest) {
    const TSegmentPriceList kept = KeptSegmentPrices(paNet, SegmentPriceKey(paTrain, paConfig));
    ASSERT_TRUE(kept);
    TFormulaInputs inputs = FormulaInputsOf(paTrain, paConfig);
    inputs.HasRoute = true;
    for (const auto& segment : paNet.DataSegments()) {
      inputs.Figures = TRouteFigures();
      AddSegmentToFigures(inputs.Figures, segment.Category(), segment.Electrification(), segment.Length());
      weights[segment.IndexOfArray()] = paConfig.Expression()->GetResult(inputs);
      ASSERT_EQ((*kept)[segment.IndexOfArray()], weights[segment.IndexOfArray()]);
    }
  }
  TRouteOnNet fresh(route.RouteType());
  for (const TDataPoint* point : route.UserDefinedDataPointsOfRoute())
    fresh.SetLastDataPointOfRoute(paNet, point);
  fresh.CalculateRoute(paNet, weights);
  ASSERT_EQ(route.CompleteRouteOfPoints(), fresh.CompleteRouteOfPoints());
  ASSERT_EQ(route.CompleteRouteOfSegments(), fresh.CompleteRouteOfSegments());
  ASSERT_EQ(route.IndexesOfUserDefinedPoints(), fresh.IndexesOfUserDefinedPoints());
}

// Six trains on routes through three random points, two of them shortest, with varied
// weights and flags.
std::vector<std::unique_ptr<TTrain>> GridTrains(const TTrafficNet& paNet, std::mt19937& paRandom)
{
  const auto point = [&] { return &paNet.DataPoints()[paRandom() % paNet.DataPoints().size()]; };
  std::vector<std::unique_ptr<TTrain>> trains;
  for (int i = 0; i < 6; ++i) {
    auto route = std::make_unique<TRouteOnNet>(i % 3 ? TRouteType::Cheapest : TRouteType::Shortest);
    while (route->UserDefinedDataPointsOfRoute().size() < 3)
      route->SetLastDataPointOfRoute(paNet, point());
    if (i % 2)
      trains.push_back(std::make_unique<TFreightTrain>(
          600 + 300 * i, TTrainFlags{.IsIndependentTraction = i % 4 == 1, .IsIndividualLoads = true}, "N",
          std::move(route)));
    else
      trains.push_back(std::make_unique<TPassengerTrain>(
          150 + 50 * i,
          TTrainFlags{.IsIndependentTraction = true, .IsEURO2 = i == 2, .IsTilting = true, .IsForRegion = true}, "Os",
          std::move(route)));
  }
  return trains;
}

}  // namespace

TEST(RecalculationReuse, GivesWhatWorkingItOutAfreshGives)
{
  const auto net = GridNetwork();
  TConfigList configs = ConfigsOf2011To2013(kCzech);
  std::mt19937 random(11);
  const auto point = [&] { return &net->DataPoints()[random() % net->DataPoints().size()]; };
  const std::vector<std::unique_ptr<TTrain>> trains = GridTrains(*net, random);

  for (int step = 0; step < 400; ++step) {
    TTrain& train = *trains[random() % trains.size()];
    TConfig& config = *configs[random() % configs.size()];
    TRouteOnNet& route = *train.RouteOnNetwork();
    switch (random() % 10) {  // now and then something changes in between
      case 0: train.SetWeight(train.Weight() + 100); break;
      case 1: config.Prices()->Freight().SetS2C(config.Prices()->Freight().S2C() + 5); break;
      case 2: config.Coefficients()->SetCoef_Tilting(config.Coefficients()->Coef_Tilting() + 0.25); break;
      case 3: route.Replace(*net, point(), static_cast<int>(random() % 3)); break;
      case 4:
        route.SetRouteType(route.RouteType() == TRouteType::Cheapest ? TRouteType::Shortest : TRouteType::Cheapest);
        break;
      case 5:
        config.SetExpression(std::make_unique<TExpressionTree>(
            step % 2 ? "S1E*LE+S1C*LC+S1R*LR+Q*L_D/100" : config.Expression()->Expression(),
            UserFormulaSeparators(kCzech)));
        break;
      default: break;
    }
    RecalculateRoute(train, config, net.get());
    ExpectAsIfWorkedOutAfresh(train, config, *net);
    if (HasFatalFailure())
      FAIL() << "at step " << step;
  }
}

TEST(RecalculationReuse, AnEditLaysByTheTrainsOwnPricesNotTheOnesPricedLast)
{
  const auto net = GridNetwork();
  const TConfig config("rules_and_prices_2013", true, kCzech);
  const auto routeThroughCorners = [&] {
    auto route = std::make_unique<TRouteOnNet>(TRouteType::Cheapest);
    route->SetLastDataPointOfRoute(*net, &net->DataPoints().front());
    route->SetLastDataPointOfRoute(*net, &net->DataPoints().back());
    return route;
  };
  TFreightTrain train(1000, TTrainFlags{}, "N", routeThroughCorners());
  TPassengerTrain other(
      150, TTrainFlags{.IsIndependentTraction = true, .IsEURO2 = true, .IsTilting = true, .IsForRegion = true}, "Os",
      routeThroughCorners());
  RecalculateRoute(train, config, net.get());
  RecalculateRoute(other, config, net.get());
  TRouteOnNet& route = *train.RouteOnNetwork();
  route.AddAfter(*net, &net->DataPoints()[7], 0);
  ExpectAsIfWorkedOutAfresh(train, config, *net);
}

TEST(RecalculationReuse, WaysLaidAheadAreTheOnesRecalculationLays)
{
  // The grid's refill of new trains, with and without laying ahead, on two networks alike:
  // the same ways, the same prices kept, the same messages in the same order.
  TConfigList configs = ConfigsOf2011To2013(kCzech);
  configs.push_back(std::make_unique<TConfig>(*configs.front()));
  configs.back()->SetExpression(std::make_unique<TExpressionTree>("S1E*LE/(Q-Q)", UserFormulaSeparators(kCzech)));
  configs.push_back(std::make_unique<TConfig>(*configs.front()));
  configs.back()->SetExpression(nullptr);
  const auto refill = [&](bool paIsLaidAhead) {
    const auto net = GridNetwork();
    std::mt19937 random(5);
    const std::vector<std::unique_ptr<TTrain>> trains = GridTrains(*net, random);
    TNoticeRecorder notices;
    if (paIsLaidAhead) {
      LayRoutesAhead(trains, configs, net.get());
      EXPECT_TRUE(notices.Messages.empty());
    }
    std::vector<std::string> seen;
    for (const auto& train : trains)
      for (const auto& config : configs) {
        bool isPriced = true;
        try {
          RecalculateRoute(*train, *config, net.get());
        } catch (const EEvaluationError&) {
          seen.push_back("failed");
          isPriced = false;
        }
        const auto& route = dynamic_cast<const TRouteOnNet&>(*train->Route());
        std::string text = NamesOf(route.CompleteRouteOfPoints()) + " through";
        for (const TDataSegment* segment : route.CompleteRouteOfSegments())
          for (std::size_t i = 0; i < net->DataSegments().size(); ++i)
            if (&net->DataSegments()[i] == segment)
              text.append(" ").append(std::to_string(i));
        text += " priced";
        if (isPriced && route.RouteType() == TRouteType::Cheapest)
          for (const double price : *KeptSegmentPrices(*net, SegmentPriceKey(*train, *config))) {
            char bits[32];
            std::snprintf(bits, sizeof bits, " %a", price);
            text += bits;
          }
        seen.push_back(text);
      }
    seen.insert(seen.end(), notices.Messages.begin(), notices.Messages.end());
    return seen;
  };
  EXPECT_EQ(refill(true), refill(false));
}

TEST(RecalculationReuse, AWayKeptIsTakenAgainAfterItsPricesAreForgotten)
{
  // More trains and rule sets than price lists kept: the routes charged again must not
  // price the network again, and must lie as before.
  const auto net = GridNetwork();
  const TConfig config("rules_and_prices_2013", true, kCzech);
  std::mt19937 random(17);
  const std::vector<std::unique_ptr<TTrain>> trains = GridTrains(*net, random);
  TTrain& train = *trains[1];
  RecalculateRoute(train, config, net.get());
  const TRouteOnNet laid = *train.RouteOnNetwork();
  const TPriceKey key = SegmentPriceKey(train, config);
  TFreightTrain other(1, TTrainFlags{}, "N", nullptr);
  for (std::size_t i = 0; i < SegmentPriceListsKept(*net); ++i) {
    other.SetWeight(2 + static_cast<int>(i));
    SegmentPrices(*net, other, config);
  }
  ASSERT_FALSE(KeptSegmentPrices(*net, key));
  RecalculateRoute(train, config, net.get());
  EXPECT_FALSE(KeptSegmentPrices(*net, key));
  EXPECT_EQ(train.RouteOnNetwork()->CompleteRouteOfPoints(), laid.CompleteRouteOfPoints());
  EXPECT_EQ(train.RouteOnNetwork()->CompleteRouteOfSegments(), laid.CompleteRouteOfSegments());
  EXPECT_EQ(train.RouteOnNetwork()->IndexesOfUserDefinedPoints(), laid.IndexesOfUserDefinedPoints());
}
