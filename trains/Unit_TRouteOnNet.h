#pragma once
// The route of a train on the network: the points the user chose, and the shortest or
// cheapest way through them. The route refers to the network's points and segments and
// owns neither; the network it was built on is passed to every operation that searches.
#include "trains/Unit_TPriceCache.h"
#include "trains/Unit_TRoute.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TDataPoint;
class TDataSegment;
class TTrafficNet;
struct TPath;

// What a route is laid by: the lengths of one network, or its prices for one key.
struct TRouteWeights
{
  std::uint64_t NetGeneration = 0;
  TRouteType RouteType = TRouteType::Shortest;
  std::optional<TPriceKey> Prices;  // for a cheapest route

  bool operator==(const TRouteWeights&) const = default;
};

// The editing commands of a route, as they name the point added, replaced or moved.
enum class TRouteEdit { AddFirst, AddLast, AddBefore, AddAfter, Replace, MoveBackward, MoveForward };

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
  // For each step between consecutive points of the complete route, the one segment the
  // path search went through, in travel order.
  const std::vector<const TDataSegment*>& CompleteRouteOfSegments() const { return aCompleteRouteOfSegments; }
  // Beside CompleteRouteOfPoints: true where that point is one of the user-defined ones.
  const std::vector<bool>& IndexesOfUserDefinedPoints() const { return aIndexesOfUserDefinedPoints; }
  // Beside UserDefinedDataPointsOfRoute, as long: whether the train stops there for
  // passengers. The editing operations keep it in step: a point added (or replacing
  // another, or put in by SetUserDefinedDataPoints) is a stop until it is marked
  // otherwise, a point removed takes its entry along, a point moved its mark.
  const std::vector<bool>& StopsAtUserPoints() const { return aStopsAtUserPoints; }
  // Marks or unmarks the user-defined point at a valid position as a stop.
  void SetStopAt(int paIndex, bool paIsStop);
  // The points the train stops at, in travel order.
  std::vector<const TDataPoint*> Stops() const;
  // Two points make a route that can be charged.
  bool IsComplete() const override { return aUserDefinedDataPointsOfRoute.size() >= 2; }
  TRouteOnNet* OnNetwork() override { return this; }
  const TRouteOnNet* OnNetwork() const override { return this; }

  // Lays the way through the user-defined points anew, as the editing operations do: a
  // shortest one by length, a cheapest one by the prices it was laid by last while they
  // are kept (see trains/Unit_SegmentPricing), by none (every segment free) before.
  void CalculateRoute(const TTrafficNet& paNet);
  // Lays the way anew by the weights of the segments given, in DataSegments order.
  void CalculateRoute(const TTrafficNet& paNet, std::span<const double> paWeights);
  // Lays the way by the given weights: a shortest route by length, a cheapest one by
  // paPrices, the network's segment prices that paWeights names. A way laid by the same
  // weights through the same points is taken again instead of searched for: the grid lays
  // every route under every rule set on each refill, mostly unchanged.
  void CalculateRoute(const TTrafficNet& paNet, const TRouteWeights& paWeights, const TSegmentPriceList& paPrices);
  // For laying ways ahead, on another thread (one at a time per route): whether a way is
  // kept for the weights, and laying the way through the user-defined points with the
  // given search of a leg and keeping it for the weights, the route's own way unchanged.
  using TLegSearch = std::function<TPath(const TDataPoint*, const TDataPoint*)>;
  bool HasLaidRoute(const TRouteWeights& paWeights) const;
  // Makes the way kept for the weights the route's own, as CalculateRoute would, without
  // the prices it was laid by: false, nothing changed, when none is kept. paPrices are
  // those the weights name if they are still at hand (for the edits), or none.
  bool TakeLaidRoute(const TRouteWeights& paWeights, const TSegmentPriceList& paPrices);
  void LayAhead(const TRouteWeights& paWeights, const TLegSearch& paFindPath);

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
  // Puts in the user-defined points of a route read back, without laying it: the caller
  // has checked them as the editing operations would and lays the route afterwards, so
  // that reading a route of n points costs one search per leg, not one per point added.
  void SetUserDefinedDataPoints(std::vector<const TDataPoint*> paPoints);

  // Whether the edit would put the same point twice in a row, which the editing commands
  // refuse (kPointTwiceInARow) before they edit. A point added first or last is compared
  // with the route's first or last point, one added before or after paPosition with the
  // point there only; a replacing point with both neighbours of paPosition; a move with
  // both new pairs of neighbours that the exchange with the point before or after
  // paPosition creates. paPoint is the point added or replacing (none for a move);
  // paPosition one the edit can take (for a move backward not the first, forward not the
  // last), unused for AddFirst and AddLast.
  bool PutsPointTwiceInARow(TRouteEdit paEdit, int paPosition, const TDataPoint* paPoint) const;

  // Sums over CompleteRouteOfSegments in list order, summed once when the way is laid: a
  // grid charges every train under every rule set on each refill.
  TRouteFigures Figures() const override;
  // "Nejkratší: A - B - C" or "Nejlevnější: ..." of the user-defined points; "Žádná trasa"
  // without a point and "Neúplná trasa" with one.
  std::string GetRouteAsString(const TFormatSettings& paSettings) const override;

private:
  // A way laid through the current user-defined points.
  struct TLaidRoute
  {
    TRouteWeights Weights;
    std::vector<const TDataPoint*> Points;
    std::vector<const TDataSegment*> Segments;
    std::vector<bool> Indexes;
    TRouteFigures Figures;
  };

  // Ways laid for other points no longer hold.
  void UserPointsChanged() { aLaidRoutes.clear(); }
  void LayChangedPoints(const TTrafficNet& paNet);
  TLaidRoute LaidWith(const TLegSearch& paFindPath) const;
  void Keep(TLaidRoute paLaid);
  bool IsConnectedToFirst(const TTrafficNet& paNet, const TDataPoint* paDataPoint) const;
  bool InsertConnected(const TTrafficNet& paNet, const TDataPoint* paDataPoint, int paIndex);
  static void AppendLeg(TLaidRoute& paLaid, const TPath& paPath, bool paIsFirstLeg);

  TRouteType aRouteType;
  std::vector<const TDataPoint*> aUserDefinedDataPointsOfRoute;
  std::vector<bool> aStopsAtUserPoints;
  std::vector<const TDataPoint*> aCompleteRouteOfPoints;
  std::vector<const TDataSegment*> aCompleteRouteOfSegments;
  std::vector<bool> aIndexesOfUserDefinedPoints;
  TRouteFigures aFigures;  // of aCompleteRouteOfSegments
  // The last few ways laid by known weights, most recent last: as many as a grid has rule
  // sets, typically.
  std::vector<TLaidRoute> aLaidRoutes;
  // The prices a cheapest route was laid by last, for its edits; not held, as the kept
  // prices of every train would not fit in memory.
  std::weak_ptr<const std::vector<double>> aLastPrices;
};

// "Nejkratší: A - B - C" or "Nejlevnější: ..." of the points' texts, as a route shows itself.
std::string RouteText(TRouteType paRouteType, const std::vector<std::string>& paPoints);
