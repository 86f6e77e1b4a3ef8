#pragma once
// What a rule set may hold beyond its prices, coefficients and formula: parameters of its
// own that its formulas read by name, a validity period, product factors, stop prices by
// station category, further parts of the charge and the source of its figures.
#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_Translation.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A named value that a rule set's formulas read like a built-in price.
struct TRuleParameter
{
  std::string Name;  // as the formulas write it
  double Value = 0;
  int Decimals = 2;  // the precision it is written and shown with
  std::string Unit;
  std::string Description;  // one line
  bool IsUnknown = false;   // a stand-in where the published figure is not known

  bool operator==(const TRuleParameter&) const = default;
};

// The product category of a train, which chooses its product factor. It follows from what
// the train already says (see TTrain::ProductCategory).
enum class TProductCategory : unsigned char { Passenger, SingleWagon, Combined, NonStandard, NonSpecific };
inline constexpr std::size_t kProductCategoryCount = 5;

// The name the user sees, to be translated in the context "RuleSet".
inline const char* ProductCategoryLabel(TProductCategory paCategory)
{
  constexpr const char* kLabels[kProductCategoryCount] = {
      QT_TRANSLATE_NOOP("RuleSet", "osobní doprava"), QT_TRANSLATE_NOOP("RuleSet", "vozové zásilky"),
      QT_TRANSLATE_NOOP("RuleSet", "kombinovaná doprava"), QT_TRANSLATE_NOOP("RuleSet", "nestandardní zásilky"),
      QT_TRANSLATE_NOOP("RuleSet", "nespecifikovaná nákladní doprava")};
  return kLabels[static_cast<std::size_t>(paCategory)];
}

struct TProductFactor
{
  TProductCategory Category = TProductCategory::Passenger;
  double Value = 1;
  bool IsUnknown = false;

  bool operator==(const TProductFactor&) const = default;
};

// The price of one stop per tonne of the train's mass for stops at a station of a category.
struct TStopPrice
{
  int Category = 0;  // 11 to 15 in the network statements
  double Value = 0;
  bool IsUnknown = false;

  bool operator==(const TStopPrice&) const = default;
};

// The days a rule set holds for, both included; an end left open holds without limit.
struct TValidity
{
  std::optional<std::chrono::year_month_day> From, To;

  bool IsAlways() const { return !From && !To; }
  bool Covers(std::chrono::year_month_day paDay) const { return (!From || *From <= paDay) && (!To || paDay <= *To); }
  bool operator==(const TValidity&) const = default;
};

// A part of the charge beside the run (the rule set's formula): the stops, the capacity
// allocation. Its value is added to the charge as it stands, without the train's
// coefficients, and shown apart.
struct TChargePart
{
  std::string Name;
  std::unique_ptr<TExpressionTree> Formula;
};
