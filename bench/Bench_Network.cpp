// Loading: the (number, district) index against the plain walk over the points, and the
// loader of 200,000 points against a minimal one, in time and in memory.
#include "bench/BenchData.h"
#include "bench/Reference_Loader.h"
#include "bench/Summary.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <span>

namespace {

// Times building a network from its point and segment files, once for the national network and
// once for the large one, each beside a simpler loader as the reference. The benchmarks of our
// loader first load both sides and compare them, outside the timed loop. For the large network the
// heap held by either result is measured as well. The functions are registered during static
// initialization and called later by the benchmark library.
std::unique_ptr<TTrafficNet> Load(const TNetworkFileNames& paFiles)
{
  return std::make_unique<TTrafficNet>(paFiles.Points, paFiles.Segments, CzechFormatSettings());
}

// The segments' ends and lengths, one by one; their numbers were compared before.
void CheckSameSegments(const TTrafficNet& paNet, std::span<const TReferenceSegment> paSegments)
{
  for (std::size_t i = 0; i < paSegments.size(); ++i) {
    const TDataSegment& ours = paNet.DataSegments()[i];
    // Ends are compared by their position in the point array, so both loaders have to keep the
    // points in the same order. The length must match exactly, without a tolerance.
    RequireSame(ours.DataPoint1()->IndexOfArray() == paSegments[i].DataPoint1 &&
                    ours.DataPoint2()->IndexOfArray() == paSegments[i].DataPoint2 &&
                    ours.Length() == paSegments[i].Length,
                "segment " + std::to_string(i));
  }
}

void CheckSameAsReference(const TTrafficNet& paNet, const TReferenceNet& paReference)
{
  // The counts come first, because CheckSameSegments takes its range from the reference and uses
  // the same index on our segments.
  RequireSame(paNet.DataPoints().size() == paReference.DataPoints.size(), "number of points");
  RequireSame(paNet.DataSegments().size() == paReference.DataSegments.size(), "number of segments");
  CheckSameSegments(paNet, paReference.DataSegments);
}

void LoadNational(benchmark::State& paState)
{
  // The library may call this function several times while it settles the number of iterations;
  // the static initializer makes the check run on the first call only, before the timed loop.
  static const bool isChecked = [] {
    CheckSameAsReference(*Load(NationalNetworkFiles()),
                         LoadReferenceNet(NationalNetworkFiles().Points, NationalNetworkFiles().Segments));
    ReportLine("load-cz: the same points and segment ends as the plain walk");
    return true;
  }();
  benchmark::DoNotOptimize(isChecked);
  // The loaded network is a temporary, so each iteration times its destruction along with the
  // loading.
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
  // Large arrays may be mapped separately by malloc and are then counted in hblkhd, not in
  // uordblks, so both are needed.
  return info.uordblks + info.hblkhd;
}

// The memory a loaded network holds, per point plus segment.
template <typename TLoad>
double BytesPerItem(const TLoad& paLoad, std::size_t paItems)
{
  const std::size_t before = AllocatedBytes();
  // The network stays alive until the second reading has been taken; buffers the loader has
  // already freed by then are not counted.
  const auto net = paLoad();
  return static_cast<double>(AllocatedBytes() - before) / static_cast<double>(paItems);
}

std::unique_ptr<TMinimalNet> LoadMinimal(const TNetworkFileNames& paFiles)
{
  // Kept on the heap like the result of Load, so that BytesPerItem counts the object itself too.
  return std::make_unique<TMinimalNet>(LoadMinimalNet(paFiles.Points, paFiles.Segments));
}

void CheckSameAsMinimal(const TTrafficNet& paNet, const TMinimalNet& paMinimal)
{
  RequireSame(paNet.DataPoints().size() == paMinimal.DataPoints.size(), "number of points");
  RequireSame(paNet.DataSegments().size() == paMinimal.DataSegments.size(), "number of segments");
  for (std::size_t i = 0; i < paMinimal.DataPoints.size(); ++i) {
    const TDataPoint& ours = paNet.DataPoints()[i];
    // A name ends where the next one starts, and the last ends with the text. With starts 0, 5 and
    // 9 in 12 characters, the lengths are 5, 4 and 3.
    const std::size_t nameEnd =
        i + 1 < paMinimal.DataPoints.size() ? paMinimal.DataPoints[i + 1].NameStart : paMinimal.Names.size();
    RequireSame(
        ours.Number() == paMinimal.DataPoints[i].Number && ours.XCoordinate() == paMinimal.DataPoints[i].XCoordinate &&
            ours.Name() == std::string_view(paMinimal.Names)
                               .substr(paMinimal.DataPoints[i].NameStart, nameEnd - paMinimal.DataPoints[i].NameStart),
        "point " + std::to_string(i));
    // Entries FirstIncidence[i] up to, but not including, FirstIncidence[i + 1] belong to point i.
    // With 0, 3, 5, point 1 takes k = 3 and 4, compared with incident[0] and incident[1]; the
    // order within the list counts too.
    const auto incident = ours.IncidentDataSegments();
    for (std::int32_t k = paMinimal.FirstIncidence[i]; k < paMinimal.FirstIncidence[i + 1]; ++k)
      RequireSame(incident[static_cast<std::size_t>(k - paMinimal.FirstIncidence[i])]->IndexOfArray() ==
                      paMinimal.Incidences[static_cast<std::size_t>(k)],
                  "incident segments of point " + std::to_string(i));
  }
  CheckSameSegments(paNet, paMinimal.DataSegments);
}

void LoadLarge(benchmark::State& paState)
{
  static const bool isMeasured = [] {
    const auto net = Load(LargeNetworkFiles());
    CheckSameAsMinimal(*net, *LoadMinimal(LargeNetworkFiles()));
    const std::size_t items = net->DataPoints().size() + net->DataSegments().size();
    char line[200];
    // The two measurements may be evaluated in either order, but one ends and frees its network
    // before the other begins. The network loaded above is in both readings and cancels out.
    std::snprintf(line, sizeof line,
                  "load-200k memory: %zu points and %zu segments, bytes per point plus segment: ours %.0f, "
                  "reference %.0f",
                  net->DataPoints().size(), net->DataSegments().size(),
                  BytesPerItem([] { return Load(LargeNetworkFiles()); }, items),
                  BytesPerItem([] { return LoadMinimal(LargeNetworkFiles()); }, items));
    ReportLine(line);
    ReportLine("load-200k: the same points, names, segments and incident lists as the minimal loader");
    return true;
  }();
  benchmark::DoNotOptimize(isMeasured);
  for (auto _ : paState)
    benchmark::DoNotOptimize(Load(LargeNetworkFiles()));
}

void LoadLargeMinimal(benchmark::State& paState)
{
  for (auto _ : paState)
    benchmark::DoNotOptimize(LoadMinimal(LargeNetworkFiles()));
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("load-cz/ours", LoadNational)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("load-cz/reference", LoadNationalPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("load-200k/ours", LoadLarge)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("load-200k/reference", LoadLargeMinimal)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("load-cz", "load-cz/ours", "load-cz/reference");
  CompareBenchmarks("load-200k", "load-200k/ours", "load-200k/reference");
  return true;
}();

}  // namespace
