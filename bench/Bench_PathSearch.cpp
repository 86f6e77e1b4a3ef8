// Path search: ours against the plain heap of linear removals (same paths required) and
// against Boost.Graph's Dijkstra stopping at the target (same totals required).
#include "bench/BenchData.h"
#include "bench/Reference_PathSearch.h"
#include "bench/Summary.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <cmath>
#include <random>

namespace {

using TPair = std::pair<const TDataPoint*, const TDataPoint*>;
using TBoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                          boost::property<boost::edge_weight_t, double>>;

// 1,000 random pairs of connected points (a route's legs always are).
const std::vector<TPair>& Pairs()
{
  static const std::vector<TPair> pairs = [] {
    const TTrafficNet& net = NationalNetwork();
    // A fixed seed, so that every run searches the same pairs. The pairs hold pointers into the
    // network's own points, which therefore have to stay in place.
    std::mt19937 random(42);
    std::vector<TPair> result;
    while (result.size() < 1000) {
      const TDataPoint* start = &net.DataPoints()[random() % net.DataPoints().size()];
      const TDataPoint* target = &net.DataPoints()[random() % net.DataPoints().size()];
      // An unconnected pair is dropped and drawn again, so the loop ends only once 1,000 connected
      // pairs are found.
      if (net.ExistsPathBetween(start, target))
        result.emplace_back(start, target);
    }
    return result;
  }();
  return pairs;
}

const TBoostGraph& BoostGraph()
{
  static const TBoostGraph graph = [] {
    const TTrafficNet& net = NationalNetwork();
    // One vertex per point, numbered like the point array, so that an IndexOfArray serves directly
    // as a Boost vertex.
    TBoostGraph result(net.DataPoints().size());
    // The graph is undirected, so adding a segment once opens it both ways. Parallel segments
    // between the same two points stay separate edges.
    for (const auto& segment : net.DataSegments())
      boost::add_edge(segment.DataPoint1()->IndexOfArray(), segment.DataPoint2()->IndexOfArray(), segment.Length(),
                      result);
    return result;
  }();
  return graph;
}

// Thrown to leave Boost's search early; it carries no data and signals no error.
struct TTargetReached
{
};

class TStopAtTarget : public boost::default_dijkstra_visitor
{
public:
  explicit TStopAtTarget(std::size_t paTarget) : aTarget(paTarget) {}
  // Boost calls this when a vertex leaves the queue, and with no negative lengths its distance is
  // then final. Stopping when the target is first seen would be too early: it may be reached at 10
  // and later, by another way, at 7.
  void examine_vertex(std::size_t paVertex, const TBoostGraph&) const
  {
    if (paVertex == aTarget)
      throw TTargetReached();
  }

private:
  std::size_t aTarget;
};

// The length of the shortest path by Boost.
double BoostShortestLength(std::size_t paStart, std::size_t paTarget)
{
  const TBoostGraph& graph = BoostGraph();
  std::vector<std::size_t> predecessor(boost::num_vertices(graph));
  std::vector<double> distance(boost::num_vertices(graph));
  try {
    // Vertices are the numbers from 0 up, so plain arrays can serve as the maps. Boost fills in
    // the starting values itself.
    boost::dijkstra_shortest_paths(
        graph, paStart,
        boost::predecessor_map(predecessor.data()).distance_map(distance.data()).visitor(TStopAtTarget(paTarget)));
  } catch (const TTargetReached&) {
  }
  // After an early stop the target's distance is final, while those of vertices still in the queue
  // may not be.
  return distance[paTarget];
}

// The length travelled: one segment a step.
double PathLength(const TPath& paPath)
{
  double length = 0;
  for (const TDataSegment* segment : paPath.Segments)
    length += segment->Length();
  return length;
}

void CheckPaths()
{
  const TTrafficNet& net = NationalNetwork();
  for (const auto& [start, target] : Pairs()) {
    const auto ours = net.FindPath(start, target, net.SegmentLengths());
    // The paths must be equal segment by segment, so a choice between equally long ways has to
    // fall the same in both searches.
    RequireSame(ours == ReferenceFindPath(net, start, target, net.SegmentLengths()),
                "path and its segments from " + std::string(start->Name()) + " to " + std::string(target->Name()));
    const double boost = BoostShortestLength(start->IndexOfArray(), target->IndexOfArray());
    // Only totals are compared with Boost, which may take another way of equal length. The sums
    // may also round differently, hence the tolerance: 5e-7 for a length of 500, and 1e-9 for
    // lengths below 1.
    RequireSame(std::abs(PathLength(ours) - boost) <= 1e-9 * std::max(1.0, boost),
                "length from " + std::string(start->Name()) + " to " + std::string(target->Name()));
  }
  ReportLine("path-cz: the same 1000 paths and segments as the plain search, of the same lengths as Boost's");
}

void PathOurs(benchmark::State& paState)
{
  // CheckPaths returns nothing, so the comma supplies the value for the static, which makes the
  // check run once and before the timing.
  static const bool isChecked = (CheckPaths(), true);
  benchmark::DoNotOptimize(isChecked);
  const TTrafficNet& net = NationalNetwork();
  // One iteration covers all the pairs, so a reported 50 ms means 0.05 ms per path.
  for (auto _ : paState)
    for (const auto& [start, target] : Pairs())
      benchmark::DoNotOptimize(net.FindPath(start, target, net.SegmentLengths()));
}

void PathPlain(benchmark::State& paState)
{
  const TTrafficNet& net = NationalNetwork();
  for (auto _ : paState)
    for (const auto& [start, target] : Pairs())
      benchmark::DoNotOptimize(ReferenceFindPath(net, start, target, net.SegmentLengths()));
}

void PathBoost(benchmark::State& paState)
{
  for (auto _ : paState)
    for (const auto& [start, target] : Pairs())
      benchmark::DoNotOptimize(BoostShortestLength(start->IndexOfArray(), target->IndexOfArray()));
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("path-cz/ours", PathOurs)->Unit(benchmark::kMillisecond);
  // The count is fixed at two passes over the pairs, where the other two benchmarks leave it to
  // the library.
  benchmark::RegisterBenchmark("path-cz/plain", PathPlain)->Unit(benchmark::kMillisecond)->Iterations(2);
  benchmark::RegisterBenchmark("path-cz/boost", PathBoost)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("path-cz-vs-plain", "path-cz/ours", "path-cz/plain");
  CompareBenchmarks("path-cz-vs-boost", "path-cz/ours", "path-cz/boost");
  return true;
}();

}  // namespace
