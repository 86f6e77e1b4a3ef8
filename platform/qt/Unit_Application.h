#pragma once
// The application object: an error that escapes an event handler is shown in the
// standard error box with its own text, and the program goes on. This is the last resort:
// our handlers catch their own errors (Unit_GuardedHandler), as Qt wants.
#include <QApplication>

class TApplication : public QApplication
{
public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* paReceiver, QEvent* paEvent) override;
};
