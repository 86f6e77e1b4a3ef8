#include "network/Unit_TPointIndex.h"

#include <algorithm>
#include <cassert>
#include <tuple>

TPointIndex::TPointIndex(const std::vector<std::unique_ptr<TDataPoint>>& paPoints)
{
  aEntries.reserve(paPoints.size());
  for (const auto& point : paPoints)
    aEntries.push_back({point->Number(), point->DistrictCode(), point->IndexOfArray()});
  std::sort(aEntries.begin(), aEntries.end(), [](const TEntry& paA, const TEntry& paB) {
    return std::tie(paA.Number, paA.DistrictCode, paA.Index) < std::tie(paB.Number, paB.DistrictCode, paB.Index);
  });
}

bool TPointIndex::HasNumber(std::int32_t paNumber) const
{
  const auto found =
      std::lower_bound(aEntries.begin(), aEntries.end(), paNumber,
                       [](const TEntry& paEntry, std::int32_t paValue) { return paEntry.Number < paValue; });
  return found != aEntries.end() && found->Number == paNumber;
}

TPointIndex::TRange TPointIndex::PointsWithKey(TPointKey paKey) const
{
  struct TKeyOrder
  {
    bool operator()(const TEntry& paEntry, const TPointKey& paKey) const
    {
      return std::tie(paEntry.Number, paEntry.DistrictCode) < std::tie(paKey.Number, paKey.DistrictCode);
    }
    bool operator()(const TPointKey& paKey, const TEntry& paEntry) const
    {
      return std::tie(paKey.Number, paKey.DistrictCode) < std::tie(paEntry.Number, paEntry.DistrictCode);
    }
  };
  return std::equal_range(aEntries.begin(), aEntries.end(), paKey, TKeyOrder());
}

std::int32_t TPointIndex::LastUpTo(TRange paRange, std::int32_t paStop)
{
  const auto after =
      std::upper_bound(paRange.first, paRange.second, paStop,
                       [](std::int32_t paValue, const TEntry& paEntry) { return paValue < paEntry.Index; });
  return std::prev(after)->Index;
}

std::optional<std::pair<std::int32_t, std::int32_t>> TPointIndex::FindEnds(TPointKey paEnd1, TPointKey paEnd2) const
{
  const TRange points1 = PointsWithKey(paEnd1);
  const TRange points2 = PointsWithKey(paEnd2);
  if (points1.first == points1.second || points2.first == points2.second)
    return std::nullopt;
  // The walk stops once it has met the first point of each key.
  const std::int32_t stop = std::max(points1.first->Index, points2.first->Index);
  return std::make_pair(LastUpTo(points1, stop), LastUpTo(points2, stop));
}

std::optional<std::int32_t> TPointIndex::Find(TPointKey paKey, int paOccurrence) const
{
  const TRange points = PointsWithKey(paKey);
  if (paOccurrence < 1 || paOccurrence > points.second - points.first)
    return std::nullopt;
  return (points.first + (paOccurrence - 1))->Index;
}

std::pair<int, int> TPointIndex::OccurrenceOf(TPointKey paKey, std::int32_t paPosition) const
{
  const TRange points = PointsWithKey(paKey);
  const auto point =
      std::lower_bound(points.first, points.second, paPosition,
                       [](const TEntry& paEntry, std::int32_t paValue) { return paEntry.Index < paValue; });
  assert(point != points.second && point->Index == paPosition);
  return {static_cast<int>(point - points.first) + 1, static_cast<int>(points.second - points.first)};
}
