#pragma once
// The block of a rule-set file after its 24 lines that holds what they cannot say: a
// header line with the block's version, then one "key=fields" line per item. Readers of
// the 24 lines alone stop before it, so such a file still reads in older programs.
#include "charging/Unit_RuleSetTerms.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The items of the block, with the further parts' formulas as texts.
struct TRuleSetExtension
{
  std::string Source;
  TValidity Validity;
  std::vector<TRuleParameter> Parameters;
  std::vector<TProductFactor> ProductFactors;
  std::vector<TStopPrice> StopPrices;
  std::vector<std::pair<std::string, std::string>> Parts;  // name, formula

  bool operator==(const TRuleSetExtension&) const = default;
};

// The version this program writes and the newest it reads.
inline constexpr int kRuleSetExtensionVersion = 1;

// Whether the line is the header of an extension block, of any version.
bool IsRuleSetExtensionHeader(std::string_view paLine);

// The block's lines, header first; numbers with paDecimalSeparator.
std::vector<std::string> WriteRuleSetExtension(const TRuleSetExtension& paExtension,
                                               std::string_view paDecimalSeparator);

// Reads the block from its header on. paFirstLineNumber is the header's line number in the
// file (from 1) and paOrigin the file or rule set the messages name. Throws EConvertError
// for a version newer than this program's and for a line that cannot be read.
TRuleSetExtension ReadRuleSetExtension(std::span<const std::string> paLines, std::size_t paFirstLineNumber,
                                       std::string_view paOrigin, std::string_view paDecimalSeparator);

// The key that names the category in the file and in JSON: "passenger", "single_wagon" ...
std::string_view ProductCategoryKey(TProductCategory paCategory);

// A day as the file and the dialogs write it: "13.12.2026".
std::string DayText(std::chrono::year_month_day paDay);
// A day in that form (blanks around it allowed), or none when it is no valid day.
std::optional<std::chrono::year_month_day> ParseDay(std::string_view paText);

// A number with at least paDecimals decimals, and more only where it needs them to read
// back as the same number.
std::string ExactNumberText(double paValue, int paDecimals, std::string_view paDecimalSeparator);
