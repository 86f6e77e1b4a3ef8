#include "tests/GuiTestMain.h"
#include "tests/mainwindow/Test_TabSheetConfigs.h"

int main(int argc, char** argv) { return RunGuiTests<TestTabSheetConfigs>(argc, argv); }
