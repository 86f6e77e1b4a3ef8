// rovek-bench: our algorithms side by side with the plain ones and with Boost.Graph.
// Run it from the project root, so that it finds ../shared/data/cz.
#include "bench/Summary.h"

int main(int paArgc, char** paArgv) { return RunBenchmarksWithSummary(paArgc, paArgv); }
