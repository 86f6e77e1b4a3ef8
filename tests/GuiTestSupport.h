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
#include <utility>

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

// While paTrigger runs, offers each modal dialog as soon as it is open (while the code
// under test waits in its exec()) to paTake, which acts on it and closes it, or declines it
// by returning false. A dialog an action left open is rejected, so that an action that
// failed half way does not hang the test; the failure is thrown once paTrigger returned.
inline void OfferModalDialogs(const std::function<bool(QDialog&)>& paTake, const std::function<void()>& paTrigger)
{
  std::string failure;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
      return;
    try {
      if (!paTake(*dialog))
        return;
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
}

// Runs paAction on the next modal dialog. The action must close the dialog. Returns
// whether a dialog appeared before paTrigger returned.
inline bool WithNextModalDialog(const std::function<void(QDialog&)>& paAction, const std::function<void()>& paTrigger)
{
  bool isHandled = false;
  OfferModalDialogs(
      [&](QDialog& paDialog) {
        if (std::exchange(isHandled, true))
          return false;
        paAction(paDialog);
        return true;
      },
      paTrigger);
  return isHandled;
}

// Runs the action of a dialog's object name on each modal dialog of that name, for a
// command that opens one dialog after another. Each action must close its dialog. Returns
// the names of the dialogs handled, in their order.
inline QStringList WithModalDialogs(const std::map<QString, std::function<void(QDialog&)>>& paActions,
                                    const std::function<void()>& paTrigger)
{
  QStringList handled;
  OfferModalDialogs(
      [&](QDialog& paDialog) {
        const auto action = paActions.find(paDialog.objectName());
        if (action == paActions.end())
          return false;
        handled.append(paDialog.objectName());
        action->second(paDialog);
        return true;
      },
      paTrigger);
  return handled;
}

inline void Click(const QObject* paRoot, const char* paButtonName)
{
  QTest::mouseClick(Find<QWidget>(paRoot, paButtonName), Qt::LeftButton);
}
