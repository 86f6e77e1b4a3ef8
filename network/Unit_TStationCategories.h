#pragma once
// Station categories of the network's points (11 to 15 in the network statements), which
// the exchange files do not hold: read from a small file of their own, described in
// docs/formats.md, and put on a loaded network's points.
#include "platform/Unit_FormatSettings.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class TDataPoint;
class TTrafficNet;

class TStationCategories
{
public:
  TStationCategories() = default;
  // Reads the file. Throws EInOutError when it cannot be read and EConvertError naming
  // the line that is not as it must be.
  static TStationCategories Read(const std::string& paFileName);

  // The category of a point: its NUMBER-DISTRICT entry, else its NUMBER entry; 0: none.
  std::uint8_t CategoryOf(const TDataPoint& paPoint) const;
  bool IsEmpty() const { return aByPoint.empty() && aByNumber.empty(); }

  // Puts the categories on the network's points, a point not listed without one.
  void ApplyTo(TTrafficNet& paNet) const;

private:
  std::unordered_map<std::int64_t, std::uint8_t> aByPoint;   // number * 256 + district
  std::unordered_map<std::int32_t, std::uint8_t> aByNumber;  // entries without a district
};
