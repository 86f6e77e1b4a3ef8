#pragma once
// The route of a train on the network: the points the user chose, and the shortest or
// cheapest way through them. The route refers to the network's points and segments and
// owns neither; the network it was built on is passed to every operation that searches.
#include "trains/Unit_TRoute.h"

#include <vector>

class TDataPoint;
class TDataSegment;
class TTrafficNet;

class TRouteOnNet : public TRoute
{
public:
  explicit TRouteOnNet(TRouteType paRouteType);

  TRouteType RouteType() const { return aRouteType; }
  void SetRouteType(TRouteType paValue) { aRouteType = paValue; }
  // In travel order.
  const std::vector<const TDataPoint*>& UserDefinedDataPointsOfRoute() const { return aUserDefinedDataPointsOfRoute; }
  // Every point passed, from the first user-defined point to the last.
  const std::vector<const TDataPoint*>& CompleteRouteOfPoints() const { return aCompleteRouteOfPoints; }
  // The segments between consecutive points of the complete route, in travel order.
  const std::vector<const TDataSegment*>& CompleteRouteOfSegments() const { return aCompleteRouteOfSegments; }
  // Beside CompleteRouteOfPoints: true where that point is one of the user-defined ones.
  const std::vector<bool>& IndexesOfUserDefinedPoints() const { return aIndexesOfUserDefinedPoints; }

  // Lays the way through the user-defined points anew, by length or by the prices that
  // are on the network's segments now.
  void CalculateRoute(const TTrafficNet& paNet);

  // The editing operations refuse (false, no change) a point that is not connected to the
  // route's first point; positions are valid ones of UserDefinedDataPointsOfRoute. On an
  // empty route the first two only put the point in, without recalculating.
  bool SetFirstDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paFirstDataPointOfRoute);
  bool SetLastDataPointOfRoute(const TTrafficNet& paNet, const TDataPoint* paLastDataPointOfRoute);
  bool AddBefore(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex);
  bool AddAfter(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex);
  bool Replace(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex);
  void Remove(const TTrafficNet& paNet, int paIndex);
  // Exchange the point with the one before it, or after it.
  void MoveBackward(const TTrafficNet& paNet, int paIndex);
  void MoveForward(const TTrafficNet& paNet, int paIndex);

  // Sums over CompleteRouteOfSegments in list order.
  TRouteFigures Figures() const override;
  // "Nejkratší: A - B - C" or "Nejlevnější: ..." of the user-defined points; "Žádná trasa"
  // without a point and "Neúplná trasa" with one.
  std::string GetRouteAsString(const TFormatSettings& paSettings) const override;

private:
  bool IsConnectedToFirst(const TTrafficNet& paNet, const TDataPoint* paDataPoint) const;
  bool InsertConnected(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex);
  void AppendLeg(const TTrafficNet& paNet, const TDataPoint* paFrom, const TDataPoint* paTo, bool paIsFirstLeg);
  void AppendSegmentsBetweenPoints();

  TRouteType aRouteType;
  std::vector<const TDataPoint*> aUserDefinedDataPointsOfRoute;
  std::vector<const TDataPoint*> aCompleteRouteOfPoints;
  std::vector<const TDataSegment*> aCompleteRouteOfSegments;
  std::vector<bool> aIndexesOfUserDefinedPoints;
};
