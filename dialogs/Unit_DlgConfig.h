#pragma once
// The rule-set dialog: name, tax rate and regional discount of a rule set, and the buttons
// that open its price, coefficients, formula and further terms dialogs. What those confirm is
// stored in the rule set at once, whatever this dialog's own result.
#include "dialogs/Unit_DialogParts.h"
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QDialog>

class QAbstractSpinBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TConfig;

class TDlg_Config : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlg_Config)
public:
  TDlg_Config(QWidget* paOwner, const TFormatSettings& paSettings);
  ~TDlg_Config() override;

  // The rule set edited in place; not owned.
  void SetConfig(TConfig* paConfig) { aConfig = paConfig; }
  TConfig* Config() const { return aConfig; }

  void done(int paResult) override;

private:
  void FormActivate() override;
  void Button_PricesClick();
  void Button_CoefsClick();
  void Button_ExpressionClick();
  // The control to focus for the first check that fails, with its message; or none.
  QWidget* ValidationFailure(QString& paMessage) const;
  void FormClose();

  TFormatSettings aSettings;
  TConfig* aConfig = nullptr;

  QLineEdit* Edit_Name = nullptr;
  QAbstractSpinBox* UpDown_TaxRate = nullptr;
  QLineEdit* Edit_TaxRate = nullptr;
  QCheckBox* CheckBox_UseRegionTrainsDiscount = nullptr;
  QPushButton* Button_Prices = nullptr;
  QPushButton* Button_Coefs = nullptr;
  QPushButton* Button_Expression = nullptr;
  QPushButton* Button_Terms = nullptr;  // parameters, tables, validity, source, further parts
};

// Open the rule-set dialog, or the formula dialog in its formula-setting mode, on the
// rule set. The formula dialog's new formula replaces the rule set's on OK. True on OK.
bool EditConfig(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings);
bool EditConfigExpression(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings);

inline const char* const kTaxRateNotNumber = QT_TRANSLATE_NOOP("TDlg_Config", "Výše daně musí být číselná hodnota!");
inline const char* const kTaxRateOutOfRange = QT_TRANSLATE_NOOP("TDlg_Config", "Výše daně musí být od 0 do 100 %!");
inline const char* const kPricesMissing = QT_TRANSLATE_NOOP("TDlg_Config", "Nebyly stanoveny ceny!");
inline const char* const kCoefficientsMissing = QT_TRANSLATE_NOOP("TDlg_Config", "Nebyly stanoveny koeficienty!");
inline const char* const kExpressionMissingInConfig =
    QT_TRANSLATE_NOOP("TDlg_Config", "Nebyl stanoven výpočetní vzorec!");
