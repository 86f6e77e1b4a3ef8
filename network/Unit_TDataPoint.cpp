#include "network/Unit_TDataPoint.h"

#include <utility>

TDataPoint::TDataPoint(std::int32_t paNumber, std::uint8_t paDistrictCode, std::string paName,
                       std::int32_t paXCoordinate, std::int32_t paYCoordinate, std::int32_t paIndexOfArray)
    : aNumber(paNumber),
      aXCoordinate(paXCoordinate),
      aYCoordinate(paYCoordinate),
      aIndexOfArray(paIndexOfArray),
      aDistrictCode(paDistrictCode),
      aName(std::move(paName))
{
}
