#pragma once
// The summary printed after Google Benchmark's table: one line per comparison of ours
// with a reference, "NAME: ours X ms, reference Y ms, ratio Y/X", and other findings.
#include <string>

void ReportLine(const std::string& paLine);
void ReportComparison(const std::string& paName, double paOursMs, double paReferenceMs);

// A comparison of two registered benchmarks, reported from their real time per iteration
// once the benchmarks have run.
void CompareBenchmarks(const std::string& paName, const std::string& paOursBenchmark,
                       const std::string& paReferenceBenchmark);
// A benchmark's time alone, "NAME: X ms NOTE", reported once it has run.
void ReportBenchmarkTime(const std::string& paName, const std::string& paBenchmark, const std::string& paNote);
// The real time per iteration of a benchmark that has run, in milliseconds (0 if none).
double MeasuredMs(const std::string& paBenchmark);

// For the main routine: runs the benchmarks, then prints the summary.
int RunBenchmarksWithSummary(int paArgc, char** paArgv);
