// The menus of the main window: "Soubor" with the working-set file's commands, the recent
// files and "Konec"; "Úpravy" with undo and redo; "Nápověda" with the guide, its keyboard
// shortcuts and "O programu".
// Every menu and item has a mnemonic and shows its shortcut, so that the keyboard reaches
// all of them (Alt and the letter, or F10 for the first menu).
#include "charging/Unit_TConfig.h"
#include "mainwindow/Unit_FormMain.h"
#include "mainwindow/Unit_HelpWindow.h"
#include "mainwindow/Unit_RecentFiles.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QShortcut>

namespace {
// The menu owns the new action, so the returned pointer is only for further set-up, as the undo
// and redo commands need. An empty key sequence leaves the command without a shortcut.
QAction* AddCommand(QMenu* paMenu, const char* paObjectName, const QString& paText, const QKeySequence& paShortcut,
                    std::function<void()> paRun)
{
  QAction* action = paMenu->addAction(paText);
  action->setObjectName(paObjectName);
  action->setShortcut(paShortcut);
  // The menu is the context of the connection, which ends with it; the handlers passed in capture
  // the window, and the menu sits in that window's menu bar.
  QObject::connect(action, &QAction::triggered, paMenu, Guarded(std::move(paRun)));
  return action;
}

QMenu* AddMenu(QMenuBar& paMenuBar, const char* paObjectName, const QString& paTitle)
{
  QMenu* menu = paMenuBar.addMenu(paTitle);
  menu->setObjectName(paObjectName);
  return menu;
}
}

// Builds the bar as a child of the window. "Soubor" has to be added first, since F10 opens
// whichever menu comes first.
QMenuBar* TFormMain::CreateMenuBar()
{
  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName("MainMenu");
  QMenu* file = AddMenu(*menuBar, "Menu_File", tr("&Soubor"));
  // Ctrl+O stays the map's load of a network.
  AddCommand(file, "Action_New", tr("&Nový"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { Action_NewClick(); });
  AddCommand(file, "Action_Open", tr("&Otevřít..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
             [this] { Action_OpenClick(); });
  AddCommand(file, "Action_Save", tr("&Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Action_SaveClick(); });
  AddCommand(file, "Action_SaveAs", tr("Uložit &jako..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             [this] { Action_SaveAsClick(); });
  file->addSeparator();
  AddCommand(file, "Action_ImportTimetable", tr("&Importovat jízdní řád..."), {},
             [this] { Action_ImportTimetableClick(); });
  file->addSeparator();
  // The member must be set before FillRecentMenu runs, which clears and fills the menu through it.
  Menu_Recent = file->addMenu(tr("Na&posledy otevřené"));
  Menu_Recent->setObjectName("Menu_Recent");
  // Refilled each time "Soubor" opens, so files opened or saved meanwhile appear; the call below
  // gives the submenu its first content and enabled state.
  connect(file, &QMenu::aboutToShow, this, Guarded([this] { FillRecentMenu(); }));
  FillRecentMenu();
  file->addSeparator();
  AddCommand(file, "Action_Quit", tr("&Konec"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Action_QuitClick(); });
  CreateEditMenu(*menuBar);
  CreateHelpMenu(*menuBar);
  // F10 opens the first menu, as in the desktops' own programs.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  // The first action is looked up on the key press, when the bar already holds its menus, so
  // first() never meets an empty list.
  connect(menuKey, &QShortcut::activated, menuBar, [menuBar] { menuBar->setActiveAction(menuBar->actions().first()); });
  return menuBar;
}

void TFormMain::CreateEditMenu(QMenuBar& paMenuBar)
{
  QMenu* edit = AddMenu(paMenuBar, "Menu_Edit", tr("Ú&pravy"));
  QAction* undo =
      AddCommand(edit, "Action_Undo", tr("&Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Action_UndoClick(); });
  QAction* redo = AddCommand(edit, "Action_Redo", tr("Z&novu"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                             [this] { Action_RedoClick(); });
  // setShortcuts replaces the shortcut given by AddCommand, so Ctrl+Shift+Z is repeated here
  // beside Ctrl+Y.
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Each names the command it would undo or redo, and is off when there is none.
  const QUndoStack* stack = &aUndoHistory.Stack();
  // Ties one action to the undo stack. The member pointers choose the side, so undo and redo share
  // the same code.
  const auto follow = [stack](QAction* paAction, const QString& paCaption, const QString& paNamed,
                              bool (QUndoStack::*paCan)() const, QString (QUndoStack::*paText)() const) {
    // Captured by value, because the connection goes on calling it after this method has returned.
    // With a command named "X" the undo item reads "Zpět: X"; with an empty text it goes back to
    // the plain caption.
    const auto update = [=] {
      const QString text = (stack->*paText)();
      paAction->setText(text.isEmpty() ? paCaption : paNamed.arg(text));
      paAction->setEnabled((stack->*paCan)());
    };
    QObject::connect(stack, &QUndoStack::indexChanged, paAction, update);
    // The signal comes only with a change of the stack, so the starting state is set by hand.
    update();
  };
  // The present text is passed as the plain caption; it is read before the first update can put a
  // command's name into it.
  follow(undo, undo->text(), tr("&Zpět: %1"), &QUndoStack::canUndo, &QUndoStack::undoText);
  follow(redo, redo->text(), tr("Z&novu: %1"), &QUndoStack::canRedo, &QUndoStack::redoText);
}

// On a stack with nothing to undo, undo() does nothing, and the window's state stays as it is.
void TFormMain::Action_UndoClick() { aUndoHistory.Stack().undo(); }

void TFormMain::Action_RedoClick() { aUndoHistory.Stack().redo(); }

void TFormMain::CreateHelpMenu(QMenuBar& paMenuBar)
{
  QMenu* help = AddMenu(paMenuBar, "Menu_Help", tr("&Nápověda"));
  AddCommand(help, "Action_Help", tr("&Uživatelská příručka"), QKeySequence(Qt::Key_F1),
             [this] { Action_HelpClick(); });
  AddCommand(help, "Action_Shortcuts", tr("&Klávesové zkratky"), {}, [this] { Action_ShortcutsClick(); });
  help->addSeparator();
  AddCommand(help, "Action_About", tr("&O programu"), {}, [this] { Action_AboutClick(); });
}

// Rebuilds the submenu from the stored list. clear() deletes the old actions, which the menu owns,
// and their connections go with them.
void TFormMain::FillRecentMenu()
{
  Menu_Recent->clear();
  const QStringList files = TRecentFiles(aUserSettings).Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    // Numbered from 1, the number the mnemonic; an "&" of the name is the name's own.
    QAction* action =
        Menu_Recent->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName().replace('&', "&&")));
    action->setToolTip(file);
    action->setData(file);
    // The file name is copied into the handler, as the list it comes from is gone when the item is
    // chosen. Cancelling the question about unsaved changes leaves the current working set open.
    connect(action, &QAction::triggered, this, Guarded([this, file] {
              if (AskToSaveChanges())
                OpenWorkingSet(file);
            }));
  }
  // Disabling the menu also greys its entry in "Soubor", so an empty list cannot be opened.
  Menu_Recent->setEnabled(!files.isEmpty());
}

// The help window is made on first use and then kept for both help commands, whichever comes
// first; as a child of the main window it is deleted with it.
void TFormMain::Action_HelpClick()
{
  if (!aHelpWindow)
    aHelpWindow = new THelpWindow(this);
  aHelpWindow->ShowTopic();
}

void TFormMain::Action_ShortcutsClick()
{
  if (!aHelpWindow)
    aHelpWindow = new THelpWindow(this);
  aHelpWindow->ShowTopic(THelpWindow::kShortcutsAnchor);
}

void TFormMain::Action_AboutClick()
{
  QString text = tr("ROVEK %1\nVýpočet poplatků za použití železniční dopravní cesty.\n\n"
                    "Licence: proprietární software, všechna práva vyhrazena.\n\n"
                    "Zdroje údajů: ceny a pravidla zabudovaných sad nastavení jsou z prohlášení o dráze "
                    "provozovatele celostátních a regionálních drah (SŽDC, Správa železnic); dopravní síť "
                    "je z výměnných souborů *.db a *.du, které uživatel načte.")
                     .arg(ROVEK_VERSION);
  QStringList sources;
  // Rule sets without a source are left out, and when none has one, the heading is left out too.
  for (const auto& config : aState.Configs)
    if (!config->Source().empty())
      sources.append(QString::fromStdString(config->Name() + ": " + config->Source()));
  if (!sources.isEmpty())
    text += "\n\n" + tr("Zdroje sad nastavení:") + "\n" + sources.join("\n");
  TMessageBox::Show(text);
}

// close() sends a close event, so quitting takes the same path as closing the window by its frame,
// with the question about unsaved changes.
void TFormMain::Action_QuitClick() { close(); }
