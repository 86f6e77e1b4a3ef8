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

TDlgTrain::TDlgTrain(QWidget* paOwner, bool paTrainOnNet) : TDialogFilledOnShow(paOwner), aIsTrainOnNet(paTrainOnNet)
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

  auto* fields = new QFormLayout;
  fields->addRow(tr("Uživatelský název: "), LabeledEdit_TrainName);
  fields->addRow(RadioGroup_RouteType);
  fields->addRow(CheckBox_Tilting);
  fields->addRow(traction);
  fields->addRow(CheckBox_Nostalgic);
  fields->addRow(CheckBox_NonStandard);
  fields->addRow(tr("Hmotnost (t) :"), weight);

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

  auto* bevel = new QFrame;
  bevel->setFrameShape(QFrame::StyledPanel);
  auto* bevelLayout = new QVBoxLayout(bevel);
  bevelLayout->addLayout(fields);
  bevelLayout->addWidget(PageControl);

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
  PageControl->setCurrentIndex(dynamic_cast<const TPassengerTrain*>(aTrain) ? 0 : 1);
  LabeledEdit_TrainName->setFocus();
  LabeledEdit_TrainName->selectAll();
}

void TDlgTrain::CheckBox_IndependentTractionClick()
{
  CheckBox_EURO2->setVisible(CheckBox_IndependentTraction->isChecked());
  CheckBox_EURO2->setChecked(false);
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
  const std::int32_t weight = StrToInt(LabeledEdit_Weight->text().toStdString());
  const std::string name = LabeledEdit_TrainName->text().toStdString();
  if (IsPassengerPage())
    return std::make_unique<TPassengerTrain>(weight, CheckedFlags(), name, std::move(route));
  return std::make_unique<TFreightTrain>(weight, CheckedFlags(), name, std::move(route));
}

std::array<std::pair<QCheckBox*, bool TTrainFlags::*>, 9> TDlgTrain::FlagBoxes() const
{
  // Independent traction before EURO 2: checking the former clears the latter.
  return {{{CheckBox_NonStandard, &TTrainFlags::IsNonStandard},
           {CheckBox_IndependentTraction, &TTrainFlags::IsIndependentTraction},
           {CheckBox_EURO2, &TTrainFlags::IsEURO2},
           {CheckBox_Tilting, &TTrainFlags::IsTilting},
           {CheckBox_Nostalgic, &TTrainFlags::IsNostalgic},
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
