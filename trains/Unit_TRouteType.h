#pragma once
// What a route on the network is laid by: the path search's weight.

enum class TRouteType { Shortest = 0, Cheapest = 1 };
