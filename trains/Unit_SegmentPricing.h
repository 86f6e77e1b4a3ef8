#pragma once
// Pricing the network's segments for a train under a rule set, so that a cheapest route can
// be searched by those prices. The prices are kept by the network and what decides them.
#include "trains/Unit_TPriceCache.h"

#include <cstddef>
#include <vector>

class TConfig;
class TDataSegment;
class TTrafficNet;
class TTrain;

// The prices of a network's segments for a train under a rule set, and their key.
struct TSegmentPrices
{
  TPriceKey Key;
  TSegmentPriceList Prices;
};

// Every segment's price: what the segment adds to the rule set's charge for the train,
// that is, for the run (with the train's coefficients) and each further part, its value on
// a route of that segment alone less its value on a route of no length (the stops and a
// fixed part per train are no segment's). For a formula that is 0 on no length (every
// formula of the 24 lines' rule sets) that is the charge of the segment alone, bit for bit. Prices worked out before
// for the same network and inputs are taken back rather than evaluated again; new ones are kept. Passes on the
// evaluator's error (and keeps nothing then).
TSegmentPrices SegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig);
// For pricing ahead, on other threads: what SegmentPrices prices by (passes on the
// evaluator's error), the prices kept for it or none, the prices worked out without
// keeping them (passes on the evaluator's error), and keeping them.
TPriceKey SegmentPriceKey(const TTrain& paTrain, const TConfig& paConfig);
TSegmentPriceList KeptSegmentPrices(const TTrafficNet& paNet, const TPriceKey& paKey);
std::vector<double> EvaluateSegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig);
void KeepSegmentPrices(const TTrafficNet& paNet, const TPriceKey& paKey, TSegmentPriceList paPrices);
// How many lists of the network's segment prices are kept at most, the one used longest
// ago forgotten first.
std::size_t SegmentPriceListsKept(const TTrafficNet& paNet);
// The prices of the given segments, in their order, for the train under the rule set,
// worked out as SegmentPrices prices each segment (also for a train whose route is not
// on the network). Throws EEvaluationError.
std::vector<double> PricesOfSegments(const TTrain& paTrain, const TConfig& paConfig,
                                     const std::vector<const TDataSegment*>& paSegments);
