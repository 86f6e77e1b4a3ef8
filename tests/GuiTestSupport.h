#pragma once
// Helpers of the GUI tests: scripted boxes, acting on a modal dialog once it is open,
// finding widgets by their object names.
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_InputBox.h"
#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_PrintDialog.h"

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

// While it lives, message boxes, file dialogs, input boxes and print dialogs are scripted
// and recorded.
class TScriptedBoxes
{
public:
  TScriptedBoxes()
  {
    Clear();
    TMessageBox::SetScripted(true);
    TFileDialog::SetScripted(true);
    TInputBox::SetScripted(true);
    TPrintDialog::SetScripted(true);
  }
  ~TScriptedBoxes()
  {
    TMessageBox::SetScripted(false);
    TFileDialog::SetScripted(false);
    TInputBox::SetScripted(false);
    TPrintDialog::SetScripted(false);
    Clear();
  }
  static void Clear()
  {
    TMessageBox::ClearShown();
    TFileDialog::ClearScript();
    TInputBox::ClearScript();
    TPrintDialog::ClearScript();
  }
};

// The widget of that name and type inside paRoot; throws when there is none, so that a
// test fails rather than crashes.
template <typename T>
T* Find(const QObject* paRoot, const char* paObjectName)
{
  T* widget = paRoot->findChild<T*>(paObjectName);
  if (!widget)
    throw std::runtime_error(std::string("no widget ") + paObjectName);
  return widget;
}

// Runs paAction on the next modal dialog as soon as it is open (while the code under
// test waits in its exec()). The action must close the dialog. Returns whether a dialog
// appeared before paTrigger returned.
inline bool WithNextModalDialog(const std::function<void(QDialog&)>& paAction, const std::function<void()>& paTrigger)
{
  bool isHandled = false;
  std::string failure;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || isHandled)
      return;
    isHandled = true;
    poll.stop();
    try {
      paAction(*dialog);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (dialog->isVisible())
      dialog->reject();  // an action that failed half way must not hang the test
  });
  poll.start();
  paTrigger();
  poll.stop();
  if (!failure.empty())
    throw std::runtime_error(failure);
  return isHandled;
}

// Runs the action of a dialog's object name on each modal dialog of that name as soon as
// it is open, for a command that opens one dialog after another. Each action must close
// its dialog. Returns the names of the dialogs handled, in their order.
inline QStringList WithModalDialogs(const std::map<QString, std::function<void(QDialog&)>>& paActions,
                                    const std::function<void()>& paTrigger)
{
  QStringList handled;
  std::string failure;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const auto action = dialog ? paActions.find(dialog->objectName()) : paActions.end();
    if (action == paActions.end() || !dialog->isVisible())
      return;
    handled.append(dialog->objectName());
    try {
      action->second(*dialog);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (dialog->isVisible())
      dialog->reject();
  });
  poll.start();
  paTrigger();
  poll.stop();
  if (!failure.empty())
    throw std::runtime_error(failure);
  return handled;
}

inline void Click(const QObject* paRoot, const char* paButtonName)
{
  QTest::mouseClick(Find<QWidget>(paRoot, paButtonName), Qt::LeftButton);
}
