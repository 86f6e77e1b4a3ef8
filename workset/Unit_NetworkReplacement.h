#pragma once
// A network loaded in place of another: the trains on the network stay, their routes laid
// anew on the new network through the same points, found by their names
// (NUMBER-DISTRICT, "#k" where several share a key), as an opened working set finds them.
#include "workset/Unit_WorkingState.h"

#include <memory>
#include <string>
#include <vector>

// Puts the new network in the old one's place and lays every train's route on it. A train
// whose points the new network lacks or does not join keeps its route as text (a
// TStoredRoute: shown, not charged, saved as it was) and is named in the returned
// problems, one line each ("Vlak 2 (Os 1): Bod 5457-03 v síti není."). The trains keep
// their order; after a network that was there, there is no current train.
std::vector<std::string> ReplaceTrafficNet(TWorkingState& paState, std::unique_ptr<TTrafficNet> paNet);
