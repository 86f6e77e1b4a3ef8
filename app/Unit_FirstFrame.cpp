#include "app/Unit_FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {
class TFirstFrameWatch : public QObject
{
public:
  using QObject::QObject;

  bool eventFilter(QObject* paWatched, QEvent* paEvent) override
  {
    // The window paints first, then its children, all in one pass and shown at its end:
    // the call queued here runs once the frame is on the screen.
    if (paEvent->type() == QEvent::Paint)
      QTimer::singleShot(0, [] {
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);  // at once, even from inside a network's load: nothing to undo
      });
    return QObject::eventFilter(paWatched, paEvent);
  }
};
}

void ExitAtFirstFrameIfAsked(QWidget& paWindow)
{
  if (!qEnvironmentVariableIsEmpty("ROVEK_EXIT_AT_FIRST_FRAME"))
    paWindow.installEventFilter(new TFirstFrameWatch(&paWindow));
}
