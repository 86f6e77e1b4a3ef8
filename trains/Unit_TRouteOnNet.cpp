#include "trains/Unit_TRouteOnNet.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_TTrain.h"

#include <algorithm>
#include <utility>

TRouteOnNet::TRouteOnNet(TRouteType paRouteType) : aRouteType(paRouteType) {}

namespace {
constexpr std::size_t kLaidRoutesKept = 8;
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet)
{
  Lay(paNet);
}

void TRouteOnNet::CalculateRoute(const TTrafficNet& paNet, const TRouteWeights& paWeights)
{
  const auto laid = std::find_if(aLaidRoutes.begin(), aLaidRoutes.end(),
                                 [&](const TLaidRoute& paRoute) { return paRoute.Weights == paWeights; });
  if (laid != aLaidRoutes.end()) {
    aCompleteRouteOfPoints = laid->Points;
    aCompleteRouteOfSegments = laid->Segments;
    aIndexesOfUserDefinedPoints = laid->Indexes;
    return;
  }
  Lay(paNet);
  if (aLaidRoutes.size() == kLaidRoutesKept)
    aLaidRoutes.erase(aLaidRoutes.begin());
  aLaidRoutes.push_back({paWeights, aCompleteRouteOfPoints, aCompleteRouteOfSegments, aIndexesOfUserDefinedPoints});
}

void TRouteOnNet::LayChangedPoints(const TTrafficNet& paNet)
{
  UserPointsChanged();
  Lay(paNet);
}

void TRouteOnNet::Lay(const TTrafficNet& paNet)
{
  aCompleteRouteOfPoints.clear();
  aCompleteRouteOfSegments.clear();
  aIndexesOfUserDefinedPoints.clear();
  for (std::size_t leg = 1; leg < aUserDefinedDataPointsOfRoute.size(); ++leg)
    AppendLeg(paNet, aUserDefinedDataPointsOfRoute[leg - 1], aUserDefinedDataPointsOfRoute[leg], leg == 1);
}

void TRouteOnNet::AppendLeg(const TTrafficNet& paNet, const TDataPoint* paFrom, const TDataPoint* paTo,
                            bool paIsFirstLeg)
{
  // The train travels the segment the search went through, one per step.
  const TPath path = paNet.FindShortestPath(paFrom, paTo, aRouteType);
  auto points = path.Points.begin();
  auto segments = path.Segments.begin();
  if (!paIsFirstLeg) {
    // A later leg starts where the previous one ended. Should that one have found no way,
    // the route stands elsewhere and the first step of this leg is not travelled.
    if (path.Points.front() != aCompleteRouteOfPoints.back() && segments != path.Segments.end())
      ++segments;
    ++points;
  }
  aCompleteRouteOfPoints.insert(aCompleteRouteOfPoints.end(), points, path.Points.end());
  aCompleteRouteOfSegments.insert(aCompleteRouteOfSegments.end(), segments, path.Segments.end());
  aIndexesOfUserDefinedPoints.resize(aCompleteRouteOfPoints.size(), false);
  if (paIsFirstLeg)
    aIndexesOfUserDefinedPoints.front() = true;
  aIndexesOfUserDefinedPoints.back() = true;
}

bool TRouteOnNet::IsConnectedToFirst(const TTrafficNet& paNet, const TDataPoint* paDataPoint) const
{
  return paNet.ExistsPathBetween(aUserDefinedDataPointsOfRoute.front(), paDataPoint);
}

bool TRouteOnNet::InsertConnected(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute.insert(aUserDefinedDataPointsOfRoute.begin() + paIndex, paDataPoint);
  LayChangedPoints(paNet);
  return true;
}

bool TRouteOnNet::SetFirstDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paFirstDataPointOfRoute)
{
  if (aUserDefinedDataPointsOfRoute.empty()) {
    aUserDefinedDataPointsOfRoute.push_back(paFirstDataPointOfRoute);
    UserPointsChanged();
    return true;
  }
  return InsertConnected(paNet, paFirstDataPointOfRoute, 0);
}

bool TRouteOnNet::SetLastDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paLastDataPointOfRoute)
{
  if (aUserDefinedDataPointsOfRoute.empty()) {
    aUserDefinedDataPointsOfRoute.push_back(paLastDataPointOfRoute);
    UserPointsChanged();
    return true;
  }
  return InsertConnected(paNet, paLastDataPointOfRoute, static_cast<int>(aUserDefinedDataPointsOfRoute.size()));
}

bool TRouteOnNet::AddBefore(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  return InsertConnected(paNet, paDataPoint, paIndex);
}

bool TRouteOnNet::AddAfter(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  return InsertConnected(paNet, paDataPoint, paIndex + 1);
}

bool TRouteOnNet::Replace(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex)
{
  if (!IsConnectedToFirst(paNet, paDataPoint))
    return false;
  aUserDefinedDataPointsOfRoute[paIndex] = paDataPoint;
  LayChangedPoints(paNet);
  return true;
}

void TRouteOnNet::Remove(const TTrafficNet& paNet, int paIndex)
{
  aUserDefinedDataPointsOfRoute.erase(aUserDefinedDataPointsOfRoute.begin() + paIndex);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveBackward(const TTrafficNet& paNet, int paIndex)
{
  std::swap(aUserDefinedDataPointsOfRoute[paIndex - 1], aUserDefinedDataPointsOfRoute[paIndex]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::MoveForward(const TTrafficNet& paNet, int paIndex)
{
  std::swap(aUserDefinedDataPointsOfRoute[paIndex], aUserDefinedDataPointsOfRoute[paIndex + 1]);
  LayChangedPoints(paNet);
}

void TRouteOnNet::SetUserDefinedDataPoints(std::vector<const TDataPoint*> paPoints)
{
  aUserDefinedDataPointsOfRoute = std::move(paPoints);
  aCompleteRouteOfPoints.clear();
  aCompleteRouteOfSegments.clear();
  aIndexesOfUserDefinedPoints.clear();
  UserPointsChanged();
}

TRouteFigures TRouteOnNet::Figures() const
{
  TRouteFigures figures;
  for (const TDataSegment* segment : aCompleteRouteOfSegments)
    AddSegmentToFigures(figures, segment->Category(), segment->Electrification(), segment->Length());
  return figures;
}

std::string TRouteOnNet::GetRouteAsString(const TFormatSettings&) const
{
  if (aUserDefinedDataPointsOfRoute.empty())
    return "Žádná trasa";
  if (aUserDefinedDataPointsOfRoute.size() == 1)
    return "Neúplná trasa";
  std::string text = aRouteType == TRouteType::Cheapest ? "Nejlevnější: " : "Nejkratší: ";
  for (std::size_t i = 0; i < aUserDefinedDataPointsOfRoute.size(); ++i)
    text += (i == 0 ? "" : " - ") + aUserDefinedDataPointsOfRoute[i]->Name();
  return text;
}

void TTrain::RecalculateRoute(const TConfig& paConfig, TTrafficNet* paNet)
{
  auto* route = dynamic_cast<TRouteOnNet*>(Route());
  // Without a network no route has points, so there is nothing to lay.
  if (!route || !paNet)
    return;
  TRouteWeights weights{paNet->Generation(), route->RouteType(), std::nullopt};
  if (route->RouteType() == TRouteType::Cheapest)
    weights.Prices = paNet->SetDataSegmentPrices(*this, paConfig);
  route->CalculateRoute(*paNet, weights);
}
