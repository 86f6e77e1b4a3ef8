#include "bench/Reference_Pricing.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_TTrain.h"

#include <cmath>

namespace {

double Finite(double paValue)
{
  if (!std::isfinite(paValue))
    throw EEvaluationError(kFormulaEvaluationFailed);
  return paValue;
}

double PlainValue(const TExpressionTreeNode& paNode, const TFormulaInputs& paInputs)
{
  const std::string& text = paNode.Expression();
  if (!paNode.IsLeaf()) {
    const double left = PlainValue(*paNode.LeftNode(), paInputs);
    const double right = PlainValue(*paNode.RightNode(), paInputs);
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
  const std::pair<const char*, double> variables[] = {
      {"N", paInputs.N},     {"E", paInputs.E},     {"Q", paInputs.Q},     {"LEE", f.LEE},        {"LED", f.LED},
      {"LE", f.LE},          {"LCE", f.LCE},        {"LCD", f.LCD},        {"LC", f.LC},          {"LRE", f.LRE},
      {"LRD", f.LRD},        {"LR", f.LR},          {"L_E", f.L_E},        {"L_D", f.L_D},        {"L", f.L},
      {"S1E", paInputs.S1E}, {"S1C", paInputs.S1C}, {"S1R", paInputs.S1R}, {"S2E", paInputs.S2E}, {"S2C", paInputs.S2C},
      {"S2R", paInputs.S2R}};
  for (const auto& [name, value] : variables)
    if (text == name)
      return value;
  return StrToFloat(text, ",");
}

double PlainCharge(const TExpressionTree& paTree, const TFormulaInputs& paInputs, const TTrain& paTrain,
                   const TConfig& paConfig)
{
  double charge = PlainValue(*paTree.Root(), paInputs);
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
    AddSegmentToFigures(inputs.Figures, segment->Category(), segment->Electrification(), segment->Length());
    prices.push_back(PlainCharge(*paConfig.Expression(), inputs, paTrain, paConfig));
  }
  return prices;
}
