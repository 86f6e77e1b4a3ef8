#include "tests/GuiTestMain.h"
#include "tests/dialogs/Test_Dialogs.h"

int main(int argc, char** argv)
{
  return RunGuiTests<TestDlgTrain, TestDlgTrainCalendar, TestDlgRouteWithoutNet, TestDlgExpression>(argc, argv);
}
