#include "network/Unit_TTrafficNet.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <thread>

namespace {

// A square A-B-D-C-A in a chosen order of segments, a point X joined to A twice, and a
// point Z of its own.
std::string SquarePoints()
{
  return PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "C") + PointLine(4, 1, "D") +
         PointLine(5, 1, "X") + PointLine(6, 1, "Z");
}

std::string Path(const TTrafficNet& paNet, const std::string& paFrom, const std::string& paTo,
                 std::span<const double> paWeights)
{
  return NamesOf(paNet.FindPath(PointNamed(paNet, paFrom), PointNamed(paNet, paTo), paWeights).Points);
}

std::string ShortestPath(const TTrafficNet& paNet, const std::string& paFrom, const std::string& paTo)
{
  return Path(paNet, paFrom, paTo, paNet.SegmentLengths());
}

// Dijkstra's search word for word: one heap element per point, all unreached, the start
// lowered to 0, and a total taken only when strictly smaller.
TPath SearchOverAllPoints(const TTrafficNet& paNet, const TDataPoint* paStart, const TDataPoint* paTarget,
                          std::span<const double> paWeights)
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
    const TDataPoint* point = &paNet.DataPoints()[nearest->indexOfDataPoint()];
    visited[point->IndexOfArray()] = true;
    if (point == paTarget)
      break;
    for (const TDataSegment* segment : point->IncidentDataSegments()) {
      const int other = segment->OtherEnd(point)->IndexOfArray();
      const double total = nearest->Priority() + paWeights[segment->IndexOfArray()];
      if (!visited[other] && total < elements[other].Priority()) {
        heap.IncreasePriority(elements[other].IndexOfArray(), total);
        predecessor[other] = point->IndexOfArray();
        through[other] = segment;
      }
    }
  }
  TPath path;
  for (int i = paTarget->IndexOfArray(); i >= 0; i = predecessor[i]) {
    path.Points.insert(path.Points.begin(), &paNet.DataPoints()[i]);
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
      std::vector<double> weights;
      for (std::size_t i = 0; i < net->DataSegments().size(); ++i)
        weights.push_back(prices.Prices[random() % prices.Prices.size()]);
      for (const bool isShortest : {true, false})
        for (const auto& start : net->DataPoints())
          for (const auto& target : net->DataPoints()) {
            const std::span<const double> by = isShortest ? net->SegmentLengths() : weights;
            ASSERT_EQ(net->FindPath(&start, &target, by), SearchOverAllPoints(*net, &start, &target, by))
                << "network " << network << ", prices " << prices.Name << ", " << (isShortest ? "shortest" : "cheapest")
                << ", " << start.Name() << " to " << target.Name();
          }
    }
  }
}

TEST(PathSearch, OneSearchFromAStartFindsTheWayToEachTargetAsTheSearchToItAlone)
{
  // Every point a target, some twice, the start among them: ties, zero prices and
  // negative ones as in the search to one target.
  const std::vector<double> priceSets[] = {{0}, {0, 1, 2, 2, 3}, {-1, 0, 1, 2, 3}};
  std::mt19937 random(25);
  for (int network = 0; network < 4; ++network) {
    const auto net = TiedLattice(random);
    std::vector<const TDataPoint*> targets;
    for (const auto& point : net->DataPoints())
      targets.push_back(&point);
    targets.push_back(targets[random() % targets.size()]);
    std::shuffle(targets.begin(), targets.end(), random);
    for (const auto& prices : priceSets) {
      std::vector<double> weights;
      for (std::size_t i = 0; i < net->DataSegments().size(); ++i)
        weights.push_back(prices[random() % prices.size()]);
      TTrafficNet::TSearchArrays arrays;
      for (const std::span<const double> by : {net->SegmentLengths(), std::span<const double>(weights)})
        for (const auto& start : net->DataPoints()) {
          const std::vector<TPath> paths = net->FindPaths(&start, targets, by, arrays);
          ASSERT_EQ(paths.size(), targets.size());
          for (std::size_t i = 0; i < targets.size(); ++i)
            ASSERT_EQ(paths[i], SearchOverAllPoints(*net, &start, targets[i], by))
                << "network " << network << ", " << start.Name() << " to " << targets[i]->Name();
        }
    }
  }
}

TEST(PathSearch, ShortestByLength)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "1") + SegmentLine(2, 1, 4, 1, "5") +
                                                   SegmentLine(1, 1, 3, 1, "2") + SegmentLine(3, 1, 4, 1, "2.5"));
  EXPECT_EQ(ShortestPath(*net, "A", "D"), "A C D");
  EXPECT_EQ(ShortestPath(*net, "D", "A"), "D C A");
  EXPECT_EQ(ShortestPath(*net, "B", "C"), "B A C");
  EXPECT_EQ(ShortestPath(*net, "B", "B"), "B");
}

TEST(PathSearch, UnreachableTargetComesAlone)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "1") + SegmentLine(6, 1, 6, 1, "1"));
  EXPECT_EQ(ShortestPath(*net, "A", "Z"), "Z");
  EXPECT_FALSE(net->ExistsPathBetween(PointNamed(*net, "A"), PointNamed(*net, "Z")));
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "B"), PointNamed(*net, "A")));
  // A point is joined to itself, with or without segments.
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "Z"), PointNamed(*net, "Z")));
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "C"), PointNamed(*net, "C")));
  EXPECT_EQ(ShortestPath(*net, "C", "C"), "C");
}

TEST(PathSearch, WaysOfEveryTotalAreFound)
{
  // Totals at and past 2^31 (km by length, Kč by the prices of a heavy train) and near the
  // largest length a segment may have.
  const auto net =
      LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "2147483647") + SegmentLine(3, 1, 4, 1, "2147483646.5") +
                                      SegmentLine(2, 1, 3, 1, "1000000000000"));
  EXPECT_TRUE(net->ExistsPathBetween(PointNamed(*net, "A"), PointNamed(*net, "B")));
  EXPECT_EQ(ShortestPath(*net, "A", "B"), "A B");
  EXPECT_EQ(ShortestPath(*net, "C", "D"), "C D");
  EXPECT_EQ(ShortestPath(*net, "A", "D"), "A B C D");
  const std::vector<double> prices{3e12, 1e15, 1e300};
  const TPath path = net->FindPath(PointNamed(*net, "A"), PointNamed(*net, "D"), prices);
  EXPECT_EQ(path.Points.size(), 4u);
  EXPECT_EQ(path.Segments.size(), 3u);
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
    EXPECT_EQ(ShortestPath(*net, "B", "X"), c.Expected) << c.Segments;
    std::vector<const TDataSegment*> goesThrough;
    for (int i : c.GoesThrough)
      goesThrough.push_back(&net->DataSegments()[i]);
    EXPECT_EQ(net->FindPath(PointNamed(*net, "B"), PointNamed(*net, "X"), net->SegmentLengths()).Segments, goesThrough)
        << c.Segments;
    EXPECT_EQ(net->FindPath(PointNamed(*net, "X"), PointNamed(*net, "X"), net->SegmentLengths()),
              (TPath{{PointNamed(*net, "X")}, {}}));
  }
}

TEST(PathSearch, TiesGoToTheWayFoundFirst)
{
  // Equal ways A-B-D and A-C-D: the order of A's segments decides, both by equal lengths
  // and by prices that are all 0.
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
    EXPECT_EQ(ShortestPath(*net, "A", "D"), c.Expected) << c.Segments;
    EXPECT_EQ(Path(*net, "A", "D", std::vector<double>(4, 0.0)), c.Expected) << c.Segments;
  }
}

TEST(PathSearch, CheapestAddsUpPrices)
{
  const auto net = LoadNetwork(SquarePoints(), SegmentLine(1, 1, 2, 1, "1") + SegmentLine(2, 1, 4, 1, "1") +
                                                   SegmentLine(1, 1, 3, 1, "5") + SegmentLine(3, 1, 4, 1, "5"));
  const std::vector<double> prices = {10, 10, 1, 1};
  EXPECT_EQ(ShortestPath(*net, "A", "D"), "A B D");
  EXPECT_EQ(Path(*net, "A", "D", prices), "A C D");
}

TEST(PathSearch, TwoPricesAreSearchedAtOnce)
{
  // Each thread with arrays of its own, by prices of its own: the ways each would find alone.
  std::mt19937 random(7);
  const auto net = TiedLattice(random);
  std::vector<double> prices[2];
  for (auto& weights : prices)
    for (std::size_t i = 0; i < net->DataSegments().size(); ++i)
      weights.push_back(static_cast<double>(random() % 7));
  const auto paths = [&](std::span<const double> paWeights, TTrafficNet::TSearchArrays& paArrays) {
    std::vector<TPath> found;
    for (const auto& start : net->DataPoints())
      for (const auto& target : net->DataPoints())
        found.push_back(net->FindPath(&start, &target, paWeights, paArrays));
    return found;
  };
  std::vector<TPath> alone[2], atOnce[2];
  for (int i = 0; i < 2; ++i) {
    TTrafficNet::TSearchArrays arrays;
    alone[i] = paths(prices[i], arrays);
  }
  {
    std::jthread other([&] {
      TTrafficNet::TSearchArrays arrays;
      atOnce[1] = paths(prices[1], arrays);
    });
    TTrafficNet::TSearchArrays arrays;
    atOnce[0] = paths(prices[0], arrays);
  }
  EXPECT_EQ(atOnce[0], alone[0]);
  EXPECT_EQ(atOnce[1], alone[1]);
  EXPECT_NE(alone[0], alone[1]);
}
