// Batch processing of a train file of a million lines against the floor of merely
// reading the file's lines and splitting them into fields, and against a minimal program
// that splits each line in place and writes it with four numbers appended.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "platform/Unit_TextFile.h"
#include "trains/Unit_TrainFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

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
    std::remove(TemporaryFile("plain.csv").c_str());
    std::remove(TemporaryFile("split.csv").c_str());
  }
} gFilesCleanUp;

// Whether two files hold the same bytes, read in blocks so that the memory measured
// after stays the batch's.
bool AreSameFiles(const std::string& paLeft, const std::string& paRight)
{
  std::ifstream left(paLeft, std::ios::binary), right(paRight, std::ios::binary);
  char leftBlock[1 << 16], rightBlock[1 << 16];
  while (left && right) {
    left.read(leftBlock, sizeof leftBlock);
    right.read(rightBlock, sizeof rightBlock);
    if (left.gcount() != right.gcount() || !std::equal(leftBlock, leftBlock + left.gcount(), rightBlock))
      return false;
  }
  return left.eof() && right.eof();
}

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
  // The same lines read and charged one by one, each train of its own.
  const auto plain = [&](const std::string& paLine) { return ParseTrainLine(paLine, kSettings); };
  ProcessTrainFileInBatch(source, TemporaryFile("plain.csv"), configs, kSettings, {}, plain);
  RequireSame(AreSameFiles(TemporaryFile("charged.csv"), TemporaryFile("plain.csv")),
              "batch-1M: the batch's file against lines charged one by one");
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

// Reads the file in blocks, splits each line at ';' in place and writes the line with
// four numbers of two decimals appended (the weight in three multiples and its sum with
// the first distance's integer part), through one output buffer.
void BM_BatchSplitWrite(benchmark::State& paState)
{
  const std::string& source = TrainFile();
  for (auto _ : paState) {
    std::FILE* in = std::fopen(source.c_str(), "rb");
    std::FILE* out = std::fopen(TemporaryFile("split.csv").c_str(), "wb");
    std::string pending, written;
    char block[1 << 16];
    std::size_t fields = 0;
    for (std::size_t read; (read = std::fread(block, 1, sizeof block, in)) > 0;) {
      pending.append(block, read);
      std::size_t start = 0;
      for (const char* end;
           (end = static_cast<const char*>(std::memchr(pending.data() + start, '\n', pending.size() - start)));) {
        std::string_view line(pending.data() + start, static_cast<std::size_t>(end - pending.data()) - start);
        start += line.size() + 1;
        if (line.ends_with('\r'))
          line.remove_suffix(1);
        std::string_view field[16];
        std::size_t count = 0;
        for (std::size_t from = 0; count < 16 && from <= line.size(); ++count) {
          const std::size_t to = std::min(line.find(';', from), line.size());
          field[count] = line.substr(from, to - from);
          from = to + 1;
        }
        fields += count;
        int weight = 0, distance = 0;
        std::from_chars(field[9].data(), field[9].data() + field[9].size(), weight);
        std::from_chars(field[10].data(), field[10].data() + field[10].size(), distance);
        written.append(line);
        char number[32];
        for (const double value : {weight * 1.5, weight * 2.25, weight * 3.125, double(weight + distance)}) {
          written += ';';
          written.append(number, std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 2).ptr);
        }
        written += "\r\n";
      }
      pending.erase(0, start);
      std::fwrite(written.data(), 1, written.size(), out);
      written.clear();
    }
    std::fclose(out);
    std::fclose(in);
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_BatchSplitWrite)->Unit(benchmark::kMillisecond);

const bool kCompared = (CompareBenchmarks("batch-1M", "BM_BatchOurs", "BM_BatchFloor"),
                        CompareBenchmarks("batch-1M-vs-split-write", "BM_BatchOurs", "BM_BatchSplitWrite"), true);

}  // namespace
