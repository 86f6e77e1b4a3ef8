#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"
#include "tests/mainwindow/Test_TabSheetConfigs.h"

#include <QTest>

int main(int argc, char** argv)
{
  TApplication application(argc, argv);
  RouteNoticesToMessageBox();
  TestTabSheetConfigs configs;
  return QTest::qExec(&configs, argc, argv);
}
