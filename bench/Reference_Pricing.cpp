#include "bench/Reference_Pricing.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_TTrain.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

double Finite(double paValue)
{
  if (!std::isfinite(paValue))
    throw EEvaluationError(kFormulaEvaluationFailed);
  return paValue;
}

// The node's value by a walk of the tree that reads every leaf's text anew: the
// operators, negation, the variables and the rule set's parameters the priced formulas use.
double PlainValue(const TExpressionTreeNode& paNode, const TFormulaInputs& paInputs,
                  const std::vector<std::string>& paParameterNames)
{
  const std::string& text = paNode.Expression();
  const auto children = paNode.Children();
  if (children.size() == 1)
    return -PlainValue(*children[0], paInputs, paParameterNames);
  if (children.size() == 2) {
    const double left = PlainValue(*children[0], paInputs, paParameterNames);
    const double right = PlainValue(*children[1], paInputs, paParameterNames);
    if (text == "+")
      return Finite(left + right);
    if (text == "-")
      return Finite(left - right);
    if (text == "*")
      return Finite(left * right);
    if (text == "/") {
      if (right == 0)
        throw EEvaluationError(kFormulaEvaluationFailed);
      return Finite(left / right);
    }
    return 0;
  }
  const TRouteFigures& f = paInputs.Figures;
  const std::pair<const char*, double> variables[] = {{"N", paInputs.N},
                                                      {"E", paInputs.E},
                                                      {"Q", paInputs.Q},
                                                      {"LEE", f.LEE},
                                                      {"LED", f.LED},
                                                      {"LE", f.LE},
                                                      {"LCE", f.LCE},
                                                      {"LCD", f.LCD},
                                                      {"LC", f.LC},
                                                      {"LRE", f.LRE},
                                                      {"LRD", f.LRD},
                                                      {"LR", f.LR},
                                                      {"L_E", f.L_E},
                                                      {"L_D", f.L_D},
                                                      {"L", f.L},
                                                      {"S1E", paInputs.S1E},
                                                      {"S1C", paInputs.S1C},
                                                      {"S1R", paInputs.S1R},
                                                      {"S2E", paInputs.S2E},
                                                      {"S2C", paInputs.S2C},
                                                      {"S2R", paInputs.S2R},
                                                      {"M", paInputs.M},
                                                      {"MPK", paInputs.MPK},
                                                      {"PX", paInputs.PX},
                                                      {"KETCS", paInputs.KETCS},
                                                      {"ZST", paInputs.ZST},
                                                      {"DNY", paInputs.DNY}};
  for (const auto& [name, value] : variables)
    if (text == name)
      return value;
  for (std::size_t i = 0; i < paParameterNames.size(); ++i)
    if (text == paParameterNames[i])
      return paInputs.Parameters[i];
  return StrToFloat(text, ",");
}

double PlainCharge(const TExpressionTree& paTree, const TFormulaInputs& paInputs, const TTrain& paTrain,
                   const TConfig& paConfig)
{
  double charge = PlainValue(*paTree.Root(), paInputs, paTree.ParameterNames());
  const TCoefficients& coefficients = *paConfig.Coefficients();
  const auto* passenger = dynamic_cast<const TPassengerTrain*>(&paTrain);
  const auto* freight = dynamic_cast<const TFreightTrain*>(&paTrain);
  if (passenger && passenger->IsCharity())
    charge = Finite(charge * coefficients.Coef_Charity());
  if (freight && freight->IsIndividualLoads())
    charge = Finite(charge * coefficients.Coef_IndividualLoads());
  if (freight && freight->IsCombinedTransport())
    charge = Finite(charge * coefficients.Coef_CombinedTransport());
  if (paTrain.IsNostalgic())
    charge = Finite(charge * coefficients.Coef_Nostalgic());
  if (paTrain.IsNonStandard())
    charge = Finite(charge * coefficients.Coef_NonStandard());
  return charge;
}

}  // namespace

std::vector<double> ReferenceSegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig)
{
  TFormulaInputs inputs = FormulaInputsOf(paTrain, paConfig);
  inputs.HasRoute = true;
  std::vector<double> prices;
  for (const auto& segment : paNet.DataSegments()) {
    inputs.Figures = TRouteFigures();
    AddSegmentToFigures(inputs.Figures, segment.Category(), segment.Electrification(), segment.Length());
    prices.push_back(PlainCharge(*paConfig.Expression(), inputs, paTrain, paConfig));
  }
  return prices;
}
