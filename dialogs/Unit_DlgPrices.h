#pragma once
// The price dialog: the twelve unit prices of a rule set, freight and passenger.
#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DialogParts.h"
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <memory>

class TMaskEdit;

class TDlg_Prices : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlg_Prices)
public:
  TDlg_Prices(QWidget* paOwner, const TFormatSettings& paSettings);
  ~TDlg_Prices() override;

  // The prices to change in place on OK, or none for new ones. Never freed here.
  void SetPrices(TPrices* paPrices) { aPrices = paPrices; }
  // After OK: the prices given, or the new ones.
  TPrices* Prices() const;
  // After OK without prices given: the new prices.
  std::unique_ptr<TPrices> TakeNewPrices() { return std::move(aNewPrices); }

  void done(int paResult) override;

private:
  using TPriceFields = std::array<TMaskEdit*, 6>;

  QWidget* NewPanel(const char* paObjectName, const QString& paHeading, const char* paSuffix, TPriceFields& paFields);
  void FormActivate() override;
  void FormClose();

  TFormatSettings aSettings;
  TPrices* aPrices = nullptr;
  std::unique_ptr<TPrices> aNewPrices;
  TPriceFields aFreightFields{};
  TPriceFields aPassengerFields{};
};

// Opens the price dialog on the rule set's prices (none for a new rule set) and, on OK,
// stores them in the rule set. True on OK.
bool EditConfigPrices(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings);
