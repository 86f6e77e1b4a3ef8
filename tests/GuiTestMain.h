#pragma once
// The main routine of a GUI test program: one application object, the model's notices
// routed to the scripted message box, the user's settings in a folder of the run's own,
// then every suite in turn. With a suite's class name
// as the first argument, that suite alone, given the arguments after the name (test
// functions, Qt Test options): ctest runs each suite as a test of its own.
#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <vector>

template <typename... TSuites>
int RunGuiTests(int paArgc, char** paArgv)
{
  TApplication application(paArgc, paArgv);
  // The user's settings of a run are its own: it reads nothing the user or another run left.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  RouteNoticesToMessageBox();
  const char* const only = paArgc > 1 ? paArgv[1] : "";
  const bool isOneSuite = ((std::strcmp(only, TSuites::staticMetaObject.className()) == 0) || ...);
  std::vector<char*> arguments(paArgv, paArgv + paArgc);
  if (isOneSuite)
    arguments.erase(arguments.begin() + 1);
  int failures = 0;
  const auto run = [&](auto&& paSuite) {
    if (!isOneSuite || std::strcmp(only, paSuite.metaObject()->className()) == 0)
      failures += QTest::qExec(&paSuite, static_cast<int>(arguments.size()), arguments.data());
  };
  (run(TSuites()), ...);
  return failures;
}
