#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"
#include "tests/dialogs/Test_RuleSetDialogs.h"

#include <QTest>

int main(int argc, char** argv)
{
  TApplication application(argc, argv);
  RouteNoticesToMessageBox();
  int failures = 0;
  TestMaskedFields fields;
  failures += QTest::qExec(&fields, argc, argv);
  TestDlgConfig config;
  failures += QTest::qExec(&config, argc, argv);
  return failures;
}
