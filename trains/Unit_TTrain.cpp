#include "trains/Unit_TTrain.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"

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

void TTrain::RecalculateRoute(const TConfig& paConfig, TTrafficNet* paNet)
{
  // Without a network no route has points, so there is nothing to lay.
  if (!paNet)
    return;
  TRouteOnNet* route = RouteOnNetwork();
  if (!route)
    return;
  TRouteWeights weights{paNet->Generation(), route->RouteType(), std::nullopt};
  if (route->RouteType() == TRouteType::Cheapest)
    weights.Prices = SetDataSegmentPrices(*paNet, *this, paConfig);
  route->CalculateRoute(*paNet, weights);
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
