#include "dialogs/Unit_DlgPrices.h"

#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DialogParts.h"
#include "dialogs/Unit_TMaskEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The six prices of a set, in the order of the fields and of TPriceSet's constructor.
struct TPriceField
{
  const char* Code;
  double (TPriceSet::*Get)() const;
  void (TPriceSet::*Set)(double);
};

constexpr std::array<TPriceField, 6> kPriceFields = {{{"S1E", &TPriceSet::S1E, &TPriceSet::SetS1E},
                                                      {"S1C", &TPriceSet::S1C, &TPriceSet::SetS1C},
                                                      {"S1R", &TPriceSet::S1R, &TPriceSet::SetS1R},
                                                      {"S2E", &TPriceSet::S2E, &TPriceSet::SetS2E},
                                                      {"S2C", &TPriceSet::S2C, &TPriceSet::SetS2C},
                                                      {"S2R", &TPriceSet::S2R, &TPriceSet::SetS2R}}};
constexpr int kFirstOperationField = 0;  // S1: running the line
constexpr int kFirstUpkeepField = 3;     // S2: keeping the line in service
}

TDlg_Prices::TDlg_Prices(QWidget* paOwner, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aSettings(paSettings)
{
  setObjectName("Dlg_Prices");
  setWindowTitle(tr("Nastavení cen za použití dopravní cesty"));

  auto* bevel = new QFrame;
  bevel->setFrameShape(QFrame::StyledPanel);
  auto* panels = new QHBoxLayout(bevel);
  panels->addWidget(NewPanel("Panel_Freight", tr("Nákladní vlaky"), "F", aFreightFields));
  panels->addWidget(NewPanel("Panel_Passenger", tr("Osobní vlaky"), "P", aPassengerFields));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(NewOkCancelButtons(*this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TDlg_Prices::~TDlg_Prices() = default;

QWidget* TDlg_Prices::NewPanel(const char* paObjectName, const QString& paHeading, const char* paSuffix,
                               TPriceFields& paFields)
{
  auto* panel = new QFrame;
  panel->setObjectName(paObjectName);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(panel);
  auto* heading = new QLabel(paHeading);
  QFont headingFont = PixelFont(20);
  headingFont.setUnderline(true);
  heading->setFont(headingFont);
  grid->addWidget(heading, 0, 0, 1, 3);

  int row = 1;
  for (int i = 0; i < static_cast<int>(paFields.size()); ++i) {
    if (i == kFirstOperationField || i == kFirstUpkeepField) {
      auto* group = new QLabel(i == kFirstOperationField ? tr("Provozování dopravní cesty (řízení provozu) :")
                                                         : tr("Zajištění provozuschopnosti dopravní cesty :"));
      group->setWordWrap(true);
      grid->addWidget(group, row++, 0, 1, 3);
    }
    auto* field = new TMaskEdit(kPriceMask, aSettings, 0);
    field->setObjectName(QString("MaskEdit_") + kPriceFields[i].Code + paSuffix);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("000000") + 12);
    paFields[i] = field;
    grid->addWidget(new QLabel(QString(kPriceFields[i].Code) + " :"), row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(new QLabel(i < kFirstUpkeepField ? tr("Kč / vlkm") : tr("Kč / 1000 hrtkm")), row, 2);
    ++row;
  }
  grid->setRowStretch(row, 1);
  return panel;
}

TPrices* TDlg_Prices::Prices() const { return aNewPrices ? aNewPrices.get() : aPrices; }

void TDlg_Prices::FormActivate()
{
  if (!aPrices)
    return;
  for (int i = 0; i < static_cast<int>(kPriceFields.size()); ++i) {
    aFreightFields[i]->SetNumber((aPrices->Freight().*kPriceFields[i].Get)());
    aPassengerFields[i]->SetNumber((aPrices->Passenger().*kPriceFields[i].Get)());
  }
}

void TDlg_Prices::done(int paResult)
{
  if (paResult == QDialog::Accepted) {
    std::vector<TMaskEdit*> fields(aFreightFields.begin(), aFreightFields.end());
    fields.insert(fields.end(), aPassengerFields.begin(), aPassengerFields.end());
    // Nothing is stored while a field lacks a digit.
    if (!AcceptMaskEdits(fields))
      return;
    FormClose();
  }
  QDialog::done(paResult);
}

void TDlg_Prices::FormClose()
{
  if (aPrices) {
    for (int i = 0; i < static_cast<int>(kPriceFields.size()); ++i)
      (aPrices->Freight().*kPriceFields[i].Set)(aFreightFields[i]->Number());
    for (int i = 0; i < static_cast<int>(kPriceFields.size()); ++i)
      (aPrices->Passenger().*kPriceFields[i].Set)(aPassengerFields[i]->Number());
    return;
  }
  const auto newSet = [](const TPriceFields& paFields) {
    return std::make_unique<TPriceSet>(paFields[0]->Number(), paFields[1]->Number(), paFields[2]->Number(),
                                       paFields[3]->Number(), paFields[4]->Number(), paFields[5]->Number());
  };
  aNewPrices = std::make_unique<TPrices>(newSet(aFreightFields), newSet(aPassengerFields));
}

bool EditConfigPrices(QWidget* paOwner, TConfig& paConfig, const TFormatSettings& paSettings)
{
  TDlg_Prices dialog(paOwner, paSettings);
  dialog.SetPrices(paConfig.Prices());
  if (dialog.exec() != QDialog::Accepted)
    return false;
  if (std::unique_ptr<TPrices> prices = dialog.TakeNewPrices())
    paConfig.SetPrices(std::move(prices));
  return true;
}
