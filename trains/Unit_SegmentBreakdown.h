#pragma once
// Where along a route on the network the charge arises: each segment's own charge.
#include <cstddef>
#include <vector>

class TConfig;
class TDataPoint;
class TDataSegment;
class TRouteOnNet;
class TTrain;

// A segment of the complete route with its ends in travel direction.
struct TTravelledSegment
{
  const TDataSegment* Segment;
  const TDataPoint* From;
  const TDataPoint* To;
  std::size_t Step;  // From's position in the complete route; To follows it
};

// The segments of the complete route in travel order. A step without a segment (after a
// leg that found no way) is passed over.
std::vector<TTravelledSegment> TravelledSegments(const TRouteOnNet& paRoute);

struct TSegmentCharge
{
  const TDataSegment* Segment;
  const TDataPoint* From;  // the ends in travel direction
  const TDataPoint* To;
  double Charge;  // without tax
};

// Per segment of the complete route, in travel direction: what the segment adds to the
// rule set's charge for the train, as the cheapest route's pricing works it out (see
// SegmentPrices). The charges add up to the route's charge less its parts on no length
// only where the formulas are linear in the distances. Empty for a train whose route is not one on the network. Throws
// EEvaluationError as the formula's evaluation does.
std::vector<TSegmentCharge> SegmentBreakdown(const TTrain& paTrain, const TConfig& paConfig);

// The charges as they are shown, in haléř, adding up to the route's charge paTotal as it
// is shown: each rounded down, then the haléř left over go one each to the parts with the
// largest remainders (the first of equal ones). Only where the charges add up to paTotal
// before rounding (a formula linear in the distances); otherwise each is rounded alone.
void RoundToAddUp(std::vector<TSegmentCharge>& paParts, double paTotal);
