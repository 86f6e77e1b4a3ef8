#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DlgCoef.h"
#include "dialogs/Unit_DlgPrices.h"
#include "dialogs/Unit_TMaskEdit.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_RuleSetDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {
const char* const kFreightFields[] = {"MaskEdit_S1EF", "MaskEdit_S1CF", "MaskEdit_S1RF",
                                      "MaskEdit_S2EF", "MaskEdit_S2CF", "MaskEdit_S2RF"};
const char* const kPassengerFields[] = {"MaskEdit_S1EP", "MaskEdit_S1CP", "MaskEdit_S1RP",
                                        "MaskEdit_S2EP", "MaskEdit_S2CP", "MaskEdit_S2RP"};
const char* const kCoefficientFields[] = {"MaskEdit_IndividualLoad", "MaskEdit_CombinedTransport", "MaskEdit_EURO2",
                                          "MaskEdit_notEURO2",       "MaskEdit_Nostalgic",         "MaskEdit_Charity",
                                          "MaskEdit_Tilting",        "MaskEdit_NonStandard"};

std::unique_ptr<TConfig> BuiltIn2013(const TFormatSettings& paSettings = CzechFormatSettings())
{
  return std::make_unique<TConfig>(kBuiltInRuleSets[3], true, paSettings);
}

// A price or coefficients dialog on the rule set's own objects, shown and active.
std::unique_ptr<QDialog> OpenOn(TConfig& paConfig, bool paIsPrices,
                                const TFormatSettings& paSettings = CzechFormatSettings())
{
  std::unique_ptr<QDialog> dialog;
  if (paIsPrices) {
    auto prices = std::make_unique<TDlg_Prices>(nullptr, paSettings);
    prices->SetPrices(paConfig.Prices());
    dialog = std::move(prices);
  } else {
    auto coefficients = std::make_unique<TDlg_Coefficients>(nullptr, paSettings);
    coefficients->SetCoefficients(paConfig.Coefficients());
    dialog = std::move(coefficients);
  }
  dialog->show();
  if (!QTest::qWaitForWindowActive(dialog.get()))
    throw std::runtime_error("the dialog did not become active");
  return dialog;
}

QLineEdit* Field(const QDialog& paDialog, const QString& paName)
{
  return Find<QLineEdit>(&paDialog, paName.toUtf8().constData());
}

// Puts the focus into the field as a user would, with the cursor at its start.
QLineEdit* Enter(const QDialog& paDialog, const QString& paName)
{
  QLineEdit* field = Field(paDialog, paName);
  field->setFocus(Qt::TabFocusReason);
  field->setCursorPosition(0);
  return field;
}

std::string Described(const TConfig& paConfig)
{
  return paConfig.Prices()->GetPriceAsString(CzechFormatSettings()) +
         paConfig.Coefficients()->GetCoefAsString(CzechFormatSettings());
}

double CoefficientOf(const TCoefficients& paCoefficients, const QString& paField)
{
  const double values[] = {paCoefficients.Coef_IndividualLoads(),
                           paCoefficients.Coef_CombinedTransport(),
                           paCoefficients.Coef_IndependentTractionEURO2(),
                           paCoefficients.Coef_IndependentTractionNotEURO2(),
                           paCoefficients.Coef_Nostalgic(),
                           paCoefficients.Coef_Charity(),
                           paCoefficients.Coef_Tilting(),
                           paCoefficients.Coef_NonStandard()};
  for (int i = 0; i < 8; ++i)
    if (paField == kCoefficientFields[i])
      return values[i];
  throw std::runtime_error("no coefficient field " + paField.toStdString());
}

double ValueOf(const TConfig& paConfig, const QString& paField)
{
  if (!paField.startsWith("MaskEdit_S"))
    return CoefficientOf(*paConfig.Coefficients(), paField);
  const TPriceSet& set = paField.endsWith('F') ? paConfig.Prices()->Freight() : paConfig.Prices()->Passenger();
  const double values[] = {set.S1E(), set.S1C(), set.S1R(), set.S2E(), set.S2C(), set.S2R()};
  for (int i = 0; i < 6; ++i)
    if (paField == kFreightFields[i] || paField == kPassengerFields[i])
      return values[i];
  throw std::runtime_error("no price field " + paField.toStdString());
}
}

void TestMaskedFields::pricesOf2013AreShownAndKeptWhenConfirmed()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  const TPriceSet freight = config->Prices()->Freight();
  const TPriceSet passenger = config->Prices()->Passenger();
  TPrices* prices = config->Prices();
  std::unique_ptr<QDialog> dialog = OpenOn(*config, true);
  QCOMPARE(dialog->windowTitle(), QString("Nastavení cen za použití dopravní cesty"));
  QCOMPARE(Field(*dialog, "MaskEdit_S1EF")->text(), QString("43,63"));
  QCOMPARE(Field(*dialog, "MaskEdit_S1EP")->text(), QString("7,56"));
  // The unfilled optional digit is shown as the mask's blank.
  QCOMPARE(Field(*dialog, "MaskEdit_S1EP")->displayText(), QString("_7,56"));
  QCOMPARE(Field(*dialog, "MaskEdit_S2RP")->text(), QString("29,20"));
  Click(dialog.get(), "OKBtn");
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  auto& priceDialog = static_cast<TDlg_Prices&>(*dialog);
  QVERIFY(!priceDialog.TakeNewPrices());
  QCOMPARE(priceDialog.Prices(), prices);
  QVERIFY(config->Prices()->Freight() == freight);
  QVERIFY(config->Prices()->Passenger() == passenger);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestMaskedFields::withoutObjectsOkBuildsThemFromTheInitialTexts()
{
  TScriptedBoxes boxes;
  TDlg_Prices prices(nullptr, CzechFormatSettings());
  prices.show();
  for (const char* field : kFreightFields)
    QCOMPARE(Field(prices, field)->displayText(), QString("_0,__"));
  Click(&prices, "OKBtn");
  std::unique_ptr<TPrices> newPrices = prices.TakeNewPrices();
  QVERIFY(newPrices);
  const TPriceSet zeros(0, 0, 0, 0, 0, 0);
  QVERIFY(newPrices->Freight() == zeros);
  QVERIFY(newPrices->Passenger() == zeros);

  TDlg_Coefficients coefficients(nullptr, CzechFormatSettings());
  coefficients.show();
  for (const char* field : kCoefficientFields)
    QCOMPARE(Field(coefficients, field)->displayText(), QString("1,___"));
  Click(&coefficients, "OKBtn");
  std::unique_ptr<TCoefficients> newCoefficients = coefficients.TakeNewCoefficients();
  QVERIFY(newCoefficients);
  QVERIFY(*newCoefficients == TCoefficients(1, 1, 1, 1, 1, 1, 1, 1));
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestMaskedFields::typedTextIsReadAsTheNumberMeant_data()
{
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");  // over the whole text, then Tab
  QTest::addColumn<QString>("shown");
  QTest::addColumn<double>("stored");
  QTest::newRow("two whole digits") << "MaskEdit_S1EF"
                                    << "12,34"
                                    << "12,34" << 12.34;
  QTest::newRow("one whole digit, then the separator") << "MaskEdit_S1CF"
                                                       << "7,5"
                                                       << "_7,5_" << 7.5;
  QTest::newRow("one whole digit, no decimals") << "MaskEdit_S2RP"
                                                << "5"
                                                << "_5,__" << 5.0;
  QTest::newRow("a decimal point key") << "MaskEdit_S1RP"
                                       << "8.25"
                                       << "_8,25" << 8.25;
  QTest::newRow("leading zero") << "MaskEdit_S2EF"
                                << "0,05"
                                << "_0,05" << 0.05;
  QTest::newRow("coefficient") << "MaskEdit_Tilting"
                               << "1,075"
                               << "1,075" << 1.075;
  QTest::newRow("coefficient, one decimal") << "MaskEdit_Charity"
                                            << "0,5"
                                            << "0,5__" << 0.5;
}

void TestMaskedFields::typedTextIsReadAsTheNumberMeant()
{
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(double, stored);
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  std::unique_ptr<QDialog> dialog = OpenOn(*config, field.startsWith("MaskEdit_S"));
  QLineEdit* edit = Enter(*dialog, field);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, typed);
  QTest::keyClick(edit, Qt::Key_Tab);
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(edit->displayText(), shown);
  Click(dialog.get(), "OKBtn");
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QCOMPARE(ValueOf(*config, field), stored);
}

void TestMaskedFields::digitWithoutAPlaceIsRefused_data()
{
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");   // over the selected value
  QTest::addColumn<QString>("shown");   // the refused digits left out
  QTest::addColumn<bool>("isRefused");  // leaving the field tells the user
  QTest::newRow("a price of four whole digits") << "MaskEdit_S1EF"
                                                << "1234,56"
                                                << "12,56" << true;
  QTest::newRow("a price of three decimals") << "MaskEdit_S1EF"
                                             << "1,234"
                                             << "_1,23" << true;
  QTest::newRow("a price that fits") << "MaskEdit_S1EF"
                                     << "99,99"
                                     << "99,99" << false;
  QTest::newRow("a coefficient of two whole digits") << "MaskEdit_Tilting"
                                                     << "12"
                                                     << "1,___" << true;
  QTest::newRow("a coefficient of four decimals") << "MaskEdit_Tilting"
                                                  << "1,0755"
                                                  << "1,075" << true;
  QTest::newRow("a coefficient that fits") << "MaskEdit_Tilting"
                                           << "1,5"
                                           << "1,5__" << false;
}

void TestMaskedFields::digitWithoutAPlaceIsRefused()
{
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(bool, isRefused);
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  const std::string before = Described(*config);
  std::unique_ptr<QDialog> dialog = OpenOn(*config, field.startsWith("MaskEdit_S"));
  QLineEdit* edit = Enter(*dialog, field);
  const QString original = edit->displayText();
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->displayText(), shown);
  QTest::keyClick(edit, Qt::Key_Tab);
  QCOMPARE(TMessageBox::Shown(), isRefused ? QStringList(kNumberNotValid) : QStringList());
  QCOMPARE(edit->hasFocus(), isRefused);
  if (!isRefused)
    return;
  // Refused, the field stores nothing; Escape brings the value back and it may be left.
  Click(dialog.get(), "OKBtn");
  QVERIFY(dialog->isVisible());
  QCOMPARE(Described(*config), before);
  QTest::keyClick(edit, Qt::Key_Escape);
  QCOMPARE(edit->displayText(), original);
  TMessageBox::ClearShown();
  QTest::keyClick(edit, Qt::Key_Tab);
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QVERIFY(!edit->hasFocus());
}

void TestMaskedFields::pastedNumberMustFit_data()
{
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shown");  // empty: refused, the field unchanged
  QTest::newRow("a price that fits") << "MaskEdit_S1EF"
                                     << "12,5"
                                     << "12,5_";
  QTest::newRow("a decimal point") << "MaskEdit_S1EF"
                                   << " 7.25 "
                                   << "_7,25";
  QTest::newRow("a price too large") << "MaskEdit_S1EF"
                                     << "1234,56"
                                     << "";
  QTest::newRow("too many decimals") << "MaskEdit_S1EF"
                                     << "1,234"
                                     << "";
  QTest::newRow("a negative price") << "MaskEdit_S1EF"
                                    << "-5"
                                    << "";
  QTest::newRow("no number") << "MaskEdit_S1EF"
                             << "abc"
                             << "";
  QTest::newRow("a coefficient that fits") << "MaskEdit_Tilting"
                                           << "0,75"
                                           << "0,75_";
  QTest::newRow("a coefficient too large") << "MaskEdit_Tilting"
                                           << "12"
                                           << "";
}

void TestMaskedFields::pastedNumberMustFit()
{
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, shown);
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  std::unique_ptr<QDialog> dialog = OpenOn(*config, field.startsWith("MaskEdit_S"));
  QLineEdit* edit = Enter(*dialog, field);
  const QString original = edit->displayText();
  QApplication::clipboard()->setText(pasted);
  QTest::keySequence(edit, QKeySequence::Paste);
  QCOMPARE(edit->displayText(), shown.isEmpty() ? original : shown);
  QCOMPARE(TMessageBox::Shown(), shown.isEmpty() ? QStringList(kNumberNotValid) : QStringList());
}

void TestMaskedFields::leavingWithoutARequiredDigit_data()
{
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("cleared");  // digits from the start of the field
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("cursor");  // on the missing digit
  QTest::newRow("coefficient's whole digit") << "MaskEdit_IndividualLoad" << 1 << "0,550" << 0;
  QTest::newRow("both whole digits of a price") << "MaskEdit_S1EF" << 2 << "43,63" << 1;
}

void TestMaskedFields::leavingWithoutARequiredDigit()
{
  QFETCH(QString, field);
  QFETCH(int, cleared);
  QFETCH(QString, before);
  QFETCH(int, cursor);
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  std::unique_ptr<QDialog> dialog = OpenOn(*config, field.startsWith("MaskEdit_S"));
  QLineEdit* edit = Enter(*dialog, field);
  QCOMPARE(edit->displayText(), before);
  edit->setSelection(0, cleared);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClick(edit, Qt::Key_Tab);
  QCOMPARE(TMessageBox::Shown(), QStringList(kNumberNotValid));
  QVERIFY(edit->hasFocus());
  QCOMPARE(edit->cursorPosition(), cursor);

  // Escape brings back the text the field had when it got the focus, and keeps the dialog open.
  QTest::keyClick(edit, Qt::Key_Escape);
  QCOMPARE(edit->displayText(), before);
  QVERIFY(dialog->isVisible());
  QTest::keyClick(edit, Qt::Key_Tab);
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY(!edit->hasFocus());
}

void TestMaskedFields::okWhileADigitIsMissingStoresNothing()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  std::unique_ptr<QDialog> dialog = OpenOn(*config, true);
  QLineEdit* first = Enter(*dialog, "MaskEdit_S1EF");
  first->selectAll();
  QTest::keyClicks(first, "11");
  QTest::keyClick(first, Qt::Key_Tab);
  QLineEdit* last = Enter(*dialog, "MaskEdit_S2RP");
  last->setSelection(0, 2);
  QTest::keyClick(last, Qt::Key_Delete);
  // Enter reaches the default button without leaving the field.
  QTest::keyClick(last, Qt::Key_Return);
  QCOMPARE(TMessageBox::Shown(), QStringList(kNumberNotValid));
  QVERIFY(dialog->isVisible());
  QVERIFY(last->hasFocus());
  QCOMPARE(config->Prices()->Freight().S1E(), 43.63);

  QTest::keyClick(last, Qt::Key_Escape);
  QTest::keyClick(last, Qt::Key_Return);
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QCOMPARE(config->Prices()->Freight().S1E(), 11.0);
  QCOMPARE(config->Prices()->Passenger().S2R(), 29.2);
}

void TestMaskedFields::stornoAndEscapeChangeNothing()
{
  TScriptedBoxes boxes;
  for (bool isPrices : {true, false}) {
    std::unique_ptr<TConfig> config = BuiltIn2013();
    const std::string before = Described(*config);
    for (const char* closing : {"CancelBtn", "Escape"}) {
      std::unique_ptr<QDialog> dialog = OpenOn(*config, isPrices);
      QLineEdit* edit = Enter(*dialog, isPrices ? "MaskEdit_S1EF" : "MaskEdit_Tilting");
      QTest::keyClicks(edit, "9");
      QTest::keyClick(edit, Qt::Key_Tab);
      if (QString(closing) == "CancelBtn") {
        Click(dialog.get(), closing);
      } else {
        // The first Escape only restores the changed field; the second closes.
        QLineEdit* other = Enter(*dialog, isPrices ? "MaskEdit_S1CF" : "MaskEdit_Charity");
        QTest::keyClicks(other, "9");
        QTest::keyClick(other, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(other, Qt::Key_Escape);
      }
      QCOMPARE(dialog->result(), int(QDialog::Rejected));
      QVERIFY(!dialog->isVisible());
      QCOMPARE(Described(*config), before);
    }
  }
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestMaskedFields::anotherDecimalSeparatorIsShownAndRead()
{
  TScriptedBoxes boxes;
  const TFormatSettings point{".", ","};
  std::unique_ptr<TConfig> config = BuiltIn2013(point);
  std::unique_ptr<QDialog> prices = OpenOn(*config, true, point);
  QCOMPARE(Field(*prices, "MaskEdit_S1EP")->displayText(), QString("_7.56"));
  QLineEdit* edit = Enter(*prices, "MaskEdit_S1EF");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, "7,5");  // the comma key serves as well
  QTest::keyClick(edit, Qt::Key_Tab);
  QCOMPARE(edit->displayText(), QString("_7.5_"));
  Click(prices.get(), "OKBtn");
  QCOMPARE(config->Prices()->Freight().S1E(), 7.5);

  std::unique_ptr<QDialog> coefficients = OpenOn(*config, false, point);
  QCOMPARE(Field(*coefficients, "MaskEdit_notEURO2")->displayText(), QString("1.075"));
  Click(coefficients.get(), "OKBtn");
  QCOMPARE(config->Coefficients()->Coef_IndependentTractionNotEURO2(), 1.075);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestMaskedFields::numbersLargerThanTheMaskAreShownAndKept()
{
  // A hand-edited file may hold a price of 100 or more, a coefficient of 10 or more, or
  // a negative one: confirming the dialog must not change them.
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  config->Prices()->Freight().SetS1E(150);
  config->Prices()->Freight().SetS1C(-2.5);  // no sign in the mask: kept unless typed over
  config->Coefficients()->SetCoef_NonStandard(12.5);
  for (const bool isPrices : {true, false}) {
    std::unique_ptr<QDialog> dialog = OpenOn(*config, isPrices);
    const char* name = isPrices ? "MaskEdit_S1EF" : "MaskEdit_NonStandard";
    QCOMPARE(Field(*dialog, name)->text(), QString(isPrices ? "150,00" : "12,500"));
    Click(dialog.get(), "OKBtn");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
  }
  QCOMPARE(config->Prices()->Freight().S1E(), 150.0);
  QCOMPARE(config->Prices()->Freight().S1C(), -2.5);
  QCOMPARE(config->Coefficients()->Coef_NonStandard(), 12.5);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestMaskedFields::enteringAFieldByKeyboardOrOpeningSelectsItsValue_data()
{
  QTest::addColumn<bool>("isPrices");
  QTest::addColumn<bool>("isNew");     // a rule set without them: the fields show their initial texts
  QTest::addColumn<int>("tabs");       // once the dialog is open
  QTest::addColumn<int>("backTabs");   // after the tabs
  QTest::addColumn<QString>("field");  // that has the focus then
  QTest::addColumn<QString>("typed");  // at once, then OK
  QTest::addColumn<double>("stored");
  QTest::newRow("opening, a price") << true << false << 0 << 0 << "MaskEdit_S1EF"
                                    << "5,2" << 5.2;
  QTest::newRow("opening, new prices") << true << true << 0 << 0 << "MaskEdit_S1EF"
                                       << "5,2" << 5.2;
  QTest::newRow("Tab") << true << false << 1 << 0 << "MaskEdit_S1CF"
                       << "5,2" << 5.2;
  QTest::newRow("Tab into the passenger prices") << true << false << 6 << 0 << "MaskEdit_S1EP"
                                                 << "12" << 12.0;
  QTest::newRow("Shift+Tab") << true << false << 2 << 1 << "MaskEdit_S1CF"
                             << "0,5" << 0.5;
  QTest::newRow("opening, a coefficient") << false << false << 0 << 0 << "MaskEdit_IndividualLoad"
                                          << "2" << 2.0;
  QTest::newRow("Tab, a coefficient") << false << false << 1 << 0 << "MaskEdit_CombinedTransport"
                                      << "1" << 1.0;
  QTest::newRow("Shift+Tab, a coefficient") << false << false << 4 << 1 << "MaskEdit_notEURO2"
                                            << "2" << 2.0;
  QTest::newRow("Tab, new coefficients") << false << true << 1 << 0 << "MaskEdit_CombinedTransport"
                                         << "0,8" << 0.8;
}

void TestMaskedFields::enteringAFieldByKeyboardOrOpeningSelectsItsValue()
{
  QFETCH(bool, isPrices);
  QFETCH(bool, isNew);
  QFETCH(int, tabs);
  QFETCH(int, backTabs);
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(double, stored);
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = isNew ? std::make_unique<TConfig>() : BuiltIn2013();
  // Every key goes where the keyboard would send it: to the widget with the focus.
  const auto focused = [] {
    QWidget* widget = QApplication::focusWidget();
    if (!widget)
      throw std::runtime_error("no widget has the focus");
    return widget;
  };
  QString focusedName;
  bool isAllSelected = false;
  const auto enterAndType = [&](QDialog& paDialog) {
    if (!QTest::qWaitForWindowActive(&paDialog))
      throw std::runtime_error("the dialog did not become active");
    for (int i = 0; i < tabs; ++i)
      QTest::keyClick(focused(), Qt::Key_Tab);
    for (int i = 0; i < backTabs; ++i)
      QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* entered = focused();
    auto* edit = qobject_cast<QLineEdit*>(entered);
    focusedName = entered->objectName();
    isAllSelected = edit && edit->selectionStart() == 0 && edit->selectionLength() == edit->displayText().size();
    QTest::keyClicks(entered, typed);
    Click(&paDialog, "OKBtn");
  };
  const bool isOpened = WithNextModalDialog(enterAndType, [&] {
    if (isPrices)
      EditConfigPrices(nullptr, *config, CzechFormatSettings());
    else
      EditConfigCoefficients(nullptr, *config, CzechFormatSettings());
  });
  QVERIFY(isOpened);
  QCOMPARE(focusedName, field);
  QVERIFY(isAllSelected);
  QCOMPARE(ValueOf(*config, field), stored);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestMaskedFields::aClickPlacesTheCursorWhereClicked()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  std::unique_ptr<QDialog> dialog = OpenOn(*config, true);
  QLineEdit* edit = Field(*dialog, "MaskEdit_S1CF");
  QVERIFY(!edit->hasFocus());
  constexpr int kAfterSeparator = 3;
  edit->setCursorPosition(kAfterSeparator);
  const QPoint afterSeparator = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  edit->setCursorPosition(0);
  QTest::mouseClick(edit, Qt::LeftButton, {}, afterSeparator);
  QVERIFY(edit->hasFocus());
  QCOMPARE(edit->cursorPosition(), kAfterSeparator);
  QVERIFY(!edit->hasSelectedText());
  // So it stays when the dialog becomes active again, as after a message in a window of its own.
  QWidget other;
  other.show();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  QVERIFY(edit->hasFocus());
  QCOMPARE(edit->cursorPosition(), kAfterSeparator);
  QVERIFY(!edit->hasSelectedText());
  // The digit typed there takes the place of the one after the cursor.
  QTest::keyClicks(edit, "1");
  Click(dialog.get(), "OKBtn");
  QCOMPARE(config->Prices()->Freight().S1C(), 39.16);
}
