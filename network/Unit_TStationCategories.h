#pragma once
// Station categories of the network's points (11 to 15 in the network statements), which
// the exchange files do not hold: read from a small file of their own, described in
// docs/formats.md, and put on a loaded network's points.
#include "platform/Unit_FormatSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class TDataPoint;
class TTrafficNet;

class TStationCategories
{
public:
  TStationCategories() = default;
  // Reads the file: one "NUMBER-DISTRICT;CATEGORY" or "NUMBER;CATEGORY" a line (category
  // 11 to 15), '#' to the end of a line a comment, blank lines passed over; in the
  // encoding train files are read in. Throws EInOutError when it cannot be read and
  // EConvertError naming the file and the line that is not as it must be.
  static TStationCategories Read(const std::string& paFileName);
  // Adds the entry of one line without its comment. Throws EConvertError (without the
  // line's place) for one that is not as it must be or names a point already listed.
  void Add(std::string_view paLine);

  // The category of a point: its NUMBER-DISTRICT entry, else its NUMBER entry; 0: none.
  std::uint8_t CategoryOf(const TDataPoint& paPoint) const;
  bool IsEmpty() const { return aByPoint.empty() && aByNumber.empty(); }

  // Puts the categories on the network's points, a point not listed without one.
  void ApplyTo(TTrafficNet& paNet) const;

private:
  std::unordered_map<std::int64_t, std::uint8_t> aByPoint;   // number * 256 + district
  std::unordered_map<std::int32_t, std::uint8_t> aByNumber;  // entries without a district
};
