/*
 * Runs the three map test classes, returning RunGuiTests' result as exit code.
 */
#include "tests/GuiTestMain.h"
#include "tests/mainwindow/Test_Map.h"

int main(int argc, char** argv) { return RunGuiTests<TestTabSheetRoute, TestMapView, TestLoadNet>(argc, argv); }
