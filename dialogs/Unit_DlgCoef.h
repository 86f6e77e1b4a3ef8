#pragma once
// The coefficients dialog: the eight coefficients of a rule set.
#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DialogParts.h"
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <memory>

class TMaskEdit;

class TDlg_Coefficients : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlg_Coefficients)
public:
  TDlg_Coefficients(QWidget* paOwner, const TFormatSettings& paSettings);
  ~TDlg_Coefficients() override;

  // The coefficients to change in place on OK, or none for new ones. Never freed here.
  void SetCoefficients(TCoefficients* paCoefficients) { aCoefficients = paCoefficients; }
  // After OK: the coefficients given, or the new ones.
  TCoefficients* Coefficients() const;
  // After OK without coefficients given: the new coefficients.
  std::unique_ptr<TCoefficients> TakeNewCoefficients() { return std::move(aNewCoefficients); }

  void done(int paResult) override;

private:
  void FormActivate() override;
  void FormClose();

  TFormatSettings aSettings;
  TCoefficients* aCoefficients = nullptr;
  std::unique_ptr<TCoefficients> aNewCoefficients;
  std::array<TMaskEdit*, 8> aFields{};
};

// Opens the coefficients dialog on the rule set's coefficients (none for a new rule
// set) and, on OK, stores them in the rule set. True on OK.
bool EditConfigCoefficients(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings);
