/*
 * Chooses the names to show greedily. NamePriority ranks the points, and NamesWithRoom walks that
 * ranking and asks TCoveredPixels whether all pixels of a box are still free. A box that fits is
 * covered at once; a refused one leaves no trace and cannot block later names. The bitmap spans
 * just the area around the non-empty boxes, and positions in the ranking double as indices into
 * the boxes and the result.
 */
#include "map/Unit_NamePlacement.h"

#include "network/Unit_TDataPoint.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// The pixels names cover, a bit each, a row of the map allocated when a name first reaches it.
class TCoveredPixels
{
public:
  TCoveredPixels(std::int32_t paLeft, std::int32_t paTop, std::int32_t paWidth, std::int32_t paHeight)
      : aLeft(paLeft),
        aTop(paTop),
        aWords(static_cast<std::size_t>(paWidth) / 64 + 1),
        aRows(static_cast<std::size_t>(paHeight))
  {
  }
  // A row not yet allocated is free. The box must be non-empty and inside the area given to the
  // constructor, as neither this method nor Cover checks it.
  bool IsFree(const TMapRect& paBox) const
  {
    for (std::int32_t y = paBox.Top; y < paBox.Bottom; ++y)
      if (const auto& row = aRows[Row(y)];
          !row.empty() &&
          !VisitWords(paBox, [&](std::size_t paWord, std::uint64_t paMask) { return (row[paWord] & paMask) == 0; }))
        return false;
    return true;
  }
  void Cover(const TMapRect& paBox)
  {
    for (std::int32_t y = paBox.Top; y < paBox.Bottom; ++y) {
      auto& row = aRows[Row(y)];
      if (row.empty())
        row.assign(aWords, 0);
      VisitWords(paBox, [&](std::size_t paWord, std::uint64_t paMask) {
        row[paWord] |= paMask;
        return true;
      });
    }
  }

private:
  std::size_t Row(std::int32_t paY) const { return static_cast<std::size_t>(paY - aTop); }
  // Calls paVisit with each word the box's columns fall in and the mask of those columns,
  // while it returns true; returns whether it always did.
  template <typename TVisit>
  bool VisitWords(const TMapRect& paBox, TVisit paVisit) const
  {
    // Right lies outside the box, so the last column is one less.
    const auto first = static_cast<std::size_t>(paBox.Left - aLeft),
               last = static_cast<std::size_t>(paBox.Right - aLeft) - 1;
    for (std::size_t word = first / 64; word <= last / 64; ++word) {
      // Columns 60 to 69 take bits 60 to 63 of word 0 and bits 0 to 5 of word 1. A mask that
      // reaches bit 63 is formed separately, because shifting a 64-bit value by 64 is undefined.
      const std::size_t from = word == first / 64 ? first % 64 : 0, to = word == last / 64 ? last % 64 : 63;
      const std::uint64_t mask =
          (to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1) & ~((std::uint64_t{1} << from) - 1);
      if (!paVisit(word, mask))
        return false;
    }
    return true;
  }

  std::int32_t aLeft, aTop;
  std::size_t aWords;
  std::vector<std::vector<std::uint64_t>> aRows;
};

bool IsEmpty(const TMapRect& paBox) { return paBox.Right <= paBox.Left || paBox.Bottom <= paBox.Top; }
}

std::vector<std::int32_t> NamePriority(const TTrafficNet& paNet)
{
  const auto points = paNet.DataPoints();
  std::vector<std::int32_t> order(points.size());
  for (std::size_t index = 0; index < order.size(); ++index)
    order[index] = static_cast<std::int32_t>(index);
  // Stability keeps points with equally many segments in list order.
  std::stable_sort(order.begin(), order.end(), [&](std::int32_t paA, std::int32_t paB) {
    return points[paA].IncidentDataSegments().size() > points[paB].IncidentDataSegments().size();
  });
  return order;
}

std::vector<bool> NamesWithRoom(std::span<const TMapRect> paBoxes, std::span<const std::int32_t> paOrder)
{
  // Starting from true is what lets empty boxes, skipped below, count as shown.
  std::vector<bool> hasRoom(paBoxes.size(), true);
  // The extremes are reversed so that the first non-empty box replaces all four. If there is none
  // they stay reversed, and the function returns before a bitmap is sized from them.
  TMapRect bounds{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
  for (const TMapRect& box : paBoxes)
    if (!IsEmpty(box))
      bounds = {std::min(bounds.Left, box.Left), std::min(bounds.Top, box.Top), std::max(bounds.Right, box.Right),
                std::max(bounds.Bottom, box.Bottom)};
  if (bounds.Right < bounds.Left)
    return hasRoom;
  TCoveredPixels covered(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
  for (const std::int32_t point : paOrder) {
    const TMapRect& box = paBoxes[static_cast<std::size_t>(point)];
    if (IsEmpty(box))
      continue;
    hasRoom[static_cast<std::size_t>(point)] = covered.IsFree(box);
    if (hasRoom[static_cast<std::size_t>(point)])
      covered.Cover(box);
  }
  return hasRoom;
}
