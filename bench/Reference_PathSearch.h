#pragma once
// The plain path search: Dijkstra's algorithm over a heap that keeps no count of its
// elements, so every removal walks the array for its last live slot, with one element
// allocated per point and search. Each point remembers the segment it was reached through.
#include "network/Unit_TTrafficNet.h"

#include <span>
#include <vector>

// By the weights of the segments given, in DataSegments order.
TPath ReferenceFindPath(const TTrafficNet& paNet, const TDataPoint* paStart, const TDataPoint* paTarget,
                        std::span<const double> paWeights);
