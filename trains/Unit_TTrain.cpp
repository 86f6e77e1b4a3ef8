#include "trains/Unit_TTrain.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"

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

TTrain::TTrain(std::int32_t paWeight, bool paIsNonStandard, bool paIsIndependentTraction, bool paIsEURO2,
               bool paIsTilting, bool paIsNostalgic, std::string paName, std::unique_ptr<TRoute> paRoute)
    : aWeight(paWeight),
      aIsNonStandard(paIsNonStandard),
      aIsIndependentTraction(paIsIndependentTraction),
      aIsEURO2(paIsEURO2),
      aIsTilting(paIsTilting),
      aIsNostalgic(paIsNostalgic),
      aName(std::move(paName)),
      aRoute(std::move(paRoute))
{
}

std::string TTrain::CommonFlagsAsString() const
{
  return JoinFlags({{aIsNonStandard, QT_TRANSLATE_NOOP("Train", "nestandardní")},
                    {aIsIndependentTraction, QT_TRANSLATE_NOOP("Train", "nezávislá trakce")},
                    {aIsIndependentTraction && aIsEURO2, QT_TRANSLATE_NOOP("Train", "splňuje EURO 2")},
                    {aIsIndependentTraction && !aIsEURO2, QT_TRANSLATE_NOOP("Train", "nesplňuje EURO 2")},
                    {aIsTilting, QT_TRANSLATE_NOOP("Train", "naklápěcí")},
                    {aIsNostalgic, QT_TRANSLATE_NOOP("Train", "nostalgický")}});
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

TPassengerTrain::TPassengerTrain(std::int32_t paWeight, bool paIsNonStandard, bool paIsIndependentTraction,
                                 bool paIsEURO2, bool paIsTilting, bool paIsNostalgic, bool paIsCharity,
                                 bool paIsForRegion, std::string paName, std::unique_ptr<TRoute> paRoute)
    : TTrain(paWeight, paIsNonStandard, paIsIndependentTraction, paIsEURO2, paIsTilting, paIsNostalgic,
             std::move(paName), std::move(paRoute)),
      aIsForRegion(paIsForRegion),
      aIsCharity(paIsCharity)
{
}

std::string TPassengerTrain::GetTypeOfTrain() const { return Translate("Train", "Osobní doprava"); }

std::string TPassengerTrain::KindFlagsAsString() const
{
  return JoinFlags({{aIsForRegion, QT_TRANSLATE_NOOP("Train", "dopravní obslužnost kraje")},
                    {aIsCharity, QT_TRANSLATE_NOOP("Train", "charitativní")}});
}

TFreightTrain::TFreightTrain(std::int32_t paWeight, bool paIsNonStandard, bool paIsIndependentTraction, bool paIsEURO2,
                             bool paIsTilting, bool paIsNostalgic, bool paIsIndividualLoads, bool paIsCombinedTransport,
                             std::string paName, std::unique_ptr<TRoute> paRoute)
    : TTrain(paWeight, paIsNonStandard, paIsIndependentTraction, paIsEURO2, paIsTilting, paIsNostalgic,
             std::move(paName), std::move(paRoute)),
      aIsIndividualLoads(paIsIndividualLoads),
      aIsCombinedTransport(paIsCombinedTransport)
{
}

std::string TFreightTrain::GetTypeOfTrain() const { return Translate("Train", "Nákladní doprava"); }

std::string TFreightTrain::KindFlagsAsString() const
{
  return JoinFlags({{aIsIndividualLoads, QT_TRANSLATE_NOOP("Train", "vozové zásilky")},
                    {aIsCombinedTransport, QT_TRANSLATE_NOOP("Train", "kombinovaná doprava")}});
}
