#pragma once
// A track section between two points of the network.
#include <cstdint>

class TDataPoint;

class TDataSegment
{
public:
  // The category and the electrification come as the exchange file's characters: 'K' and
  // 'H' are European lines as well, and any electrification but '0' means electrified.
  TDataSegment(const TDataPoint* paDataPoint1, const TDataPoint* paDataPoint2, double paLength, char16_t paCategory,
               char16_t paElectrification, std::int32_t paIndexOfArray);

  // The ends belong to the network.
  const TDataPoint* DataPoint1() const { return aDataPoint1; }
  const TDataPoint* DataPoint2() const { return aDataPoint2; }
  // The end that is not paPoint (paPoint itself for a segment that returns to it).
  const TDataPoint* OtherEnd(const TDataPoint* paPoint) const
  {
    return aDataPoint1 == paPoint ? aDataPoint2 : aDataPoint1;
  }
  // Whether the segment runs between the two points, in either direction.
  bool Joins(const TDataPoint* paPoint1, const TDataPoint* paPoint2) const
  {
    return (aDataPoint1 == paPoint1 && aDataPoint2 == paPoint2) || (aDataPoint1 == paPoint2 && aDataPoint2 == paPoint1);
  }
  // Kilometres.
  double Length() const { return aLength; }
  // 'E' European, 'C' national, 'R' regional; any other character counts toward no figure.
  char16_t Category() const { return aCategory; }
  bool Electrification() const { return aElectrification; }
  // Its position in the network's list of segments, and so of its weight in the weights
  // a path search is given.
  std::int32_t IndexOfArray() const { return aIndexOfArray; }

private:
  const TDataPoint* aDataPoint1;
  const TDataPoint* aDataPoint2;
  double aLength;
  char16_t aCategory;
  bool aElectrification;
  std::int32_t aIndexOfArray;
};
