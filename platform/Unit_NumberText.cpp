#include "platform/Unit_NumberText.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>

namespace {

// The digits of a double's shortest form (at most 17, and one that rounding carries in),
// held without allocating: numbers are written by the million in a batch.
class TDigits
{
public:
  bool empty() const { return aSize == 0; }
  std::size_t size() const { return aSize; }
  char operator[](std::size_t paIndex) const { return aDigits[paIndex]; }
  char& operator[](std::size_t paIndex) { return aDigits[paIndex]; }
  char front() const { return aDigits[0]; }
  char back() const { return aDigits[aSize - 1]; }
  void operator+=(char paDigit) { aDigits[aSize++] = paDigit; }
  void pop_back() { --aSize; }
  void resize(std::size_t paSize) { aSize = paSize; }  // never longer
  void clear() { aSize = 0; }
  void Prepend(char paDigit)
  {
    std::memmove(aDigits + 1, aDigits, aSize++);
    aDigits[0] = paDigit;
  }
  std::string_view View() const { return {aDigits, aSize}; }

private:
  char aDigits[24];
  std::size_t aSize = 0;
};

// value = 0.D1D2D3... x 10^Exponent; Digits holds no leading or trailing zeros and is
// empty for zero.
struct TDecimalDigits
{
  bool Negative = false;
  TDigits Digits;
  int Exponent = 0;
};

void StripTrailingZeros(TDecimalDigits& paNumber)
{
  while (!paNumber.Digits.empty() && paNumber.Digits.back() == '0')
    paNumber.Digits.pop_back();
}

TDecimalDigits ShortestDigits(double paValue)
{
  TDecimalDigits result;
  result.Negative = std::signbit(paValue);
  if (paValue == 0)
    return result;
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(paValue), std::chars_format::scientific);
  std::string_view text(buffer, end - buffer);  // d.ddde+XX
  const std::size_t ePosition = text.find('e');
  for (char c : text.substr(0, ePosition))
    if (c != '.')
      result.Digits += c;
  int exponent = 0;
  std::string_view exponentText = text.substr(ePosition + 1);
  if (!exponentText.empty() && exponentText.front() == '+')
    exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  result.Exponent = exponent + 1;
  StripTrailingZeros(result);
  return result;
}

// Keeps the first paKeep digits, rounding the rest half away from zero.
void RoundToDigits(TDecimalDigits& paNumber, int paKeep)
{
  if (paKeep < 0 || static_cast<std::size_t>(paKeep) >= paNumber.Digits.size()) {
    if (paKeep < 0)
      paNumber.Digits.clear();
    return;
  }
  const bool roundUp = paNumber.Digits[paKeep] >= '5';
  paNumber.Digits.resize(paKeep);
  if (roundUp) {
    int i = paKeep - 1;
    while (i >= 0 && paNumber.Digits[i] == '9')
      paNumber.Digits[i--] = '0';
    if (i >= 0) {
      ++paNumber.Digits[i];
    } else {
      paNumber.Digits.Prepend('1');
      ++paNumber.Exponent;
    }
  }
  StripTrailingZeros(paNumber);
}

void RoundToSignificant(TDecimalDigits& paNumber, int paSignificant) { RoundToDigits(paNumber, paSignificant); }

void RoundToDecimals(TDecimalDigits& paNumber, int paDecimals)
{
  RoundToDigits(paNumber, paNumber.Exponent + paDecimals);
}

char DigitAt(const TDecimalDigits& paNumber, int paPosition)
{
  return paPosition >= 0 && static_cast<std::size_t>(paPosition) < paNumber.Digits.size() ? paNumber.Digits[paPosition]
                                                                                          : '0';
}

void AppendIntegerPart(std::string& paText, const TDecimalDigits& paNumber, std::string_view paThousandSeparator)
{
  if (paNumber.Exponent <= 0 || paNumber.Digits.empty()) {
    paText += '0';
    return;
  }
  for (int i = 0; i < paNumber.Exponent; ++i) {
    if (i > 0 && (paNumber.Exponent - i) % 3 == 0)
      paText += paThousandSeparator;
    paText += DigitAt(paNumber, i);
  }
}

void AppendFractionPart(std::string& paText, const TDecimalDigits& paNumber, int paDecimals)
{
  for (int i = 0; i < paDecimals; ++i)
    paText += DigitAt(paNumber, paNumber.Exponent + i);
}

void AppendFixedText(std::string& paText, const TDecimalDigits& paNumber, int paDecimals,
                     std::string_view paDecimalSeparator, std::string_view paThousandSeparator)
{
  if (paNumber.Negative && !paNumber.Digits.empty())
    paText += '-';
  AppendIntegerPart(paText, paNumber, paThousandSeparator);
  if (paDecimals > 0) {
    paText += paDecimalSeparator;
    AppendFractionPart(paText, paNumber, paDecimals);
  }
}

std::string NonFiniteText(double paValue)
{
  if (std::isnan(paValue))
    return "NAN";
  return paValue < 0 ? "-INF" : "INF";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kExponentBeyondAny = 100000;  // far past any double's, and no overflow

// A decimal number read as Mantissa x 10^Exponent, the mantissa kept while it is exact.
struct TDecimalText
{
  bool Negative = false;
  std::uint64_t Mantissa = 0;
  bool IsMantissaCut = false;  // more digits than an integer holds
  int Exponent = 0;

  void AddDigit(char paDigit)
  {
    if (Mantissa < kMantissaLimit)
      Mantissa = Mantissa * 10 + static_cast<std::uint64_t>(paDigit - '0');
    else
      IsMantissaCut = true;
  }

  // A mantissa and a power of ten that doubles hold exactly make a correctly rounded
  // product or quotient, the double that the full conversion gives too.
  bool TryExactValue(double& paValue) const
  {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kLargestPower = static_cast<int>(std::size(kPowers)) - 1;
    if (IsMantissaCut || Mantissa > kLargestExactInteger || Exponent < -kLargestPower || Exponent > kLargestPower)
      return false;
    const auto mantissa = static_cast<double>(Mantissa);
    const double value = Exponent < 0 ? mantissa / kPowers[-Exponent] : mantissa * kPowers[Exponent];
    paValue = Negative ? -value : value;
    return true;
  }

  static constexpr std::uint64_t kMantissaLimit = std::numeric_limits<std::uint64_t>::max() / 10 - 9;
  static constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << std::numeric_limits<double>::digits;
};

// The whole cents of |paValue| that rounding its shortest form to 12 significant digits
// and then to two decimals gives, found without the decimal digits where that is sure:
// the digits lie within 5e-12 of the value (relatively) and the product below within
// 2^-53, so a fraction of a cent farther than 1e-11 of the cents from a half cannot round
// differently. False near a half, and from 10^8 on (where 12 digits reach the cents).
bool TryRoundedCents(double paValue, std::uint64_t& paCents)
{
  const double cents = std::fabs(paValue) * 100;
  if (!(cents < 1e10))
    return false;
  const double whole = std::floor(cents);
  const double fraction = cents - whole;  // exact
  const double margin = cents * 1e-11;
  if (std::fabs(fraction - 0.5) <= margin)
    return false;
  paCents = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// The number style's text of a number of whole cents below 10^10, written from its last
// digit back into a buffer; false for separators longer than its room for them.
bool TryAppendCents(std::string& paText, bool paNegative, std::uint64_t paCents, const TFormatSettings& paSettings)
{
  constexpr std::size_t kSeparatorRoom = 4;
  const std::string_view decimalSeparator = paSettings.DecimalSeparator;
  const std::string_view thousandSeparator = paSettings.ThousandSeparator;
  if (decimalSeparator.size() > kSeparatorRoom || thousandSeparator.size() > kSeparatorRoom)
    return false;
  char text[1 + 8 + 2 * kSeparatorRoom + kSeparatorRoom + 2];  // sign, digits, separators, cents
  char* const end = text + sizeof text;
  char* at = end;
  const auto put = [&at](std::string_view paPart) {
    for (auto byte = paPart.rbegin(); byte != paPart.rend(); ++byte)
      *--at = *byte;
  };
  *--at = static_cast<char>('0' + paCents % 10);
  *--at = static_cast<char>('0' + paCents / 10 % 10);
  put(decimalSeparator);
  std::uint64_t integer = paCents / 100;
  for (int digits = 0; digits == 0 || integer != 0; ++digits, integer /= 10) {
    if (digits > 0 && digits % 3 == 0)
      put(thousandSeparator);
    *--at = static_cast<char>('0' + integer % 10);
  }
  if (paNegative && paCents != 0)
    *--at = '-';
  paText.append(at, end);
  return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view paText)
{
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!paText.empty() && isBlank(paText.front()))
    paText.remove_prefix(1);
  while (!paText.empty() && isBlank(paText.back()))
    paText.remove_suffix(1);
  return paText;
}

std::string FormatNumberStyle(double paValue, const TFormatSettings& paSettings)
{
  std::string text;
  AppendNumberStyle(text, paValue, paSettings);
  return text;
}

void AppendNumberStyle(std::string& paText, double paValue, const TFormatSettings& paSettings)
{
  if (!std::isfinite(paValue)) {
    paText += NonFiniteText(paValue);
    return;
  }
  std::uint64_t cents = 0;
  if (TryRoundedCents(paValue, cents) && TryAppendCents(paText, std::signbit(paValue), cents, paSettings))
    return;
  TDecimalDigits number = ShortestDigits(paValue);
  RoundToSignificant(number, 12);
  RoundToDecimals(number, 2);
  AppendFixedText(paText, number, 2, paSettings.DecimalSeparator, paSettings.ThousandSeparator);
}

std::string FormatGeneral(double paValue, const TFormatSettings& paSettings)
{
  if (!std::isfinite(paValue))
    return NonFiniteText(paValue);
  TDecimalDigits number = ShortestDigits(paValue);
  RoundToSignificant(number, 15);
  if (number.Digits.empty())
    return "0";
  std::string result = number.Negative ? "-" : "";
  if (number.Exponent < -4 || number.Exponent > 15) {
    result += number.Digits.front();
    if (number.Digits.size() > 1) {
      result += paSettings.DecimalSeparator;
      result += number.Digits.View().substr(1);
    }
    result += 'E';
    result += std::to_string(number.Exponent - 1);
    return result;
  }
  AppendIntegerPart(result, number, "");
  const int decimals = static_cast<int>(number.Digits.size()) - number.Exponent;
  if (decimals > 0) {
    result += paSettings.DecimalSeparator;
    AppendFractionPart(result, number, decimals);
  }
  return result;
}

std::string FormatFixedFiveDigits(double paValue, int paDecimals, std::string_view paDecimalSeparator)
{
  if (!std::isfinite(paValue))
    return NonFiniteText(paValue);
  TDecimalDigits number = ShortestDigits(paValue);
  if (std::fabs(paValue) >= 100000) {
    paDecimals = 2;
  } else {
    RoundToSignificant(number, 5);
  }
  RoundToDecimals(number, paDecimals);
  std::string text;
  AppendFixedText(text, number, paDecimals, paDecimalSeparator, "");
  return text;
}

bool TryStrToFloat(std::string_view paText, std::string_view paDecimalSeparator, double& paValue)
{
  const std::string_view text = TrimBlanks(paText);
  TDecimalText number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    number.Negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  std::size_t mantissaDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits)
    number.AddDigit(text[i]);
  std::size_t separatorAt = std::string_view::npos;
  if (!paDecimalSeparator.empty() && text.substr(i).starts_with(paDecimalSeparator)) {
    separatorAt = i;
    i += paDecimalSeparator.size();
    for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits, --number.Exponent)
      number.AddDigit(text[i]);
  }
  if (mantissaDigits == 0)
    return false;
  bool negativeExponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      negativeExponent = text[i++] == '-';
    int exponent = 0;
    std::size_t exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentBeyondAny);
    if (exponentDigits == 0)
      return false;
    number.Exponent += negativeExponent ? -exponent : exponent;
  }
  if (i != text.size())
    return false;
  if (number.TryExactValue(paValue))
    return true;
  // The number in the form std::from_chars reads: no plus sign, a decimal point.
  std::string plain = number.Negative ? "-" : "";
  if (separatorAt == std::string_view::npos) {
    plain += text.substr(digitsStart);
  } else {
    plain.append(text.substr(digitsStart, separatorAt - digitsStart)).append(".");
    plain += text.substr(separatorAt + paDecimalSeparator.size());
  }
  double value = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    if (!negativeExponent)
      return false;
    value = 0;  // underflow gives zero
  } else if (ec != std::errc() || end != plain.data() + plain.size()) {
    return false;
  }
  paValue = value;
  return true;
}

double StrToFloat(std::string_view paText, std::string_view paDecimalSeparator)
{
  double value = 0;
  if (!TryStrToFloat(paText, paDecimalSeparator, value))
    throw EConvertError(FormatText(Translate("Number", "'%1' není platné číslo"), {paText}));
  return value;
}

bool TryStrToInt(std::string_view paText, std::int32_t& paValue)
{
  while (!paText.empty() && paText.front() == ' ')
    paText.remove_prefix(1);
  bool negative = false;
  if (!paText.empty() && (paText.front() == '+' || paText.front() == '-')) {
    negative = paText.front() == '-';
    paText.remove_prefix(1);
  }
  if (paText.empty() || !IsDigit(paText.front()))
    return false;
  std::int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(paText.data(), paText.data() + paText.size(), magnitude);
  if (ec != std::errc() || end != paText.data() + paText.size())
    return false;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return false;
  paValue = static_cast<std::int32_t>(value);
  return true;
}

std::int32_t StrToInt(std::string_view paText)
{
  std::int32_t value = 0;
  if (!TryStrToInt(paText, value))
    throw EConvertError(FormatText(Translate("Number", "'%1' není platné celé číslo"), {paText}));
  return value;
}
