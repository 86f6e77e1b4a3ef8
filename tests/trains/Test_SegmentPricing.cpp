#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_FormulaInputs.h"

#include <gtest/gtest.h>

namespace {

// A national line A - B of 10 km beside a regional detour A - X - B of 2 × 6 km, and a
// segment of no category to C: under the 2013 prices a freight train goes the detour.
class PricingFixture : public ::testing::Test
{
protected:
  PricingFixture()
      : aNet(LoadNetwork(PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "X") + PointLine(4, 1, "C"),
                         SegmentLine(1, 1, 2, 1, "10", "C", "1") + SegmentLine(1, 1, 3, 1, "6", "R", "1") +
                             SegmentLine(3, 1, 2, 1, "6", "R", "0") + SegmentLine(2, 1, 4, 1, "1", "V", "1"))),
        aConfig("rules_and_prices_2013", true, CzechFormatSettings())
  {
  }

  // A freight train of 1000 t with independent traction, nostalgic, on a route A - B.
  std::unique_ptr<TTrain> Train(TRouteType paType)
  {
    auto route = std::make_unique<TRouteOnNet>(paType);
    route->SetLastDataPointOfRoute(*aNet, PointNamed(*aNet, "A"));
    route->SetLastDataPointOfRoute(*aNet, PointNamed(*aNet, "B"));
    return std::make_unique<TFreightTrain>(1000, TTrainFlags{.IsIndependentTraction = true, .IsNostalgic = true}, "Nex",
                                           std::move(route));
  }

  static const TRouteOnNet& RouteOf(const TTrain& paTrain)
  {
    return dynamic_cast<const TRouteOnNet&>(*paTrain.Route());
  }

  // A rule set like the 2013 one with another formula.
  std::unique_ptr<TConfig> ConfigWithFormula(const std::string& paFormula) const
  {
    auto config = std::make_unique<TConfig>(aConfig);
    config->SetExpression(std::make_unique<TExpressionTree>(paFormula, FileFormulaSeparators(CzechFormatSettings())));
    return config;
  }

  // Whether prices are kept for the train under the rule set.
  bool IsPriced(const TTrain& paTrain, const TConfig& paConfig) const
  {
    return KeptSegmentPrices(*aNet, SegmentPriceKey(paTrain, paConfig)) != nullptr;
  }

  std::unique_ptr<TTrafficNet> aNet;
  TConfig aConfig;
};

// The six basic figures of a route made of the segment alone.
TRouteWithoutNet OneSegmentRoute(const TDataSegment& paSegment)
{
  double figures[6] = {};
  const std::u16string categories = u"ECR";
  if (const auto category = categories.find(paSegment.Category()); category != std::u16string::npos)
    figures[2 * category + (paSegment.Electrification() ? 0 : 1)] = paSegment.Length();
  return TRouteWithoutNet(figures[0], figures[1], figures[2], figures[3], figures[4], figures[5]);
}

}  // namespace

TEST_F(PricingFixture, EachPriceIsTheChargeForThatSegmentAlone)
{
  const auto train = Train(TRouteType::Shortest);
  const TRouteFigures before = train->Route()->Figures();
  const std::vector<double> prices = *SegmentPrices(*aNet, *train, aConfig).Prices;
  ASSERT_EQ(prices.size(), aNet->DataSegments().size());
  for (const auto& segment : aNet->DataSegments()) {
    const TFreightTrain twin(1000, TTrainFlags{.IsIndependentTraction = true, .IsNostalgic = true}, "Twin",
                             std::make_unique<TRouteWithoutNet>(OneSegmentRoute(segment)));
    EXPECT_EQ(prices[segment.IndexOfArray()], aConfig.Expression()->GetResult(FormulaInputsOf(twin, aConfig)));
  }
  EXPECT_GT(prices[0], 0);
  EXPECT_EQ(prices[3], 0);  // no category, no distance
  EXPECT_EQ(SegmentPrices(*aNet, *train, aConfig).Prices, SegmentPrices(*aNet, *train, aConfig).Prices);  // kept
  EXPECT_EQ(train->Route()->Figures().L, before.L);
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
}

TEST_F(PricingFixture, OnlyRoutesOnTheNetworkArePriced)
{
  TFreightTrain recalculated(1001, TTrainFlags{}, "", std::make_unique<TRouteWithoutNet>(1, 2, 3, 4, 5, 6));
  TFreightTrain withoutRoute(1001, TTrainFlags{}, "", nullptr);
  RecalculateRoute(recalculated, aConfig, aNet.get());
  RecalculateRoute(recalculated, aConfig, nullptr);
  RecalculateRoute(withoutRoute, aConfig, aNet.get());
  EXPECT_EQ(recalculated.Route()->L(), 21);
  EXPECT_FALSE(IsPriced(recalculated, aConfig));
}

TEST_F(PricingFixture, RecalculationPricesOnlyCheapestRoutes)
{
  // Laid before it is priced, as if every segment were free, the cheapest route follows
  // the search's tie-breaks.
  const auto train = Train(TRouteType::Cheapest);
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
  RecalculateRoute(*train, aConfig, nullptr);
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");

  RecalculateRoute(*train, aConfig, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A X B");
  const std::vector<double> prices = *SegmentPrices(*aNet, *train, aConfig).Prices;
  EXPECT_GT(prices[0], prices[1] + prices[2]);

  // A shortest route is recalculated by length, without pricing.
  train->SetWeight(1002);
  dynamic_cast<TRouteOnNet&>(*train->Route()).SetRouteType(TRouteType::Shortest);
  RecalculateRoute(*train, aConfig, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
  EXPECT_FALSE(IsPriced(*train, aConfig));
}

TEST_F(PricingFixture, TheLastRuleSetWins)
{
  const auto train = Train(TRouteType::Cheapest);
  const auto regionalOnly = ConfigWithFormula("LR");
  RecalculateRoute(*train, aConfig, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A X B");
  RecalculateRoute(*train, *regionalOnly, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
  EXPECT_EQ(*SegmentPrices(*aNet, *train, *regionalOnly).Prices,
            (std::vector<double>{0, 6 * 0.5, 6 * 0.5, 0}));  // times the nostalgic coefficient
}

TEST_F(PricingFixture, AnEditLaysACheapestRouteByTheTrainsOwnPrices)
{
  // Priced under the 2013 rule set the train goes the detour; another one priced since,
  // under a rule set that charges regional lines only, goes straight.
  const auto train = Train(TRouteType::Cheapest);
  const auto other = Train(TRouteType::Cheapest);
  const auto regionalOnly = ConfigWithFormula("LR");
  RecalculateRoute(*train, aConfig, aNet.get());
  RecalculateRoute(*other, *regionalOnly, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*other).CompleteRouteOfPoints()), "A B");
  auto& route = dynamic_cast<TRouteOnNet&>(*train->Route());
  ASSERT_TRUE(route.SetLastDataPointOfRoute(*aNet, PointNamed(*aNet, "C")));
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "A X B C");
}

TEST_F(PricingFixture, FailedEvaluationStopsAtTheFailingSegment)
{
  const auto train = Train(TRouteType::Cheapest);
  // Defined on national lines only: the second segment divides by zero, and the one
  // message is that of the segment met first.
  const auto failing = ConfigWithFormula("1/LCE");
  TNoticeRecorder notices;
  EXPECT_THROW(RecalculateRoute(*train, *failing, aNet.get()), EEvaluationError);
  EXPECT_EQ(notices.Messages, std::vector<std::string>{kFormulaEvaluationFailed});
  EXPECT_FALSE(IsPriced(*train, *failing));
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");  // not recalculated

  TConfig withoutFormula(aConfig);
  withoutFormula.SetExpression(nullptr);
  EXPECT_THROW(SegmentPrices(*aNet, *train, withoutFormula), EEvaluationError);
  EXPECT_EQ(notices.Messages.size(), 2u);
}
