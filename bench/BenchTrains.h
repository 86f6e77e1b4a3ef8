#pragma once
// Varied trains on the national network, for the benchmarks of the batch and of opening a
// working set.
#include "trains/Unit_RoutePoints.h"
#include "workset/Unit_WorkingState.h"

#include <random>
#include <string>
#include <vector>

// The national network's points, loaded once.
const TNetworkPoints& NationalPoints();
// Fields 0 to 9 of a varied train.
std::string TrainFields(int paIndex);
// 2 to 5 points of the network's largest part, as references, none twice in a row.
std::vector<std::string> RoutePoints(std::mt19937& paRandom);

// A working-set file of the built-in rule sets and paTrains trains on the national network,
// every other one cheapest; made once per number of trains.
const std::string& WorkingSetFile(int paTrains);
// As the window opens a working set: read, the network loaded, every route laid. Ends the
// program when not all paTrains trains are restored.
TWorkingState OpenWorkingSet(const std::string& paFile, int paTrains);
