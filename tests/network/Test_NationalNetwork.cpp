/*
 * Runs the route search on a real network read from the shared data folder, and skips where its
 * files are absent. One test lays a route between two distant cities for a train, first the
 * shortest and then the cheapest, and compares lengths and charges. The other compares a search
 * for many targets at once with separate searches for each.
 */
#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_FormulaInputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {
const std::string kPoints = ROVEK_SHARED_DATA "/cz/cz.db";
const std::string kSegments = ROVEK_SHARED_DATA "/cz/cz.du";

// Every step between consecutive points of the complete route is travelled on one segment
// joining them.
void ExpectChainedRoute(const TRouteOnNet& paRoute)
{
  // An empty route fails here too, as size() - 1 then wraps round to the largest value. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  const auto& points = paRoute.CompleteRouteOfPoints();
  const auto& segments = paRoute.CompleteRouteOfSegments();
  ASSERT_EQ(segments.size(), points.size() - 1);
  for (std::size_t i = 0; i < segments.size(); ++i)
    EXPECT_TRUE(segments[i]->Joins(points[i], points[i + 1])) << "step " << i;
}
}  // namespace

TEST(NationalNetwork, RouteAcrossTheCountry)
{
  if (!std::filesystem::exists(kPoints) || !std::filesystem::exists(kSegments))
    GTEST_SKIP() << "no national network at " << kPoints;
  TTrafficNet net(kPoints, kSegments, CzechFormatSettings());
  EXPECT_GT(net.DataPoints().size(), 3000u);
  EXPECT_GT(net.DataSegments().size(), 3000u);
  const TDataPoint* praha = PointNamed(net, "Praha hlavní nádraží");
  const TDataPoint* brno = PointNamed(net, "Brno hlavní nádraží");
  ASSERT_TRUE(net.ExistsPathBetween(praha, brno));

  const TConfig config("rules_and_prices_2013", true, CzechFormatSettings());
  auto route = std::make_unique<TRouteOnNet>(TRouteType::Shortest);
  ASSERT_TRUE(route->SetLastDataPointOfRoute(net, praha));
  ASSERT_TRUE(route->SetLastDataPointOfRoute(net, brno));
  // The train takes the route over, so from here on it is reached through train.Route().
  TFreightTrain train(1500, TTrainFlags{}, "Praha - Brno", std::move(route));
  const auto& shortest = dynamic_cast<const TRouteOnNet&>(*train.Route());
  ExpectChainedRoute(shortest);
  // Length and charge are copied as numbers, because the reference above is read again after the
  // route has been laid anew.
  const double shortestLength = shortest.Figures().L;
  EXPECT_GT(shortestLength, 150);
  EXPECT_LT(shortestLength, 400);
  const double shortestCharge = config.Expression()->GetResult(FormulaInputsOf(train, config));

  // The new type is set before the recalculation, which is to lay the route by price.
  dynamic_cast<TRouteOnNet&>(*train.Route()).SetRouteType(TRouteType::Cheapest);
  RecalculateRoute(train, config, &net);
  ExpectChainedRoute(shortest);
  EXPECT_EQ(shortest.CompleteRouteOfPoints().front(), praha);
  EXPECT_EQ(shortest.CompleteRouteOfPoints().back(), brno);
  // No way is shorter than the shortest, so the cheapest may only equal or exceed it in length; in
  // charge it is the other way round, with a relative slack of 1e-12 for rounding.
  EXPECT_GE(shortest.Figures().L, shortestLength);
  EXPECT_LE(config.Expression()->GetResult(FormulaInputsOf(train, config)), shortestCharge * (1 + 1e-12));
}

TEST(NationalNetwork, OneSearchFromAStartFindsEachWayAsTheSearchToItAlone)
{
  if (!std::filesystem::exists(kPoints) || !std::filesystem::exists(kSegments))
    GTEST_SKIP() << "no national network at " << kPoints;
  const TTrafficNet net(kPoints, kSegments, CzechFormatSettings());
  const auto& points = net.DataPoints();
  // By length, and by whole prices that tie at every turn.
  std::mt19937 random(7);
  // One price from 0 to 3 for each segment, by its position in the network's list.
  std::vector<double> whole;
  for (std::size_t i = 0; i < net.DataSegments().size(); ++i)
    whole.push_back(static_cast<double>(random() % 4));
  // Shared by all 80 searches, 40 starts under each of two weightings, so anything left over from
  // one search would show in the next.
  TTrafficNet::TSearchArrays arrays;
  for (const std::span<const double> by : {net.SegmentLengths(), std::span<const double>(whole)})
    for (int start = 0; start < 40; ++start) {
      // Start and targets are drawn independently, so a target may repeat or be the start itself.
      const TDataPoint* from = &points[random() % points.size()];
      std::vector<const TDataPoint*> targets;
      for (int i = 0; i < 60; ++i)
        targets.push_back(&points[random() % points.size()]);
      const std::vector<TPath> paths = net.FindPaths(from, targets, by, arrays);
      for (std::size_t i = 0; i < targets.size(); ++i)
        ASSERT_EQ(paths[i], net.FindPath(from, targets[i], by)) << from->Name() << " to " << targets[i]->Name();
    }
}
