#pragma once
// Pricing the network's segments for a train under a rule set, so that a cheapest route can
// be searched by those prices. The network keeps the prices worked out, by their key.
#include "network/Unit_TPriceCache.h"

#include <optional>
#include <vector>

class TConfig;
class TDataSegment;
class TTrafficNet;
class TTrain;

// Sets every segment's price to the charge of the rule set for the train with a route of
// that segment alone, when the train's route is one on the network, and returns what
// the prices were worked out for. Passes on the evaluator's error; the segments before
// the failing one keep their new prices. Prices worked out before for the same inputs
// are copied back rather than evaluated again.
std::optional<TPriceKey> SetDataSegmentPrices(TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig);
// For pricing ahead, on other threads: what SetDataSegmentPrices would price by (none
// unless the train's route is one on the network), and the prices it would set, worked
// out without changing the network. Both pass on the evaluator's error.
std::optional<TPriceKey> SegmentPriceKey(const TTrain& paTrain, const TConfig& paConfig);
std::vector<double> EvaluateSegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig);
// The prices of the given segments, in their order, for the train under the rule set,
// worked out as SetDataSegmentPrices prices each segment (also for a train whose route
// is not on the network). Throws EEvaluationError.
std::vector<double> PricesOfSegments(const TTrain& paTrain, const TConfig& paConfig,
                                     const std::vector<const TDataSegment*>& paSegments);
