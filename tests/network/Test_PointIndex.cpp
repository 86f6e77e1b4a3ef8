#include "network/Unit_TPointIndex.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>

namespace {

using TEnds = std::optional<std::pair<std::int32_t, std::int32_t>>;

// The matching as the plain loader does it: walk the points from the first, let every
// match set its end, stop at the first point after which both ends are known.
TEnds WalkForEnds(const std::vector<TDataPoint>& paPoints, TPointKey paEnd1, TPointKey paEnd2)
{
  const TDataPoint* end1 = nullptr;
  const TDataPoint* end2 = nullptr;
  for (const TDataPoint& point : paPoints) {
    if (point.Number() == paEnd1.Number && point.DistrictCode() == paEnd1.DistrictCode)
      end1 = &point;
    if (point.Number() == paEnd2.Number && point.DistrictCode() == paEnd2.DistrictCode)
      end2 = &point;
    if (end1 && end2)
      return std::make_pair(end1->IndexOfArray(), end2->IndexOfArray());
  }
  return std::nullopt;
}

}  // namespace

TEST(PointIndex, GivesTheEndsOfTheWalkWithRepeatedKeys)
{
  // Small networks of few distinct keys, so that most keys repeat, in many orders, their
  // numbers close together or far apart, up to the ends of the range.
  constexpr std::int32_t kNumbers[] = {std::numeric_limits<std::int32_t>::min(), -7, 0, 1, 2, 40000,
                                       std::numeric_limits<std::int32_t>::max()};
  constexpr std::int32_t kDistricts[] = {-1, 0, 1, 256};
  std::mt19937 random(20240611);
  for (int network = 0; network < 200; ++network) {
    const std::int32_t numbers[] = {kNumbers[random() % 7], kNumbers[random() % 7], kNumbers[random() % 7]};
    const TPointArrays arrays;
    std::vector<TDataPoint> points;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i)
      points.emplace_back(arrays, numbers[random() % 3], static_cast<std::uint8_t>(random() % 2), 0, 0, i);
    const TPointIndex index(points);
    for (const std::int32_t number1 : kNumbers)
      for (const std::int32_t district1 : kDistricts)
        for (const std::int32_t number2 : kNumbers)
          for (const std::int32_t district2 : kDistricts) {
            const TPointKey end1{number1, district1}, end2{number2, district2};
            ASSERT_EQ(index.FindEnds(index.Lookup(end1), index.Lookup(end2)), WalkForEnds(points, end1, end2))
                << "network " << network << ": " << number1 << "-" << district1 << " " << number2 << "-" << district2;
          }
  }
}

TEST(PointIndex, RepeatedKeysThroughTheLoader)
{
  // A and A2 share a key. A segment from A's key to B's takes A when B comes between them,
  // and A2 when B comes after both (the walk was still looking for B when it met A2).
  const struct
  {
    std::string Points;
    std::string ExpectedEnd1, ExpectedEnd2;
  } cases[] = {
      {PointLine(1, 1, "A") + PointLine(2, 2, "B") + PointLine(1, 1, "A2"), "A", "B"},
      {PointLine(1, 1, "A") + PointLine(1, 1, "A2") + PointLine(2, 2, "B"), "A2", "B"},
      {PointLine(2, 2, "B") + PointLine(1, 1, "A") + PointLine(1, 1, "A2"), "A", "B"},
      {PointLine(1, 1, "A") + PointLine(1, 1, "A2") + PointLine(2, 2, "B") + PointLine(2, 2, "B2"), "A2", "B"},
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(c.Points, SegmentLine(1, 1, 2, 2, "1") + SegmentLine(2, 2, 1, 1, "1"));
    ASSERT_EQ(net->DataSegments().size(), 2u);
    EXPECT_EQ(net->DataSegments()[0].DataPoint1()->Name(), c.ExpectedEnd1);
    EXPECT_EQ(net->DataSegments()[0].DataPoint2()->Name(), c.ExpectedEnd2);
    EXPECT_EQ(net->DataSegments()[1].DataPoint1()->Name(), c.ExpectedEnd2);
    EXPECT_EQ(net->DataSegments()[1].DataPoint2()->Name(), c.ExpectedEnd1);
  }
  // Both ends of one key: the walk stops at the first point of it.
  const auto net = LoadNetwork(PointLine(1, 1, "A") + PointLine(1, 1, "A2"), SegmentLine(1, 1, 1, 1, "1"));
  EXPECT_EQ(net->DataSegments()[0].DataPoint1()->Name(), "A");
  EXPECT_EQ(net->DataSegments()[0].DataPoint2()->Name(), "A");
}
