#include "dialogs/Unit_DlgTrain.h"

#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_TRoute.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kWeightStep = 10;
constexpr int kWeightArrowMaximum = 100000;

QCheckBox* NewCheckBox(const char* paObjectName, const QString& paCaption)
{
  auto* box = new QCheckBox(paCaption);
  box->setObjectName(paObjectName);
  return box;
}

// A train of the kind chosen; the dialog's one place of that choice.
std::unique_ptr<TTrain> MakeTrain(bool paIsPassenger, std::int32_t paWeight, const TTrainFlags& paFlags,
                                  std::string paName, std::unique_ptr<TRoute> paRoute)
{
  if (paIsPassenger)
    return std::make_unique<TPassengerTrain>(paWeight, paFlags, std::move(paName), std::move(paRoute));
  return std::make_unique<TFreightTrain>(paWeight, paFlags, std::move(paName), std::move(paRoute));
}

QToolButton* NewArrow(Qt::ArrowType paArrow, const QString& paObjectName)
{
  auto* button = new QToolButton;
  button->setObjectName(paObjectName);
  button->setArrowType(paArrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
}

QString ProductCategoryText(TProductCategory paCategory)
{
  switch (paCategory) {
    case TProductCategory::Passenger: return TDlgTrain::tr("Osobní");
    case TProductCategory::SingleWagon: return TDlgTrain::tr("Vozové zásilky");
    case TProductCategory::Combined: return TDlgTrain::tr("Kombinovaná doprava");
    case TProductCategory::NonStandard: return TDlgTrain::tr("Nestandardní");
    case TProductCategory::NonSpecific: break;
  }
  return TDlgTrain::tr("Ostatní nákladní");
}

TDlgTrain::TDlgTrain(QWidget* paOwner, bool paTrainOnNet, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aIsTrainOnNet(paTrainOnNet), aSettings(paSettings)
{
  setObjectName("DlgTrain");
  setWindowTitle(tr("Nastavení parametrů vlaku"));

  LabeledEdit_TrainName = new QLineEdit;
  LabeledEdit_TrainName->setObjectName("LabeledEdit_TrainName");

  RadioGroup_RouteType = new QGroupBox(tr("Trasa:"));
  RadioGroup_RouteType->setObjectName("RadioGroup_RouteType");
  aShortestItem = new QRadioButton(tr("Nejkratší"));
  aShortestItem->setObjectName("RadioGroup_RouteType_Shortest");
  aShortestItem->setChecked(true);
  aCheapestItem = new QRadioButton(tr("Nejlevnější"));
  aCheapestItem->setObjectName("RadioGroup_RouteType_Cheapest");
  auto* routeTypes = new QHBoxLayout(RadioGroup_RouteType);
  routeTypes->addWidget(aShortestItem);
  routeTypes->addWidget(aCheapestItem);
  RadioGroup_RouteType->setVisible(aIsTrainOnNet);

  CheckBox_Tilting = NewCheckBox("CheckBox_Tilting", tr("Naklápěcí"));
  CheckBox_IndependentTraction = NewCheckBox("CheckBox_IndependentTraction", tr("Nezávislá trakce"));
  connect(CheckBox_IndependentTraction, &QCheckBox::toggled, this,
          Guarded([this] { CheckBox_IndependentTractionClick(); }));
  CheckBox_EURO2 = NewCheckBox("CheckBox_EURO2", tr("Splňuje EURO2 normu"));
  CheckBox_EURO2->setVisible(false);
  // The dialog keeps its width when the box shows and hides.
  QSizePolicy keepsRoom = CheckBox_EURO2->sizePolicy();
  keepsRoom.setRetainSizeWhenHidden(true);
  CheckBox_EURO2->setSizePolicy(keepsRoom);
  CheckBox_Nostalgic = NewCheckBox("CheckBox_Nostalgic", tr("Nostalgický"));
  CheckBox_NonStandard = NewCheckBox("CheckBox_NonStandard", tr("Nestandardní"));
  CheckBox_EtcsEquipped = NewCheckBox("CheckBox_EtcsEquipped", tr("ETCS na palubě"));
  auto* traction = new QHBoxLayout;
  traction->addWidget(CheckBox_IndependentTraction);
  traction->addWidget(CheckBox_EURO2);
  traction->addStretch();

  LabeledEdit_Weight = new QLineEdit("0");
  LabeledEdit_Weight->setObjectName("LabeledEdit_Weight");
  LabeledEdit_Weight->installEventFilter(this);
  auto* upDown = new QWidget;
  upDown->setObjectName("UpDown_Weight");
  auto* arrows = new QVBoxLayout(upDown);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  QToolButton* up = NewArrow(Qt::UpArrow, "UpDown_Weight_Up");
  QToolButton* down = NewArrow(Qt::DownArrow, "UpDown_Weight_Down");
  up->setFixedHeight(LabeledEdit_Weight->sizeHint().height() / 2);
  down->setFixedHeight(LabeledEdit_Weight->sizeHint().height() / 2);
  connect(up, &QToolButton::clicked, this, Guarded([this] { StepWeight(kWeightStep); }));
  connect(down, &QToolButton::clicked, this, Guarded([this] { StepWeight(-kWeightStep); }));
  arrows->addWidget(up);
  arrows->addWidget(down);
  auto* weight = new QHBoxLayout;
  weight->setSpacing(0);
  weight->addWidget(LabeledEdit_Weight);
  weight->addWidget(upDown);
  LabeledEdit_MassForStops = new QLineEdit;
  LabeledEdit_MassForStops->setObjectName("LabeledEdit_MassForStops");
  LabeledEdit_MassForStops->setPlaceholderText(tr("jako hmotnost"));
  LabeledEdit_MassForStops->setToolTip(
      tr("Hmotnost vlaku bez hnacích vozidel, která nepřepravují cestující; prázdné pole: hmotnost vlaku."));

  auto* fields = new QFormLayout;
  fields->addRow(tr("Uživatelský název: "), LabeledEdit_TrainName);
  fields->addRow(RadioGroup_RouteType);
  fields->addRow(CheckBox_Tilting);
  fields->addRow(traction);
  fields->addRow(CheckBox_Nostalgic);
  fields->addRow(CheckBox_NonStandard);
  fields->addRow(CheckBox_EtcsEquipped);
  fields->addRow(tr("Hmotnost (t) :"), weight);
  fields->addRow(tr("Hmotnost pro zastávky (t):"), LabeledEdit_MassForStops);

  PageControl = new QTabWidget;
  PageControl->setObjectName("PageControl");
  // A page of the flags that only one kind of train has.
  const auto addKindPage = [this](const char* paName, const QString& paCaption, QCheckBox* paFlag1,
                                  QCheckBox* paFlag2) {
    auto* page = new QWidget;
    page->setObjectName(paName);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(paFlag1);
    pageLayout->addWidget(paFlag2);
    pageLayout->addStretch();
    PageControl->addTab(page, paCaption);
  };
  CheckBox_ForRegion = NewCheckBox("CheckBox_ForRegion", tr("Dopravní obslužnost kraje"));
  CheckBox_Charity = NewCheckBox("CheckBox_Charity", tr("Charitativní"));
  addKindPage("TabSheet_Passenger", tr("Osobní vlak"), CheckBox_ForRegion, CheckBox_Charity);
  CheckBox_IndividualLoads = NewCheckBox("CheckBox_IndividualLoads", tr("Vozové zásilky"));
  CheckBox_CombinedTransport = NewCheckBox("CheckBox_CombinedTransport", tr("Kombinovaná doprava"));
  addKindPage("TabSheet_Freight", tr("Nákladní vlak"), CheckBox_IndividualLoads, CheckBox_CombinedTransport);

  // Read only: it follows from the page and the flags, and shows which flag wins.
  Edit_ProductCategory = new QLineEdit;
  Edit_ProductCategory->setObjectName("Edit_ProductCategory");
  Edit_ProductCategory->setReadOnly(true);
  Edit_ProductCategory->setFocusPolicy(Qt::NoFocus);
  Edit_ProductCategory->setToolTip(
      tr("Plyne z druhu vlaku a příznaků; u nákladního vlaku má přednost "
         "Nestandardní, pak Kombinovaná doprava, pak Vozové zásilky."));
  auto* category = new QFormLayout;
  category->addRow(tr("Kategorie produktu:"), Edit_ProductCategory);
  connect(PageControl, &QTabWidget::currentChanged, this, Guarded([this] { ShowProductCategory(); }));
  for (QCheckBox* box : {CheckBox_NonStandard, CheckBox_IndividualLoads, CheckBox_CombinedTransport})
    connect(box, &QCheckBox::toggled, this, Guarded([this] { ShowProductCategory(); }));
  ShowProductCategory();

  auto* bevel = new QFrame;
  bevel->setFrameShape(QFrame::StyledPanel);
  auto* bevelLayout = new QVBoxLayout(bevel);
  bevelLayout->addLayout(fields);
  bevelLayout->addWidget(PageControl);
  bevelLayout->addLayout(category);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(NewOkCancelButtons(*this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  LabeledEdit_TrainName->setFocus();
}

TDlgTrain::~TDlgTrain() = default;

TTrain* TDlgTrain::Train() const { return aNewTrain ? aNewTrain.get() : aTrain; }

bool TDlgTrain::IsPassengerPage() const { return PageControl->currentIndex() == 0; }

void TDlgTrain::FormActivate()
{
  if (!aTrain)
    return;
  LabeledEdit_TrainName->setText(QString::fromStdString(aTrain->Name()));
  if (aIsTrainOnNet) {
    const TRouteOnNet* route = aTrain->RouteOnNetwork();
    (route && route->RouteType() == TRouteType::Cheapest ? aCheapestItem : aShortestItem)->setChecked(true);
  }
  for (const auto& [box, flag] : FlagBoxes())
    box->setChecked(aTrain->Flags().*flag);
  LabeledEdit_Weight->setText(QString::number(aTrain->Weight()));
  const std::optional<double> massForStops = aTrain->MassForStops();
  LabeledEdit_MassForStops->setText(massForStops ? QString::fromStdString(FormatGeneral(*massForStops, aSettings))
                                                 : QString());
  PageControl->setCurrentIndex(dynamic_cast<const TPassengerTrain*>(aTrain) ? 0 : 1);
  LabeledEdit_TrainName->setFocus();
  LabeledEdit_TrainName->selectAll();
}

void TDlgTrain::CheckBox_IndependentTractionClick()
{
  CheckBox_EURO2->setVisible(CheckBox_IndependentTraction->isChecked());
  CheckBox_EURO2->setChecked(false);
}

void TDlgTrain::ShowProductCategory()
{
  const TTrainFlags flags = CheckedFlags();
  Edit_ProductCategory->setText(ProductCategoryText(MakeTrain(IsPassengerPage(), 0, flags, {}, {})->ProductCategory()));
}

void TDlgTrain::StepWeight(int paStep)
{
  std::int32_t weight = 0;
  TryStrToInt(LabeledEdit_Weight->text().toStdString(), weight);
  const std::int64_t stepped = std::clamp<std::int64_t>(std::int64_t{weight} + paStep, 0, kWeightArrowMaximum);
  LabeledEdit_Weight->setText(QString::number(stepped));
}

bool TDlgTrain::eventFilter(QObject* paWatched, QEvent* paEvent)
{
  // The arrow keys in the weight field work as the arrows beside it.
  if (paWatched == LabeledEdit_Weight && paEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(paEvent)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      RunGuarded([&] { StepWeight(key == Qt::Key_Up ? kWeightStep : -kWeightStep); });
      return true;
    }
  }
  return QDialog::eventFilter(paWatched, paEvent);
}

QLineEdit* TDlgTrain::ValidationFailure(QString& paMessage) const
{
  std::int32_t weight = 0;
  if (!TryStrToInt(LabeledEdit_Weight->text().toStdString(), weight) || weight < 1) {
    paMessage = tr(kWeightNotValid);
    return LabeledEdit_Weight;
  }
  // Whole tonnes or tenths, in the user's decimal separator.
  const QRegularExpression massForStops(
      "^\\d+(" + QRegularExpression::escape(QString::fromStdString(aSettings.DecimalSeparator)) + "\\d)?$");
  const QString typedMass = LabeledEdit_MassForStops->text().trimmed();
  if (!typedMass.isEmpty() && (!massForStops.match(typedMass).hasMatch() || !(*TypedMassForStops() > 0))) {
    paMessage = tr(kMassForStopsNotValid);
    return LabeledEdit_MassForStops;
  }
  if (LabeledEdit_TrainName->text().isEmpty()) {
    paMessage = tr(kNameMissing);
    return LabeledEdit_TrainName;
  }
  return nullptr;
}

void TDlgTrain::done(int paResult)
{
  if (paResult == QDialog::Accepted) {
    QString message;
    if (QLineEdit* failed = ValidationFailure(message)) {
      TMessageBox::ShowWarning(message);
      failed->setFocus();
      failed->selectAll();
      return;
    }
    FormClose();
  }
  QDialog::done(paResult);
}

void TDlgTrain::FormClose()
{
  const bool isSameKind = IsPassengerPage() ? dynamic_cast<TPassengerTrain*>(aTrain) != nullptr
                                            : dynamic_cast<TFreightTrain*>(aTrain) != nullptr;
  if (aTrain && isSameKind)
    ChangeInPlace(*aTrain);
  else
    aNewTrain = BuildNewTrain();
}

void TDlgTrain::ChangeInPlace(TTrain& paTrain) const
{
  paTrain.SetWeight(StrToInt(LabeledEdit_Weight->text().toStdString()));
  paTrain.SetFlags(CheckedFlags());
  paTrain.SetMassForStops(TypedMassForStops());
  paTrain.SetName(LabeledEdit_TrainName->text().toStdString());
  if (TRouteOnNet* route = paTrain.RouteOnNetwork(); route && aIsTrainOnNet)
    route->SetRouteType(aCheapestItem->isChecked() ? TRouteType::Cheapest : TRouteType::Shortest);
}

std::unique_ptr<TTrain> TDlgTrain::BuildNewTrain() const
{
  std::unique_ptr<TRoute> route;
  if (aIsTrainOnNet)
    route = std::make_unique<TRouteOnNet>(aCheapestItem->isChecked() ? TRouteType::Cheapest : TRouteType::Shortest);
  else
    route = std::make_unique<TRouteWithoutNet>(0, 0, 0, 0, 0, 0);
  std::unique_ptr<TTrain> train =
      MakeTrain(IsPassengerPage(), StrToInt(LabeledEdit_Weight->text().toStdString()), CheckedFlags(),
                LabeledEdit_TrainName->text().toStdString(), std::move(route));
  train->SetMassForStops(TypedMassForStops());
  return train;
}

std::optional<double> TDlgTrain::TypedMassForStops() const
{
  const std::string text = LabeledEdit_MassForStops->text().trimmed().toStdString();
  if (text.empty())
    return std::nullopt;
  return StrToFloat(text, aSettings.DecimalSeparator);
}

std::array<std::pair<QCheckBox*, bool TTrainFlags::*>, 10> TDlgTrain::FlagBoxes() const
{
  // Independent traction before EURO 2: checking the former clears the latter.
  return {{{CheckBox_NonStandard, &TTrainFlags::IsNonStandard},
           {CheckBox_IndependentTraction, &TTrainFlags::IsIndependentTraction},
           {CheckBox_EURO2, &TTrainFlags::IsEURO2},
           {CheckBox_Tilting, &TTrainFlags::IsTilting},
           {CheckBox_Nostalgic, &TTrainFlags::IsNostalgic},
           {CheckBox_EtcsEquipped, &TTrainFlags::IsEtcsEquipped},
           {CheckBox_ForRegion, &TTrainFlags::IsForRegion},
           {CheckBox_Charity, &TTrainFlags::IsCharity},
           {CheckBox_IndividualLoads, &TTrainFlags::IsIndividualLoads},
           {CheckBox_CombinedTransport, &TTrainFlags::IsCombinedTransport}}};
}

TTrainFlags TDlgTrain::CheckedFlags() const
{
  TTrainFlags flags;
  for (const auto& [box, flag] : FlagBoxes())
    flags.*flag = box->isChecked();
  return flags;
}
