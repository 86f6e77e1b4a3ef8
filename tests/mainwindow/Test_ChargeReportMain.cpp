#include "tests/GuiTestMain.h"
#include "tests/mainwindow/Test_ChargeReport.h"

int main(int argc, char** argv) { return RunGuiTests<TestChargeReport>(argc, argv); }
