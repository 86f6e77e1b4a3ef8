#include "trains/Unit_TRouteOnNet.h"

#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <cassert>
#include <utility>

TRouteOnNet::TRouteOnNet(TRouteType paRouteType) : aRouteType(paRouteType) {}

namespace {
constexpr std::size_t kLaidRoutesKept = 8;

// For the assertions of the editing operations.
[[maybe_unused]] bool IsPositionIn(const std::vector<const TDataPoint*>& paPoints, int paIndex)
{
  return paIndex >= 0 && static_cast<std::size_t>(paIndex) < paPoints.size();
}
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet)
{
  if (aRouteType == TRouteType::Shortest)
    return CalculateRoute(paNet, paNet.SegmentLengths());
  if (const TSegmentPriceList prices = aLastPrices.lock())
    return CalculateRoute(paNet, *prices);
  CalculateRoute(paNet, std::vector<double>(paNet.DataSegments().size(), 0.0));
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet, const TRouteWeights& paWeights,
                                 const TSegmentPriceList& paPrices)
{
  assert((paWeights.RouteType == TRouteType::Cheapest) == (paPrices != nullptr));
  if (TakeLaidRoute(paWeights, paPrices))
    return;
  CalculateRoute(paNet, paPrices ? std::span<const double>(*paPrices) : paNet.SegmentLengths());
  Keep({paWeights, aCompleteRouteOfPoints, aCompleteRouteOfSegments, aIndexesOfUserDefinedPoints, aFigures});
}

bool TRouteOnNet::HasLaidRoute(const TRouteWeights& paWeights) const
{
  return std::any_of(aLaidRoutes.begin(), aLaidRoutes.end(),
                     [&](const TLaidRoute& paRoute) { return paRoute.Weights == paWeights; });
}

bool TRouteOnNet::TakeLaidRoute(const TRouteWeights& paWeights, const TSegmentPriceList& paPrices)
{
  aLastPrices = paPrices;
  const auto laid = std::find_if(aLaidRoutes.begin(), aLaidRoutes.end(),
                                 [&](const TLaidRoute& paRoute) { return paRoute.Weights == paWeights; });
  if (laid == aLaidRoutes.end())
    return false;
  aCompleteRouteOfPoints = laid->Points;
  aCompleteRouteOfSegments = laid->Segments;
  aFigures = laid->Figures;
  aIndexesOfUserDefinedPoints = laid->Indexes;
  return true;
}

void TRouteOnNet::LayAhead(const TRouteWeights& paWeights, const TLegSearch& paFindPath)
{
  if (HasLaidRoute(paWeights))
    return;
  TLaidRoute laid = LaidWith(paFindPath);
  laid.Weights = paWeights;
  Keep(std::move(laid));
}

void TRouteOnNet::Keep(TLaidRoute paLaid)
{
  if (aLaidRoutes.size() == kLaidRoutesKept)
    aLaidRoutes.erase(aLaidRoutes.begin());
  aLaidRoutes.push_back(std::move(paLaid));
}

void TRouteOnNet::LayChangedPoints(const TTrafficNet& paNet)
{
  UserPointsChanged();
  CalculateRoute(paNet);
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet, std::span<const double> paWeights)
{
  TLaidRoute laid = LaidWith(
      [&](const TDataPoint* paFrom, const TDataPoint* paTo) { return paNet.FindPath(paFrom, paTo, paWeights); });
  aCompleteRouteOfPoints = std::move(laid.Points);
  aCompleteRouteOfSegments = std::move(laid.Segments);
  aFigures = laid.Figures;
  aIndexesOfUserDefinedPoints = std::move(laid.Indexes);
}

TRouteOnNet::TLaidRoute TRouteOnNet::LaidWith(const TLegSearch& paFindPath) const
{
  TLaidRoute laid;
  for (std::size_t leg = 1; leg < aUserDefinedDataPointsOfRoute.size(); ++leg)
    AppendLeg(laid, paFindPath(aUserDefinedDataPointsOfRoute[leg - 1], aUserDefinedDataPointsOfRoute[leg]), leg == 1);
  for (const TDataSegment* segment : laid.Segments)
    AddSegmentToFigures(laid.Figures, segment->Category(), segment->Electrification(), segment->Length());
  return laid;
}

void TRouteOnNet::AppendLeg(TLaidRoute& paLaid, const TPath& paPath, bool paIsFirstLeg)
{
  // The train travels the segment the search went through, one per step.
  auto points = paPath.Points.begin();
  auto segments = paPath.Segments.begin();
  if (!paIsFirstLeg) {
    // A later leg starts where the previous one ended. Should that one have found no way,
    // the route stands elsewhere and the first step of this leg is not travelled.
    if (paPath.Points.front() != paLaid.Points.back() && segments != paPath.Segments.end())
      ++segments;
    ++points;
  }
  paLaid.Points.insert(paLaid.Points.end(), points, paPath.Points.end());
  paLaid.Segments.insert(paLaid.Segments.end(), segments, paPath.Segments.end());
  paLaid.Indexes.resize(paLaid.Points.size(), false);
  if (paIsFirstLeg)
    paLaid.Indexes.front() = true;
  paLaid.Indexes.back() = true;
}

bool TRouteOnNet::IsConnectedToFirst(const TTrafficNet& paNet, const TDataPoint* paDataPoint) const
{
  return paNet.ExistsPathBetween(aUserDefinedDataPointsOfRoute.front(), paDataPoint);
}

bool TRouteOnNet::InsertConnected(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  assert(paIndex >= 0 && static_cast<std::size_t>(paIndex) <= aUserDefinedDataPointsOfRoute.size());
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute.insert(aUserDefinedDataPointsOfRoute.begin() + paIndex, paDataPoint);
  aStopsAtUserPoints.insert(aStopsAtUserPoints.begin() + paIndex, true);
  LayChangedPoints(paNet);
  return true;
}

bool TRouteOnNet::SetFirstDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paFirstDataPointOfRoute)
{
  if (aUserDefinedDataPointsOfRoute.empty()) {
    aUserDefinedDataPointsOfRoute.push_back(paFirstDataPointOfRoute);
    aStopsAtUserPoints.push_back(true);
    UserPointsChanged();
    return true;
  }
  return InsertConnected(paNet, paFirstDataPointOfRoute, 0);
}

bool TRouteOnNet::SetLastDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paLastDataPointOfRoute)
{
  if (aUserDefinedDataPointsOfRoute.empty()) {
    aUserDefinedDataPointsOfRoute.push_back(paLastDataPointOfRoute);
    aStopsAtUserPoints.push_back(true);
    UserPointsChanged();
    return true;
  }
  return InsertConnected(paNet, paLastDataPointOfRoute, static_cast<int>(aUserDefinedDataPointsOfRoute.size()));
}

bool TRouteOnNet::AddBefore(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  return InsertConnected(paNet, paDataPoint, paIndex);
}

bool TRouteOnNet::AddAfter(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  return InsertConnected(paNet, paDataPoint, paIndex + 1);
}

bool TRouteOnNet::Replace(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute[paIndex] = paDataPoint;
  aStopsAtUserPoints[paIndex] = true;
  LayChangedPoints(paNet);
  return true;
}

void TRouteOnNet::Remove(const TTrafficNet& paNet, int paIndex)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  aUserDefinedDataPointsOfRoute.erase(aUserDefinedDataPointsOfRoute.begin() + paIndex);
  aStopsAtUserPoints.erase(aStopsAtUserPoints.begin() + paIndex);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveBackward(const TTrafficNet& paNet, int paIndex)
{
  assert(paIndex >= 1 && IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  std::swap(aUserDefinedDataPointsOfRoute[paIndex - 1], aUserDefinedDataPointsOfRoute[paIndex]);
  std::vector<bool>::swap(aStopsAtUserPoints[paIndex - 1], aStopsAtUserPoints[paIndex]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveForward(const TTrafficNet& paNet, int paIndex)
{
  assert(paIndex >= 0 && IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex + 1));
  std::swap(aUserDefinedDataPointsOfRoute[paIndex], aUserDefinedDataPointsOfRoute[paIndex + 1]);
  std::vector<bool>::swap(aStopsAtUserPoints[paIndex], aStopsAtUserPoints[paIndex + 1]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::SetUserDefinedDataPoints(std::vector<const TDataPoint*> paPoints)
{
  aUserDefinedDataPointsOfRoute = std::move(paPoints);
  aStopsAtUserPoints.assign(aUserDefinedDataPointsOfRoute.size(), true);
  aCompleteRouteOfPoints.clear();
  aCompleteRouteOfSegments.clear();
  aFigures = {};
  aIndexesOfUserDefinedPoints.clear();
  UserPointsChanged();
}

bool TRouteOnNet::PutsPointTwiceInARow(TRouteEdit paEdit, int paPosition, const TDataPoint* paPoint) const
{
  const auto& points = aUserDefinedDataPointsOfRoute;
  const int n = static_cast<int>(points.size());
  const int s = paPosition;
  switch (paEdit) {
    case TRouteEdit::AddFirst: return n > 0 && points.front() == paPoint;
    case TRouteEdit::AddLast: return n > 0 && points.back() == paPoint;
    case TRouteEdit::AddBefore:
    case TRouteEdit::AddAfter: return points[s] == paPoint;
    case TRouteEdit::Replace: return (s > 0 && points[s - 1] == paPoint) || (s + 1 < n && points[s + 1] == paPoint);
    case TRouteEdit::MoveBackward:
      return (s > 1 && points[s - 2] == points[s]) || (s + 1 < n && points[s - 1] == points[s + 1]);
    case TRouteEdit::MoveForward:
      return (s + 2 < n && points[s + 2] == points[s]) || (s > 0 && points[s + 1] == points[s - 1]);
  }
  return false;
}

TRouteFigures TRouteOnNet::Figures() const { return aFigures; }

std::string TRouteOnNet::GetRouteAsString(const TFormatSettings&) const
{
  if (aUserDefinedDataPointsOfRoute.empty())
    return Translate("Route", "Žádná trasa");
  if (aUserDefinedDataPointsOfRoute.size() == 1)
    return Translate("Route", "Neúplná trasa");
  std::vector<std::string> names;
  for (const TDataPoint* point : aUserDefinedDataPointsOfRoute)
    names.emplace_back(point->Name());
  return RouteText(aRouteType, names);
}

std::string RouteText(TRouteType paRouteType, const std::vector<std::string>& paPoints)
{
  std::string points;
  for (std::size_t i = 0; i < paPoints.size(); ++i)
    points += (i == 0 ? "" : " - ") + paPoints[i];
  return FormatText(
      paRouteType == TRouteType::Cheapest ? Translate("Route", "Nejlevnější: %1") : Translate("Route", "Nejkratší: %1"),
      {points});
}

void TRouteOnNet::SetStopAt(int paIndex, bool paIsStop)
{
  assert(IsPositionIn(aUserDefinedDataPointsOfRoute, paIndex));
  aStopsAtUserPoints[static_cast<std::size_t>(paIndex)] = paIsStop;
}

std::vector<const TDataPoint*> TRouteOnNet::Stops() const
{
  std::vector<const TDataPoint*> stops;
  for (std::size_t i = 0; i < aUserDefinedDataPointsOfRoute.size(); ++i)
    if (aStopsAtUserPoints[i])
      stops.push_back(aUserDefinedDataPointsOfRoute[i]);
  return stops;
}
