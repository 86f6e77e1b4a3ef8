#pragma once
// A grid over the network's coordinates: which points and segments lie in a rectangle,
// and which point is nearest to a place, without walking the whole network.
#include "network/Unit_TTrafficNet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle in network coordinates, ends included.
struct TNetRect
{
  double Left, Top, Right, Bottom;
};

// The catch distance of the nearest-point search, in network units.
constexpr double kNearestPointCatchDistance = 50;

class TMapSpatialIndex
{
public:
  // The network must outlive the index.
  explicit TMapSpatialIndex(const TTrafficNet& paNet);

  // Positions in DataPoints of the points inside the rectangle, ascending.
  void PointsIn(const TNetRect& paRect, std::vector<std::int32_t>& paResult) const;
  // Positions in DataSegments of (at least) every segment crossing the rectangle, ascending.
  void SegmentsIn(const TNetRect& paRect, std::vector<std::int32_t>& paResult) const;
  // The position of the point nearest to (paX, paY) closer than the catch distance, or -1.
  // Of points at equal distance the earlier in DataPoints wins.
  std::int32_t FindNearestDataPoint(double paX, double paY) const;

private:
  struct TCellRange
  {
    std::int32_t FirstColumn, LastColumn, FirstRow, LastRow;
  };
  TCellRange CellsOf(double paLeft, double paTop, double paRight, double paBottom) const;
  std::int32_t CellIndex(std::int32_t paColumn, std::int32_t paRow) const { return paRow * aColumns + paColumn; }
  // Puts distinct positions below paItemCount in ascending order.
  static void SortAscending(std::vector<std::int32_t>& paItems, std::size_t paItemCount);
  // Cell contents in one array: the items of cell c are at [aStart[c], aStart[c + 1]).
  template <typename TCellsOfItem>
  void Build(std::int32_t paItemCount, const TCellsOfItem& paCellsOfItem, std::vector<std::int32_t>& paStart,
             std::vector<std::int32_t>& paItems) const;

  const TTrafficNet& aNet;
  double aLeft = 0, aTop = 0, aCellSize = 1;
  std::int32_t aColumns = 1, aRows = 1;
  std::vector<std::int32_t> aPointStart, aPointItems;
  std::vector<std::int32_t> aSegmentStart, aSegmentItems;
  // Marks of the last query, so that a segment in several cells is reported once.
  mutable std::vector<std::uint32_t> aSegmentMark;
  mutable std::uint32_t aQueryMark = 0;
};
