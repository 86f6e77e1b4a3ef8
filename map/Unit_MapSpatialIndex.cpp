/*
 * Answers rectangle and nearest-point queries from two grids of equal layout, one for points and
 * one for segments, both filled by the constructor. A point is listed in one cell, a segment in
 * each cell that its bounding box touches. Queries turn their area into a cell range, gather
 * positions from those cells and, for rectangles, sort them. The grids hold positions in the
 * network's lists, so the index must be built anew when points or segments are added, removed or
 * moved. SegmentsIn writes to shared marks although it is const, so calls to it on one index must
 * not overlap.
 */
#include "map/Unit_MapSpatialIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// About this many points share a cell on average.
constexpr double kPointsPerCell = 4;
// Limits the memory of a grid: with the extra cell that the constructor adds, an axis has at most
// 2049 cells.
constexpr double kMaxCellsPerAxis = 2048;

std::int32_t CellOf(double paCoordinate, double paOrigin, double paCellSize, std::int32_t paCount)
{
  const double cell = std::floor((paCoordinate - paOrigin) / paCellSize);
  // Places outside the grid fall into its border cells, when building as well as when querying, so
  // points beyond the boundaries are still found. The clamp comes before the cast because
  // converting a double that does not fit the integer is undefined.
  return static_cast<std::int32_t>(std::clamp(cell, 0.0, static_cast<double>(paCount - 1)));
}
}

TMapSpatialIndex::TMapSpatialIndex(const TTrafficNet& paNet) : aNet(paNet)
{
  const TMapBoundaries& bounds = paNet.MapBoundaries();
  aLeft = bounds.Left;
  aTop = bounds.Top;
  // At least 1, so that boundaries without extent still give a usable cell size.
  const double width = std::max(1.0, static_cast<double>(bounds.Right) - bounds.Left);
  const double height = std::max(1.0, static_cast<double>(bounds.Bottom) - bounds.Top);
  const double pointCount = std::max<double>(1, paNet.DataPoints().size());
  // The first term gives each cell the area that kPointsPerCell points take on average. For 1000
  // by 1000 units and 10,000 points it is 20, which makes 51 columns and 51 rows; the added one
  // takes the points lying exactly on the far edge.
  aCellSize = std::max({std::sqrt(width * height * kPointsPerCell / pointCount), width / kMaxCellsPerAxis,
                        height / kMaxCellsPerAxis, 1.0});
  aColumns = static_cast<std::int32_t>(width / aCellSize) + 1;
  aRows = static_cast<std::int32_t>(height / aCellSize) + 1;

  const auto& points = paNet.DataPoints();
  Build(
      static_cast<std::int32_t>(points.size()),
      [&](std::int32_t paItem) {
        const TDataPoint& point = points[paItem];
        return CellsOf(point.XCoordinate(), point.YCoordinate(), point.XCoordinate(), point.YCoordinate());
      },
      aPointStart, aPointItems);
  const auto& segments = paNet.DataSegments();
  // The ends of a segment may come in either order, and without min and max the cell range could
  // be empty. A slanting segment is also listed in cells that it does not cross.
  Build(
      static_cast<std::int32_t>(segments.size()),
      [&](std::int32_t paItem) {
        const TDataPoint& a = *segments[paItem].DataPoint1();
        const TDataPoint& b = *segments[paItem].DataPoint2();
        return CellsOf(std::min(a.XCoordinate(), b.XCoordinate()), std::min(a.YCoordinate(), b.YCoordinate()),
                       std::max(a.XCoordinate(), b.XCoordinate()), std::max(a.YCoordinate(), b.YCoordinate()));
      },
      aSegmentStart, aSegmentItems);
  // Zero means not yet seen; the first query raises aQueryMark to 1 before it compares.
  aSegmentMark.assign(segments.size(), 0);
}

TMapSpatialIndex::TCellRange TMapSpatialIndex::CellsOf(double paLeft, double paTop, double paRight,
                                                       double paBottom) const
{
  return {CellOf(paLeft, aLeft, aCellSize, aColumns), CellOf(paRight, aLeft, aCellSize, aColumns),
          CellOf(paTop, aTop, aCellSize, aRows), CellOf(paBottom, aTop, aCellSize, aRows)};
}

template <typename TCellsOfItem>
void TMapSpatialIndex::Build(std::int32_t paItemCount, const TCellsOfItem& paCellsOfItem,
                             std::vector<std::int32_t>& paStart, std::vector<std::int32_t>& paItems) const
{
  auto forEachCell = [&](std::int32_t paItem, auto&& paAction) {
    const TCellRange cells = paCellsOfItem(paItem);
    for (std::int32_t row = cells.FirstRow; row <= cells.LastRow; ++row)
      for (std::int32_t column = cells.FirstColumn; column <= cells.LastColumn; ++column)
        paAction(CellIndex(column, row));
  };
  // Count per cell, then place; items go in ascending order within each cell.
  paStart.assign(static_cast<std::size_t>(aColumns) * aRows + 1, 0);
  // Counts go one slot to the right, so that the running sum turns them into start positions:
  // counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
  for (std::int32_t item = 0; item < paItemCount; ++item)
    forEachCell(item, [&](std::int32_t paCell) { ++paStart[paCell + 1]; });
  for (std::size_t cell = 1; cell < paStart.size(); ++cell)
    paStart[cell] += paStart[cell - 1];
  paItems.resize(paStart.back());
  // A copy serves as the write positions, since paStart must keep the starts for the queries. Both
  // passes have to visit the same cells, or items would land in a neighbour's range.
  std::vector<std::int32_t> next(paStart.begin(), paStart.end() - 1);
  for (std::int32_t item = 0; item < paItemCount; ++item)
    forEachCell(item, [&](std::int32_t paCell) { paItems[next[paCell]++] = item; });
}

void TMapSpatialIndex::SortAscending(std::vector<std::int32_t>& paItems, std::size_t paItemCount)
{
  // Most of the network in view, as when it is seen whole: marking the items and reading
  // the marks in order is linear, where a sort of hundreds of thousands takes milliseconds.
  if (paItems.size() < paItemCount / 16) {
    std::sort(paItems.begin(), paItems.end());
    return;
  }
  // One bit per item, so a position given twice would come out once. Item 130 sets bit 2 of word 2
  // and is read back as 2 * 64 + 2.
  std::vector<std::uint64_t> isFound(paItemCount / 64 + 1);
  for (const std::int32_t item : paItems)
    isFound[static_cast<std::size_t>(item) / 64] |= std::uint64_t{1} << (item % 64);
  paItems.clear();
  // The lowest set bit is read and then cleared by bits & (bits - 1), which yields the items of a
  // word in ascending order.
  for (std::size_t word = 0; word < isFound.size(); ++word)
    for (std::uint64_t bits = isFound[word]; bits != 0; bits &= bits - 1)
      paItems.push_back(static_cast<std::int32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
}

void TMapSpatialIndex::PointsIn(const TNetRect& paRect, std::vector<std::int32_t>& paResult) const
{
  paResult.clear();
  const TCellRange cells = CellsOf(paRect.Left, paRect.Top, paRect.Right, paRect.Bottom);
  for (std::int32_t row = cells.FirstRow; row <= cells.LastRow; ++row)
    for (std::int32_t column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
      const std::int32_t cell = CellIndex(column, row);
      for (std::int32_t i = aPointStart[cell]; i < aPointStart[cell + 1]; ++i) {
        // Cells at the rim reach beyond the rectangle, so each point is tested exactly.
        const TDataPoint& point = aNet.DataPoints()[aPointItems[i]];
        if (point.XCoordinate() >= paRect.Left && point.XCoordinate() <= paRect.Right &&
            point.YCoordinate() >= paRect.Top && point.YCoordinate() <= paRect.Bottom)
          paResult.push_back(aPointItems[i]);
      }
    }
  SortAscending(paResult, aNet.DataPoints().size());
}

void TMapSpatialIndex::SegmentsIn(const TNetRect& paRect, std::vector<std::int32_t>& paResult) const
{
  paResult.clear();
  // A new number for each query makes all earlier marks stale at once, without clearing the array.
  if (++aQueryMark == 0) {  // the marks wrapped round: start them afresh
    std::fill(aSegmentMark.begin(), aSegmentMark.end(), 0);
    aQueryMark = 1;
  }
  const TCellRange cells = CellsOf(paRect.Left, paRect.Top, paRect.Right, paRect.Bottom);
  for (std::int32_t row = cells.FirstRow; row <= cells.LastRow; ++row)
    for (std::int32_t column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
      const std::int32_t cell = CellIndex(column, row);
      // No exact test follows, so a segment that merely shares a cell with the rectangle is
      // reported too.
      for (std::int32_t i = aSegmentStart[cell]; i < aSegmentStart[cell + 1]; ++i)
        if (std::uint32_t& mark = aSegmentMark[aSegmentItems[i]]; mark != aQueryMark) {
          mark = aQueryMark;
          paResult.push_back(aSegmentItems[i]);
        }
    }
  SortAscending(paResult, aNet.DataSegments().size());
}

std::int32_t TMapSpatialIndex::FindNearestDataPoint(double paX, double paY) const
{
  const double catchDistance = kNearestPointCatchDistance;
  const TCellRange cells = CellsOf(paX - catchDistance, paY - catchDistance, paX + catchDistance, paY + catchDistance);
  // Any start value above the catch distance will do, as the first point within reach then
  // replaces it.
  double best = 1'000'000;
  std::int32_t result = -1;
  for (std::int32_t row = cells.FirstRow; row <= cells.LastRow; ++row)
    for (std::int32_t column = cells.FirstColumn; column <= cells.LastColumn; ++column) {
      const std::int32_t cell = CellIndex(column, row);
      for (std::int32_t i = aPointStart[cell]; i < aPointStart[cell + 1]; ++i) {
        const std::int32_t index = aPointItems[i];
        const TDataPoint& point = aNet.DataPoints()[index];
        const double distance = std::sqrt((paX - point.XCoordinate()) * (paX - point.XCoordinate()) +
                                          (paY - point.YCoordinate()) * (paY - point.YCoordinate()));
        // A point exactly at the catch distance is not caught. Cells are not visited in list
        // order, so a tie must be settled by comparing positions.
        if (distance < catchDistance && (distance < best || (distance == best && index < result))) {
          best = distance;
          result = index;
        }
      }
    }
  return result;
}
