#include "platform/qt/Unit_Application.h"

#include "platform/qt/Unit_GuardedHandler.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* paReceiver, QEvent* paEvent)
{
  try {
    return QApplication::notify(paReceiver, paEvent);
  } catch (...) {
    ShowCurrentError();
  }
  return false;
}
