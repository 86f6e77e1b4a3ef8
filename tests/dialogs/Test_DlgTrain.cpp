#include "dialogs/Unit_DlgTrain.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_Dialogs.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
std::unique_ptr<TPassengerTrain> PassengerWithoutNet()
{
  return std::make_unique<TPassengerTrain>(
      120, TTrainFlags{.IsIndependentTraction = true, .IsEURO2 = true, .IsNostalgic = true, .IsForRegion = true},
      "Os 1", std::make_unique<TRouteWithoutNet>(10.5, 0, 0, 0, 0, 3));
}

void SetText(QDialog& paDialog, const char* paEdit, const QString& paText)
{
  Find<QLineEdit>(&paDialog, paEdit)->setText(paText);
}
}

void TestDlgTrain::validation_data()
{
  QTest::addColumn<QString>("weight");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");  // empty: accepted
  QTest::addColumn<QString>("focused");
  QTest::newRow("design values") << "0"
                                 << "" << kWeightNotValid << "LabeledEdit_Weight";
  QTest::newRow("not a number") << "12t"
                                << "R 1" << kWeightNotValid << "LabeledEdit_Weight";
  QTest::newRow("negative") << "-5"
                            << "R 1" << kWeightNotValid << "LabeledEdit_Weight";
  QTest::newRow("past 32 bits") << "3000000000"
                                << "R 1" << kWeightNotValid << "LabeledEdit_Weight";
  QTest::newRow("no name") << "1"
                           << "" << kNameMissing << "LabeledEdit_TrainName";
  QTest::newRow("blanks are a name") << "1"
                                     << "  "
                                     << ""
                                     << "";
  QTest::newRow("typed past the arrows") << "250000"
                                         << "R 1"
                                         << ""
                                         << "";
}

void TestDlgTrain::validation()
{
  QFETCH(QString, weight);
  QFETCH(QString, name);
  QFETCH(QString, message);
  QFETCH(QString, focused);
  TScriptedBoxes boxes;
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  SetText(dialog, "LabeledEdit_Weight", weight);
  SetText(dialog, "LabeledEdit_TrainName", name);
  Click(&dialog, "OKBtn");
  if (message.isEmpty()) {
    QCOMPARE(TMessageBox::Shown(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.TakeNewTrain() != nullptr);
  } else {
    // Only the first failing check speaks; the dialog stays open on the offending field.
    QCOMPARE(TMessageBox::Shown(), QStringList(message));
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(Find<QLineEdit>(&dialog, "LabeledEdit_Weight")->text(), weight);  // nothing typed is lost
  }
}

void TestDlgTrain::euro2FollowsIndependentTraction()
{
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.show();
  auto* traction = Find<QCheckBox>(&dialog, "CheckBox_IndependentTraction");
  auto* euro2 = Find<QCheckBox>(&dialog, "CheckBox_EURO2");
  QVERIFY(!euro2->isVisible());
  const int width = dialog.width();
  QTest::mouseClick(traction, Qt::LeftButton);
  QVERIFY(euro2->isVisible());
  QVERIFY(!euro2->isChecked());
  QCoreApplication::sendPostedEvents();  // the layout's new size, if any
  QCOMPARE(dialog.width(), width);       // room was kept for the box
  euro2->setChecked(true);
  QTest::mouseClick(traction, Qt::LeftButton);
  QVERIFY(!euro2->isVisible());
  QVERIFY(!euro2->isChecked());
}

void TestDlgTrain::weightArrowsStepWithinTheirRange()
{
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.show();
  auto* weight = Find<QLineEdit>(&dialog, "LabeledEdit_Weight");
  Click(&dialog, "UpDown_Weight_Up");
  QCOMPARE(weight->text(), QString("10"));
  Click(&dialog, "UpDown_Weight_Down");
  Click(&dialog, "UpDown_Weight_Down");
  QCOMPARE(weight->text(), QString("0"));
  weight->setText("99995");
  QTest::keyClick(weight, Qt::Key_Up);
  QCOMPARE(weight->text(), QString("100000"));
}

void TestDlgTrain::newTrainsOfEitherKindAndList()
{
  {
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.show();
    QVERIFY(!Find<QWidget>(&dialog, "RadioGroup_RouteType")->isVisible());
    SetText(dialog, "LabeledEdit_TrainName", "Os 1");
    SetText(dialog, "LabeledEdit_Weight", "120");
    Find<QCheckBox>(&dialog, "CheckBox_ForRegion")->setChecked(true);
    Find<QCheckBox>(&dialog, "CheckBox_IndividualLoads")->setChecked(true);  // on the page not chosen
    Click(&dialog, "OKBtn");
    std::unique_ptr<TTrain> train = dialog.TakeNewTrain();
    auto* passenger = dynamic_cast<TPassengerTrain*>(train.get());
    QVERIFY(passenger);
    QCOMPARE(passenger->Name(), std::string("Os 1"));
    QCOMPARE(passenger->Weight(), 120);
    QVERIFY(passenger->IsForRegion() && !passenger->IsCharity());
    QVERIFY(dynamic_cast<TRouteWithoutNet*>(passenger->Route()));
    QCOMPARE(passenger->Route()->L(), 0.0);
  }
  {
    TDlgTrain dialog(nullptr, true, CzechFormatSettings());
    dialog.show();
    QVERIFY(Find<QWidget>(&dialog, "RadioGroup_RouteType")->isVisible());
    SetText(dialog, "LabeledEdit_TrainName", "Nex");
    SetText(dialog, "LabeledEdit_Weight", "1500");
    Find<QTabWidget>(&dialog, "PageControl")->setCurrentIndex(1);
    Find<QCheckBox>(&dialog, "CheckBox_CombinedTransport")->setChecked(true);
    Find<QRadioButton>(&dialog, "RadioGroup_RouteType_Cheapest")->setChecked(true);
    Click(&dialog, "OKBtn");
    std::unique_ptr<TTrain> train = dialog.TakeNewTrain();
    auto* freight = dynamic_cast<TFreightTrain*>(train.get());
    QVERIFY(freight);
    QVERIFY(freight->IsCombinedTransport() && !freight->IsIndividualLoads());
    auto* route = dynamic_cast<TRouteOnNet*>(freight->Route());
    QVERIFY(route);
    QCOMPARE(route->RouteType(), TRouteType::Cheapest);
    QCOMPARE(freight->GetRouteAsString({}), std::string("Žádná trasa"));
  }
}

void TestDlgTrain::opensWithTheTrainsValues()
{
  auto train = std::make_unique<TFreightTrain>(
      1500,
      TTrainFlags{.IsNonStandard = true, .IsIndependentTraction = true, .IsEURO2 = true, .IsIndividualLoads = true},
      "Nex", std::make_unique<TRouteOnNet>(TRouteType::Cheapest));
  TDlgTrain dialog(nullptr, true, CzechFormatSettings());
  dialog.SetTrain(train.get());
  dialog.show();
  QCOMPARE(Find<QLineEdit>(&dialog, "LabeledEdit_TrainName")->selectedText(), QString("Nex"));
  QCOMPARE(Find<QLineEdit>(&dialog, "LabeledEdit_Weight")->text(), QString("1500"));
  QVERIFY(Find<QRadioButton>(&dialog, "RadioGroup_RouteType_Cheapest")->isChecked());
  QCOMPARE(Find<QTabWidget>(&dialog, "PageControl")->currentIndex(), 1);
  QVERIFY(Find<QCheckBox>(&dialog, "CheckBox_NonStandard")->isChecked());
  QVERIFY(Find<QCheckBox>(&dialog, "CheckBox_EURO2")->isVisible());
  QVERIFY(Find<QCheckBox>(&dialog, "CheckBox_EURO2")->isChecked());
  QVERIFY(Find<QCheckBox>(&dialog, "CheckBox_IndividualLoads")->isChecked());
}

void TestDlgTrain::changesInPlaceOrReplacesOnAChangeOfKind()
{
  TScriptedBoxes boxes;
  {
    std::unique_ptr<TPassengerTrain> train = PassengerWithoutNet();
    const TRoute* route = train->Route();
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    SetText(dialog, "LabeledEdit_Weight", "140");
    Find<QCheckBox>(&dialog, "CheckBox_IndependentTraction")->setChecked(false);
    Click(&dialog, "OKBtn");
    QVERIFY(!dialog.TakeNewTrain());
    QCOMPARE(dialog.Train(), train.get());
    QCOMPARE(train->Weight(), 140);
    QVERIFY(!train->IsIndependentTraction() && !train->IsEURO2());
    QVERIFY(train->IsNostalgic() && train->IsForRegion());
    QCOMPARE(train->Route(), route);
    QCOMPARE(train->Route()->LEE(), 10.5);
  }
  {
    std::unique_ptr<TPassengerTrain> train = PassengerWithoutNet();
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    Find<QTabWidget>(&dialog, "PageControl")->setCurrentIndex(1);
    Click(&dialog, "OKBtn");
    std::unique_ptr<TTrain> replacement = dialog.TakeNewTrain();
    QVERIFY(dynamic_cast<TFreightTrain*>(replacement.get()));
    QCOMPARE(replacement->Name(), std::string("Os 1"));
    QCOMPARE(replacement->Route()->L(), 0.0);
  }
  {
    auto train =
        std::make_unique<TPassengerTrain>(100, TTrainFlags{}, "R", std::make_unique<TRouteOnNet>(TRouteType::Shortest));
    const TRoute* route = train->Route();
    TDlgTrain dialog(nullptr, true, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    Find<QRadioButton>(&dialog, "RadioGroup_RouteType_Cheapest")->setChecked(true);
    Click(&dialog, "OKBtn");
    QCOMPARE(train->Route(), route);
    QCOMPARE(dynamic_cast<const TRouteOnNet*>(route)->RouteType(), TRouteType::Cheapest);
  }
}

void TestDlgTrain::cancelLeavesTheTrainAlone()
{
  std::unique_ptr<TPassengerTrain> train = PassengerWithoutNet();
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.SetTrain(train.get());
  dialog.show();
  SetText(dialog, "LabeledEdit_Weight", "abc");
  SetText(dialog, "LabeledEdit_TrainName", "");
  QTest::keyClick(&dialog, Qt::Key_Escape);
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY(!dialog.TakeNewTrain());
  QCOMPARE(train->Name(), std::string("Os 1"));
  QCOMPARE(train->Weight(), 120);
}

void TestDlgTrain::massForStops_data()
{
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("stored");  // negative: refused
  QTest::newRow("empty: the weight") << "" << 0.0;
  QTest::newRow("whole tonnes") << "412" << 412.0;
  QTest::newRow("one decimal") << " 412,5 " << 412.5;
  QTest::newRow("two decimals") << "412,55" << -1.0;
  QTest::newRow("another separator") << "412.5" << -1.0;
  QTest::newRow("not a number") << "4t" << -1.0;
  QTest::newRow("zero") << "0" << -1.0;
  QTest::newRow("negative") << "-3" << -1.0;
  QTest::newRow("exponent") << "4E2" << -1.0;
}

void TestDlgTrain::massForStops()
{
  QFETCH(QString, typed);
  QFETCH(double, stored);
  TScriptedBoxes boxes;
  std::unique_ptr<TPassengerTrain> train = PassengerWithoutNet();
  train->SetMassForStops(300);
  TDlgTrain dialog(nullptr, false, CzechFormatSettings());
  dialog.SetTrain(train.get());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(Find<QLineEdit>(&dialog, "LabeledEdit_MassForStops")->text(), QString("300"));
  SetText(dialog, "LabeledEdit_MassForStops", typed);
  Click(&dialog, "OKBtn");
  if (stored < 0) {
    // The dialog stays open on the field, and the train keeps its mass.
    QCOMPARE(TMessageBox::Shown(), QStringList(kMassForStopsNotValid));
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("LabeledEdit_MassForStops"));
    QCOMPARE(train->MassForStops(), std::optional<double>(300));
    return;
  }
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(train->MassForStops(), stored > 0 ? std::optional<double>(stored) : std::nullopt);
}

void TestDlgTrain::etcsAndMassForStopsRoundTrip()
{
  {
    // A new train of either kind takes both.
    TDlgTrain dialog(nullptr, true, CzechFormatSettings());
    dialog.show();
    SetText(dialog, "LabeledEdit_TrainName", "Pn 1");
    SetText(dialog, "LabeledEdit_Weight", "1500");
    Find<QTabWidget>(&dialog, "PageControl")->setCurrentIndex(1);
    Find<QCheckBox>(&dialog, "CheckBox_EtcsEquipped")->setChecked(true);
    SetText(dialog, "LabeledEdit_MassForStops", "1 2");  // refused, then corrected
    TScriptedBoxes boxes;
    Click(&dialog, "OKBtn");
    QVERIFY(dialog.isVisible());
    SetText(dialog, "LabeledEdit_MassForStops", "1412,5");
    Click(&dialog, "OKBtn");
    std::unique_ptr<TTrain> train = dialog.TakeNewTrain();
    QVERIFY(dynamic_cast<TFreightTrain*>(train.get()));
    QVERIFY(train->IsEtcsEquipped());
    QCOMPARE(train->MassForStops(), std::optional<double>(1412.5));

    // Opened again, the dialog shows them; cleared, the train drops them.
    TDlgTrain again(nullptr, true, CzechFormatSettings());
    again.SetTrain(train.get());
    again.show();
    auto* etcs = Find<QCheckBox>(&again, "CheckBox_EtcsEquipped");
    QVERIFY(etcs->isChecked());
    QCOMPARE(Find<QLineEdit>(&again, "LabeledEdit_MassForStops")->text(), QString("1412,5"));
    etcs->setChecked(false);
    SetText(again, "LabeledEdit_MassForStops", "");
    Click(&again, "OKBtn");
    QVERIFY(!again.TakeNewTrain());
    QVERIFY(!train->IsEtcsEquipped());
    QCOMPARE(train->MassForStops(), std::nullopt);
  }
  {
    // A change of kind keeps what the dialog shows.
    std::unique_ptr<TPassengerTrain> train = PassengerWithoutNet();
    train->SetFlags({.IsEtcsEquipped = true});
    train->SetMassForStops(100);
    TDlgTrain dialog(nullptr, false, CzechFormatSettings());
    dialog.SetTrain(train.get());
    dialog.show();
    Find<QTabWidget>(&dialog, "PageControl")->setCurrentIndex(1);
    Click(&dialog, "OKBtn");
    std::unique_ptr<TTrain> replacement = dialog.TakeNewTrain();
    QVERIFY(replacement->IsEtcsEquipped());
    QCOMPARE(replacement->MassForStops(), std::optional<double>(100));
  }
}

void TestDlgTrain::productCategoryFollowsKindAndFlags_data()
{
  QTest::addColumn<int>("page");
  QTest::addColumn<QStringList>("checked");
  QTest::addColumn<QString>("category");
  QTest::newRow("passenger") << 0 << QStringList{"CheckBox_NonStandard", "CheckBox_CombinedTransport"} << "Osobní";
  QTest::newRow("freight, no flag") << 1 << QStringList{} << "Ostatní nákladní";
  QTest::newRow("single wagon") << 1 << QStringList{"CheckBox_IndividualLoads"} << "Vozové zásilky";
  QTest::newRow("combined wins over single wagon")
      << 1 << QStringList{"CheckBox_IndividualLoads", "CheckBox_CombinedTransport"} << "Kombinovaná doprava";
  QTest::newRow("non-standard wins") << 1 << QStringList{"CheckBox_CombinedTransport", "CheckBox_NonStandard"}
                                     << "Nestandardní";
}

void TestDlgTrain::productCategoryFollowsKindAndFlags()
{
  QFETCH(int, page);
  QFETCH(QStringList, checked);
  QFETCH(QString, category);
  TScriptedBoxes boxes;
  TDlgTrain dialog(nullptr, true, CzechFormatSettings());
  dialog.show();
  auto* shown = Find<QLineEdit>(&dialog, "Edit_ProductCategory");
  QVERIFY(shown->isReadOnly());
  QCOMPARE(shown->text(), QString("Osobní"));
  Find<QTabWidget>(&dialog, "PageControl")->setCurrentIndex(page);
  for (const QString& box : checked)
    Find<QCheckBox>(&dialog, box.toLatin1().constData())->setChecked(true);
  QCOMPARE(shown->text(), category);
  // The train built says the same.
  SetText(dialog, "LabeledEdit_TrainName", "V");
  SetText(dialog, "LabeledEdit_Weight", "100");
  Click(&dialog, "OKBtn");
  QCOMPARE(ProductCategoryText(dialog.TakeNewTrain()->ProductCategory()), category);
}
