#pragma once
// Which names of the map have room. Where names would lie over each other, as on a large
// network seen whole, a name is shown only where its box overlaps no box of a name shown
// before it: the names of points where more lines meet first, then in list order. Placed
// over the whole map at a zoom level, so that a pan never changes which names show.
#include "map/Unit_MapGeometry.h"

#include <span>
#include <vector>

// The order in which names get their room.
std::vector<std::int32_t> NamePriority(const TTrafficNet& paNet);
// paBoxes[i]: the box of point i's name in map pixels, Right and Bottom outside it; an
// empty box takes no room and is always shown. paOrder: every point once, as NamePriority.
std::vector<bool> NamesWithRoom(std::span<const TMapRect> paBoxes, std::span<const std::int32_t> paOrder);
