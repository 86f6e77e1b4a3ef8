#pragma once
// The railway network read from the exchange files of the outside information system:
// points (*.db) joined by segments (*.du). It finds the way of the smallest total over
// the weights of its segments that the caller gives: their lengths, or what a train pays
// for each, which the network neither knows nor keeps.
#include "network/Unit_TDataPoint.h"
#include "network/Unit_TBinaryHeap.h"
#include "network/Unit_TDataSegment.h"
#include "platform/Unit_FormatSettings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

// The bounding box of the points' coordinates with the map's margins.
struct TMapBoundaries
{
  std::int32_t Left, Top, Right, Bottom;
  bool operator==(const TMapBoundaries&) const = default;
};

// A way the path search found: its points from start to target and, for each step, the
// segment it went through (Segments[i] joins Points[i] to Points[i + 1]), so that of
// parallel segments only the one of the smaller weight is travelled.
struct TPath
{
  std::vector<const TDataPoint*> Points;
  std::vector<const TDataSegment*> Segments;

  bool operator==(const TPath&) const = default;
};

class TTrafficNet
{
public:
  // Loads the points file and the segments file. Throws EInOutError when a file cannot
  // be read and EConvertError when a used line is not as it must be, either naming the
  // file and the line, or when the points file yields no point, and ECancelled soon
  // after paStop is requested. A failed load leaves nothing behind.
  TTrafficNet(const std::string& paPathDB, const std::string& paPathDU, const TFormatSettings& paSettings,
              std::stop_token paStop = {});
  ~TTrafficNet();
  TTrafficNet(const TTrafficNet&) = delete;
  TTrafficNet& operator=(const TTrafficNet&) = delete;

  // In file order; the point at position i has IndexOfArray i. They stay where they are
  // for the network's life, so that routes and paths may point at them.
  std::span<const TDataPoint> DataPoints() const { return aDataPoints; }
  std::span<const TDataSegment> DataSegments() const { return aDataSegments; }
  const TMapBoundaries& MapBoundaries() const { return aMapBoundaries; }
  // The segments' lengths in DataSegments order: the weights of the shortest way.
  std::span<const double> SegmentLengths() const { return aSegmentLengths; }

  // The way from start to target of the smallest total of paWeights, one per segment in
  // DataSegments order (a segment's IndexOfArray); the target alone when it cannot be
  // reached. Of ways of equal total the one found first wins, and so of parallel segments
  // of equal weight the one listed first among the point's incident segments. It changes
  // nothing, so that ways by two sets of weights can be searched at once.
  TPath FindPath(const TDataPoint* paStart, const TDataPoint* paTarget, std::span<const double> paWeights) const;
  // The working data of a search, kept between searches so that a route of many legs and
  // a grid of many routes do not allocate them again each time. One search at a time
  // uses them; a thread that searches beside others brings its own.
  class TSearchArrays
  {
    friend class TTrafficNet;
    // What a search knows of a point.
    struct TReach
    {
      double Distance;
      std::int32_t Through;  // the segment from the predecessor
      std::int32_t Predecessor;
      std::int32_t Slot;  // in the queue of the points reached, while the point is in it
      bool IsVisited;
      bool IsTarget;
      // Another predecessor of the same distance as this one gives the same total: which of
      // them wins depends on the order in which points of equal distance leave the queue.
      bool IsTied;
    };
    std::vector<TReach> Reach;
    std::vector<std::int32_t> Reached;                          // the points whose entries the last search wrote
    std::vector<std::pair<std::uint64_t, std::int32_t>> Queue;  // of the points reached
    std::vector<TBinaryHeapDataElement> Elements;               // of all points, one each
    std::vector<TBinaryHeapDataElement*> Slots;
  };
  // The same search in the caller's arrays, so that threads with arrays of their own can
  // search at once.
  TPath FindPath(const TDataPoint* paStart, const TDataPoint* paTarget, std::span<const double> paWeights,
                 TSearchArrays& paArrays) const;
  // The ways from one start to each of the targets, each the one FindPath finds to that
  // target alone, all from one search: the legs of a batch's many routes start at few
  // points.
  std::vector<TPath> FindPaths(const TDataPoint* paStart, std::span<const TDataPoint* const> paTargets,
                               std::span<const double> paWeights, TSearchArrays& paArrays) const;
  // Whether a chain of segments joins the two points (a point is joined to itself).
  bool ExistsPathBetween(const TDataPoint* paDataPointStart, const TDataPoint* paDataPointTarget) const;

  // Unique among all networks loaded, so that what was computed on one network is never
  // taken for another one loaded at the same address.
  std::uint64_t Generation() const { return aGeneration; }

private:
  friend class TStationCategories;

  void LoadPoints(const std::string& paPathDB, std::stop_token paStop);
  void LoadSegments(const std::string& paPathDU, const std::string& paDecimalSeparator, std::stop_token paStop);
  void ComputeMapBoundaries();

  // The incident lists, which the points read as well: every point's segments, in load
  // order, each with the position of its other end, all in one array, so that a search
  // visits neither the points nor the segments.
  void BuildIncidences();
  std::span<const TIncidence> IncidencesOf(std::int32_t paPoint) const;

  // The points and the segments each in one array, the names and incidences in the
  // points' arrays: a few allocations for the whole network.
  std::vector<TDataPoint> aDataPoints;
  std::vector<TDataSegment> aDataSegments;
  TPointArrays aPointArrays;
  TMapBoundaries aMapBoundaries{};
  std::vector<double> aSegmentLengths;
  std::uint64_t aGeneration;

  // Makes the points of the last search unreached and marks the targets; returns how many
  // targets there are, each counted once.
  std::size_t StartSearch(std::span<const std::int32_t> paTargets, TSearchArrays& paArrays) const;
  bool SearchReachedPoints(std::int32_t paStart, std::span<const std::int32_t> paTargets, const double* paWeights,
                           TSearchArrays& paArrays) const;
  bool IsTiedWay(std::int32_t paTarget, const TSearchArrays& paArrays) const;
  void SearchAllPoints(std::int32_t paStart, std::span<const std::int32_t> paTargets, const double* paWeights,
                       TSearchArrays& paArrays) const;
  TPath PathTo(std::int32_t paTarget, const TSearchArrays& paArrays) const;
  // The arrays of the searches of the thread that shows the network.
  mutable TSearchArrays aSearch;
};
