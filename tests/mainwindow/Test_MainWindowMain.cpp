#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"
#include "tests/mainwindow/Test_FormMain.h"

#include <QTest>

int main(int argc, char** argv)
{
  TApplication application(argc, argv);
  RouteNoticesToMessageBox();
  int failures = 0;
  TestFrame frame;
  failures += QTest::qExec(&frame, argc, argv);
  TestTrainsWithoutNet withoutNet;
  failures += QTest::qExec(&withoutNet, argc, argv);
  TestTrainsOnNet onNet;
  failures += QTest::qExec(&onNet, argc, argv);
  TestTrainFiles files;
  failures += QTest::qExec(&files, argc, argv);
  TestExports exports;
  failures += QTest::qExec(&exports, argc, argv);
  return failures;
}
