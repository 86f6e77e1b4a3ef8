#include "network/Unit_TTrafficNet.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_TRouteOnNet.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>

namespace {

// A line A - X - B - Y - C, a point P hanging off B by two parallel 'V' segments, and an
// island Z - W of its own.
class RouteFixture : public ::testing::Test
{
protected:
  RouteFixture()
      : aNet(LoadNetwork(PointLine(1, 1, "A") + PointLine(2, 1, "X") + PointLine(3, 1, "B") + PointLine(4, 1, "Y") +
                             PointLine(5, 1, "C") + PointLine(6, 1, "P") + PointLine(7, 1, "Z") + PointLine(8, 1, "W"),
                         SegmentLine(1, 1, 2, 1, "12.5", "C", "1") + SegmentLine(3, 1, 2, 1, "2", "E", "0") +
                             SegmentLine(3, 1, 4, 1, "3", "R", "1") + SegmentLine(4, 1, 5, 1, "4", "K", "0") +
                             SegmentLine(3, 1, 6, 1, "1", "V", "1") + SegmentLine(6, 1, 3, 1, "1", "V", "1") +
                             SegmentLine(7, 1, 8, 1, "1")))
  {
  }

  const TDataPoint* At(const std::string& paName) const { return PointNamed(*aNet, paName); }

  // A route through the named points, added as the route tab's "Přidat jako koncový" does.
  TRouteOnNet RouteThrough(std::initializer_list<const char*> paNames)
  {
    TRouteOnNet route(TRouteType::Shortest);
    for (const char* name : paNames)
      EXPECT_TRUE(route.SetLastDataPointOfRoute(*aNet, At(name))) << name;
    return route;
  }

  static std::string Flags(const TRouteOnNet& paRoute)
  {
    std::string flags;
    for (bool isUser : paRoute.IndexesOfUserDefinedPoints())
      flags += isUser ? '1' : '0';
    return flags;
  }

  std::unique_ptr<TTrafficNet> aNet;
};

}  // namespace

TEST_F(RouteFixture, OneSegmentRoute)
{
  const TRouteOnNet route = RouteThrough({"A", "X"});
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "A X");
  EXPECT_EQ(Flags(route), "11");
  const TRouteFigures figures = route.Figures();
  EXPECT_EQ(figures.LCE, 12.5);
  EXPECT_EQ(figures.LC, 12.5);
  EXPECT_EQ(figures.L_E, 12.5);
  EXPECT_EQ(figures.L, 12.5);
  for (double other :
       {figures.LEE, figures.LED, figures.LCD, figures.LRE, figures.LRD, figures.LE, figures.LR, figures.L_D})
    EXPECT_EQ(other, 0);
  EXPECT_EQ(route.GetRouteAsString(CzechFormatSettings()), "Nejkratší: A - X");
}

TEST_F(RouteFixture, LegsPassIntermediatePoints)
{
  const TRouteOnNet route = RouteThrough({"A", "B", "C"});
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "A X B Y C");
  EXPECT_EQ(Flags(route), "10101");
  ASSERT_EQ(route.CompleteRouteOfSegments().size(), 4u);
  EXPECT_EQ(route.CompleteRouteOfSegments()[1], &aNet->DataSegments()[1]);
  const TRouteFigures figures = route.Figures();
  EXPECT_EQ(figures.LCE, 12.5);
  EXPECT_EQ(figures.LED, 2 + 4);  // 'K' counts as a European line
  EXPECT_EQ(figures.LRE, 3);
  EXPECT_EQ(figures.L_E, 15.5);
  EXPECT_EQ(figures.L_D, 6);
  EXPECT_EQ(figures.L, 21.5);
  EXPECT_EQ(route.GetRouteAsString(CzechFormatSettings()), "Nejkratší: A - B - C");
  EXPECT_EQ(route.L(), 21.5);
}

TEST_F(RouteFixture, UncategorisedSegmentStandsInTheRouteButInNoFigure)
{
  // Of the two equal 'V' segments between B and P the first of each point's list is
  // travelled, there and back.
  const TRouteOnNet route = RouteThrough({"B", "P", "A"});
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "B P B X A");
  EXPECT_EQ(Flags(route), "11001");
  const auto& segments = aNet->DataSegments();
  EXPECT_EQ(route.CompleteRouteOfSegments(),
            (std::vector<const TDataSegment*>{&segments[4], &segments[4], &segments[1], &segments[0]}));
  EXPECT_EQ(route.Figures().L, 14.5);
}

TEST(RouteOnNet, OfParallelSegmentsTheTrainTravelsTheOneOfSmallerWeight)
{
  // A and B are joined by two segments; the route goes A - B - A. The weight is the length
  // for a shortest route and the price for a cheapest one; on equal weights the segment
  // listed first among the point's segments is travelled.
  const struct
  {
    TRouteType Type;
    const char *Length1, *Length2;
    double Price1, Price2;
    int Travelled;  // 0 or 1: which of the two segments, both ways
    double L;
  } cases[] = {
      {TRouteType::Shortest, "2", "3", 0, 0, 0, 4}, {TRouteType::Shortest, "3", "2", 0, 0, 1, 4},
      {TRouteType::Shortest, "2", "2", 0, 0, 0, 4}, {TRouteType::Cheapest, "2", "3", 5, 1, 1, 6},
      {TRouteType::Cheapest, "3", "2", 1, 5, 0, 6}, {TRouteType::Cheapest, "3", "2", 1, 1, 0, 6},
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(PointLine(1, 1, "A") + PointLine(2, 1, "B"),
                                 SegmentLine(1, 1, 2, 1, c.Length1, "R") + SegmentLine(2, 1, 1, 1, c.Length2, "E"));
    TRouteOnNet route(c.Type);
    for (const char* name : {"A", "B", "A"})
      ASSERT_TRUE(route.SetLastDataPointOfRoute(*net, PointNamed(*net, name)));
    const auto prices = std::make_shared<const std::vector<double>>(std::vector<double>{c.Price1, c.Price2});
    route.CalculateRoute(*net, {net->Generation(), c.Type, std::nullopt},
                         c.Type == TRouteType::Cheapest ? prices : nullptr);
    const TDataSegment* travelled = &net->DataSegments()[c.Travelled];
    EXPECT_EQ(route.CompleteRouteOfSegments(), (std::vector<const TDataSegment*>{travelled, travelled}))
        << c.Length1 << " " << c.Length2 << " " << c.Price1 << " " << c.Price2;
    const TRouteFigures figures = route.Figures();
    EXPECT_EQ(figures.L, c.L);
    EXPECT_EQ(figures.LR + figures.LE, c.L);
    EXPECT_EQ(figures.LR, c.Travelled == 0 ? c.L : 0);
  }
}

TEST_F(RouteFixture, TextsOfShortRoutes)
{
  TRouteOnNet route(TRouteType::Cheapest);
  EXPECT_EQ(route.GetRouteAsString(CzechFormatSettings()), "Žádná trasa");
  EXPECT_TRUE(route.SetFirstDataPointOfRoute(*aNet, At("A")));
  EXPECT_EQ(route.GetRouteAsString(CzechFormatSettings()), "Neúplná trasa");
  EXPECT_TRUE(route.CompleteRouteOfPoints().empty());
  EXPECT_TRUE(route.CompleteRouteOfSegments().empty());
  EXPECT_TRUE(route.SetLastDataPointOfRoute(*aNet, At("B")));
  EXPECT_EQ(route.GetRouteAsString(CzechFormatSettings()), "Nejlevnější: A - B");
  route.Remove(*aNet, 0);
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "B");
  EXPECT_EQ(route.GetRouteAsString(CzechFormatSettings()), "Neúplná trasa");
  EXPECT_TRUE(route.CompleteRouteOfPoints().empty());
  EXPECT_TRUE(route.IndexesOfUserDefinedPoints().empty());
  EXPECT_EQ(route.Figures().L, 0);
}

TEST_F(RouteFixture, EditingOperations)
{
  TRouteOnNet route = RouteThrough({"A", "C"});
  EXPECT_TRUE(route.AddBefore(*aNet, At("B"), 1));
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "A B C");
  EXPECT_TRUE(route.AddAfter(*aNet, At("P"), 1));
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "A B P C");
  EXPECT_TRUE(route.SetFirstDataPointOfRoute(*aNet, At("Y")));
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "Y A B P C");
  route.MoveForward(*aNet, 0);
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "A Y B P C");
  route.MoveBackward(*aNet, 4);
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "A Y B C P");
  EXPECT_TRUE(route.Replace(*aNet, At("X"), 0));
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "X Y B C P");
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "X B Y B Y C Y B P");
  route.Remove(*aNet, 2);
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "X B Y C Y B P");
  // A point repeated in a row is the callers' concern; the leg adds nothing.
  EXPECT_TRUE(route.AddAfter(*aNet, At("P"), 3));
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "X B Y C Y B P");
}

// Positions outside the route are the callers' fault: a build with assertions stops there.
TEST_F(RouteFixture, PositionsOutsideTheRouteStopABuildWithAssertions)
{
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct
  {
    const char* operation;
    std::function<void(TRouteOnNet&)> edit;
  } cases[] = {
      {"before past the end", [&](TRouteOnNet& paRoute) { paRoute.AddBefore(*aNet, At("B"), 2); }},
      {"after past the end", [&](TRouteOnNet& paRoute) { paRoute.AddAfter(*aNet, At("B"), 2); }},
      {"before nothing", [&](TRouteOnNet& paRoute) { paRoute.AddBefore(*aNet, At("B"), -1); }},
      {"replace past the end", [&](TRouteOnNet& paRoute) { paRoute.Replace(*aNet, At("B"), 2); }},
      {"remove past the end", [&](TRouteOnNet& paRoute) { paRoute.Remove(*aNet, 2); }},
      {"the first backward", [&](TRouteOnNet& paRoute) { paRoute.MoveBackward(*aNet, 0); }},
      {"the last forward", [&](TRouteOnNet& paRoute) { paRoute.MoveForward(*aNet, 1); }},
  };
  for (const auto& c : cases) {
    TRouteOnNet route = RouteThrough({"A", "C"});
    EXPECT_DEATH(c.edit(route), "Assertion") << c.operation;
  }
}

// Of the route A B A C (or none): an added point meets only the one point the command
// names, so some edits that put a point twice in a row pass; a replacing point meets both
// neighbours, a move both pairs of neighbours the exchange makes.
TEST_F(RouteFixture, WhichEditsPutAPointTwiceInARow)
{
  struct TCase
  {
    bool empty;
    TRouteEdit edit;
    int position;
    const char* point;  // none for a move
    bool twice;
  };
  const TCase cases[] = {
      {false, TRouteEdit::AddFirst, 0, "A", true},          {false, TRouteEdit::AddFirst, 0, "C", false},
      {true, TRouteEdit::AddFirst, 0, "A", false},          {false, TRouteEdit::AddLast, 0, "C", true},
      {false, TRouteEdit::AddLast, 0, "A", false},          {true, TRouteEdit::AddLast, 0, "C", false},
      {false, TRouteEdit::AddBefore, 1, "B", true},         {false, TRouteEdit::AddBefore, 1, "A", false},
      {false, TRouteEdit::AddAfter, 2, "A", true},          {false, TRouteEdit::AddAfter, 0, "B", false},
      {false, TRouteEdit::Replace, 1, "A", true},           {false, TRouteEdit::Replace, 0, "B", true},
      {false, TRouteEdit::Replace, 3, "A", true},           {false, TRouteEdit::Replace, 3, "B", false},
      {false, TRouteEdit::Replace, 1, "B", false},          {false, TRouteEdit::Replace, 0, "C", false},
      {false, TRouteEdit::MoveBackward, 1, nullptr, true},   // B A A C
      {false, TRouteEdit::MoveBackward, 2, nullptr, true},   // A A B C
      {false, TRouteEdit::MoveBackward, 3, nullptr, false},  // A B C A
      {false, TRouteEdit::MoveForward, 0, nullptr, true},    // B A A C
      {false, TRouteEdit::MoveForward, 1, nullptr, true},    // A A B C
      {false, TRouteEdit::MoveForward, 2, nullptr, false},   // A B C A
  };
  for (const TCase& c : cases) {
    TRouteOnNet route(TRouteType::Shortest);
    if (!c.empty)
      route.SetUserDefinedDataPoints({At("A"), At("B"), At("A"), At("C")});
    EXPECT_EQ(route.PutsPointTwiceInARow(c.edit, c.position, c.point ? At(c.point) : nullptr), c.twice)
        << static_cast<int>(c.edit) << " at " << c.position << " of " << (c.point ? c.point : "the route");
  }
}

TEST_F(RouteFixture, PointsOfAnotherPartAreRefused)
{
  TRouteOnNet route = RouteThrough({"A", "B"});
  const auto points = route.CompleteRouteOfPoints();
  EXPECT_FALSE(route.SetFirstDataPointOfRoute(*aNet, At("Z")));
  EXPECT_FALSE(route.SetLastDataPointOfRoute(*aNet, At("Z")));
  EXPECT_FALSE(route.AddBefore(*aNet, At("W"), 1));
  EXPECT_FALSE(route.AddAfter(*aNet, At("W"), 0));
  EXPECT_FALSE(route.Replace(*aNet, At("Z"), 0));
  EXPECT_FALSE(route.Replace(*aNet, At("Z"), 1));
  EXPECT_EQ(NamesOf(route.UserDefinedDataPointsOfRoute()), "A B");
  EXPECT_EQ(route.CompleteRouteOfPoints(), points);
  EXPECT_TRUE(route.Replace(*aNet, At("C"), 0));
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "C Y B");
}

TEST(RouteOnNet, LegWithoutAWayAddsOnlyItsEnd)
{
  // B is joined to A only by a segment that the weights make impassable (a price beyond
  // every number); by its length it is found, however long.
  const auto net = LoadNetwork(PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "C"),
                               SegmentLine(1, 1, 2, 1, "3000000000") + SegmentLine(2, 1, 3, 1, "1"));
  const double impassable = std::numeric_limits<double>::infinity();
  TRouteOnNet route(TRouteType::Shortest);
  for (const char* name : {"A", "B", "C"})
    EXPECT_TRUE(route.SetLastDataPointOfRoute(*net, PointNamed(*net, name)));
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "A B C");
  EXPECT_EQ(route.Figures().L, 3000000001);
  const std::vector<double> weights{impassable, 1};
  route.CalculateRoute(*net, weights);
  EXPECT_EQ(NamesOf(route.CompleteRouteOfPoints()), "B C");
  EXPECT_EQ(route.IndexesOfUserDefinedPoints(), (std::vector<bool>{true, true}));
  EXPECT_EQ(route.Figures().L, 1);
  // A later leg without a way adds nothing, and the next one no segment across the gap.
  const auto net2 =
      LoadNetwork(PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "C") + PointLine(4, 1, "D"),
                  SegmentLine(1, 1, 2, 1, "3") + SegmentLine(2, 1, 3, 1, "1") + SegmentLine(1, 1, 4, 1, "2"));
  TRouteOnNet gap(TRouteType::Shortest);
  for (const char* name : {"B", "C", "A", "D"})
    EXPECT_TRUE(gap.SetLastDataPointOfRoute(*net2, PointNamed(*net2, name)));
  const std::vector<double> weights2{impassable, 1, 2};
  gap.CalculateRoute(*net2, weights2);
  EXPECT_EQ(NamesOf(gap.CompleteRouteOfPoints()), "B C D");
  EXPECT_EQ(gap.CompleteRouteOfSegments(), (std::vector<const TDataSegment*>{&net2->DataSegments()[1]}));
  EXPECT_EQ(gap.Figures().L, 1);
}
