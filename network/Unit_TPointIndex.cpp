#include "network/Unit_TPointIndex.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <tuple>

namespace {

constexpr std::int64_t kNumberUnit = std::int64_t{1} << 32;

std::int64_t KeyOf(TPointKey paKey)
{
  return paKey.Number * kNumberUnit + (std::int64_t{paKey.DistrictCode} - std::numeric_limits<std::int32_t>::min());
}

std::int32_t NumberOf(std::int64_t paKey) { return static_cast<std::int32_t>(paKey >> 32); }

}  // namespace

TPointIndex::TPointIndex(std::span<const TDataPoint> paPoints)
{
  aEntries.reserve(paPoints.size());
  for (const TDataPoint& point : paPoints)
    aEntries.push_back({KeyOf({point.Number(), point.DistrictCode()}), point.IndexOfArray()});
  std::sort(aEntries.begin(), aEntries.end(), [](const TEntry& paA, const TEntry& paB) {
    return std::tie(paA.Key, paA.Index) < std::tie(paB.Key, paB.Index);
  });
  if (aEntries.empty())
    return;
  aLowestNumber = NumberOf(aEntries.front().Key);
  const auto widest = static_cast<std::uint64_t>(NumberOf(aEntries.back().Key) - aLowestNumber);
  while ((widest >> aBucketShift) >= aEntries.size())
    ++aBucketShift;
  aBucketStarts.reserve((widest >> aBucketShift) + 2);
  for (std::size_t i = 0; i < aEntries.size(); ++i) {
    const std::uint64_t bucket = static_cast<std::uint64_t>(NumberOf(aEntries[i].Key) - aLowestNumber) >> aBucketShift;
    while (aBucketStarts.size() <= bucket)
      aBucketStarts.push_back(i);
  }
  aBucketStarts.push_back(aEntries.size());
}

std::pair<std::size_t, std::size_t> TPointIndex::BucketOf(std::int32_t paNumber) const
{
  if (aEntries.empty() || paNumber < aLowestNumber)
    return {0, 0};
  const std::uint64_t bucket = static_cast<std::uint64_t>(paNumber - aLowestNumber) >> aBucketShift;
  if (bucket + 1 >= aBucketStarts.size())
    return {aEntries.size(), aEntries.size()};
  return {aBucketStarts[bucket], aBucketStarts[bucket + 1]};
}

TPointIndex::TLookup TPointIndex::Lookup(TPointKey paKey) const
{
  const std::int64_t key = KeyOf(paKey);
  const auto isBefore = [](const TEntry& paEntry, std::int64_t paValue) { return paEntry.Key < paValue; };
  const auto [from, to] = BucketOf(paKey.Number);
  const std::size_t first =
      static_cast<std::size_t>(std::lower_bound(aEntries.begin() + static_cast<std::ptrdiff_t>(from),
                                                aEntries.begin() + static_cast<std::ptrdiff_t>(to), key, isBefore) -
                               aEntries.begin());
  // The points of the number stand around the place of the key, whatever its district.
  const bool hasNumber = (first < aEntries.size() && NumberOf(aEntries[first].Key) == paKey.Number) ||
                         (first > 0 && NumberOf(aEntries[first - 1].Key) == paKey.Number);
  // Mostly a key of one point; only a repeated one takes another search for its end.
  std::size_t last = first;
  if (first < aEntries.size() && aEntries[first].Key == key)
    last =
        first + 1 < aEntries.size() && aEntries[first + 1].Key == key
            ? static_cast<std::size_t>(
                  std::upper_bound(aEntries.begin() + static_cast<std::ptrdiff_t>(first), aEntries.end(), key,
                                   [](std::int64_t paValue, const TEntry& paEntry) { return paValue < paEntry.Key; }) -
                  aEntries.begin())
            : first + 1;
  return {hasNumber, first, last};
}

std::int32_t TPointIndex::LastUpTo(const TLookup& paKey, std::int32_t paStop) const
{
  const auto after =
      std::upper_bound(aEntries.begin() + static_cast<std::ptrdiff_t>(paKey.First),
                       aEntries.begin() + static_cast<std::ptrdiff_t>(paKey.Last), paStop,
                       [](std::int32_t paValue, const TEntry& paEntry) { return paValue < paEntry.Index; });
  return std::prev(after)->Index;
}

std::optional<std::pair<std::int32_t, std::int32_t>> TPointIndex::FindEnds(const TLookup& paEnd1,
                                                                           const TLookup& paEnd2) const
{
  if (paEnd1.First == paEnd1.Last || paEnd2.First == paEnd2.Last)
    return std::nullopt;
  // The walk stops once it has met the first point of each key.
  const std::int32_t stop = std::max(aEntries[paEnd1.First].Index, aEntries[paEnd2.First].Index);
  return std::make_pair(LastUpTo(paEnd1, stop), LastUpTo(paEnd2, stop));
}

std::optional<std::int32_t> TPointIndex::Find(TPointKey paKey, int paOccurrence) const
{
  const TLookup points = Lookup(paKey);
  if (paOccurrence < 1 || static_cast<std::size_t>(paOccurrence) > points.Last - points.First)
    return std::nullopt;
  return aEntries[points.First + static_cast<std::size_t>(paOccurrence - 1)].Index;
}

std::pair<int, int> TPointIndex::OccurrenceOf(TPointKey paKey, std::int32_t paPosition) const
{
  const TLookup points = Lookup(paKey);
  const auto first = aEntries.begin() + static_cast<std::ptrdiff_t>(points.First);
  const auto last = aEntries.begin() + static_cast<std::ptrdiff_t>(points.Last);
  const auto point = std::lower_bound(
      first, last, paPosition, [](const TEntry& paEntry, std::int32_t paValue) { return paEntry.Index < paValue; });
  assert(point != last && point->Index == paPosition);
  return {static_cast<int>(point - first) + 1, static_cast<int>(last - first)};
}
