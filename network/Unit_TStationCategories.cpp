#include "network/Unit_TStationCategories.h"

#include "network/Unit_TDataPoint.h"
#include "network/Unit_TTrafficNet.h"

TStationCategories TStationCategories::Read(const std::string& /*paFileName*/) { return {}; }

std::uint8_t TStationCategories::CategoryOf(const TDataPoint& paPoint) const
{
  if (const auto found = aByPoint.find(std::int64_t{paPoint.Number()} * 256 + paPoint.DistrictCode());
      found != aByPoint.end())
    return found->second;
  const auto found = aByNumber.find(paPoint.Number());
  return found == aByNumber.end() ? 0 : found->second;
}

void TStationCategories::ApplyTo(TTrafficNet& paNet) const
{
  for (const auto& point : paNet.DataPoints())
    point->aStationCategory = CategoryOf(*point);
}
