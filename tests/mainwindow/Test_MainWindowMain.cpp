/*
 * Hands seven test classes to RunGuiTests and returns its result as the exit code.
 */
#include "tests/GuiTestMain.h"
#include "tests/mainwindow/Test_FormMain.h"

int main(int argc, char** argv)
{
  return RunGuiTests<TestFrame, TestTrainsWithoutNet, TestTrainsOnNet, TestTrainFiles, TestExports, TestCommandErrors,
                     TestDailyUse>(argc, argv);
}
