// The formula parser and evaluator: a text parses into a tree that keeps the text and is
// correct, or into an empty tree; a copy parses the same; evaluation gives a finite
// number or the evaluator's error, the same for the copy and, over route figures at once,
// the same bit for bit.
#include "charging/Unit_TConfig.h"
#include "charging/Unit_TExpressionTree.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_Errors.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

const std::vector<std::string> kParameterNames{"ZI", "K1", "K_2"};
const double kParameterValues[] = {0.07956, 0, 2.5};

// A freight train of 1500 t under the 2013 prices on a route of every kind of line, with
// the figures of the new price model and three parameters.
TFormulaInputs Inputs(bool paHasRoute)
{
  TFormulaInputs inputs;
  inputs.M = 1500, inputs.MPK = 1420, inputs.PX = 1.1, inputs.KETCS = 0.95, inputs.ZST = 0.31, inputs.DNY = 1;
  inputs.Parameters = kParameterValues;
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

// The root's value node by node (the inputs have no factors, so it is the charge).
std::optional<double> RootValue(const TExpressionTree& paTree, const TFormulaInputs& paInputs)
{
  try {
    return paTree.Root()->Evaluate(paInputs);
  } catch (const EEvaluationError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const std::string text(AsBytes(paData, paSize));
  const TExpressionTree tree(text, FileFormulaSeparators(CzechFormatSettings()), kParameterNames);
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
    const std::optional<double> charge = Charge(tree, inputs);
    Check(charge == Charge(copy, inputs), "a copy evaluates the same");
    double charges[1];
    if (tree.TryCharges(inputs, std::span(&inputs.Figures, 1), charges))
      Check(charge && std::memcmp(&*charge, &charges[0], sizeof(double)) == 0,
            "the charges at once are the charges one by one");
    if (!tree.IsEmpty())
      Check(RootValue(tree, inputs) == charge, "the steps give the node-by-node value");
  }
  return 0;
}
