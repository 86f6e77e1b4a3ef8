#include "trains/Unit_TTrain.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"

#include <typeinfo>
#include <utility>

namespace {
// Joins the words of the flags that are set with ", ".
std::string JoinFlags(std::initializer_list<std::pair<bool, const char*>> paFlags)
{
  std::string text;
  for (const auto& [isSet, word] : paFlags)
    if (isSet)
      text += (text.empty() ? "" : ", ") + Translate("Train", word);
  return text;
}
}

TTrain::TTrain(std::int32_t paWeight, std::string paName, std::unique_ptr<TRoute> paRoute)
    : aWeight(paWeight), aName(std::move(paName)), aRoute(std::move(paRoute))
{
}

std::string TTrain::CommonFlagsAsString() const
{
  const TTrainFlags& f = aFlags;
  return JoinFlags({{f.IsNonStandard, QT_TRANSLATE_NOOP("Train", "nestandardní")},
                    {f.IsIndependentTraction, QT_TRANSLATE_NOOP("Train", "nezávislá trakce")},
                    {f.IsIndependentTraction && f.IsEURO2, QT_TRANSLATE_NOOP("Train", "splňuje EURO 2")},
                    {f.IsIndependentTraction && !f.IsEURO2, QT_TRANSLATE_NOOP("Train", "nesplňuje EURO 2")},
                    {f.IsTilting, QT_TRANSLATE_NOOP("Train", "naklápěcí")},
                    {f.IsNostalgic, QT_TRANSLATE_NOOP("Train", "nostalgický")}});
}

std::string TTrain::GetTrainAsString() const
{
  const std::string common = CommonFlagsAsString();
  const std::string own = KindFlagsAsString();
  if (!common.empty() && !own.empty())
    return common + ", " + own;
  return common + own;
}

std::string TTrain::GetRouteAsString(const TFormatSettings& paSettings) const
{
  return aRoute ? aRoute->GetRouteAsString(paSettings) : Translate("Route", "Žádná trasa");
}

void TTrain::RecalculateRoute(const TConfig& paConfig, TTrafficNet* paNet)
{
  // Without a network no route has points, so there is nothing to lay.
  if (!paNet)
    return;
  auto* route = dynamic_cast<TRouteOnNet*>(Route());
  if (!route)
    return;
  TRouteWeights weights{paNet->Generation(), route->RouteType(), std::nullopt};
  if (route->RouteType() == TRouteType::Cheapest)
    weights.Prices = SetDataSegmentPrices(*paNet, *this, paConfig);
  route->CalculateRoute(*paNet, weights);
}

TFormulaInputs TTrain::FormulaInputs(const TConfig& paConfig) const
{
  if (!paConfig.Prices() || !paConfig.Coefficients())  // a rule set still being made
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  TFormulaInputs inputs;
  const TCoefficients& coefficients = *paConfig.Coefficients();
  // Both kinds are final, so the type alone tells the kind, at less cost than a cast
  // (a batch charges millions).
  const auto* passenger =
      typeid(*this) == typeid(TPassengerTrain) ? static_cast<const TPassengerTrain*>(this) : nullptr;
  const auto* freight = typeid(*this) == typeid(TFreightTrain) ? static_cast<const TFreightTrain*>(this) : nullptr;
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
  inputs.Q = Weight();
  inputs.N = IsTilting() ? coefficients.Coef_Tilting() : 1;
  if (IsIndependentTraction() && !discount)
    inputs.E =
        IsEURO2() ? coefficients.Coef_IndependentTractionEURO2() : coefficients.Coef_IndependentTractionNotEURO2();
  if (const TRoute* route = Route()) {
    inputs.HasRoute = true;
    inputs.Figures = route->Figures();
  }
  const auto factor = [](bool paApplies, double paCoefficient) { return paApplies ? paCoefficient : 1.0; };
  inputs.Factors = {factor(passenger && passenger->IsCharity(), coefficients.Coef_Charity()),
                    factor(freight && freight->IsIndividualLoads(), coefficients.Coef_IndividualLoads()),
                    factor(freight && freight->IsCombinedTransport(), coefficients.Coef_CombinedTransport()),
                    factor(IsNostalgic(), coefficients.Coef_Nostalgic()),
                    factor(IsNonStandard(), coefficients.Coef_NonStandard())};
  return inputs;
}

std::unique_ptr<TRoute> TTrain::SetRoute(std::unique_ptr<TRoute> paRoute)
{
  return std::exchange(aRoute, std::move(paRoute));
}

TPassengerTrain::TPassengerTrain(std::int32_t paWeight, const TTrainFlags& paFlags, std::string paName,
                                 std::unique_ptr<TRoute> paRoute)
    : TTrain(paWeight, std::move(paName), std::move(paRoute))
{
  SetFlags(paFlags);
}

TTrainFlags TPassengerTrain::OwnFlags(TTrainFlags paFlags) const
{
  paFlags.IsIndividualLoads = paFlags.IsCombinedTransport = false;
  return paFlags;
}

std::string TPassengerTrain::GetTypeOfTrain() const { return Translate("Train", "Osobní doprava"); }

std::string TPassengerTrain::KindFlagsAsString() const
{
  return JoinFlags({{IsForRegion(), QT_TRANSLATE_NOOP("Train", "dopravní obslužnost kraje")},
                    {IsCharity(), QT_TRANSLATE_NOOP("Train", "charitativní")}});
}

TFreightTrain::TFreightTrain(std::int32_t paWeight, const TTrainFlags& paFlags, std::string paName,
                             std::unique_ptr<TRoute> paRoute)
    : TTrain(paWeight, std::move(paName), std::move(paRoute))
{
  SetFlags(paFlags);
}

TTrainFlags TFreightTrain::OwnFlags(TTrainFlags paFlags) const
{
  paFlags.IsForRegion = paFlags.IsCharity = false;
  return paFlags;
}

std::string TFreightTrain::GetTypeOfTrain() const { return Translate("Train", "Nákladní doprava"); }

std::string TFreightTrain::KindFlagsAsString() const
{
  return JoinFlags({{IsIndividualLoads(), QT_TRANSLATE_NOOP("Train", "vozové zásilky")},
                    {IsCombinedTransport(), QT_TRANSLATE_NOOP("Train", "kombinovaná doprava")}});
}
