#include "network/Unit_TDataSegment.h"

#include <cassert>

TDataSegment::TDataSegment(const TDataPoint* paDataPoint1, const TDataPoint* paDataPoint2, double paLength,
                           char16_t paCategory, char16_t paElectrification, std::int32_t paIndexOfArray)
    : aDataPoint1(paDataPoint1),
      aDataPoint2(paDataPoint2),
      aLength(paLength),
      aCategory(paCategory == u'K' || paCategory == u'H' ? u'E' : paCategory),
      aElectrification(paElectrification != u'0'),
      aIndexOfArray(paIndexOfArray)
{
  assert(paDataPoint1 && paDataPoint2);
}
