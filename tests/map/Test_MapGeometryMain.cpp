/*
 * Runs the slots of TestMapGeometry under a core application, without a GUI.
 */
#include "tests/map/Test_MapGeometry.h"

#include <QTest>

QTEST_GUILESS_MAIN(TestMapGeometry)
