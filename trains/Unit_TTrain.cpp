#include "trains/Unit_TTrain.h"

#include "platform/Unit_Translation.h"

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

TProductCategory TFreightTrain::ProductCategory() const
{
  // The most particular of the flags wins.
  if (IsNonStandard())
    return TProductCategory::NonStandard;
  if (IsCombinedTransport())
    return TProductCategory::Combined;
  if (IsIndividualLoads())
    return TProductCategory::SingleWagon;
  return TProductCategory::NonSpecific;
}
