#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "tests/network/NetworkFixture.h"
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

  std::vector<double> Prices() const
  {
    std::vector<double> prices;
    for (const auto& segment : aNet->DataSegments())
      prices.push_back(segment->Price());
    return prices;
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
  SetDataSegmentPrices(*aNet, *train, aConfig);
  for (const auto& segment : aNet->DataSegments()) {
    const TFreightTrain twin(1000, TTrainFlags{.IsIndependentTraction = true, .IsNostalgic = true}, "Twin",
                             std::make_unique<TRouteWithoutNet>(OneSegmentRoute(*segment)));
    EXPECT_EQ(segment->Price(), aConfig.Expression()->GetResult(FormulaInputsOf(twin, aConfig)));
  }
  EXPECT_GT(aNet->DataSegments()[0]->Price(), 0);
  EXPECT_EQ(aNet->DataSegments()[3]->Price(), 0);  // no category, no distance
  EXPECT_EQ(train->Route()->Figures().L, before.L);
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
}

TEST_F(PricingFixture, OnlyRoutesOnTheNetworkArePriced)
{
  const TFreightTrain typedIn(1000, TTrainFlags{}, "", std::make_unique<TRouteWithoutNet>(1, 2, 3, 4, 5, 6));
  const TFreightTrain withoutRoute(1000, TTrainFlags{}, "", nullptr);
  SetDataSegmentPrices(*aNet, typedIn, aConfig);
  SetDataSegmentPrices(*aNet, withoutRoute, aConfig);
  EXPECT_EQ(Prices(), (std::vector<double>{0, 0, 0, 0}));

  TFreightTrain recalculated(1000, TTrainFlags{}, "", std::make_unique<TRouteWithoutNet>(1, 2, 3, 4, 5, 6));
  recalculated.RecalculateRoute(aConfig, aNet.get());
  recalculated.RecalculateRoute(aConfig, nullptr);
  EXPECT_EQ(recalculated.Route()->L(), 21);
  EXPECT_EQ(Prices(), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(PricingFixture, RecalculationPricesOnlyCheapestRoutes)
{
  // Laid while every price is 0, the cheapest route follows the search's tie-breaks.
  const auto train = Train(TRouteType::Cheapest);
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
  train->RecalculateRoute(aConfig, nullptr);
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");

  train->RecalculateRoute(aConfig, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A X B");
  EXPECT_GT(aNet->DataSegments()[0]->Price(), aNet->DataSegments()[1]->Price() + aNet->DataSegments()[2]->Price());

  // A shortest route is recalculated by length, without pricing.
  for (const auto& segment : aNet->DataSegments())
    segment->SetPrice(0);
  dynamic_cast<TRouteOnNet&>(*train->Route()).SetRouteType(TRouteType::Shortest);
  train->RecalculateRoute(aConfig, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
  EXPECT_EQ(Prices(), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(PricingFixture, TheLastRuleSetWins)
{
  const auto train = Train(TRouteType::Cheapest);
  const auto regionalOnly = ConfigWithFormula("LR");
  train->RecalculateRoute(aConfig, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A X B");
  train->RecalculateRoute(*regionalOnly, aNet.get());
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");
  EXPECT_EQ(Prices(), (std::vector<double>{0, 6 * 0.5, 6 * 0.5, 0}));  // times the nostalgic coefficient
}

TEST_F(PricingFixture, FailedEvaluationStopsAtTheFailingSegment)
{
  const auto train = Train(TRouteType::Cheapest);
  for (const auto& segment : aNet->DataSegments())
    segment->SetPrice(7);
  // Defined on national lines only: the second segment divides by zero.
  const auto failing = ConfigWithFormula("1/LCE");
  TNoticeRecorder notices;
  EXPECT_THROW(train->RecalculateRoute(*failing, aNet.get()), EEvaluationError);
  EXPECT_EQ(notices.Messages, std::vector<std::string>{kFormulaEvaluationFailed});
  EXPECT_EQ(Prices(), (std::vector<double>{0.1 * 0.5, 7, 7, 7}));
  EXPECT_EQ(NamesOf(RouteOf(*train).CompleteRouteOfPoints()), "A B");  // not recalculated

  TConfig withoutFormula(aConfig);
  withoutFormula.SetExpression(nullptr);
  EXPECT_THROW(SetDataSegmentPrices(*aNet, *train, withoutFormula), EEvaluationError);
  EXPECT_EQ(notices.Messages.size(), 2u);
}
