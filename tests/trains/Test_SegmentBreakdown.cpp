/*
 * Checks that a train's charge is split into charges for single segments, listed in the order of
 * travel. A test loads a small network from point and segment lines, lays a route on it, gives the
 * route to a freight train and calls SegmentBreakdown with a rule set. The charges are compared
 * with the formula evaluated for a route of one segment, or with the price list by which a
 * cheapest route was laid. Entries point at the network's own segments, so the network has to
 * outlive the breakdown.
 */
#include "trains/Unit_SegmentBreakdown.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_FormulaInputs.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// One segment of every kind in a row A - B - ... - H, each with the six typed distances
// of a route made of that segment alone.
struct TSegmentCase
{
  // The strings go to SegmentLine as they stand, so lengths have a decimal comma, and "3,5" must
  // agree with the 3.5 among the distances.
  const char* Category;
  const char* Electrification;
  const char* Length;
  // In the order of TRouteWithoutNet's parameters. K counts with E, so its row fills LED, and the
  // codes 1 and 3 both count as electrified.
  double LEE, LED, LCE, LCD, LRE, LRD;
};
const TSegmentCase kSegments[] = {
    {"E", "1", "10", 10, 0, 0, 0, 0, 0}, {"K", "0", "3,5", 0, 3.5, 0, 0, 0, 0}, {"C", "1", "7", 0, 0, 7, 0, 0, 0},
    {"C", "0", "2", 0, 0, 0, 2, 0, 0},   {"R", "3", "4", 0, 0, 0, 0, 4, 0},     {"R", "0", "1,25", 0, 0, 0, 0, 0, 1.25},
    {"V", "1", "1", 0, 0, 0, 0, 0, 0},  // no category: no distance
};
// One point more than there are segments: segment i joins kPoints[i] and kPoints[i + 1], so a new
// row above needs a new letter here.
const char* const kPoints = "ABCDEFGH";

std::unique_ptr<TTrafficNet> LineOfEveryKind()
{
  std::string points, segments;
  for (int i = 0; kPoints[i]; ++i)
    points += PointLine(i + 1, 1, std::string(1, kPoints[i]), 10 * i);
  // Point numbers start at 1, so row i runs from point i + 1 to point i + 2.
  for (int i = 0; i < static_cast<int>(std::size(kSegments)); ++i)
    segments +=
        SegmentLine(i + 1, 1, i + 2, 1, kSegments[i].Length, kSegments[i].Category, kSegments[i].Electrification);
  return LoadNetwork(points, segments);
}

// A heavy freight train with coefficients that scale the formula, on the given route.
std::unique_ptr<TTrain> Freight(std::unique_ptr<TRoute> paRoute)
{
  // Weight and flags are fixed, so two of these trains differ only in their route and their
  // charges can be compared.
  return std::make_unique<TFreightTrain>(
      1200,
      TTrainFlags{
          .IsNonStandard = true, .IsIndependentTraction = true, .IsNostalgic = true, .IsCombinedTransport = true},
      "Nex", std::move(paRoute));
}

std::unique_ptr<TRoute> RouteThrough(const TTrafficNet& paNet, TRouteType paType, const std::string& paFrom,
                                     const std::string& paTo)
{
  auto route = std::make_unique<TRouteOnNet>(paType);
  // The first call sets the start, the second adds the end. A cheapest route is laid here without
  // prices and follows them only after RecalculateRoute.
  route->SetLastDataPointOfRoute(paNet, PointNamed(paNet, paFrom));
  route->SetLastDataPointOfRoute(paNet, PointNamed(paNet, paTo));
  return route;
}

}  // namespace

TEST(SegmentBreakdown, EachChargeIsThatOfARouteOfTheSegmentAlone)
{
  const auto net = LineOfEveryKind();
  // Travelled against the files' direction, H to A, so the ends come reversed.
  const auto train = Freight(RouteThrough(*net, TRouteType::Shortest, "H", "A"));
  for (const char* rules :
       {"rules_and_prices_2011", "rules_and_prices_2012_1", "rules_and_prices_2012_2", "rules_and_prices_2013"}) {
    SCOPED_TRACE(rules);
    const TConfig config(rules, true, CzechFormatSettings());
    const std::vector<TSegmentCharge> breakdown = SegmentBreakdown(*train, config);
    // Has to stop the test on a mismatch, because the loop counts back through kSegments by the
    // breakdown's index.
    ASSERT_EQ(breakdown.size(), std::size(kSegments));
    for (std::size_t i = 0; i < breakdown.size(); ++i) {
      // Entry 0 is row 6, travelled from H to G, and entry 6 is row 0, from B to A.
      const TSegmentCase& c = kSegments[std::size(kSegments) - 1 - i];
      SCOPED_TRACE(c.Category + std::string(c.Electrification));
      const auto alone = Freight(std::make_unique<TRouteWithoutNet>(c.LEE, c.LED, c.LCE, c.LCD, c.LRE, c.LRD));
      // Compared exactly: the charge must come from evaluating the formula on these distances, not
      // from sharing out the total.
      EXPECT_EQ(breakdown[i].Charge, config.Expression()->GetResult(FormulaInputsOf(*alone, config)));
      EXPECT_EQ(breakdown[i].Segment, &net->DataSegments()[std::size(kSegments) - 1 - i]);
      EXPECT_EQ(breakdown[i].From->Name(), std::string(1, kPoints[std::size(kSegments) - i]));
      EXPECT_EQ(breakdown[i].To->Name(), std::string(1, kPoints[std::size(kSegments) - 1 - i]));
    }
    // Entry 1 is the regional segment of 1,25 km and entry 0 the one of category V, so a breakdown
    // of nothing but zeros would fail.
    EXPECT_GT(breakdown[1].Charge, 0);
    EXPECT_EQ(breakdown[0].Charge, 0);
    // The built-in formulas are linear in the distances.
    const double sum =
        std::accumulate(breakdown.begin(), breakdown.end(), 0.0,
                        [](double paSum, const TSegmentCharge& paPart) { return paSum + paPart.Charge; });
    // Adding seven charges rounds differently from one evaluation, hence a tolerance relative to
    // the sum.
    EXPECT_NEAR(sum, config.Expression()->GetResult(FormulaInputsOf(*train, config)), 1e-9 * sum);
  }
}

TEST(SegmentBreakdown, TheCheapestRouteIsBrokenDownAsItWasLaid)
{
  // A national line A - B beside a cheaper regional detour A - X - B.
  const auto net = LoadNetwork(
      PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "X"),
      SegmentLine(1, 1, 2, 1, "10", "C") + SegmentLine(1, 1, 3, 1, "6", "R") + SegmentLine(3, 1, 2, 1, "6", "R", "0"));
  const TConfig config("rules_and_prices_2013", true, CzechFormatSettings());
  const auto train = Freight(RouteThrough(*net, TRouteType::Cheapest, "A", "B"));
  // Uses the same train and rule set as the breakdown below. It moves the route from the direct 10
  // km to the detour of 12 km.
  RecalculateRoute(*train, config, net.get());
  const std::vector<TSegmentCharge> breakdown = SegmentBreakdown(*train, config);
  ASSERT_EQ(breakdown.size(), 2u);
  const TSegmentPriceList laidBy = SegmentPrices(*net, *train, config).Prices;
  // Prices are in the order of the network's segments, charges in the order of travel: entries 0
  // and 1 here are segments 1 and 2.
  for (const TSegmentCharge& part : breakdown)
    EXPECT_EQ(part.Charge, (*laidBy)[part.Segment->IndexOfArray()]);
  EXPECT_EQ(breakdown[0].To->Name(), "X");
}

TEST(SegmentBreakdown, OnlyRoutesOnTheNetworkAreBrokenDown)
{
  const auto net = LineOfEveryKind();
  const TConfig config("rules_and_prices_2013", true, CzechFormatSettings());
  // Distances alone name no segments, a train may have no route, and a single point makes no step.
  // All three give an empty result, not an exception.
  EXPECT_TRUE(SegmentBreakdown(*Freight(std::make_unique<TRouteWithoutNet>(1, 2, 3, 4, 5, 6)), config).empty());
  EXPECT_TRUE(SegmentBreakdown(*Freight(nullptr), config).empty());
  auto incomplete = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
  incomplete->SetLastDataPointOfRoute(*net, PointNamed(*net, "A"));
  EXPECT_TRUE(SegmentBreakdown(*Freight(std::move(incomplete)), config).empty());
}

TEST(SegmentBreakdown, PassesOnTheEvaluationsFailure)
{
  const auto net = LineOfEveryKind();
  const auto train = Freight(RouteThrough(*net, TRouteType::Shortest, "A", "C"));
  TConfig failing("rules_and_prices_2013", true, CzechFormatSettings());
  // Defined on national lines only: the first segment, a European one, divides by zero.
  failing.SetExpression(std::make_unique<TExpressionTree>("1/LC", FileFormulaSeparators(CzechFormatSettings())));
  TNoticeRecorder notices;
  EXPECT_THROW(SegmentBreakdown(*train, failing), EEvaluationError);
  // A rule set without a formula must fail with the same exception type, not give zero charges.
  failing.SetExpression(nullptr);
  EXPECT_THROW(SegmentBreakdown(*train, failing), EEvaluationError);
}

TEST(SegmentBreakdown, AStepWithoutASegmentIsPassedOver)
{
  // A - B apart from C - D - E: the leg B - C finds no way, and the route goes on beyond C.
  const auto net = LoadNetwork(
      PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "C") + PointLine(4, 1, "D") + PointLine(5, 1, "E"),
      SegmentLine(1, 1, 2, 1, "1") + SegmentLine(3, 1, 4, 1, "2") + SegmentLine(5, 1, 4, 1, "3"));
  auto route = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
  route->SetUserDefinedDataPoints(
      {PointNamed(*net, "A"), PointNamed(*net, "B"), PointNamed(*net, "C"), PointNamed(*net, "E")});
  route->CalculateRoute(*net);
  // C is absent from the laid points, which leaves the steps A - B, B - D and D - E. No segment
  // joins B and D, so three steps give two entries.
  ASSERT_EQ(NamesOf(route->CompleteRouteOfPoints()), "A B D E");
  const auto train = Freight(std::move(route));
  const std::vector<TSegmentCharge> breakdown =
      SegmentBreakdown(*train, TConfig("rules_and_prices_2013", true, CzechFormatSettings()));
  ASSERT_EQ(breakdown.size(), 2u);
  EXPECT_EQ(std::string(breakdown[0].From->Name()) + std::string(breakdown[0].To->Name()), "AB");
  EXPECT_EQ(std::string(breakdown[1].From->Name()) + std::string(breakdown[1].To->Name()), "DE");
  // The segment is stored from E to D, while the entry's ends follow the travel from D to E.
  EXPECT_EQ(breakdown[1].Segment->Length(), 3);
}
