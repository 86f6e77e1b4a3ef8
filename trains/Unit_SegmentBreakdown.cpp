#include "trains/Unit_SegmentBreakdown.h"

#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <algorithm>
#include <cmath>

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

void RoundToAddUp(std::vector<TSegmentCharge>& paParts, double paTotal)
{
  constexpr double kHalfHaler = 0.005;
  double sum = 0;
  for (const TSegmentCharge& part : paParts)
    sum += part.Charge;
  if (std::fabs(sum - paTotal) >= kHalfHaler) {
    for (TSegmentCharge& part : paParts)
      part.Charge = std::round(part.Charge * 100) / 100;
    return;
  }
  std::vector<double> cents(paParts.size());
  std::vector<std::size_t> order(paParts.size());
  double left = std::round(paTotal * 100);
  for (std::size_t i = 0; i < paParts.size(); ++i) {
    cents[i] = std::floor(paParts[i].Charge * 100);
    left -= cents[i];
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t paA, std::size_t paB) {
    return paParts[paA].Charge * 100 - cents[paA] > paParts[paB].Charge * 100 - cents[paB];
  });
  for (std::size_t i = 0; i < order.size() && left > 0; ++i, --left)
    cents[order[i]] += 1;
  for (std::size_t i = 0; i < paParts.size(); ++i)
    paParts[i].Charge = cents[i] / 100;
}
