#include "trains/Unit_SegmentBreakdown.h"

#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

std::vector<TTravelledSegment> TravelledSegments(const TRouteOnNet& paRoute)
{
  // One segment a step, travelled from the step's first point to its second.
  const auto& points = paRoute.CompleteRouteOfPoints();
  std::vector<TTravelledSegment> travelled;
  travelled.reserve(paRoute.CompleteRouteOfSegments().size());
  std::size_t step = 0;
  for (const TDataSegment* segment : paRoute.CompleteRouteOfSegments()) {
    while (!segment->Joins(points[step], points[step + 1]))
      ++step;
    travelled.push_back({segment, points[step], points[step + 1], step});
    ++step;
  }
  return travelled;
}

std::vector<TSegmentCharge> SegmentBreakdown(const TTrain& paTrain, const TConfig& paConfig)
{
  const TRouteOnNet* route = paTrain.RouteOnNetwork();
  if (!route || route->CompleteRouteOfSegments().empty())
    return {};
  const std::vector<double> charges = PricesOfSegments(paTrain, paConfig, route->CompleteRouteOfSegments());
  const std::vector<TTravelledSegment> travelled = TravelledSegments(*route);
  std::vector<TSegmentCharge> breakdown;
  breakdown.reserve(travelled.size());
  for (std::size_t i = 0; i < travelled.size(); ++i)
    breakdown.push_back({travelled[i].Segment, travelled[i].From, travelled[i].To, charges[i]});
  return breakdown;
}
