#pragma once
// Two loaders to measure ours against. The plain loader: each segment line finds its ends
// by walking the points from the first and reading the line's numbers anew at every point,
// which makes loading quadratic. The minimal loader: both files read whole, lines and
// fields found with memchr, numbers read with from_chars, the ends found among the points'
// sorted keys, and every point's segments in one array (compressed rows); the floor of a
// loader that keeps all the network's data.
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

struct TMinimalNet
{
  struct TPoint
  {
    std::int32_t Number, XCoordinate, YCoordinate;
    std::uint32_t NameStart;  // in Names
    std::uint8_t DistrictCode;
  };
  std::vector<TPoint> DataPoints;
  std::string Names;  // in UTF-8, one after another
  std::vector<TReferenceSegment> DataSegments;
  std::vector<std::int32_t> FirstIncidence;  // of each point, and the end of the last
  std::vector<std::int32_t> Incidences;      // segments, each point's in load order
};

// Expects files as the generated ones: every line used, in Windows-1250, every key once.
TMinimalNet LoadMinimalNet(const std::string& paPathDB, const std::string& paPathDU);
