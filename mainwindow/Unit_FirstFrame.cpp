#include "mainwindow/Unit_FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {
// Watches the window for its first frame: it is painted and on the screen once the window
// has had its first expose event. The watch comes first among those of the window's own
// (it is asked last), so that what the window does after its first frame is not counted.
class TFirstFrameWatch : public QObject
{
public:
  explicit TFirstFrameWatch(QWidget& paWindow) : QObject(&paWindow), aWindow(paWindow) {}

  bool eventFilter(QObject* paWatched, QEvent* paEvent) override
  {
    if (paWatched == &aWindow && paEvent->type() == QEvent::Show) {
      aWindow.removeEventFilter(this);
      aWindow.windowHandle()->installEventFilter(this);
    } else if (paEvent->type() == QEvent::Expose && aWindow.windowHandle()->isExposed()) {
      aWindow.windowHandle()->removeEventFilter(this);
      QCoreApplication::sendEvent(paWatched, paEvent);
      std::fputs("first frame\n", stdout);
      std::fflush(stdout);
      std::_Exit(EXIT_SUCCESS);  // at once, even from inside a network's load: nothing to undo
    }
    return QObject::eventFilter(paWatched, paEvent);
  }

private:
  QWidget& aWindow;
};
}

void ExitAtFirstFrameIfAsked(QWidget& paWindow)
{
  if (!qEnvironmentVariableIsEmpty("ROVEK_EXIT_AT_FIRST_FRAME"))
    paWindow.installEventFilter(new TFirstFrameWatch(paWindow));
}
