#pragma once
// The main window: three main tabs ("Vlaky na síti" with its sub-tabs "Vlaky", "Mapa",
// "Trasa"; "Vlaky bez sítě"; "Nastavení"), filling the screen. It owns the working state.
// The handlers of each trains tab live in a unit of their own.
#include "widgets/Unit_TrainsGrid.h"
#include "workset/Unit_WorkingState.h"
#include "workset/Unit_WorkingSetFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QTabWidget;
class QTableWidget;
class TTabSheetMap;
class TTabSheetRoute;

class TFormMain : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
  explicit TFormMain(const TFormatSettings& paSettings);
  ~TFormMain() override;

  TWorkingState& State() { return aState; }
  const TWorkingState& State() const { return aState; }

  // "Vlaky na síti", sub-tab "Vlaky"
  void TabSheet_TrainsOnNetShow();
  void TabSheet_TrainsShow();
  void FillStringGrid_TrainOnNet();
  void StringGrid_TrainsOnNetSelectCell(int paColumn, int paRow);
  void StringGrid_TrainsOnNetDblClick();
  void Button_AddTrainClick();
  void Button_ModifyTrainClick();
  void Button_DeleteTrainClick();
  void Button_ModifyRouteClick();
  void Button_PriceDetailClick();
  void Button_ExportTrainsToCsvClick();
  void Button_ExportTrainsToExcelClick();
  void Button_PrintTrainOnNetClick();
  void Button_ExportTrainOnNetToPdfClick();
  void Button_ExportTrainsOnNetToPdfClick();
  void Button_LoadTrainOnNetClick();
  void Button_SaveTrainsOnNetClick();
  void Button_BatchTrainOnNetClick();

  // "Vlaky bez sítě"
  void TabSheet_TrainsWithoutNetShow();
  void FillStringGrid_TrainsWithoutNet();
  void StringGrid_TrainsWithoutNetSelectCell(int paColumn, int paRow);
  void StringGrid_TrainsWithoutNetDblClick();
  void Button_AddTrainWithoutNetClick();
  void Button_ModifyTrainWithoutNetClick();
  void Button_DeleteTrainWithoutNetClick();
  void Button_ModifyLengthsClick();
  void Button_PriceDetailWithoutNetClick();
  void Button_LoadTrainWithoutNetClick();
  void Button_BatchTrainWithoutNetClick();
  void Button_ExportTrainsWithoutNetToCSVClick();
  void Button_ExportTrainsWithoutNetToExcelClick();
  void Button_PrintTrainWithoutNetClick();
  void Button_ExportTrainWithoutNetToPdfClick();
  void Button_ExportTrainsWithoutNetToPdfClick();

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
  // Whether the working state differs from its file (or from a new working set).
  bool IsWorkingSetModified() const;

protected:
  void showEvent(QShowEvent* paEvent) override;
  void closeEvent(QCloseEvent* paEvent) override;
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;

private:
  void FormCreate();
  void FitToScreen();
  QWidget* CreateTrainsOnNetPage();
  QWidget* CreateTrainsPage();
  QWidget* CreateTrainsWithoutNetPage();
  void PageControl_MainChange(int paIndex);
  void PageControl_TrainsOnNetChange(int paIndex);
  // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous page of all five, the sub-tabs of
  // "Vlaky na síti" counted as pages of their own, from wherever the focus is.
  void SwitchPage(int paStep);
  // After a new network has replaced the old one.
  void NetworkLoaded();
  // Shows the charge detail of the train under the rule set of the selected column.
  void ShowPriceDetail(TTrain& paTrain, int paConfigIndex);
  // The train dialog on the train of the grid's selected row; after OK the changed train
  // (a new one of the other kind takes the old one's place), else none.
  TTrain* ChangeSelectedTrain(const QTableWidget& paGrid, std::vector<std::unique_ptr<TTrain>>& paTrains,
                              bool paIsOnNet);
  // Asks for a file name and writes the grid's texts; nothing happens for an empty list.
  void ExportGrid(const QTableWidget& paGrid, bool paIsListEmpty, bool paIsSpreadsheet);
  // The train of the grid's selected row, or none.
  static TTrain* SelectedTrain(const QTableWidget& paGrid, const std::vector<std::unique_ptr<TTrain>>& paTrains);

  QMenuBar* CreateMenuBar();
  void FillRecentMenu();
  // False when the user cancelled; true when the changes are saved, discarded, or none.
  bool AskToSaveChanges();
  // Saves into the file; false when the user cancelled the name or the save failed.
  bool SaveWorkingSetAs(const std::optional<QString>& paFileName);
  // After an opened working set has put its network (or none) in place.
  void ShowNetworkOfWorkingSet();
  // After the working state was replaced: its settings and grids shown.
  void ShowNewWorkingSet(bool paShowTax);
  TWorkingSetFile CurrentWorkingSet() const;
  // Takes the working state as it is now for the one its file holds.
  void MarkWorkingSetSaved();
  void UpdateWorkingSetModified();
  // After every input of the user's the modified mark is brought up to date.
  void WatchForChanges();

  TWorkingState aState;
  bool aIsShown = false;
  QString aWorkingSetFileName;
  TWorkingSetFile aSavedWorkingSet;
  QSettings aUserSettings;
  QMenu* Menu_Recent = nullptr;

  QTabWidget* PageControl_Main = nullptr;
  QTabWidget* PageControl_TrainsOnNet = nullptr;
  QLabel* Label_Warning = nullptr;
  QTableWidget* StringGrid_TrainsOnNet = nullptr;
  TChargeFailures aFailuresOnNet;
  QCheckBox* CheckBox_ViewPriceWithTax = nullptr;
  TTabSheetMap* aTabSheetMap = nullptr;
  TTabSheetRoute* aTabSheetRoute = nullptr;
  QTableWidget* StringGrid_TrainsWithoutNet = nullptr;
  TChargeFailures aFailuresWithoutNet;
  QCheckBox* CheckBox_ViewPriceWithTaxWithoutNet = nullptr;
};
