#pragma once
// The plain pricing: for every segment the formula tree is walked as text, each leaf's
// name compared with the variables' names and each numeric leaf converted from its text
// at every evaluation.
#include "network/Unit_TTrafficNet.h"

#include <vector>

class TConfig;
class TTrain;

// Every segment's price, in DataSegments order.
std::vector<double> ReferenceSegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig);
