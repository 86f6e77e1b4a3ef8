// The number readers and writers. The input read as a text: what a reader accepts is a
// finite number, and written again it reads back as below. The input's first eight bytes
// taken as a double: the number style's and the rule-set files' texts read back as numbers that
// are written the same, and the general format, which keeps 15 significant digits, gives
// the number itself back when it has no more digits than that.
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Decimal and thousands separators of a few regions, none ambiguous.
const TFormatSettings kSettings[] = {CzechFormatSettings(), {".", ","}, {",", "."}, {".", ""}, {"\u066B", "'"}};

std::string WithoutThousands(std::string paText, const std::string& paSeparator)
{
  if (paSeparator.empty())
    return paText;
  for (std::size_t at = paText.find(paSeparator); at != std::string::npos; at = paText.find(paSeparator, at))
    paText.erase(at, paSeparator.size());
  return paText;
}

int SignificantDigits(double paValue)
{
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, paValue, std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = buffer; c != end && *c != 'e'; ++c)
    digits += *c >= '0' && *c <= '9';
  return digits;
}

double ReadBack(const std::string& paText, const std::string& paDecimalSeparator, const char* paWriter)
{
  double value = 0;
  if (!TryStrToFloat(paText, paDecimalSeparator, value))
    Finding(std::string(paWriter) + " wrote a text that does not read: " + paText);
  return value;
}

void CheckWriters(double paValue, int paDecimals)
{
  if (!std::isfinite(paValue))
    return;
  for (const TFormatSettings& settings : kSettings) {
    const std::string& separator = settings.DecimalSeparator;
    // Rounded to 15 digits, a number next to the largest double lies beyond it and does
    // not read; the format promises nothing for more digits than that.
    const std::string general = FormatGeneral(paValue, settings);
    if (SignificantDigits(paValue) <= 15) {
      const double fromGeneral = ReadBack(general, separator, "FormatGeneral");
      Check(fromGeneral == paValue, "the general format gives a number of up to 15 digits back");
      Check(FormatGeneral(fromGeneral, settings) == general, "the general format reads back as it is written");
    }

    // Rounded to 12 digits, a number next to the largest double may lie beyond it.
    const std::string style = FormatNumberStyle(paValue, settings);
    if (std::fabs(paValue) < 1.79e308) {
      const double fromStyle =
          ReadBack(WithoutThousands(style, settings.ThousandSeparator), separator, "FormatNumberStyle");
      Check(FormatNumberStyle(fromStyle, settings) == style, "the number style reads back as it is written");
    }

    const std::string fixed = FormatFixedFiveDigits(paValue, paDecimals, separator);
    Check(FormatFixedFiveDigits(ReadBack(fixed, separator, "FormatFixedFiveDigits"), paDecimals, separator) == fixed,
          "the five-digit form of rule-set files reads back as it is written");
  }
}

void CheckReaders(std::string_view paText)
{
  for (const TFormatSettings& settings : kSettings) {
    double value = 0;
    if (TryStrToFloat(paText, settings.DecimalSeparator, value)) {
      Check(std::isfinite(value), "a number read is finite");
      CheckWriters(value, 2);
    }
  }
  std::int32_t integer = 0;
  if (TryStrToInt(paText, integer)) {
    std::int32_t again = 0;
    Check(TryStrToInt(std::to_string(integer), again) && again == integer, "an integer read reads back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  CheckReaders(AsBytes(paData, paSize));
  if (paSize >= sizeof(double)) {
    double value;
    std::memcpy(&value, paData, sizeof value);
    CheckWriters(value, paSize > sizeof value ? paData[sizeof value] % 4 : 2);
  }
  return 0;
}
