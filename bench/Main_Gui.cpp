// rovek-bench-gui: the main window's grid refill, without a display.
// Run it from the project root, so that it finds ../shared/data/cz.
#include "bench/Summary.h"

#include <QApplication>

#include <clocale>

int main(int paArgc, char** paArgv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(paArgc, paArgv);
  // Qt has set the C library's locale from the environment; the reports print with printf.
  std::setlocale(LC_NUMERIC, "C");
  return RunBenchmarksWithSummary(paArgc, paArgv);
}
