#pragma once
// The train dialog: a new train, or the parameters of an existing one, for either list
// (on the network the route kind too).
#include "dialogs/Unit_DialogParts.h"
#include "platform/Unit_FormatSettings.h"
#include "trains/Unit_TCalendar.h"
#include "trains/Unit_TTrain.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class TDlgTrain : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlgTrain)
public:
  // The settings read and write the mass for stops.
  TDlgTrain(QWidget* paOwner, bool paTrainOnNet, const TFormatSettings& paSettings);
  ~TDlgTrain() override;

  // The train to change, or none for a new one. The dialog never frees it.
  void SetTrain(TTrain* paTrain) { aTrain = paTrain; }
  // After OK: the resulting train (the one given, changed in place, or a new one).
  TTrain* Train() const;
  // After OK: the new train when one was built (no train given, or its kind was changed);
  // it takes the old train's place. None when the given train was changed in place.
  std::unique_ptr<TTrain> TakeNewTrain() { return std::move(aNewTrain); }

  void done(int paResult) override;

private:
  void FormActivate() override;
  void CheckBox_IndependentTractionClick();
  // Shows the product category that the chosen kind and flags give.
  void ShowProductCategory();
  // The field that fails validation (weight first, then name), or none.
  QLineEdit* ValidationFailure(QString& paMessage) const;
  void FormClose();
  void ChangeInPlace(TTrain& paTrain) const;
  std::unique_ptr<TTrain> BuildNewTrain() const;
  // Each flag's check box; the other kind's boxes are read too, and the train drops them.
  std::array<std::pair<QCheckBox*, bool TTrainFlags::*>, 10> FlagBoxes() const;
  TTrainFlags CheckedFlags() const;
  // The mass for stops as typed; none when the field is empty. The text must be valid.
  std::optional<double> TypedMassForStops() const;
  bool IsPassengerPage() const;
  void StepWeight(int paStep);
  // The calendar's part: the days the train runs within the timetable year.
  QGroupBox* CreateCalendarBox();
  void ShowCalendar(const std::optional<TCalendar>& paCalendar);
  // Enables the fields of the form chosen.
  void CalendarFormChanged();
  // The calendar as entered, or none for one run; when an entry is no calendar, paFailed
  // is its field and paMessage tells why.
  std::optional<TCalendar> EnteredCalendar(QLineEdit*& paFailed, QString& paMessage) const;
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override;

  bool aIsTrainOnNet;
  TFormatSettings aSettings;
  TTrain* aTrain = nullptr;
  std::unique_ptr<TTrain> aNewTrain;

  QLineEdit* LabeledEdit_TrainName = nullptr;
  QGroupBox* RadioGroup_RouteType = nullptr;
  QRadioButton* aShortestItem = nullptr;
  QRadioButton* aCheapestItem = nullptr;
  QCheckBox* CheckBox_Tilting = nullptr;
  QCheckBox* CheckBox_IndependentTraction = nullptr;
  QCheckBox* CheckBox_EURO2 = nullptr;
  QCheckBox* CheckBox_Nostalgic = nullptr;
  QCheckBox* CheckBox_NonStandard = nullptr;
  QCheckBox* CheckBox_EtcsEquipped = nullptr;
  QLineEdit* LabeledEdit_Weight = nullptr;
  QLineEdit* LabeledEdit_MassForStops = nullptr;
  QTabWidget* PageControl = nullptr;
  QCheckBox* CheckBox_ForRegion = nullptr;
  QCheckBox* CheckBox_Charity = nullptr;
  QCheckBox* CheckBox_IndividualLoads = nullptr;
  QCheckBox* CheckBox_CombinedTransport = nullptr;
  QLineEdit* Edit_ProductCategory = nullptr;
  QRadioButton* RadioButton_NoCalendar = nullptr;
  QRadioButton* RadioButton_Weekdays = nullptr;
  QRadioButton* RadioButton_Bitmap = nullptr;
  QLineEdit* Edit_CalendarFirst = nullptr;
  QLineEdit* Edit_CalendarLast = nullptr;
  std::array<QCheckBox*, 7> aWeekdayBoxes{};  // Monday to Sunday
  QLineEdit* Edit_CalendarAdded = nullptr;
  QLineEdit* Edit_CalendarRemoved = nullptr;
  QLineEdit* Edit_CalendarBitmap = nullptr;
  QLabel* Label_CalendarBitmap = nullptr;
  // The calendar from the public timetable the train had, kept while its form is chosen.
  std::optional<TCalendar> aBitmapCalendar;
  // After validation: the calendar to set.
  std::optional<TCalendar> aCalendar;
};

// The name of a product category as the user reads it.
QString ProductCategoryText(TProductCategory paCategory);

inline const char* const kWeightNotValid = QT_TRANSLATE_NOOP("TDlgTrain", "Hmotnost musí být celé kladné číslo!");
inline const char* const kMassForStopsNotValid = QT_TRANSLATE_NOOP(
    "TDlgTrain",
    "Hmotnost pro zastávky musí být kladné číslo s nejvýše jedním desetinným místem, nebo zůstat prázdná!");
inline const char* const kCalendarDayNotValid =
    QT_TRANSLATE_NOOP("TDlgTrain", "Kalendář: „%1“ není datum ve tvaru d.m.rrrr!");
inline const char* const kCalendarDayMissing =
    QT_TRANSLATE_NOOP("TDlgTrain", "Kalendář: chybí první nebo poslední den!");
inline const char* const kCalendarOrder = QT_TRANSLATE_NOOP("TDlgTrain", "Kalendář: poslední den je před prvním!");
inline const char* const kCalendarNoDay =
    QT_TRANSLATE_NOOP("TDlgTrain", "Kalendář: vyberte aspoň jeden den v týdnu nebo přidejte data!");
inline const char* const kNameMissing = QT_TRANSLATE_NOOP("TDlgTrain", "Název nemůže zůstat nevyplněný!");
