#include "trains/Unit_FormulaInputs.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "network/Unit_TDataPoint.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <cmath>
#include <typeinfo>

namespace {

// The sum of the stop prices of the route's stops, in travel order.
double StopPricesOf(const TRouteOnNet& paRoute, const TConfig& paConfig)
{
  const auto& points = paRoute.UserDefinedDataPointsOfRoute();
  const auto& stops = paRoute.StopsAtUserPoints();
  double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!stops[i])
      continue;
    const int category = points[i]->StationCategory();
    if (category == 0)
      throw EInputMissing(FormatText(Translate("Charge", "Zastávka %1 nemá kategorii stanice."), {points[i]->Name()}));
    const std::optional<double> price = paConfig.StopPrice(category);
    if (!price)
      throw EInputMissing(FormatText(Translate("Charge", "Pro kategorii stanice %1 (zastávka %2) sada nestanoví cenu."),
                                     {std::to_string(category), points[i]->Name()}));
    sum += *price;
  }
  return sum;
}

}  // namespace

bool ConfigReads(const TConfig& paConfig, TOperand paOperand)
{
  if (paConfig.Expression() && paConfig.Expression()->Reads(paOperand))
    return true;
  for (const TChargePart& part : paConfig.FurtherParts())
    if (part.Formula && part.Formula->Reads(paOperand))
      return true;
  return false;
}

TFormulaInputs FormulaInputsOf(const TTrain& paTrain, const TConfig& paConfig)
{
  if (!paConfig.Prices() || !paConfig.Coefficients())  // a rule set still being made
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  TFormulaInputs inputs;
  const TCoefficients& coefficients = *paConfig.Coefficients();
  // Both kinds are final, so the type alone tells the kind, at less cost than a cast
  // (a batch charges millions).
  const auto* passenger =
      typeid(paTrain) == typeid(TPassengerTrain) ? static_cast<const TPassengerTrain*>(&paTrain) : nullptr;
  const auto* freight =
      typeid(paTrain) == typeid(TFreightTrain) ? static_cast<const TFreightTrain*>(&paTrain) : nullptr;
  // The regional discount charges regional prices everywhere and cancels E.
  const bool discount = passenger && passenger->IsForRegion() && paConfig.RegionTrainsDiscount();
  const TPriceSet& prices = passenger ? paConfig.Prices()->Passenger() : paConfig.Prices()->Freight();
  if (discount) {
    const TPriceSet& passenger = paConfig.Prices()->Passenger();
    inputs.S1E = inputs.S1C = inputs.S1R = passenger.S1R();
    inputs.S2E = inputs.S2C = inputs.S2R = passenger.S2R();
  } else {
    inputs.S1E = prices.S1E();
    inputs.S1C = prices.S1C();
    inputs.S1R = prices.S1R();
    inputs.S2E = prices.S2E();
    inputs.S2C = prices.S2C();
    inputs.S2R = prices.S2R();
  }
  inputs.Q = paTrain.Weight();
  inputs.N = paTrain.IsTilting() ? coefficients.Coef_Tilting() : 1;
  if (paTrain.IsIndependentTraction() && !discount)
    inputs.E = paTrain.IsEURO2() ? coefficients.Coef_IndependentTractionEURO2()
                                 : coefficients.Coef_IndependentTractionNotEURO2();
  if (const TRoute* route = paTrain.Route()) {
    inputs.HasRoute = true;
    inputs.Figures = route->Figures();
  }
  inputs.M = paTrain.Weight();
  inputs.MPK = std::ceil(paTrain.MassForStops().value_or(paTrain.Weight()));
  inputs.PX = paConfig.ProductFactor(paTrain.ProductCategory());
  if (paTrain.IsEtcsEquipped())
    inputs.KETCS = paConfig.ParameterValue("KETCS").value_or(1);
  inputs.Parameters = paConfig.ParameterValues();
  // Freight trains pay no stops, and a train without the network has none.
  if (passenger)
    if (const TRouteOnNet* route = paTrain.RouteOnNetwork(); route && ConfigReads(paConfig, TOperand::ZST))
      inputs.ZST = StopPricesOf(*route, paConfig);
  const auto factor = [](bool paApplies, double paCoefficient) { return paApplies ? paCoefficient : 1.0; };
  inputs.Factors = {factor(passenger && passenger->IsCharity(), coefficients.Coef_Charity()),
                    factor(freight && freight->IsIndividualLoads(), coefficients.Coef_IndividualLoads()),
                    factor(freight && freight->IsCombinedTransport(), coefficients.Coef_CombinedTransport()),
                    factor(paTrain.IsNostalgic(), coefficients.Coef_Nostalgic()),
                    factor(paTrain.IsNonStandard(), coefficients.Coef_NonStandard())};
  return inputs;
}
