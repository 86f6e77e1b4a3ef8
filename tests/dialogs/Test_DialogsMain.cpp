#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"
#include "tests/dialogs/Test_Dialogs.h"

#include <QTest>

int main(int argc, char** argv)
{
  TApplication application(argc, argv);
  RouteNoticesToMessageBox();
  int failures = 0;
  TestDlgTrain train;
  failures += QTest::qExec(&train, argc, argv);
  TestDlgRouteWithoutNet route;
  failures += QTest::qExec(&route, argc, argv);
  TestDlgExpression expression;
  failures += QTest::qExec(&expression, argc, argv);
  return failures;
}
