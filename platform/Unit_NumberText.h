#pragma once
// Number texts shown to the user and read from files and fields.
// Halves round away from zero, judged on the shortest decimal form of the double,
// which is the number as the user typed or sees it.
#include "platform/Unit_FormatSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

// The number style: thousands separators, exactly two decimals, at most 12
// significant digits ("1 234,57").
std::string FormatNumberStyle(double paValue, const TFormatSettings& paSettings);
// The same appended to the text (without a string of its own, for writing many).
void AppendNumberStyle(std::string& paText, double paValue, const TFormatSettings& paSettings);

// The general number format: shortest form, up to 15 significant digits, no trailing
// zeros, no thousands separators; scientific ("1,5E-7") below 0,00001 or past 15 digits.
std::string FormatGeneral(double paValue, const TFormatSettings& paSettings);

// The fixed form of rule-set files and the settings grid: rounded to five significant
// digits, then written with exactly paDecimals decimals ("42,65", "0,600"). Numbers of
// 100000 or more keep all their integer digits and get two decimals.
std::string FormatFixedFiveDigits(double paValue, int paDecimals, std::string_view paDecimalSeparator);

// The text without the blanks (characters up to and including the space) at its ends.
std::string_view TrimBlanks(std::string_view paText);

// A decimal number in the strict syntax: blanks around it, an optional sign, digits
// with an optional decimal separator and fraction digits, an optional exponent.
bool TryStrToFloat(std::string_view paText, std::string_view paDecimalSeparator, double& paValue);
// As above; throws EConvertError naming the text.
double StrToFloat(std::string_view paText, std::string_view paDecimalSeparator);

// A decimal 32-bit integer: optional leading spaces, an optional sign, digits, nothing after.
bool TryStrToInt(std::string_view paText, std::int32_t& paValue);
std::int32_t StrToInt(std::string_view paText);
