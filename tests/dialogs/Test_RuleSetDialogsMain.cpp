#include "tests/GuiTestMain.h"
#include "tests/dialogs/Test_RuleSetDialogs.h"

int main(int argc, char** argv)
{
  return RunGuiTests<TestMaskedFields, TestDlgConfig, TestDlgRuleSetTerms>(argc, argv);
}
