// Reading a file of 16 MB that is one line against the same bytes in short lines: the
// reader searches each byte for a break once, so a long line costs no more.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "platform/Unit_TextFile.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr std::size_t kBytes = 16 << 20;

// Train records of 64 bytes, each ended by paEnd.
std::string TextFile(const std::string& paName, char paEnd)
{
  const std::string file = ScratchFile(paName);
  std::string record = "Vlak;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0;poznamka ";
  record.resize(63, 'x');
  record += paEnd;
  std::ofstream out(file, std::ios::binary);
  for (std::size_t written = 0; written < kBytes; written += record.size())
    out << record;
  return file;
}

void ReadAllLines(benchmark::State& paState, const std::string& paFileName)
{
  for (auto _ : paState) {
    TTextReader reader(paFileName, TLineBreaks::LineFeed);
    std::string line;
    std::size_t bytes = 0;
    while (reader.ReadLine(line))
      bytes += line.size();
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_ReadOneLongLine(benchmark::State& paState)
{
  static const std::string file = TextFile("one-line.txt", ';');
  ReadAllLines(paState, file);
}
BENCHMARK(BM_ReadOneLongLine)->Unit(benchmark::kMillisecond);

void BM_ReadShortLines(benchmark::State& paState)
{
  static const std::string file = TextFile("short-lines.txt", '\n');
  ReadAllLines(paState, file);
}
BENCHMARK(BM_ReadShortLines)->Unit(benchmark::kMillisecond);

const bool kCompared = (CompareBenchmarks("read-16MB-one-line", "BM_ReadOneLongLine", "BM_ReadShortLines"), true);

}  // namespace
