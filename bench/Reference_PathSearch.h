#pragma once
// The plain path search: Dijkstra's algorithm over a heap that keeps no count of its
// elements, so every removal walks the array for its last live slot, with one element
// allocated per point and search.
#include "network/Unit_TTrafficNet.h"

#include <vector>

std::vector<const TDataPoint*> ReferenceFindShortestPath(const TTrafficNet& paNet, const TDataPoint* paStart,
                                                         const TDataPoint* paTarget, TRouteType paRouteType);
