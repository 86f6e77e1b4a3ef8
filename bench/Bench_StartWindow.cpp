// From the start of the process to the first frame of its window, as the user waits for it:
// rovek2 (ours) against a bare main window with a menu bar (the reference), each started
// afresh for every run and ending at its first frame (ROVEK_EXIT_AT_FIRST_FRAME). Both read
// settings of their own, empty, so that neither the user's nor a former run's count.
#include "bench/Summary.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {
constexpr int kRuns = 15;

void StartToFirstFrame(benchmark::State& paState, const char* paProgram)
{
  const QTemporaryDir settings;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("ROVEK_EXIT_AT_FIRST_FRAME", "1");
  environment.insert("XDG_CONFIG_HOME", settings.path());
  for (auto _ : paState) {
    QProcess program;
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationDirPath() + "/" + paProgram, {});
    const bool painted = program.waitForReadyRead(30000);
    paState.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    program.waitForFinished();
    if (!painted || program.readAllStandardOutput() != "first frame\n") {
      paState.SkipWithError("the program did not show its first frame");
      break;
    }
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const auto& [name, program] :
       {std::pair{"start-window/ours", "rovek2"}, std::pair{"start-window/reference", "rovek-bench-window"}})
    benchmark::RegisterBenchmark(name, StartToFirstFrame, program)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(kRuns);
  CompareBenchmarks("start-window", "start-window/ours", "start-window/reference");
  return true;
}();
}  // namespace
