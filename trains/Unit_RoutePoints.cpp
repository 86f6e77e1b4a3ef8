#include "trains/Unit_RoutePoints.h"

#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TRouteOnNet.h"

#include <cstdio>

namespace {

TPointKey KeyOf(const TDataPoint& paPoint) { return {paPoint.Number(), paPoint.DistrictCode()}; }

// Numbers every connected part of the network, walking from each point not yet reached.
std::vector<std::int32_t> ConnectedParts(const TTrafficNet& paNet)
{
  std::vector<std::int32_t> part(paNet.DataPoints().size(), -1);
  std::vector<const TDataPoint*> pending;
  std::int32_t parts = 0;
  for (const auto& start : paNet.DataPoints()) {
    if (part[start.IndexOfArray()] >= 0)
      continue;
    part[start.IndexOfArray()] = parts;
    pending.push_back(&start);
    while (!pending.empty()) {
      const TDataPoint* point = pending.back();
      pending.pop_back();
      for (const TDataSegment* segment : point->IncidentDataSegments()) {
        const TDataPoint* other = segment->OtherEnd(point);
        if (part[other->IndexOfArray()] < 0) {
          part[other->IndexOfArray()] = parts;
          pending.push_back(other);
        }
      }
    }
    ++parts;
  }
  return part;
}

}  // namespace

TPointReference ParsePointReference(const std::string& paText)
{
  const std::size_t dash = paText.find('-', 1);  // a minus sign may lead the number
  const std::size_t hash = paText.find('#');
  TPointReference reference;
  const auto isNumber = [](const std::string& paPart, std::int32_t& paValue) {
    return !paPart.empty() && paPart.find(' ') == std::string::npos && TryStrToInt(paPart, paValue);
  };
  std::int32_t occurrence = 1;
  if (dash == std::string::npos || dash > hash || !isNumber(paText.substr(0, dash), reference.Number) ||
      !isNumber(paText.substr(dash + 1, hash == std::string::npos ? std::string::npos : hash - dash - 1),
                reference.DistrictCode) ||
      (hash != std::string::npos && (!isNumber(paText.substr(hash + 1), occurrence) || occurrence < 1)))
    throw EConvertError(FormatText(Translate("Route", "Bod %1 není zadán jako ČÍSLO-OBVOD."), {paText}));
  reference.Occurrence = occurrence;
  return reference;
}

std::string FormatPointReference(const TPointReference& paReference, bool paWithOccurrence)
{
  char district[16];
  std::snprintf(district, sizeof district, "%.2d", paReference.DistrictCode);
  std::string text = std::to_string(paReference.Number) + "-" + district;
  if (paWithOccurrence) {
    text += '#';
    text += std::to_string(paReference.Occurrence);
  }
  return text;
}

TNetworkPoints::TNetworkPoints(const TTrafficNet& paNet)
    : aNet(paNet), aIndex(paNet.DataPoints()), aPart(ConnectedParts(paNet))
{
}

const TDataPoint* TNetworkPoints::Find(const TPointReference& paReference) const
{
  const auto position = aIndex.Find({paReference.Number, paReference.DistrictCode}, paReference.Occurrence);
  return position ? &aNet.DataPoints()[*position] : nullptr;
}

std::string TNetworkPoints::ReferenceTo(const TDataPoint& paPoint) const
{
  const auto [occurrence, count] = aIndex.OccurrenceOf(KeyOf(paPoint), paPoint.IndexOfArray());
  return FormatPointReference({paPoint.Number(), paPoint.DistrictCode(), occurrence}, count > 1);
}

bool TNetworkPoints::AreJoined(const TDataPoint& paPoint1, const TDataPoint& paPoint2) const
{
  return aPart[paPoint1.IndexOfArray()] == aPart[paPoint2.IndexOfArray()];
}

std::unique_ptr<TRouteOnNet> TNetworkPoints::MakeRoute(TRouteType paRouteType,
                                                       const std::vector<std::string>& paPoints) const
{
  std::vector<const TDataPoint*> points;
  for (const std::string& text : paPoints) {
    const TDataPoint* point = Find(ParsePointReference(text));
    if (!point)
      throw ERouteRefused(FormatText(Translate("Route", "Bod %1 v síti není."), {text}));
    if (!points.empty() && points.back() == point)
      throw ERouteRefused(Translate("Route", kPointTwiceInARow) + " (" + text + ")");
    if (!points.empty() && !AreJoined(*points.front(), *point))
      throw ERouteRefused(Translate("Route", kNoDirectRoute) + " (" + text + ")");
    points.push_back(point);
  }
  auto route = std::make_unique<TRouteOnNet>(paRouteType);
  route->SetUserDefinedDataPoints(std::move(points));
  return route;
}
