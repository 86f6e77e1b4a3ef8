#pragma once
// The main window as the user left it: its size and position, the state of its splitters and
// the chosen tab of each tab control, kept in the user's settings from one run to the next.
// Splitters and tab controls are told apart by their object names.
class QSettings;
class QWidget;

class TWindowSettings
{
public:
  explicit TWindowSettings(QSettings& paSettings) : aSettings(paSettings) {}

  void Store(const QWidget& paWindow) const;
  // Puts back what Store kept, choosing the tabs without their change signals (the window
  // refreshes what it shows when it is shown); false when nothing was kept.
  bool Restore(QWidget& paWindow) const;
  // The splitters and tab controls alone, of a part of the window built after Restore.
  void RestorePages(QWidget& paPart) const;

private:
  QSettings& aSettings;
};
