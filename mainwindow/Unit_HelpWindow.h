#pragma once
// The user's guide in a window of its own beside the main window (F1), in the language the
// program speaks; its section of keyboard shortcuts can be opened directly.
#include <QCoreApplication>
#include <QWidget>

class QTextBrowser;

class THelpWindow : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(THelpWindow)
public:
  // The anchor of the guide's list of keyboard shortcuts.
  static constexpr const char* kShortcutsAnchor = "shortcuts";

  explicit THelpWindow(QWidget* paParent);

  // Shows the window in front, at the guide's section of that anchor, or at its start.
  void ShowTopic(const QString& paAnchor = {});

private:
  QTextBrowser* TextBrowser_Help = nullptr;
};
