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

// The train as a passenger train; none for a freight train. Both kinds are final, so the
// type alone tells the kind, at less cost than a cast (a batch charges millions).
const TPassengerTrain* PassengerOrNone(const TTrain& paTrain)
{
  return typeid(paTrain) == typeid(TPassengerTrain) ? static_cast<const TPassengerTrain*>(&paTrain) : nullptr;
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

namespace {

// The part of the inputs that the train's kind and flags decide under the rule set: all
// but its masses, route and stop prices.
TFormulaInputs KindInputsOf(const TTrain& paTrain, const TConfig& paConfig)
{
  if (!paConfig.Prices() || !paConfig.Coefficients())  // a rule set still being made
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  TFormulaInputs inputs;
  const TCoefficients& coefficients = *paConfig.Coefficients();
  const auto* passenger = PassengerOrNone(paTrain);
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
  inputs.N = paTrain.IsTilting() ? coefficients.Coef_Tilting() : 1;
  if (paTrain.IsIndependentTraction() && !discount)
    inputs.E = paTrain.IsEURO2() ? coefficients.Coef_IndependentTractionEURO2()
                                 : coefficients.Coef_IndependentTractionNotEURO2();
  inputs.PX = paConfig.ProductFactor(paTrain.ProductCategory());
  if (paTrain.IsEtcsEquipped())
    inputs.KETCS = paConfig.ParameterValue("KETCS").value_or(1);
  inputs.Parameters = paConfig.ParameterValues();
  const auto factor = [](bool paApplies, double paCoefficient) { return paApplies ? paCoefficient : 1.0; };
  inputs.Factors = {factor(passenger && passenger->IsCharity(), coefficients.Coef_Charity()),
                    factor(freight && freight->IsIndividualLoads(), coefficients.Coef_IndividualLoads()),
                    factor(freight && freight->IsCombinedTransport(), coefficients.Coef_CombinedTransport()),
                    factor(paTrain.IsNostalgic(), coefficients.Coef_Nostalgic()),
                    factor(paTrain.IsNonStandard(), coefficients.Coef_NonStandard())};
  return inputs;
}

// Fills in what is the train's own: its masses, its route's figures and, where a formula
// of the rule set reads ZST (paReadsStops), the stop prices of its stops.
void AddTrainInputs(TFormulaInputs& paInputs, const TTrain& paTrain, const TConfig& paConfig, bool paReadsStops)
{
  paInputs.Q = paTrain.Weight();
  if (const TRoute* route = paTrain.Route()) {
    paInputs.HasRoute = true;
    paInputs.Figures = route->Figures();
  }
  paInputs.M = paTrain.Weight();
  paInputs.MPK = std::ceil(paTrain.MassForStops().value_or(paTrain.Weight()));
  // Freight trains pay no stops, and a train without the network has none.
  if (paReadsStops && PassengerOrNone(paTrain))
    if (const TRouteOnNet* route = paTrain.RouteOnNetwork())
      paInputs.ZST = StopPricesOf(*route, paConfig);
}

// The key of the train's kind and flags among TKindInputs's: one bit each.
std::size_t KindKey(const TTrain& paTrain)
{
  const TTrainFlags& flags = paTrain.Flags();
  std::size_t key = PassengerOrNone(paTrain) ? 1 : 0;
  for (const bool flag :
       {flags.IsNonStandard, flags.IsIndependentTraction, flags.IsEURO2, flags.IsTilting, flags.IsNostalgic,
        flags.IsForRegion, flags.IsCharity, flags.IsIndividualLoads, flags.IsCombinedTransport, flags.IsEtcsEquipped})
    key = key << 1 | (flag ? 1 : 0);
  return key;
}

constexpr std::size_t kKindKeys = std::size_t{1} << 11;

}  // namespace

TFormulaInputs FormulaInputsOf(const TTrain& paTrain, const TConfig& paConfig)
{
  TFormulaInputs inputs = KindInputsOf(paTrain, paConfig);
  AddTrainInputs(inputs, paTrain, paConfig, ConfigReads(paConfig, TOperand::ZST));
  return inputs;
}

TFormulaInputsOfTrains::TFormulaInputsOfTrains(const TConfig& paConfig)
    : aConfig(paConfig), aReadsStops(ConfigReads(paConfig, TOperand::ZST)), aKindPlaces(kKindKeys, 0)
{
}

void TFormulaInputsOfTrains::Fill(const TTrain& paTrain, TFormulaInputs& paInputs)
{
  std::uint16_t& place = aKindPlaces[KindKey(paTrain)];
  if (place == 0) {
    aKinds.push_back(KindInputsOf(paTrain, aConfig));
    place = static_cast<std::uint16_t>(aKinds.size());
  }
  paInputs = aKinds[place - 1];
  AddTrainInputs(paInputs, paTrain, aConfig, aReadsStops);
}
