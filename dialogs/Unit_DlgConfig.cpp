#include "dialogs/Unit_DlgConfig.h"

#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DialogParts.h"
#include "dialogs/Unit_DlgCoef.h"
#include "dialogs/Unit_DlgExpression.h"
#include "dialogs/Unit_DlgPrices.h"
#include "dialogs/Unit_DlgRuleSetTerms.h"
#include "dialogs/Unit_DlgTrain.h"  // the name message, shared with the train dialog
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TTrain.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kTaxRateArrowMinimum = 0;
constexpr int kTaxRateArrowMaximum = 100;

// The tax rate: any number may be typed; the arrows (and the arrow keys) step whole per
// cents from 0 to 100, and bring a rate typed beyond that range into it.
class TTaxRateEdit : public QAbstractSpinBox
{
public:
  explicit TTaxRateEdit(const TFormatSettings& paSettings) : aSeparator(paSettings.DecimalSeparator)
  {
    lineEdit()->setObjectName("Edit_TaxRate");
  }

  QLineEdit* Edit() const { return lineEdit(); }

  void stepBy(int paSteps) override
  {
    // Clamped while a double, so that the whole number converted lies in the range.
    lineEdit()->setText(QString::number(static_cast<int>(Stepped(Rate(), paSteps))));
  }

protected:
  // An arrow is enabled when it changes the rate.
  StepEnabled stepEnabled() const override
  {
    const double rate = Rate();
    StepEnabled enabled = StepNone;
    if (Stepped(rate, 1) != rate)
      enabled |= StepUpEnabled;
    if (Stepped(rate, -1) != rate)
      enabled |= StepDownEnabled;
    return enabled;
  }

private:
  static double Stepped(double paRate, int paSteps)
  {
    const double stepped = paSteps > 0 ? std::floor(paRate) + paSteps : std::ceil(paRate) + paSteps;
    return std::clamp<double>(stepped, kTaxRateArrowMinimum, kTaxRateArrowMaximum);
  }

  // A text that is no number steps from 0.
  double Rate() const
  {
    double rate = 0;
    TryStrToFloat(text().toStdString(), aSeparator, rate);
    return rate;
  }

  std::string aSeparator;
};

QLabel* NewLabel(const char* paObjectName, const QString& paCaption)
{
  auto* label = new QLabel(paCaption);
  label->setObjectName(paObjectName);
  label->setFont(PixelFont(18));
  return label;
}

QPushButton* NewButton(const char* paObjectName, const QString& paCaption)
{
  auto* button = new QPushButton(paCaption);
  button->setObjectName(paObjectName);
  return button;
}
}

TDlg_Config::TDlg_Config(QWidget* paOwner, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aSettings(paSettings)
{
  setObjectName("Dlg_Config");
  setWindowTitle(tr("Správa pravidel a nastavení"));

  Edit_Name = new QLineEdit;
  Edit_Name->setObjectName("Edit_Name");
  auto* taxRate = new TTaxRateEdit(aSettings);
  taxRate->setObjectName("UpDown_TaxRate");
  Edit_TaxRate = taxRate->Edit();
  Edit_TaxRate->setText("0");
  UpDown_TaxRate = taxRate;
  CheckBox_UseRegionTrainsDiscount = new QCheckBox(tr("Použít slevu pro vlaky ZDO"));
  CheckBox_UseRegionTrainsDiscount->setObjectName("CheckBox_UseRegionTrainsDiscount");
  Button_Prices = NewButton("Button_Prices", tr("Ceny"));
  connect(Button_Prices, &QPushButton::clicked, this, Guarded([this] { Button_PricesClick(); }));
  Button_Coefs = NewButton("Button_Coefs", tr("Koeficienty"));
  connect(Button_Coefs, &QPushButton::clicked, this, Guarded([this] { Button_CoefsClick(); }));
  Button_Expression = NewButton("Button_Expression", tr("Výpočetní vzorec"));
  connect(Button_Expression, &QPushButton::clicked, this, Guarded([this] { Button_ExpressionClick(); }));
  Button_Terms = NewButton("Button_Terms", tr("Parametry, tabulky a zdroj..."));
  connect(Button_Terms, &QPushButton::clicked, this, Guarded([this] { EditConfigTerms(this, *aConfig, aSettings); }));

  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  auto* fields = new QVBoxLayout(panel);
  fields->addWidget(NewLabel("Label_Name", tr("Uživatelský název:")));
  fields->addWidget(Edit_Name);
  fields->addWidget(NewLabel("Label_TaxRate", tr("Výše DPH v %:")));
  fields->addWidget(UpDown_TaxRate);
  fields->addWidget(CheckBox_UseRegionTrainsDiscount);
  fields->addSpacing(8);
  for (QPushButton* button : {Button_Prices, Button_Coefs, Button_Expression, Button_Terms})
    fields->addWidget(button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(NewOkCancelButtons(*this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(227);
  Edit_Name->setFocus();
}

TDlg_Config::~TDlg_Config() = default;

void TDlg_Config::FormActivate()
{
  if (!aConfig)
    return;
  Edit_Name->setText(QString::fromStdString(aConfig->Name()));
  Edit_TaxRate->setText(QString::fromStdString(FormatGeneral(aConfig->ValueAddedTaxRate(), aSettings)));
  CheckBox_UseRegionTrainsDiscount->setChecked(aConfig->RegionTrainsDiscount());
  Edit_Name->setFocus();
  Edit_Name->selectAll();
}

void TDlg_Config::Button_PricesClick() { EditConfigPrices(this, *aConfig, aSettings); }

void TDlg_Config::Button_CoefsClick() { EditConfigCoefficients(this, *aConfig, aSettings); }

void TDlg_Config::Button_ExpressionClick() { EditConfigExpression(this, *aConfig, aSettings); }

QWidget* TDlg_Config::ValidationFailure(QString& paMessage) const
{
  struct TCheck
  {
    bool IsFailed;
    QString Message;
    QWidget* Focus;
  };
  double rate = 0;
  // A formula left empty by a failed parse computes nothing: it counts as none.
  const bool hasExpression = aConfig->Expression() && !aConfig->Expression()->IsEmpty();
  const TCheck checks[] = {
      {Edit_Name->text().isEmpty(), TDlgTrain::tr(kNameMissing), Edit_Name},
      {!TryStrToFloat(Edit_TaxRate->text().toStdString(), aSettings.DecimalSeparator, rate), tr(kTaxRateNotNumber),
       UpDown_TaxRate},
      {rate < kTaxRateArrowMinimum || rate > kTaxRateArrowMaximum, tr(kTaxRateOutOfRange), UpDown_TaxRate},
      {!aConfig->Prices(), tr(kPricesMissing), Button_Prices},
      {!aConfig->Coefficients(), tr(kCoefficientsMissing), Button_Coefs},
      {!hasExpression, tr(kExpressionMissingInConfig), Button_Expression}};
  for (const TCheck& check : checks)
    if (check.IsFailed) {
      paMessage = check.Message;
      return check.Focus;
    }
  return nullptr;
}

void TDlg_Config::done(int paResult)
{
  if (paResult == QDialog::Accepted) {
    QString message;
    if (QWidget* failed = ValidationFailure(message)) {
      TMessageBox::ShowWarning(message);
      failed->setFocus();
      return;
    }
    FormClose();
  }
  QDialog::done(paResult);
}

void TDlg_Config::FormClose()
{
  aConfig->SetName(Edit_Name->text().toStdString());
  aConfig->SetRegionTrainsDiscount(CheckBox_UseRegionTrainsDiscount->isChecked());
  aConfig->SetValueAddedTaxRate(StrToFloat(Edit_TaxRate->text().toStdString(), aSettings.DecimalSeparator));
}

bool EditConfig(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings)
{
  TDlg_Config dialog(paOwner, paSettings);
  dialog.SetConfig(&paConfig);
  return dialog.exec() == QDialog::Accepted;
}

bool EditConfigExpression(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings)
{
  TDlg_Expression dialog(paOwner, paSettings);
  dialog.SetExpression(paConfig.Expression());
  if (dialog.exec() != QDialog::Accepted)
    return false;
  if (std::unique_ptr<TExpressionTree> expression = dialog.TakeNewExpression())
    paConfig.SetExpression(std::move(expression));
  return true;
}
