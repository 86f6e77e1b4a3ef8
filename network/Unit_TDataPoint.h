#pragma once
// A point of the railway network: a station, a stop or a junction.
#include "network/Unit_TDataSegment.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A segment as seen from one of its ends: the point at its other end and its position in
// the network's list of segments, all that a search reads of it.
struct TIncidence
{
  std::int32_t OtherEnd;
  std::int32_t Segment;
};

// What the points of a network keep in arrays of the network rather than each in its own:
// the names one after another in one text, and the incident segments of all points in one
// array, each point's a run of it. The network fills them.
struct TPointArrays
{
  const TDataSegment* Segments = nullptr;  // the network's, in their order
  std::string Names;
  std::vector<std::size_t> NameStarts;  // of each point's name, and the end of the last
  std::vector<TIncidence> Incidences;
  std::vector<std::int32_t> FirstIncidence;  // of each point's run, and the end of the last
};

// A point's incident segments read from its run of incidences: a list of the segments'
// addresses that holds none.
class TIncidentSegments
{
public:
  class TIterator
  {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const TDataSegment*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = const TDataSegment*;

    TIterator() = default;
    TIterator(const TIncidence* paIncidence, const TDataSegment* paSegments)
        : aIncidence(paIncidence), aSegments(paSegments)
    {
    }
    const TDataSegment* operator*() const { return aSegments + aIncidence->Segment; }
    TIterator& operator++()
    {
      ++aIncidence;
      return *this;
    }
    TIterator operator++(int)
    {
      const TIterator old = *this;
      ++aIncidence;
      return old;
    }
    bool operator==(const TIterator& paOther) const { return aIncidence == paOther.aIncidence; }

  private:
    const TIncidence* aIncidence = nullptr;
    const TDataSegment* aSegments = nullptr;
  };

  TIncidentSegments(std::span<const TIncidence> paIncidences, const TDataSegment* paSegments)
      : aIncidences(paIncidences), aSegments(paSegments)
  {
  }
  TIterator begin() const { return {aIncidences.data(), aSegments}; }
  TIterator end() const { return {aIncidences.data() + aIncidences.size(), aSegments}; }
  std::size_t size() const { return aIncidences.size(); }
  bool empty() const { return aIncidences.empty(); }
  const TDataSegment* operator[](std::size_t paIndex) const { return aSegments + aIncidences[paIndex].Segment; }

private:
  std::span<const TIncidence> aIncidences;
  const TDataSegment* aSegments;
};

class TDataPoint
{
public:
  // The name and the incident segments are those of paIndexOfArray in paArrays.
  TDataPoint(const TPointArrays& paArrays, std::int32_t paNumber, std::uint8_t paDistrictCode,
             std::int32_t paXCoordinate, std::int32_t paYCoordinate, std::int32_t paIndexOfArray);

  // Number and district code together identify the point in the exchange files.
  std::int32_t Number() const { return aNumber; }
  std::uint8_t DistrictCode() const { return aDistrictCode; }
  std::string_view Name() const
  {
    const std::size_t start = aArrays->NameStarts[aIndexOfArray];
    return std::string_view(aArrays->Names).substr(start, aArrays->NameStarts[aIndexOfArray + 1] - start);
  }
  std::int32_t XCoordinate() const { return aXCoordinate; }
  std::int32_t YCoordinate() const { return aYCoordinate; }
  // Every segment ending here, in load order; a segment with both ends here stands twice.
  // The segments belong to the network.
  TIncidentSegments IncidentDataSegments() const
  {
    const std::int32_t first = aArrays->FirstIncidence[aIndexOfArray];
    return {std::span(aArrays->Incidences).subspan(first, aArrays->FirstIncidence[aIndexOfArray + 1] - first),
            aArrays->Segments};
  }
  // The position in the network's point list; the search's per-point arrays use it.
  std::int32_t IndexOfArray() const { return aIndexOfArray; }
  // The station category of the point as the station categories loaded tell it; 0: none.
  std::uint8_t StationCategory() const { return aStationCategory; }

private:
  friend class TStationCategories;

  const TPointArrays* aArrays;
  std::int32_t aNumber;
  std::int32_t aXCoordinate;
  std::int32_t aYCoordinate;
  std::int32_t aIndexOfArray;
  std::uint8_t aDistrictCode;
  std::uint8_t aStationCategory = 0;
};
