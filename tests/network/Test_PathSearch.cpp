#include "network/Unit_TTrafficNet.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <random>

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

// Dijkstra's search word for word: one heap element per point, all unreached, the start
// lowered to 0, and a total taken only when strictly smaller.
TPath SearchOverAllPoints(const TTrafficNet& paNet, const TDataPoint* paStart, const TDataPoint* paTarget,
                          TRouteType paType)
{
  const std::size_t count = paNet.DataPoints().size();
  std::vector<TBinaryHeapDataElement> elements;
  std::vector<TBinaryHeapDataElement*> slots;
  elements.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    slots.push_back(&elements.emplace_back(2147483647.0, static_cast<std::int32_t>(i)));
  TBinaryHeapOnArray heap(slots);
  heap.IncreasePriority(elements[paStart->IndexOfArray()].IndexOfArray(), 0);
  std::vector<int> predecessor(count, -1);
  std::vector<const TDataSegment*> through(count);
  std::vector<bool> visited(count);
  while (!heap.IsEmpty()) {
    const TBinaryHeapDataElement* nearest = heap.RemoveMin();
    const TDataPoint* point = paNet.DataPoints()[nearest->indexOfDataPoint()].get();
    visited[point->IndexOfArray()] = true;
    if (point == paTarget)
      break;
    for (const TDataSegment* segment : point->IncidentDataSegments()) {
      const int other = segment->OtherEnd(point)->IndexOfArray();
      const double total =
          nearest->Priority() + (paType == TRouteType::Cheapest ? segment->Price() : segment->Length());
      if (!visited[other] && total < elements[other].Priority()) {
        heap.IncreasePriority(elements[other].IndexOfArray(), total);
        predecessor[other] = point->IndexOfArray();
        through[other] = segment;
      }
    }
  }
  TPath path;
  for (int i = paTarget->IndexOfArray(); i >= 0; i = predecessor[i]) {
    path.Points.insert(path.Points.begin(), paNet.DataPoints()[i].get());
    if (predecessor[i] >= 0)
      path.Segments.insert(path.Segments.begin(), through[i]);
  }
  return path;
}

// A 6 x 6 lattice of short whole lengths, some 0, with parallel segments and loops, its
// segments in shuffled order: ways of equal length everywhere.
std::unique_ptr<TTrafficNet> TiedLattice(std::mt19937& paRandom)
{
  constexpr int kSide = 6;
  std::string points;
  for (int i = 1; i <= kSide * kSide; ++i)
    points += PointLine(i, 1, std::to_string(i));
  const char* lengths[] = {"0", "1", "1", "2", "2", "3"};
  std::vector<std::string> segments;
  auto join = [&](int paA, int paB) { segments.push_back(SegmentLine(paA, 1, paB, 1, lengths[paRandom() % 6])); };
  for (int i = 1; i <= kSide * kSide; ++i) {
    if (i % kSide != 0)
      join(i, i + 1);
    if (i + kSide <= kSide * kSide)
      join(i, i + kSide);
    if (paRandom() % 5 == 0)
      join(i, i % kSide != 0 ? i + 1 : i);
  }
  std::shuffle(segments.begin(), segments.end(), paRandom);
  std::string text;
  for (const std::string& segment : segments)
    text += segment;
  return LoadNetwork(points, text);
}

}  // namespace

TEST(PathSearch, EveryTieGoesAsInTheSearchOverAllPoints)
{
  // Prices of whole numbers tie as lengths do; all 0 every way ties; a negative one takes
  // the search out of the order of growing totals.
  const struct
  {
    const char* Name;
    std::vector<double> Prices;
  } priceSets[] = {{"zero", {0}}, {"whole", {0, 1, 2, 2, 3}}, {"negative", {-1, 0, 1, 2, 3}}};
  std::mt19937 random(15);
  for (int network = 0; network < 4; ++network) {
    const auto net = TiedLattice(random);
    for (const auto& prices : priceSets) {
      for (const auto& segment : net->DataSegments())
        segment->SetPrice(prices.Prices[random() % prices.Prices.size()]);
      for (const TRouteType type : {TRouteType::Shortest, TRouteType::Cheapest})
        for (const auto& start : net->DataPoints())
          for (const auto& target : net->DataPoints())
            ASSERT_EQ(net->FindShortestPath(start.get(), target.get(), type),
                      SearchOverAllPoints(*net, start.get(), target.get(), type))
                << "network " << network << ", prices " << prices.Name << ", "
                << (type == TRouteType::Shortest ? "shortest" : "cheapest") << ", " << start->Name() << " to "
                << target->Name();
    }
  }
}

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
  const auto net =
      LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "2147483647") + SegmentLine(3, 1, 4, 1, "2147483646.5"));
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
       "B A X",
       {0, 2}},  // 1 + 2 beats 3.5 only through the shorter of the parallel pair
      {SegmentLine(1, 1, 2, 1, "1") + SegmentLine(1, 1, 5, 1, "3") + SegmentLine(5, 1, 1, 1, "3") +
           SegmentLine(2, 1, 5, 1, "3.5"),
       "B X",
       {3}},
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
