// The cost of the title's unsaved mark per edit of the working state, at 1,000 and
// 10,000 trains: ours notes the edit in the state's revision, which the window compares
// with the saved one; the reference is what the window did after every input before,
// storing the whole working state as its file would hold it and comparing that with
// the stored state of the last save.
#include "bench/Summary.h"
#include "mainwindow/Unit_FormMain.h"
#include "workset/Unit_WorkingSetState.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
constexpr int kTrainCounts[] = {1000, 10000};

// That many trains without the network in the working state, as a working set opened them.
void AddTrains(TWorkingState& paState, int paTrains)
{
  for (int i = 0; i < paTrains; ++i)
    paState.TrainsWithoutNet.push_back(std::make_unique<TPassengerTrain>(
        100 + i, TTrainFlags{.IsEURO2 = i % 3 == 0, .IsForRegion = i % 5 == 0}, "Os " + std::to_string(i),
        std::make_unique<TRouteWithoutNet>(i * 1.5, 2, 100 - i % 100, 0.25, 3, i % 7)));
}

void MarkByRevision(benchmark::State& paState, int paTrains)
{
  TFormMain window(CzechFormatSettings());
  AddTrains(window.State(), paTrains);
  for (auto _ : paState) {
    window.State().NoteChanged();
    benchmark::DoNotOptimize(window.isWindowModified());
  }
}

void MarkBySerialising(benchmark::State& paState, int paTrains)
{
  TWorkingState state;
  state.Configs = ConfigsOf2011To2013(state.Settings);
  AddTrains(state, paTrains);
  const TWorkingSetFile saved = StoreWorkingState(state, false);
  for (auto _ : paState) {
    TWorkingSetFile current = StoreWorkingState(state, false);
    current.CurrentRuleSet = saved.CurrentRuleSet;
    benchmark::DoNotOptimize(current != saved);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const int trains : kTrainCounts) {
    const std::string count = std::to_string(trains);
    benchmark::RegisterBenchmark(("unsaved-mark/revision/" + count).c_str(), MarkByRevision, trains)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("unsaved-mark/serialise/" + count).c_str(), MarkBySerialising, trains)
        ->Unit(benchmark::kMillisecond);
    CompareBenchmarks("unsaved mark per edit at " + count + " trains (the revision against serialising the work)",
                      "unsaved-mark/revision/" + count, "unsaved-mark/serialise/" + count);
  }
  // Flat in the number of trains: the ratio stays about 1.
  CompareBenchmarks("unsaved mark per edit by the revision, 10,000 trains against 1,000", "unsaved-mark/revision/10000",
                    "unsaved-mark/revision/1000");
  return true;
}();
}  // namespace
