// The calendar of the train dialog: none (one run), the weekday form entered, and the
// public timetable's form shown as it is kept.
#include "dialogs/Unit_DlgTrain.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_Dialogs.h"
#include "trains/Unit_TRoute.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
const char* const kYear2027 = "20261213..20271211/12345";

std::unique_ptr<TTrain> TrainWithCalendar(const std::string& paCalendar)
{
  auto train = std::make_unique<TPassengerTrain>(380, TTrainFlags{}, "Os 1",
                                                 std::make_unique<TRouteWithoutNet>(0, 0, 100, 0, 0, 0));
  train->SetCalendar(ParseCalendar(paCalendar));
  return train;
}

QLineEdit* Edit(QDialog& paDialog, const char* paName) { return Find<QLineEdit>(&paDialog, paName); }

std::string TextOf(const std::optional<TCalendar>& paCalendar)
{
  return paCalendar ? CalendarText(*paCalendar) : "(none)";
}
}  // namespace

void TestDlgTrainCalendar::entersTheWeekdayForm()
{
  TScriptedBoxes boxes;
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.show();
  QVERIFY(Find<QRadioButton>(&dialog, "RadioButton_NoCalendar")->isChecked());  // one run, as ever
  QVERIFY(!Edit(dialog, "Edit_CalendarFirst")->isEnabled());
  QVERIFY(!Find<QRadioButton>(&dialog, "RadioButton_Bitmap")->isVisible());
  Edit(dialog, "LabeledEdit_TrainName")->setText("Os 1");
  Edit(dialog, "LabeledEdit_Weight")->setText("380");
  QTest::mouseClick(Find<QRadioButton>(&dialog, "RadioButton_Weekdays"), Qt::LeftButton);
  QVERIFY(Edit(dialog, "Edit_CalendarFirst")->isEnabled());
  Edit(dialog, "Edit_CalendarFirst")->setText("13.12.2026");
  Edit(dialog, "Edit_CalendarLast")->setText("11.12.2027");
  for (int day = 1; day <= 5; ++day)
    QTest::mouseClick(Find<QCheckBox>(&dialog, QString("CheckBox_Weekday%1").arg(day).toLatin1()), Qt::LeftButton);
  Edit(dialog, "Edit_CalendarAdded")->setText("26.12.2026");  // a Saturday
  Edit(dialog, "Edit_CalendarRemoved")->setText("25.12.2026, 1.1.2027");
  Click(&dialog, "OKBtn");
  QCOMPARE(TMessageBox::Shown(), QStringList());
  const std::unique_ptr<TTrain> train = dialog.TakeNewTrain();
  QVERIFY(train && train->Calendar());
  QCOMPARE(CalendarText(*train->Calendar()), std::string("20261213..20271211/12345+20261226-20261225,20270101"));
  QCOMPARE(train->Calendar()->DayCount(), std::size_t(260 + 1 - 2));
}

void TestDlgTrainCalendar::refusedEntriesChangeNothing_data()
{
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("last");
  QTest::addColumn<bool>("isMonday");
  QTest::addColumn<QString>("added");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("focused");
  const QString notDay = QCoreApplication::translate("TDlgTrain", kCalendarDayNotValid);
  QTest::newRow("no such day") << "31.11.2026"
                               << "11.12.2027" << true << "" << notDay.arg("31.11.2026") << "Edit_CalendarFirst";
  QTest::newRow("no first day") << ""
                                << "11.12.2027" << true << "" << QString(kCalendarDayMissing) << "Edit_CalendarFirst";
  QTest::newRow("last before first") << "13.12.2026"
                                     << "12.12.2026" << true << "" << QString(kCalendarOrder) << "Edit_CalendarLast";
  QTest::newRow("an added day of another form")
      << "13.12.2026"
      << "11.12.2027" << true << "2026-12-26" << notDay.arg("2026-12-26") << "Edit_CalendarAdded";
  QTest::newRow("no day to run") << "13.12.2026"
                                 << "11.12.2027" << false << "" << QString(kCalendarNoDay) << "Edit_CalendarAdded";
}

void TestDlgTrainCalendar::refusedEntriesChangeNothing()
{
  QFETCH(QString, first);
  QFETCH(QString, last);
  QFETCH(bool, isMonday);
  QFETCH(QString, added);
  QFETCH(QString, message);
  QFETCH(QString, focused);
  TScriptedBoxes boxes;
  const std::unique_ptr<TTrain> train = TrainWithCalendar("20261213..20261219/1");
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.SetTrain(train.get());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Edit(dialog, "LabeledEdit_TrainName")->setText("Changed");
  Edit(dialog, "Edit_CalendarFirst")->setText(first);
  Edit(dialog, "Edit_CalendarLast")->setText(last);
  Find<QCheckBox>(&dialog, "CheckBox_Weekday1")->setChecked(isMonday);
  Edit(dialog, "Edit_CalendarAdded")->setText(added);
  Click(&dialog, "OKBtn");
  QCOMPARE(TMessageBox::Shown(), QStringList(message));
  QVERIFY(dialog.isVisible());
  QCOMPARE(QApplication::focusWidget()->objectName(), focused);
  QCOMPARE(train->Name(), std::string("Os 1"));
  QCOMPARE(TextOf(train->Calendar()), std::string("20261213..20261219/1"));
}

void TestDlgTrainCalendar::opensWithTheCalendarAndKeepsItOnAChangeOfKind()
{
  TScriptedBoxes boxes;
  const std::unique_ptr<TTrain> train = TrainWithCalendar("20261213..20271211/67+20261224-20261226");
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.SetTrain(train.get());
  dialog.show();
  QVERIFY(Find<QRadioButton>(&dialog, "RadioButton_Weekdays")->isChecked());
  QCOMPARE(Edit(dialog, "Edit_CalendarFirst")->text(), QString("13.12.2026"));
  QCOMPARE(Edit(dialog, "Edit_CalendarLast")->text(), QString("11.12.2027"));
  for (int day = 1; day <= 7; ++day)
    QCOMPARE(Find<QCheckBox>(&dialog, QString("CheckBox_Weekday%1").arg(day).toLatin1())->isChecked(), day >= 6);
  QCOMPARE(Edit(dialog, "Edit_CalendarAdded")->text(), QString("24.12.2026"));
  QCOMPARE(Edit(dialog, "Edit_CalendarRemoved")->text(), QString("26.12.2026"));
  Find<QTabWidget>(&dialog, "PageControl")->setCurrentIndex(1);  // a freight train takes its place
  Click(&dialog, "OKBtn");
  const std::unique_ptr<TTrain> replacement = dialog.TakeNewTrain();
  QVERIFY(replacement);
  QCOMPARE(TextOf(replacement->Calendar()), TextOf(train->Calendar()));
}

void TestDlgTrainCalendar::aTimetablesCalendarIsShownAndClearedOrReplaced()
{
  TScriptedBoxes boxes;
  const std::string bitmap = "20261213:0111110";
  const std::unique_ptr<TTrain> train = TrainWithCalendar(bitmap);
  {
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    QVERIFY(Find<QRadioButton>(&dialog, "RadioButton_Bitmap")->isChecked());
    QVERIFY(Edit(dialog, "Edit_CalendarBitmap")->isReadOnly());
    QCOMPARE(Edit(dialog, "Edit_CalendarBitmap")->text(), QString::fromStdString(bitmap));
    QCOMPARE(Find<QLabel>(&dialog, "Label_CalendarBitmap")->text(), QString("dnů jízdy: 5"));
    Click(&dialog, "OKBtn");
    QCOMPARE(TextOf(train->Calendar()), bitmap);
  }
  {
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    QTest::mouseClick(Find<QRadioButton>(&dialog, "RadioButton_Weekdays"), Qt::LeftButton);
    Edit(dialog, "Edit_CalendarFirst")->setText("14.12.2026");
    Edit(dialog, "Edit_CalendarLast")->setText("18.12.2026");
    Find<QCheckBox>(&dialog, "CheckBox_Weekday3")->setChecked(true);
    Click(&dialog, "OKBtn");
    QCOMPARE(TextOf(train->Calendar()), std::string("20261214..20261218/3"));
  }
  train->SetCalendar(ParseCalendar(bitmap));
  {
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    QTest::mouseClick(Find<QRadioButton>(&dialog, "RadioButton_NoCalendar"), Qt::LeftButton);
    Click(&dialog, "OKBtn");
    QVERIFY(!train->Calendar());
  }
}
