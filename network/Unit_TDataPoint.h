#pragma once
// A point of the railway network: a station, a stop or a junction.
#include <cstdint>
#include <string>
#include <vector>

class TDataSegment;

class TDataPoint
{
public:
  TDataPoint(std::int32_t paNumber, std::uint8_t paDistrictCode, std::string paName, std::int32_t paXCoordinate,
             std::int32_t paYCoordinate, std::int32_t paIndexOfArray);

  // Number and district code together identify the point in the exchange files.
  std::int32_t Number() const { return aNumber; }
  std::uint8_t DistrictCode() const { return aDistrictCode; }
  const std::string& Name() const { return aName; }
  std::int32_t XCoordinate() const { return aXCoordinate; }
  std::int32_t YCoordinate() const { return aYCoordinate; }
  // Every segment ending here, in load order; a segment with both ends here stands twice.
  // The segments belong to the network.
  const std::vector<TDataSegment*>& IncidentDataSegments() const { return aIncidentDataSegments; }
  // The position in the network's point list; the search's per-point arrays use it.
  std::int32_t IndexOfArray() const { return aIndexOfArray; }
  // The station category of the point as the station categories loaded tell it; 0: none.
  std::uint8_t StationCategory() const { return aStationCategory; }

private:
  friend class TTrafficNet;
  friend class TStationCategories;
  void AddIncidentDataSegment(TDataSegment* paSegment) { aIncidentDataSegments.push_back(paSegment); }

  std::int32_t aNumber;
  std::int32_t aXCoordinate;
  std::int32_t aYCoordinate;
  std::int32_t aIndexOfArray;
  std::uint8_t aDistrictCode;
  std::uint8_t aStationCategory = 0;
  std::string aName;
  std::vector<TDataSegment*> aIncidentDataSegments;
};
