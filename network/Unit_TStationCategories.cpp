#include "network/Unit_TStationCategories.h"

#include "network/Unit_TDataPoint.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"

namespace {

constexpr int kFirstCategory = 11;
constexpr int kLastCategory = 15;

std::int64_t PointKey(std::int32_t paNumber, std::uint8_t paDistrict)
{
  return std::int64_t{paNumber} * 256 + paDistrict;
}

std::int32_t IntegerOf(std::string_view paText, const char* paWhat)
{
  std::int32_t value;
  if (!TryStrToInt(TrimBlanks(paText), value))
    throw EConvertError(FormatText(Translate("StationCategories", paWhat), {std::string(TrimBlanks(paText))}));
  return value;
}

}  // namespace

TStationCategories TStationCategories::Read(const std::string& paFileName)
{
  TStationCategories categories;
  TTextReader reader(paFileName, TLineBreaks::LineFeed);
  std::string line;
  while (reader.ReadLine(line)) {
    const std::string_view text = TrimBlanks(std::string_view(line).substr(0, line.find('#')));
    if (text.empty())
      continue;
    try {
      categories.Add(text);
    } catch (const EConvertError& e) {
      throw EConvertError(FormatText(Translate("StationCategories", "Soubor %1, řádek %2: %3"),
                                     {paFileName, std::to_string(reader.LineNumber()), e.what()}));
    }
  }
  return categories;
}

void TStationCategories::Add(std::string_view paLine)
{
  const std::size_t semicolon = paLine.find(';');
  if (semicolon == std::string_view::npos)
    throw EConvertError(
        Translate("StationCategories", "řádek není ve tvaru ČÍSLO-OBVOD;KATEGORIE ani ČÍSLO;KATEGORIE"));
  const std::string_view point = TrimBlanks(paLine.substr(0, semicolon));
  const std::int32_t category =
      IntegerOf(paLine.substr(semicolon + 1), QT_TRANSLATE_NOOP("StationCategories", "kategorie '%1' není celé číslo"));
  if (category < kFirstCategory || category > kLastCategory)
    throw EConvertError(
        FormatText(Translate("StationCategories", "kategorie %1 není od %2 do %3"),
                   {std::to_string(category), std::to_string(kFirstCategory), std::to_string(kLastCategory)}));
  // A leading minus belongs to the number, so the district follows the last one.
  const std::size_t dash = point.rfind('-');
  const bool hasDistrict = dash != std::string_view::npos && dash > 0;
  const std::int32_t number = IntegerOf(hasDistrict ? point.substr(0, dash) : point,
                                        QT_TRANSLATE_NOOP("StationCategories", "číslo bodu '%1' není celé číslo"));
  const bool isNew =
      hasDistrict
          ? aByPoint
                .emplace(PointKey(number, static_cast<std::uint8_t>(IntegerOf(
                                              point.substr(dash + 1),
                                              QT_TRANSLATE_NOOP("StationCategories", "obvod '%1' není celé číslo")))),
                         static_cast<std::uint8_t>(category))
                .second
          : aByNumber.emplace(number, static_cast<std::uint8_t>(category)).second;
  if (!isNew)
    throw EConvertError(FormatText(Translate("StationCategories", "bod %1 je uveden podruhé"), {std::string(point)}));
}

std::uint8_t TStationCategories::CategoryOf(const TDataPoint& paPoint) const
{
  if (const auto found = aByPoint.find(PointKey(paPoint.Number(), paPoint.DistrictCode())); found != aByPoint.end())
    return found->second;
  const auto found = aByNumber.find(paPoint.Number());
  return found == aByNumber.end() ? 0 : found->second;
}

void TStationCategories::ApplyTo(TTrafficNet& paNet) const
{
  for (TDataPoint& point : paNet.aDataPoints)
    point.aStationCategory = CategoryOf(point);
}
