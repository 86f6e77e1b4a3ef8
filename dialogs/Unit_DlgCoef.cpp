#include "dialogs/Unit_DlgCoef.h"

#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DialogParts.h"
#include "dialogs/Unit_TMaskEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// In the order of the rows and of TCoefficients' constructor.
struct TCoefficientField
{
  const char* ObjectName;
  const char* Label;
  double (TCoefficients::*Get)() const;
  void (TCoefficients::*Set)(double);
};

constexpr std::array<TCoefficientField, 8> kCoefficientFields = {{
    {"MaskEdit_IndividualLoad", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Vlak přepravující vozové zásilky :"),
     &TCoefficients::Coef_IndividualLoads, &TCoefficients::SetCoef_IndividualLoads},
    {"MaskEdit_CombinedTransport", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Ucelený vlak kombinované dopravy :"),
     &TCoefficients::Coef_CombinedTransport, &TCoefficients::SetCoef_CombinedTransport},
    {"MaskEdit_EURO2", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Vlak nezávislé trakce splňující EURO2 normu :"),
     &TCoefficients::Coef_IndependentTractionEURO2, &TCoefficients::SetCoef_IndependentTractionEURO2},
    {"MaskEdit_notEURO2", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Vlak nezávislé trakce nesplňující EURO2 normu :"),
     &TCoefficients::Coef_IndependentTractionNotEURO2, &TCoefficients::SetCoef_IndependentTractionNotEURO2},
    {"MaskEdit_Nostalgic", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Nostalgický vlak :"), &TCoefficients::Coef_Nostalgic,
     &TCoefficients::SetCoef_Nostalgic},
    {"MaskEdit_Charity", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Charitativní vlak :"), &TCoefficients::Coef_Charity,
     &TCoefficients::SetCoef_Charity},
    {"MaskEdit_Tilting", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Naklápěcí vlak :"), &TCoefficients::Coef_Tilting,
     &TCoefficients::SetCoef_Tilting},
    {"MaskEdit_NonStandard", QT_TRANSLATE_NOOP("TDlg_Coefficients", "Nestandardní vlak :"),
     &TCoefficients::Coef_NonStandard, &TCoefficients::SetCoef_NonStandard},
}};
}

TDlg_Coefficients::TDlg_Coefficients(QWidget* paOwner, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aSettings(paSettings)
{
  setObjectName("Dlg_Coefficients");
  setWindowTitle(tr("Nastavení koeficientů"));

  auto* bevel = new QFrame;
  bevel->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(bevel);
  auto* heading = new QLabel(tr("Koeficienty pro různé vlaky a přepravy:"));
  heading->setFont(PixelFont(14));
  grid->addWidget(heading, 0, 0, 1, 2);
  for (int i = 0; i < static_cast<int>(kCoefficientFields.size()); ++i) {
    auto* field = new TMaskEdit(kCoefficientMask, aSettings, 1);
    field->setObjectName(kCoefficientFields[i].ObjectName);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("000000") + 12);
    aFields[i] = field;
    grid->addWidget(new QLabel(tr(kCoefficientFields[i].Label)), i + 1, 0);
    grid->addWidget(field, i + 1, 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(NewOkCancelButtons(*this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TDlg_Coefficients::~TDlg_Coefficients() = default;

TCoefficients* TDlg_Coefficients::Coefficients() const
{
  return aNewCoefficients ? aNewCoefficients.get() : aCoefficients;
}

void TDlg_Coefficients::FormActivate()
{
  if (!aCoefficients)
    return;
  for (int i = 0; i < static_cast<int>(kCoefficientFields.size()); ++i)
    aFields[i]->SetNumber((aCoefficients->*kCoefficientFields[i].Get)());
}

void TDlg_Coefficients::done(int paResult)
{
  if (paResult == QDialog::Accepted) {
    // Nothing is stored while a field lacks a digit.
    if (!AcceptMaskEdits({aFields.begin(), aFields.end()}))
      return;
    FormClose();
  }
  QDialog::done(paResult);
}

void TDlg_Coefficients::FormClose()
{
  if (aCoefficients) {
    for (int i = 0; i < static_cast<int>(kCoefficientFields.size()); ++i)
      (aCoefficients->*kCoefficientFields[i].Set)(aFields[i]->Number());
    return;
  }
  std::array<double, 8> values{};
  for (int i = 0; i < static_cast<int>(values.size()); ++i)
    values[i] = aFields[i]->Number();
  aNewCoefficients = std::make_unique<TCoefficients>(values[0], values[1], values[2], values[3], values[4], values[5],
                                                     values[6], values[7]);
}

bool EditConfigCoefficients(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings)
{
  TDlg_Coefficients dialog(paOwner, paSettings);
  dialog.SetCoefficients(paConfig.Coefficients());
  if (dialog.exec() != QDialog::Accepted)
    return false;
  if (std::unique_ptr<TCoefficients> coefficients = dialog.TakeNewCoefficients())
    paConfig.SetCoefficients(std::move(coefficients));
  return true;
}
