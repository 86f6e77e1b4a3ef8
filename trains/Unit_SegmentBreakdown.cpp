#include "trains/Unit_SegmentBreakdown.h"

#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

std::vector<TSegmentCharge> SegmentBreakdown(const TTrain& paTrain, const TConfig& paConfig)
{
  const auto* route = dynamic_cast<const TRouteOnNet*>(paTrain.Route());
  if (!route || route->CompleteRouteOfSegments().empty())
    return {};
  const std::vector<const TDataSegment*>& segments = route->CompleteRouteOfSegments();
  const std::vector<const TDataPoint*>& points = route->CompleteRouteOfPoints();
  const std::vector<double> charges = TTrafficNet::PricesOfSegments(paTrain, paConfig, segments);
  std::vector<TSegmentCharge> breakdown;
  breakdown.reserve(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    breakdown.push_back({segments[i], points[i], points[i + 1], charges[i]});
  return breakdown;
}
