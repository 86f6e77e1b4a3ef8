#pragma once
// The plain pricing: for every segment the formula tree is walked as text, each leaf's
// name compared with the variables' names and each numeric leaf converted from its text
// at every evaluation.
#include "network/Unit_TTrafficNet.h"

class TConfig;
class TTrain;

void ReferenceSetDataSegmentPrices(TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig);
