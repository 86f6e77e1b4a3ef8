#include "network/Unit_TTrafficNet.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

namespace {

// A square A-B-D-C-A in a chosen order of segments, a point X joined to A twice, and a
// point Z of its own.
std::string SquarePoints()
{
  return PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "C") + PointLine(4, 1, "D") +
         PointLine(5, 1, "X") + PointLine(6, 1, "Z");
}

std::string Path(const TTrafficNet& paNet, const std::string& paFrom, const std::string& paTo, TRouteType paType)
{
  return NamesOf(paNet.FindShortestPath(PointNamed(paNet, paFrom), PointNamed(paNet, paTo), paType).Points);
}

}  // namespace

TEST(PathSearch, ShortestByLength)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "1") + SegmentLine(2, 1, 4, 1, "5") +
                                                   SegmentLine(1, 1, 3, 1, "2") + SegmentLine(3, 1, 4, 1, "2.5"));
  EXPECT_EQ(Path(*net, "A", "D", TRouteType::Shortest), "A C D");
  EXPECT_EQ(Path(*net, "D", "A", TRouteType::Shortest), "D C A");
  EXPECT_EQ(Path(*net, "B", "C", TRouteType::Shortest), "B A C");
  EXPECT_EQ(Path(*net, "B", "B", TRouteType::Shortest), "B");
}

TEST(PathSearch, UnreachableTargetComesAlone)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "1") + SegmentLine(6, 1, 6, 1, "1"));
  EXPECT_EQ(Path(*net, "A", "Z", TRouteType::Shortest), "Z");
  EXPECT_FALSE(net->ExistsPathBetween(PointNamed(*net, "A"), PointNamed(*net, "Z")));
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "B"), PointNamed(*net, "A")));
  // A point is joined to itself, with or without segments.
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "Z"), PointNamed(*net, "Z")));
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "C"), PointNamed(*net, "C")));
  EXPECT_EQ(Path(*net, "C", "C", TRouteType::Shortest), "C");
}

TEST(PathSearch, TotalOfTheLargestIntegerOrMoreCountsAsUnreached)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "2147483647") +
                                                   SegmentLine(3, 1, 4, 1, "2147483646.5"));
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "A"), PointNamed(*net, "B")));
  EXPECT_EQ(Path(*net, "A", "B", TRouteType::Shortest), "B");
  EXPECT_EQ(Path(*net, "C", "D", TRouteType::Shortest), "C D");
}

TEST(PathSearch, ParallelSegmentsAndLoops)
{
  // X is joined to A by two segments and carries a loop; the path A-X-A... never changes.
  const struct
  {
    std::string Segments;
    std::string Expected;          // the path from B to X
    std::vector<int> GoesThrough;  // the positions of its segments in the network's list
  } cases[] = {
      {SegmentLine(1, 1, 2, 1, "1") + SegmentLine(1, 1, 5, 1, "3") + SegmentLine(5, 1, 1, 1, "2") +
           SegmentLine(2, 1, 5, 1, "3.5"),
       "B A X", {0, 2}},  // 1 + 2 beats 3.5 only through the shorter of the parallel pair
      {SegmentLine(1, 1, 2, 1, "1") + SegmentLine(1, 1, 5, 1, "3") + SegmentLine(5, 1, 1, 1, "3") +
           SegmentLine(2, 1, 5, 1, "3.5"),
       "B X", {3}},
      {SegmentLine(5, 1, 5, 1, "0") + SegmentLine(1, 1, 2, 1, "1") + SegmentLine(1, 1, 5, 1, "1"), "B A X", {1, 2}},
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(SquarePoints(), c.Segments);
    EXPECT_EQ(Path(*net, "B", "X", TRouteType::Shortest), c.Expected) << c.Segments;
    std::vector<const TDataSegment*> goesThrough;
    for (int i : c.GoesThrough)
      goesThrough.push_back(net->DataSegments()[i].get());
    EXPECT_EQ(net->FindShortestPath(PointNamed(*net, "B"), PointNamed(*net, "X"), TRouteType::Shortest).Segments,
              goesThrough)
        << c.Segments;
    EXPECT_EQ(net->FindShortestPath(PointNamed(*net, "X"), PointNamed(*net, "X"), TRouteType::Shortest),
              (TPath{{PointNamed(*net, "X")}, {}}));
  }
}

TEST(PathSearch, TiesGoToTheWayFoundFirst)
{
  // Equal ways A-B-D and A-C-D: the order of A's segments decides, both by equal lengths
  // and by prices that are all still 0.
  const std::string ab = SegmentLine(1, 1, 2, 1, "1"), ac = SegmentLine(1, 1, 3, 1, "1");
  const std::string bd = SegmentLine(2, 1, 4, 1, "1"), cd = SegmentLine(3, 1, 4, 1, "1");
  const struct
  {
    std::string Segments;
    std::string Expected;
  } cases[] = {
      {ab + ac + bd + cd, "A B D"},
      {ac + ab + bd + cd, "A C D"},
      {ab + ac + cd + bd, "A B D"},
      {cd + bd + ac + ab, "A C D"},
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(SquarePoints(), c.Segments);
    EXPECT_EQ(Path(*net, "A", "D", TRouteType::Shortest), c.Expected) << c.Segments;
    EXPECT_EQ(Path(*net, "A", "D", TRouteType::Cheapest), c.Expected) << c.Segments;
  }
}

TEST(PathSearch, CheapestAddsUpPrices)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "1") + SegmentLine(2, 1, 4, 1, "1") +
                                                   SegmentLine(1, 1, 3, 1, "5") + SegmentLine(3, 1, 4, 1, "5"));
  const double prices[] = {10, 10, 1, 1};
  for (std::size_t i = 0; i < net->DataSegments().size(); ++i)
    net->DataSegments()[i]->SetPrice(prices[i]);
  EXPECT_EQ(Path(*net, "A", "D", TRouteType::Shortest), "A B D");
  EXPECT_EQ(Path(*net, "A", "D", TRouteType::Cheapest), "A C D");
}
