#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"
#include "tests/mainwindow/Test_Map.h"

#include <QTest>

int main(int argc, char** argv)
{
  TApplication application(argc, argv);
  RouteNoticesToMessageBox();
  int failures = 0;
  TestMapGeometry geometry;
  failures += QTest::qExec(&geometry, argc, argv);
  TestTabSheetRoute route;
  failures += QTest::qExec(&route, argc, argv);
  TestMapView map;
  failures += QTest::qExec(&map, argc, argv);
  TestLoadNet load;
  failures += QTest::qExec(&load, argc, argv);
  return failures;
}
