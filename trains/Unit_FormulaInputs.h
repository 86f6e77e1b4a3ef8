#pragma once
// What the charge formula's variables and factors are for a train under a rule set: the
// formula evaluates over these values and knows neither trains nor rule sets.
#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_Errors.h"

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

// Whether the run's formula or a further part's reads the variable.
bool ConfigReads(const TConfig& paConfig, TOperand paOperand);
