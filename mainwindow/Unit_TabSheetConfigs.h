#pragma once
// The settings tab ("Nastavení"): one grid row per rule set of the working state and the
// commands that add, derive, load, save, remove and change rule sets. Grid rows are
// counted as the commands see them: row 0 is the header, rows 1 to n the rule sets,
// row n + 1 the blank row after them.
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

#include <memory>
#include <optional>

class QTableWidget;
class TUndoHistory;

class TTabSheetConfigs : public QWidget
{
  Q_DECLARE_TR_FUNCTIONS(TTabSheetConfigs)
public:
  // Its edits of the rule sets go through paHistory, to be undone.
  TTabSheetConfigs(TWorkingState& paState, TUndoHistory& paHistory, QWidget* paParent = nullptr);

  void FillStringGrid_Configs();
  // Refills the grid, focuses it and selects the row of the current rule set.
  void TabSheet_ConfigsShow();

  void StringGrid_ConfigsSelectCell(int paColumn, int paRow);
  void StringGrid_ConfigsDblClick();
  void Button_AddNewConfigClick();
  void Button_AddDerivedConfigClick();
  void ButtonLoadClick();
  // That command, of the file given or of the one the user chooses.
  void LoadConfig(const std::optional<QString>& paFileName);
  void Button_SaveClick();
  void Button_DeleteConfigClick();
  void Button_ModifyConfigClick();
  void Button_ModifyPricesClick();
  void Button_ModifyCoefsClick();
  void Button_ModifyExpressionClick();

protected:
  void showEvent(QShowEvent* paEvent) override;
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;

private:
  // The rule set of the grid's current row, or none on the header or the blank row.
  TConfig* SelectedConfig() const;
  // A new or derived rule set joins the list only when its dialog is confirmed.
  void AddConfigThroughDialog(std::unique_ptr<TConfig> paConfig, const char* paText);
  // A rule set joins the list as the command paText, and becomes the current one.
  void AddConfig(std::unique_ptr<TConfig> paConfig, const char* paText);
  // Runs the edit of the selected rule set as the command paText (nothing without one);
  // paEdit says whether it changed anything, which is then noted and the grid refilled.
  void EditSelectedConfig(const char* paText, const std::function<bool(TConfig&)>& paEdit);

  TWorkingState& aState;
  TUndoHistory& aHistory;
  QTableWidget* StringGrid_Configs = nullptr;
};

inline const char* const kCannotDeleteOnlyConfig =
    QT_TRANSLATE_NOOP("TTabSheetConfigs", "Nelze odstranit jedinou sadu nastavení!");
