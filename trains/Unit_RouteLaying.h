#pragma once
// Laying a train's route on the network under a rule set: by length, or by the segment
// prices of the train under the rule set for a cheapest route.
#include <memory>
#include <vector>

class TConfig;
class TTrafficNet;
class TTrain;

// Brings a route on the network up to date under the rule set: a cheapest route on a
// loaded network is laid by the segments' prices for this train (see
// trains/Unit_SegmentPricing), or takes the way the route keeps for them without asking for
// the prices. Any other route is left alone. paNet may be none (no
// network loaded). Passes on the evaluator's error, the route unchanged then.
void RecalculateRoute(TTrain& paTrain, const TConfig& paConfig, TTrafficNet* paNet);

// Lays ahead, on the cores there are, the ways that RecalculateRoute of every train under
// every rule set will lay, and works out the segment prices they need, so that it finds
// them kept: the first refill of a grid of new trains. Shows nothing and fails never: a
// pricing that fails is left to RecalculateRoute, which fails as it always did.
void LayRoutesAhead(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                    const std::vector<std::unique_ptr<TConfig>>& paConfigs, TTrafficNet* paNet);
