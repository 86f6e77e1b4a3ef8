// rovek-bench-window: the reference of the start, a bare main window with a menu bar,
// started and timed as rovek2 is (see app/Unit_FirstFrame.h).
#include "mainwindow/Unit_FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int paArgc, char** paArgv)
{
  QApplication application(paArgc, paArgv);
  QMainWindow window;
  window.menuBar()->addMenu("&Soubor")->addAction("&Konec", &window, &QWidget::close);
  ExitAtFirstFrameIfAsked(window);
  window.show();
  return QApplication::exec();
}
