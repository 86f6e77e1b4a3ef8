#pragma once
// Finds the two ends of a segments-file line among the points by (Number, DistrictCode),
// with exactly the result of a walk over the points from the first that takes every
// matching point as the end, a later match replacing an earlier one, and stops at the
// first point after which both ends are known. With a repeated key that is the last
// point of the key up to where the walk stops. One search of the sorted keys per end, in
// the few keys of its range of numbers.
#include "network/Unit_TDataPoint.h"

#include <cstdint>
#include <optional>
#include <span>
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
  explicit TPointIndex(std::span<const TDataPoint> paPoints);

  // What one search tells of a key: whether some point has its number (the walk reads a
  // district code only then) and which points have the key.
  struct TLookup
  {
    bool HasNumber;
    std::size_t First, Last;  // the key's points among the entries
  };
  TLookup Lookup(TPointKey paKey) const;
  // The positions of the two ends in the point list, or none when either is missing.
  std::optional<std::pair<std::int32_t, std::int32_t>> FindEnds(const TLookup& paEnd1, const TLookup& paEnd2) const;

  // The position of the k-th point of the key in file order (from 1), or none.
  std::optional<std::int32_t> Find(TPointKey paKey, int paOccurrence) const;
  // Which of the points of its key the point at the position is (from 1), and how many
  // points have the key. The point must have the key.
  std::pair<int, int> OccurrenceOf(TPointKey paKey, std::int32_t paPosition) const;

private:
  struct TEntry
  {
    std::int64_t Key;  // the number and the district code in one value of the same order
    std::int32_t Index;
  };

  // The last point of the key that the walk reaches before stopping at paStop.
  std::int32_t LastUpTo(const TLookup& paKey, std::int32_t paStop) const;
  // The entries of the bucket of the number: the sorted entries of a number lie in it,
  // and an entry before it is of a smaller number, one after it of a greater one.
  std::pair<std::size_t, std::size_t> BucketOf(std::int32_t paNumber) const;

  std::vector<TEntry> aEntries;  // by key and position
  // The numbers from the lowest cut into about as many ranges of equal width as there are
  // points, and where the entries of each range begin: a lookup searches only its range.
  std::int64_t aLowestNumber = 0;
  int aBucketShift = 0;
  std::vector<std::size_t> aBucketStarts;  // of each range, and the end of the last
};
