#pragma once
// How many threads work shared out at once may use.
#include <cstddef>

// The cores this process may run on, which on a shared Linux machine may be fewer than it
// has; at least 1.
std::size_t CoresToUse();
