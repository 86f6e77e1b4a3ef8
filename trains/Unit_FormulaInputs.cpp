#include "trains/Unit_FormulaInputs.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TTrain.h"

#include <typeinfo>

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
  const auto factor = [](bool paApplies, double paCoefficient) { return paApplies ? paCoefficient : 1.0; };
  inputs.Factors = {factor(passenger && passenger->IsCharity(), coefficients.Coef_Charity()),
                    factor(freight && freight->IsIndividualLoads(), coefficients.Coef_IndividualLoads()),
                    factor(freight && freight->IsCombinedTransport(), coefficients.Coef_CombinedTransport()),
                    factor(paTrain.IsNostalgic(), coefficients.Coef_Nostalgic()),
                    factor(paTrain.IsNonStandard(), coefficients.Coef_NonStandard())};
  return inputs;
}
