#include "dialogs/Unit_DlgTrain.h"

#include "charging/Unit_RuleSetExtension.h"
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
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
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

QLineEdit* NewLineEdit(const char* paObjectName)
{
  auto* edit = new QLineEdit;
  edit->setObjectName(paObjectName);
  return edit;
}

QString DayListText(const std::vector<TCalendar::TDay>& paDays)
{
  QStringList days;
  for (const TCalendar::TDay day : paDays)
    days << QString::fromStdString(DayText(day));
  return days.join(", ");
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
  bevelLayout->addWidget(CreateCalendarBox());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(NewOkCancelButtons(*this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  LabeledEdit_TrainName->setFocus();
}

QGroupBox* TDlgTrain::CreateCalendarBox()
{
  auto* box = new QGroupBox(tr("Kalendář jízd:"));
  box->setObjectName("GroupBox_Calendar");
  RadioButton_NoCalendar = new QRadioButton(tr("bez kalendáře (jedna jízda)"));
  RadioButton_NoCalendar->setObjectName("RadioButton_NoCalendar");
  RadioButton_NoCalendar->setChecked(true);
  RadioButton_Weekdays = new QRadioButton(tr("Jede:"));
  RadioButton_Weekdays->setObjectName("RadioButton_Weekdays");
  RadioButton_Bitmap = new QRadioButton(tr("podle jízdního řádu:"));
  RadioButton_Bitmap->setObjectName("RadioButton_Bitmap");
  Edit_CalendarFirst = NewLineEdit("Edit_CalendarFirst");
  Edit_CalendarLast = NewLineEdit("Edit_CalendarLast");
  for (QLineEdit* edit : {Edit_CalendarFirst, Edit_CalendarLast})
    edit->setPlaceholderText(tr("d.m.rrrr"));
  auto* period = new QHBoxLayout;
  period->addWidget(RadioButton_Weekdays);
  period->addWidget(new QLabel(tr("od")));
  period->addWidget(Edit_CalendarFirst);
  period->addWidget(new QLabel(tr("do")));
  period->addWidget(Edit_CalendarLast);
  auto* weekdays = new QHBoxLayout;
  // One text for the week, Monday first: "Ne" alone is already the word "no".
  const QStringList names = tr("Po,Út,St,Čt,Pá,So,Ne").split(',');
  for (int i = 0; i < 7; ++i) {
    aWeekdayBoxes[i] = NewCheckBox(QString("CheckBox_Weekday%1").arg(i + 1).toLatin1().constData(), names[i]);
    weekdays->addWidget(aWeekdayBoxes[i]);
  }
  weekdays->addStretch();
  Edit_CalendarAdded = NewLineEdit("Edit_CalendarAdded");
  Edit_CalendarRemoved = NewLineEdit("Edit_CalendarRemoved");
  for (QLineEdit* edit : {Edit_CalendarAdded, Edit_CalendarRemoved})
    edit->setToolTip(tr("Data ve tvaru d.m.rrrr oddělená čárkami"));
  auto* changes = new QFormLayout;
  changes->addRow(tr("Jede také:"), Edit_CalendarAdded);
  changes->addRow(tr("Nejede:"), Edit_CalendarRemoved);
  // The public timetable's form is shown as it is kept, not edited: the weekday form or
  // none replaces it.
  Edit_CalendarBitmap = NewLineEdit("Edit_CalendarBitmap");
  Edit_CalendarBitmap->setReadOnly(true);
  Label_CalendarBitmap = new QLabel;
  Label_CalendarBitmap->setObjectName("Label_CalendarBitmap");
  auto* bitmap = new QHBoxLayout;
  bitmap->addWidget(RadioButton_Bitmap);
  bitmap->addWidget(Edit_CalendarBitmap, 1);
  bitmap->addWidget(Label_CalendarBitmap);

  auto* layout = new QVBoxLayout(box);
  layout->addWidget(RadioButton_NoCalendar);
  layout->addLayout(period);
  layout->addLayout(weekdays);
  layout->addLayout(changes);
  layout->addLayout(bitmap);
  for (QRadioButton* button : {RadioButton_NoCalendar, RadioButton_Weekdays, RadioButton_Bitmap})
    connect(button, &QRadioButton::toggled, this, Guarded([this] { CalendarFormChanged(); }));
  ShowCalendar(std::nullopt);
  return box;
}

void TDlgTrain::ShowCalendar(const std::optional<TCalendar>& paCalendar)
{
  aBitmapCalendar = paCalendar && paCalendar->IsBitmap() ? paCalendar : std::nullopt;
  const bool isWeekdays = paCalendar && !paCalendar->IsBitmap();
  (aBitmapCalendar ? RadioButton_Bitmap : isWeekdays ? RadioButton_Weekdays : RadioButton_NoCalendar)->setChecked(true);
  for (QWidget* widget : std::initializer_list<QWidget*>{RadioButton_Bitmap, Edit_CalendarBitmap, Label_CalendarBitmap})
    widget->setVisible(aBitmapCalendar.has_value());
  if (aBitmapCalendar) {
    Edit_CalendarBitmap->setText(QString::fromStdString(CalendarText(*aBitmapCalendar)));
    Edit_CalendarBitmap->setCursorPosition(0);
    Label_CalendarBitmap->setText(tr("dnů jízdy: %1").arg(aBitmapCalendar->DayCount()));
  }
  if (isWeekdays) {
    Edit_CalendarFirst->setText(QString::fromStdString(DayText(paCalendar->First())));
    Edit_CalendarLast->setText(QString::fromStdString(DayText(paCalendar->Last())));
    for (int i = 0; i < 7; ++i)
      aWeekdayBoxes[i]->setChecked(paCalendar->Weekdays().find(char('1' + i)) != std::string::npos);
    Edit_CalendarAdded->setText(DayListText(paCalendar->Added()));
    Edit_CalendarRemoved->setText(DayListText(paCalendar->Removed()));
  }
  CalendarFormChanged();
}

void TDlgTrain::CalendarFormChanged()
{
  const bool isWeekdays = RadioButton_Weekdays->isChecked();
  for (QWidget* widget :
       std::initializer_list<QWidget*>{Edit_CalendarFirst, Edit_CalendarLast, Edit_CalendarAdded, Edit_CalendarRemoved})
    widget->setEnabled(isWeekdays);
  for (QCheckBox* box : aWeekdayBoxes)
    box->setEnabled(isWeekdays);
}

std::optional<TCalendar> TDlgTrain::EnteredCalendar(QLineEdit*& paFailed, QString& paMessage) const
{
  if (RadioButton_Bitmap->isChecked())
    return aBitmapCalendar;
  if (!RadioButton_Weekdays->isChecked())
    return std::nullopt;
  // The days of a field, or none (with the failure told) when one is no date.
  const auto daysOf = [&](QLineEdit* paEdit) -> std::optional<std::vector<TCalendar::TDay>> {
    std::vector<TCalendar::TDay> days;
    for (const QString& text : paEdit->text().split(',', Qt::SkipEmptyParts)) {
      const std::optional<TCalendar::TDay> day = ParseDay(text.toStdString());
      if (!day) {
        paFailed = paEdit;
        paMessage = tr(kCalendarDayNotValid).arg(text.trimmed());
        return std::nullopt;
      }
      days.push_back(*day);
    }
    return days;
  };
  // The one day of the first or the last day's field.
  const auto dayOf = [&](QLineEdit* paEdit) -> std::optional<TCalendar::TDay> {
    const std::optional<std::vector<TCalendar::TDay>> days = daysOf(paEdit);
    if (days && days->size() == 1)
      return days->front();
    if (days) {
      paFailed = paEdit;
      paMessage = tr(kCalendarDayMissing);
    }
    return std::nullopt;
  };
  const std::optional<TCalendar::TDay> first = dayOf(Edit_CalendarFirst);
  const std::optional<TCalendar::TDay> last = first ? dayOf(Edit_CalendarLast) : std::nullopt;
  std::optional<std::vector<TCalendar::TDay>> added, removed;
  if (!last || !(added = daysOf(Edit_CalendarAdded)) || !(removed = daysOf(Edit_CalendarRemoved)))
    return std::nullopt;
  if (*last < *first) {
    paFailed = Edit_CalendarLast;
    paMessage = tr(kCalendarOrder);
    return std::nullopt;
  }
  std::string weekdays;
  for (int i = 0; i < 7; ++i)
    if (aWeekdayBoxes[i]->isChecked())
      weekdays += char('1' + i);
  if (weekdays.empty() && added->empty()) {
    paFailed = Edit_CalendarAdded;
    paMessage = tr(kCalendarNoDay);
    return std::nullopt;
  }
  return TCalendar::OfWeekdays(*first, *last, std::move(weekdays), std::move(*added), std::move(*removed));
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
  ShowCalendar(aTrain->Calendar());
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
    QLineEdit* failed = ValidationFailure(message);
    // Nothing of the train changes while an entry is refused.
    std::optional<TCalendar> calendar = failed ? std::nullopt : EnteredCalendar(failed, message);
    if (failed) {
      TMessageBox::ShowWarning(message);
      failed->setFocus();
      failed->selectAll();
      return;
    }
    aCalendar = std::move(calendar);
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
  paTrain.SetCalendar(aCalendar);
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
  train->SetCalendar(aCalendar);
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
