#pragma once
// The plain loader: each segment line finds its ends by walking the points from the first
// and reading the line's numbers anew at every point, which makes loading quadratic.
#include <cstdint>
#include <string>
#include <vector>

struct TReferencePoint
{
  std::int32_t Number;
  std::uint8_t DistrictCode;
  std::string Name;
  std::int32_t XCoordinate, YCoordinate;
};

struct TReferenceSegment
{
  std::int32_t DataPoint1, DataPoint2;  // positions among the points
  double Length;
  char Category;
  bool Electrification;
};

struct TReferenceNet
{
  std::vector<TReferencePoint> DataPoints;
  std::vector<TReferenceSegment> DataSegments;
};

TReferenceNet LoadReferenceNet(const std::string& paPathDB, const std::string& paPathDU);
