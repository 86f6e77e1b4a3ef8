#pragma once
// The dialog of what a rule set holds beyond its prices, coefficients and formula: its
// source, validity, parameters, product factors, stop prices and further parts. OK checks
// everything and stores it all, or shows what is wrong and stores nothing.
#include "dialogs/Unit_DialogParts.h"
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QDialog>

class QLineEdit;
class QTableWidget;
class TConfig;

class TDlg_RuleSetTerms : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlg_RuleSetTerms)
public:
  TDlg_RuleSetTerms(QWidget* paOwner, const TFormatSettings& paSettings);
  ~TDlg_RuleSetTerms() override;

  // The rule set edited in place on OK; not owned.
  void SetConfig(TConfig* paConfig) { aConfig = paConfig; }

  void done(int paResult) override;

protected:
  // Enter in a grid's cell ends the cell's editing, not the dialog.
  void keyPressEvent(QKeyEvent* paEvent) override;

private:
  void FormActivate() override;
  // Puts what the fields say into the rule set, or, when anything is wrong, shows why,
  // moves the focus to it and leaves the rule set as it was. True when stored.
  bool Store();

  TFormatSettings aSettings;
  TConfig* aConfig = nullptr;

  QLineEdit* Edit_Source = nullptr;
  QLineEdit* Edit_ValidFrom = nullptr;
  QLineEdit* Edit_ValidTo = nullptr;
  QTableWidget* Grid_Parameters = nullptr;
  QTableWidget* Grid_ProductFactors = nullptr;
  QTableWidget* Grid_StopPrices = nullptr;
  QTableWidget* Grid_Parts = nullptr;
};

// Opens the dialog on the rule set. True on OK.
bool EditConfigTerms(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings);

// The number of decimals a typed number is written with: "0,07956" has five, "1" none.
int TypedDecimals(const std::string& paText, const std::string& paDecimalSeparator);
