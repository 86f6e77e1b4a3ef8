#pragma once
// How large a window may be made on the screen it opens on.
#include <QScreen>
#include <QSize>
#include <QWidget>

// The room that a window's title bar and frame take beside its client area; the platform
// tells it only once the window is shown, so this is a generous estimate.
inline constexpr QSize kWindowFrame(16, 48);

// The design size of a window's client area, made smaller where a screen whose room
// beside its panels is paAvailable, less the window's title bar and frame, has no room
// for it.
inline QSize SizeWithin(QSize paDesignSize, QSize paAvailable)
{
  return paDesignSize.boundedTo(paAvailable - kWindowFrame);
}

// The same on the screen that the window opens on.
inline QSize SizeWithinScreen(const QWidget& paWindow, QSize paDesignSize)
{
  const QScreen* screen = paWindow.screen();
  return screen ? SizeWithin(paDesignSize, screen->availableGeometry().size()) : paDesignSize;
}
