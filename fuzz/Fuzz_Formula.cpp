// The formula parser and evaluator: a text parses into a tree that keeps the text and is
// correct, or into an empty tree; a copy parses the same; evaluation gives a finite
// number or the evaluator's error, the same for the copy.
#include "charging/Unit_TConfig.h"
#include "charging/Unit_TExpressionTree.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_Errors.h"

#include <cmath>
#include <optional>

namespace {

// A freight train of 1500 t under the 2013 prices on a route of every kind of line.
TFormulaInputs Inputs(bool paHasRoute)
{
  TFormulaInputs inputs;
  inputs.S1E = 43.63, inputs.S1C = 39.66, inputs.S1R = 35.7;
  inputs.S2E = 57.77, inputs.S2C = 48.17, inputs.S2R = 36.13;
  inputs.Q = 1500, inputs.N = 1.25, inputs.E = 1.06;
  inputs.HasRoute = paHasRoute;
  if (paHasRoute) {
    AddSegmentToFigures(inputs.Figures, u'E', true, 12.5);
    AddSegmentToFigures(inputs.Figures, u'C', false, 7.25);
    AddSegmentToFigures(inputs.Figures, u'R', true, 0.5);
  }
  return inputs;
}

std::optional<double> Charge(const TExpressionTree& paTree, const TFormulaInputs& paInputs)
{
  try {
    const double charge = paTree.GetResult(paInputs);
    Check(std::isfinite(charge), "a charge is a finite number");
    return charge;
  } catch (const EEvaluationError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const std::string text(AsBytes(paData, paSize));
  const TExpressionTree tree(text, FileFormulaSeparators(CzechFormatSettings()));
  if (tree.IsEmpty()) {
    Check(tree.Expression().empty(), "a formula that does not parse leaves no text");
  } else {
    Check(tree.Expression() == text, "a formula keeps its text");
    Check(tree.Root()->IsExpressionCorrect(), "a parsed tree is correct");
  }
  const TExpressionTree copy(tree);
  Check(copy.IsEmpty() == tree.IsEmpty() && copy.Expression() == tree.Expression(), "a copy parses the same");
  for (bool hasRoute : {true, false}) {
    const TFormulaInputs inputs = Inputs(hasRoute);
    Check(Charge(tree, inputs) == Charge(copy, inputs), "a copy evaluates the same");
  }
  return 0;
}
