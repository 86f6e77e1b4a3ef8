#include "bench/Summary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace {

std::vector<std::string>& Lines()
{
  static std::vector<std::string> lines;
  return lines;
}

std::vector<std::tuple<std::string, std::string, std::string>>& Comparisons()
{
  static std::vector<std::tuple<std::string, std::string, std::string>> comparisons;
  return comparisons;
}

std::vector<std::tuple<std::string, std::string, std::string>>& Timings()
{
  static std::vector<std::tuple<std::string, std::string, std::string>> timings;
  return timings;
}

std::map<std::string, double>& Measured()
{
  static std::map<std::string, double> measured;
  return measured;
}

std::string Format(const char* paFormat, double paValue)
{
  char text[64];
  std::snprintf(text, sizeof text, paFormat, paValue);
  return text;
}

// The console table as usual, remembering each benchmark's time per iteration.
class TRecordingReporter : public benchmark::ConsoleReporter
{
public:
  void ReportRuns(const std::vector<Run>& paRuns) override
  {
    for (const Run& run : paRuns)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
        Measured()[run.run_name.function_name] = run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(paRuns);
  }
};

}  // namespace

void ReportLine(const std::string& paLine) { Lines().push_back(paLine); }

void ReportComparison(const std::string& paName, double paOursMs, double paReferenceMs)
{
  ReportLine(paName + ": ours " + Format("%.4g", paOursMs) + " ms, reference " + Format("%.4g", paReferenceMs) +
             " ms, ratio " + Format("%.3g", paOursMs > 0 ? paReferenceMs / paOursMs : 0));
}

void CompareBenchmarks(const std::string& paName, const std::string& paOursBenchmark,
                       const std::string& paReferenceBenchmark)
{
  Comparisons().emplace_back(paName, paOursBenchmark, paReferenceBenchmark);
}

void ReportBenchmarkTime(const std::string& paName, const std::string& paBenchmark, const std::string& paNote)
{
  Timings().emplace_back(paName, paBenchmark, paNote);
}

double MeasuredMs(const std::string& paBenchmark)
{
  const auto found = Measured().find(paBenchmark);
  return found == Measured().end() ? 0 : found->second;
}

int RunBenchmarksWithSummary(int paArgc, char** paArgv)
{
  benchmark::Initialize(&paArgc, paArgv);
  if (benchmark::ReportUnrecognizedArguments(paArgc, paArgv))
    return 1;
  TRecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& [name, ours, reference] : Comparisons())
    if (MeasuredMs(ours) > 0 && MeasuredMs(reference) > 0)
      ReportComparison(name, MeasuredMs(ours), MeasuredMs(reference));
  for (const auto& [name, benchmark, note] : Timings())
    if (MeasuredMs(benchmark) > 0)
      ReportLine(name + ": " + Format("%.4g", MeasuredMs(benchmark)) + " ms " + note);
  std::printf("\n");
  for (const std::string& line : Lines())
    std::printf("%s\n", line.c_str());
  return 0;
}
