// Loading: the (number, district) index against the plain walk over the points, and the
// loader against the floor of reading and splitting the lines.
#include "bench/BenchData.h"
#include "bench/Reference_Loader.h"
#include "bench/Summary.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_TextFile.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace {

std::unique_ptr<TTrafficNet> Load(const TNetworkFileNames& paFiles)
{
  return std::make_unique<TTrafficNet>(paFiles.Points, paFiles.Segments, CzechFormatSettings());
}

void CheckSameAsReference(const TTrafficNet& paNet, const TReferenceNet& paReference)
{
  RequireSame(paNet.DataPoints().size() == paReference.DataPoints.size(), "number of points");
  RequireSame(paNet.DataSegments().size() == paReference.DataSegments.size(), "number of segments");
  for (std::size_t i = 0; i < paReference.DataSegments.size(); ++i) {
    const TDataSegment& ours = *paNet.DataSegments()[i];
    const TReferenceSegment& theirs = paReference.DataSegments[i];
    RequireSame(ours.DataPoint1()->IndexOfArray() == theirs.DataPoint1 &&
                    ours.DataPoint2()->IndexOfArray() == theirs.DataPoint2 && ours.Length() == theirs.Length,
                "segment " + std::to_string(i));
  }
}

void LoadNational(benchmark::State& paState)
{
  static const bool isChecked = [] {
    CheckSameAsReference(*Load(NationalNetworkFiles()),
                         LoadReferenceNet(NationalNetworkFiles().Points, NationalNetworkFiles().Segments));
    ReportLine("load-cz: the same points and segment ends as the plain walk");
    return true;
  }();
  benchmark::DoNotOptimize(isChecked);
  for (auto _ : paState)
    benchmark::DoNotOptimize(Load(NationalNetworkFiles()));
}

void LoadNationalPlain(benchmark::State& paState)
{
  for (auto _ : paState)
    benchmark::DoNotOptimize(LoadReferenceNet(NationalNetworkFiles().Points, NationalNetworkFiles().Segments));
}

std::size_t AllocatedBytes()
{
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void LoadLarge(benchmark::State& paState)
{
  static const bool isMeasured = [] {
    const std::size_t before = AllocatedBytes();
    const auto net = Load(LargeNetworkFiles());
    const double bytes = static_cast<double>(AllocatedBytes() - before);
    const double items = static_cast<double>(net->DataPoints().size() + net->DataSegments().size());
    char line[200];
    std::snprintf(line, sizeof line,
                  "load-200k memory: %.1f MB for %zu points and %zu segments, %.0f bytes per point plus segment",
                  bytes / 1e6, net->DataPoints().size(), net->DataSegments().size(), bytes / items);
    ReportLine(line);
    return true;
  }();
  benchmark::DoNotOptimize(isMeasured);
  for (auto _ : paState)
    benchmark::DoNotOptimize(Load(LargeNetworkFiles()));
}

// What any loader must do at least: read both files' lines and split them into fields.
std::size_t ReadAndSplit(const std::string& paFileName, bool paIsPointsFile)
{
  TTextReader reader(paFileName, TLineBreaks::LineFeed);
  std::string line;
  std::vector<std::string> fields;
  std::size_t count = 0;
  while (reader.ReadLine(line)) {
    if (paIsPointsFile)
      SplitDelimitedTextKeepingSpaces(line, '|', fields);
    else
      SplitDelimitedText(line, '|', fields);
    count += fields.size();
  }
  return count;
}

void LoadLargeFloor(benchmark::State& paState)
{
  for (auto _ : paState)
    benchmark::DoNotOptimize(ReadAndSplit(LargeNetworkFiles().Points, true) +
                             ReadAndSplit(LargeNetworkFiles().Segments, false));
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("load-cz/ours", LoadNational)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("load-cz/reference", LoadNationalPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("load-200k/ours", LoadLarge)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("load-200k/reference", LoadLargeFloor)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("load-cz", "load-cz/ours", "load-cz/reference");
  CompareBenchmarks("load-200k", "load-200k/ours", "load-200k/reference");
  return true;
}();

}  // namespace
