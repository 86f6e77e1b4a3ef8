#pragma once
// The main window: four main tabs ("Vlaky na síti" with its sub-tabs "Vlaky", "Mapa",
// "Trasa"; "Vlaky bez sítě"; "Nastavení"; "Rok"), filling the screen. It owns the working state.
// It wires the tabs and holds the menus: the commands of the working-set file, help and
// about. Files dropped on it open as their commands would open them; its size, position
// and chosen tabs are kept for the next run.
#include "mainwindow/Unit_DroppedFiles.h"
#include "mainwindow/Unit_UndoHistory.h"
#include "workset/Unit_WorkingState.h"
#include "workset/Unit_WorkingSetFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QMenuBar;
class QTabWidget;
class THelpWindow;
class TTabSheetConfigs;
class TTabSheetMap;
class TTabSheetRoute;
class TTabSheetTrains;
class TTabSheetYear;

class TFormMain : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
  explicit TFormMain(const TFormatSettings& paSettings);
  ~TFormMain() override;

  // Called once, when the window's first frame is on the screen and its pages are built:
  // for what the first frame need not wait for.
  void SetFirstFrameHandler(std::function<void()> paHandler) { aFirstFrameHandler = std::move(paHandler); }
  TWorkingState& State() { return aState; }
  const TWorkingState& State() const { return aState; }

  // "Vlaky na síti" with its sub-tab "Vlaky" shown.
  void TabSheet_TrainsOnNetShow();
  // The sub-tab "Vlaky" and the tab "Vlaky bez sítě".
  TTabSheetTrains& TabSheetTrainsOnNet();
  TTabSheetTrains& TabSheetTrainsWithoutNet();

  // The working-set file (the menu "Soubor"). Nový, Otevřít... and closing the window ask
  // first whether to save unsaved changes.
  void Action_NewClick();
  void Action_OpenClick();
  void Action_SaveClick();
  void Action_SaveAsClick();
  // Opens the file: its network is read aside, the rest restored; what cannot be restored
  // is told in one message.
  void OpenWorkingSet(const QString& paFileName);
  // The file of the working set, or empty for one never saved.
  const QString& WorkingSetFileName() const { return aWorkingSetFileName; }
  // Whether the working state differs from its file (or from a new working set): the undo
  // stack is not where the file was saved, or a change that cannot be undone came since.
  bool IsWorkingSetModified() const;

  // The menu "Úpravy": undo and redo of the changes of the trains, routes and rule sets.
  // Opening a working set or a new one forgets them, and so does a network loaded.
  // The timetable's trains go on the network, so its tab of trains shows them.
  void Action_ImportTimetableClick();
  void Action_UndoClick();
  void Action_RedoClick();
  const QUndoStack& UndoStack() const { return aUndoHistory.Stack(); }

  // The menu "Nápověda": the guide (F1), its list of keyboard shortcuts, and "O programu"
  // with the version, the licence and where the rule sets' figures come from.
  void Action_HelpClick();
  void Action_ShortcutsClick();
  void Action_AboutClick();
  // "Konec" (Ctrl+Q): closes the window, asking first about unsaved changes.
  void Action_QuitClick();

  // A working set opens as "Otevřít..." opens it, asking first about unsaved changes; a
  // train file loads on the trains tab shown ("Vlaky na síti" or else "Vlaky bez sítě"), a
  // rule-set file on "Nastavení" and a pair of exchange files on "Mapa", each as that
  // tab's command "Načíst..." would, the tab shown.
  void OpenDroppedFiles(const TDroppedFiles& paFiles);

protected:
  void showEvent(QShowEvent* paEvent) override;
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;
  void closeEvent(QCloseEvent* paEvent) override;
  void dragEnterEvent(QDragEnterEvent* paEvent) override;
  void dropEvent(QDropEvent* paEvent) override;

private:
  // The pages in the order Ctrl+Tab goes through them: the sub-tabs of "Vlaky na síti",
  // then "Vlaky bez sítě", "Nastavení" and "Rok".
  static constexpr int kPageCount = 6;

  void FormCreate();
  void FitToScreen();
  void FillTrainsOnNetPage(QWidget* paPage);
  // A page is built when it is first needed (shown, or reached by a command) and at the
  // latest once the window's first frame is painted: the user waits for the window only as
  // long as its shown page takes. Until then a blank page stands in its place.
  void BuildPage(int paPage);
  void BuildPages();
  QWidget* CreatePage(int paPage, QWidget* paParent);
  TTabSheetMap& TabSheetMap();
  TTabSheetRoute& TabSheetRoute();
  TTabSheetConfigs& TabSheetConfigs();
  TTabSheetYear& TabSheetYear();
  void PageControl_MainChange(int paIndex);
  void PageControl_TrainsOnNetChange(int paIndex);
  // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous page of all six, the sub-tabs of
  // "Vlaky na síti" counted as pages of their own, from wherever the focus is.
  void SwitchPage(int paStep);
  // After a new network has replaced the old one.
  void NetworkLoaded();

  QMenuBar* CreateMenuBar();
  void CreateEditMenu(QMenuBar& paMenuBar);
  void CreateHelpMenu(QMenuBar& paMenuBar);
  void FillRecentMenu();
  // False when the user cancelled; true when the changes are saved, discarded, or none.
  bool AskToSaveChanges();
  // Saves into the file; false when the user cancelled the name or the save failed.
  bool SaveWorkingSetAs(const std::optional<QString>& paFileName);
  // After an opened working set has put its network (or none) in place.
  void ShowNetworkOfWorkingSet();
  // After the working state was replaced: its settings and grids shown.
  void ShowNewWorkingSet(bool paShowTax);
  // The grids and the tab shown filled from the working state.
  void ShowWorkingState();
  TWorkingSetFile CurrentWorkingSet();
  // Takes the working state as it is now for the one its file holds.
  void MarkWorkingSetSaved();
  // The title with its mark of an unsaved change; after every change of the working state.
  void UpdateWorkingSetModified();

  TWorkingState aState;
  TUndoHistory aUndoHistory{aState};
  bool aIsShown = false;
  std::array<bool, kPageCount> aIsPageBuilt{};
  QString aWorkingSetFileName;
  QSettings aUserSettings;
  QMenu* Menu_Recent = nullptr;
  THelpWindow* aHelpWindow = nullptr;

  QTabWidget* PageControl_Main = nullptr;
  QTabWidget* PageControl_TrainsOnNet = nullptr;
  QLabel* Label_Warning = nullptr;
  TTabSheetTrains* aTabSheetTrainsOnNet = nullptr;
  std::function<void()> aFirstFrameHandler;
  TTabSheetMap* aTabSheetMap = nullptr;
  TTabSheetRoute* aTabSheetRoute = nullptr;
  TTabSheetTrains* aTabSheetTrainsWithoutNet = nullptr;
  TTabSheetConfigs* aTabSheetConfigs = nullptr;
  TTabSheetYear* aTabSheetYear = nullptr;
};
