#pragma once
// What the charge formula's variables and factors are for a train under a rule set: the
// formula evaluates over these values and knows neither trains nor rule sets.
#include "charging/Unit_TExpressionTree.h"

class TConfig;
class TTrain;

// The rule set's prices for the train's kind (regional ones for a regional train under a
// rule set with the discount, which also cancels E), its own coefficients, its route's
// figures. Throws EEvaluationError for a rule set without prices or coefficients.
TFormulaInputs FormulaInputsOf(const TTrain& paTrain, const TConfig& paConfig);
