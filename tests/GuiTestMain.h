#pragma once
// The main routine of a GUI test program: one application object, the model's notices
// routed to the scripted message box, then every suite in turn.
#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QTest>

template <typename... TSuites>
int RunGuiTests(int paArgc, char** paArgv)
{
  TApplication application(paArgc, paArgv);
  RouteNoticesToMessageBox();
  int failures = 0;
  const auto run = [&](auto&& paSuite) { failures += QTest::qExec(&paSuite, paArgc, paArgv); };
  (run(TSuites()), ...);
  return failures;
}
