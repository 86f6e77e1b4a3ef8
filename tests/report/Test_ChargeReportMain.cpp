#include "tests/GuiTestMain.h"
#include "tests/report/Test_ChargeReport.h"

int main(int argc, char** argv) { return RunGuiTests<TestChargeReport>(argc, argv); }
