#include "network/Unit_TDataPoint.h"

TDataPoint::TDataPoint(const TPointArrays& paArrays, std::int32_t paNumber, std::uint8_t paDistrictCode,
                       std::int32_t paXCoordinate, std::int32_t paYCoordinate, std::int32_t paIndexOfArray)
    : aArrays(&paArrays),
      aNumber(paNumber),
      aXCoordinate(paXCoordinate),
      aYCoordinate(paYCoordinate),
      aIndexOfArray(paIndexOfArray),
      aDistrictCode(paDistrictCode)
{
}
