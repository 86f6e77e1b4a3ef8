#pragma once
// Finds the two ends of a segments-file line among the points by (Number, DistrictCode),
// with exactly the result of a walk over the points from the first that takes every
// matching point as the end, a later match replacing an earlier one, and stops at the
// first point after which both ends are known. With a repeated key that is the last
// point of the key up to where the walk stops.
#include "network/Unit_TDataPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct TPointKey
{
  std::int32_t Number;
  std::int32_t DistrictCode;  // as the file has it: a code beyond a byte matches no point
};

class TPointIndex
{
public:
  explicit TPointIndex(const std::vector<std::unique_ptr<TDataPoint>>& paPoints);

  // Whether some point has this number (the walk reads a district code only then).
  bool HasNumber(std::int32_t paNumber) const;
  // The positions of the two ends in the point list, or none when either is missing.
  std::optional<std::pair<std::int32_t, std::int32_t>> FindEnds(TPointKey paEnd1, TPointKey paEnd2) const;

  // The position of the k-th point of the key in file order (from 1), or none.
  std::optional<std::int32_t> Find(TPointKey paKey, int paOccurrence) const;
  // Which of the points of its key the point at the position is (from 1), and how many
  // points have the key. The point must have the key.
  std::pair<int, int> OccurrenceOf(TPointKey paKey, std::int32_t paPosition) const;

private:
  struct TEntry
  {
    std::int32_t Number;
    std::int32_t DistrictCode;
    std::int32_t Index;
  };
  using TRange = std::pair<std::vector<TEntry>::const_iterator, std::vector<TEntry>::const_iterator>;

  TRange PointsWithKey(TPointKey paKey) const;
  // The last point of the range that the walk reaches before stopping at paStop.
  static std::int32_t LastUpTo(TRange paRange, std::int32_t paStop);

  std::vector<TEntry> aEntries;  // by number, district code and position
};
