#pragma once
// What the charge formula's variables and factors are for a train under a rule set: the
// formula evaluates over these values and knows neither trains nor rule sets.
#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_Errors.h"

#include <cstdint>
#include <vector>

class TConfig;
class TTrain;

// Something a formula of the rule set reads is not known for the train: a stop at a point
// without a station category, or at a category the rule set has no stop price for. The
// text tells the user which.
class EInputMissing : public EEvaluationError
{
public:
  using EEvaluationError::EEvaluationError;
};

// The rule set's prices for the train's kind (regional ones for a regional train under a
// rule set with the discount, which also cancels E), its own coefficients, its route's
// figures; its mass, mass for stops (rounded up), product factor, ETCS coefficient, the
// rule set's parameters and, where a formula of the rule set reads ZST, the stop prices
// of its stops. Throws EEvaluationError for a rule set without prices or coefficients and
// EInputMissing for a stop that cannot be priced.
TFormulaInputs FormulaInputsOf(const TTrain& paTrain, const TConfig& paConfig);

// FormulaInputsOf for many trains under one rule set (a batch's): what the train's kind
// and flags decide (prices, coefficients, product factor, KETCS, parameters) is worked
// out once for each kind and flags met, and only the train's masses, route and stops for
// each train. The rule set must stay as it is while this is used.
class TFormulaInputsOfTrains
{
public:
  explicit TFormulaInputsOfTrains(const TConfig& paConfig);

  // Puts what FormulaInputsOf gives for the train in paInputs (filled in place: a batch
  // fills millions); throws as it does.
  void Fill(const TTrain& paTrain, TFormulaInputs& paInputs);

private:
  const TConfig& aConfig;
  bool aReadsStops;
  std::vector<TFormulaInputs> aKinds;      // in the order met
  std::vector<std::uint16_t> aKindPlaces;  // by kind and flags: one past the place in aKinds, 0 for none
};

// Whether the run's formula or a further part's reads the variable.
bool ConfigReads(const TConfig& paConfig, TOperand paOperand);
