// Batch processing of a train file of a million lines against the floor of merely
// reading the file's lines and splitting them into fields.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "platform/Unit_TextFile.h"
#include "trains/Unit_TrainFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kLines = 1000000;
const TFormatSettings kSettings = CzechFormatSettings();

std::string TemporaryFile(const std::string& paName)
{
  return (std::filesystem::temp_directory_path() / ("rovek-bench-" + std::to_string(getpid()) + "-" + paName)).string();
}

// A file of passenger and freight trains with varied flags, weights and distances.
const std::string& TrainFile()
{
  static const std::string name = [] {
    const std::string file = TemporaryFile("trains.csv");
    std::ofstream out(file, std::ios::binary);
    char line[160];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(line, sizeof line, "Vlak %d;%d;0;%d;1;0;%d;1;0;%d;%d,5;0;%d;3,25;0;1\r\n", i, i % 2, i % 3 == 0,
                    i % 7 == 0, 100 + i % 3000, i % 200, i % 50);
      out << line;
    }
    return file;
  }();
  return name;
}

struct TFilesCleanUp
{
  ~TFilesCleanUp()
  {
    std::remove(TemporaryFile("trains.csv").c_str());
    std::remove(TemporaryFile("charged.csv").c_str());
  }
} gFilesCleanUp;

void BM_BatchOurs(benchmark::State& paState)
{
  const std::string& source = TrainFile();
  const auto configs = ConfigsOf2011To2013(kSettings);
  TBatchMemory memory;
  for (auto _ : paState) {
    ProcessTrainFileInBatch(source, TemporaryFile("charged.csv"), configs, kSettings, memory.Progress());
    memory.Ended();
  }
  memory.Report("batch-1M");
}
BENCHMARK(BM_BatchOurs)->Unit(benchmark::kMillisecond);

void BM_BatchFloor(benchmark::State& paState)
{
  const std::string& source = TrainFile();
  for (auto _ : paState) {
    TTextReader reader(source, TLineBreaks::LineFeed);
    std::string line;
    std::size_t fields = 0;
    while (reader.ReadLine(line))
      fields += SplitTrainLine(line).size();
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_BatchFloor)->Unit(benchmark::kMillisecond);

const bool kCompared = (CompareBenchmarks("batch-1M", "BM_BatchOurs", "BM_BatchFloor"), true);

}  // namespace
