#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DlgConfig.h"
#include "dialogs/Unit_DlgTrain.h"
#include "dialogs/Unit_TMaskEdit.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_RuleSetDialogs.h"
#include "trains/Unit_TTrain.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {
std::unique_ptr<TConfig> BuiltIn2013()
{
  return std::make_unique<TConfig>(kBuiltInRuleSets[3], true, CzechFormatSettings());
}

void ShowActive(QDialog& paDialog)
{
  paDialog.show();
  if (!QTest::qWaitForWindowActive(&paDialog))
    throw std::runtime_error("the dialog did not become active");
}

QLineEdit* Edit(const QDialog& paDialog, const char* paName) { return Find<QLineEdit>(&paDialog, paName); }

// Presses OK and returns what the dialog said.
QStringList PressOk(QDialog& paDialog)
{
  TMessageBox::ClearShown();
  Click(&paDialog, "OKBtn");
  return TMessageBox::Shown();
}

bool HasFocus(const QDialog& paDialog, const char* paName) { return Find<QWidget>(&paDialog, paName)->hasFocus(); }

// Confirms the nested dialog that the button opens, as it comes up, after clicking
// paFirst in it (if given).
void ConfirmNested(QDialog& paDialog, const char* paButton, const char* paFirst = nullptr)
{
  const auto confirm = [&](QDialog& paNested) {
    if (paFirst)
      Click(&paNested, paFirst);
    Click(&paNested, "OKBtn");
  };
  const bool isOpened = WithNextModalDialog(confirm, [&] { Click(&paDialog, paButton); });
  if (!isOpened)
    throw std::runtime_error(std::string("no dialog from ") + paButton);
  // The focus comes back once the dialog is active again (which the offscreen platform
  // leaves to the window manager, as it were).
  paDialog.activateWindow();
  if (!QTest::qWaitForWindowActive(&paDialog))
    throw std::runtime_error("the dialog did not become active again");
}
}

void TestDlgConfig::opensWithTheRuleSetsValues()
{
  std::unique_ptr<TConfig> config = BuiltIn2013();
  TDlg_Config dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  ShowActive(dialog);
  QCOMPARE(dialog.windowTitle(), QString("Správa pravidel a nastavení"));
  QCOMPARE(Edit(dialog, "Edit_Name")->text(), QString("Poplatky 2013"));
  QCOMPARE(Edit(dialog, "Edit_Name")->selectedText(), QString("Poplatky 2013"));
  QVERIFY(Edit(dialog, "Edit_Name")->hasFocus());
  QCOMPARE(Edit(dialog, "Edit_TaxRate")->text(), QString("21"));
  QVERIFY(!Find<QCheckBox>(&dialog, "CheckBox_UseRegionTrainsDiscount")->isChecked());
}

void TestDlgConfig::newRuleSetThroughTheNestedDialogsInTheValidationOrder()
{
  TScriptedBoxes boxes;
  TConfig config;
  TDlg_Config dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(&config);
  ShowActive(dialog);
  QCOMPARE(Edit(dialog, "Edit_TaxRate")->text(), QString("0"));

  // An empty name is refused first, whatever else is missing.
  QCOMPARE(PressOk(dialog), QStringList(kNameMissing));
  QVERIFY(HasFocus(dialog, "Edit_Name"));
  Edit(dialog, "Edit_Name")->setText("Nová sada");
  Edit(dialog, "Edit_TaxRate")->setText("abc");
  QCOMPARE(PressOk(dialog), QStringList(kTaxRateNotNumber));
  QVERIFY(HasFocus(dialog, "Edit_TaxRate"));
  Edit(dialog, "Edit_TaxRate")->setText("21,5");
  Find<QCheckBox>(&dialog, "CheckBox_UseRegionTrainsDiscount")->setChecked(true);
  QCOMPARE(PressOk(dialog), QStringList(kPricesMissing));
  QVERIFY(HasFocus(dialog, "Button_Prices"));
  ConfirmNested(dialog, "Button_Prices");
  QCOMPARE(PressOk(dialog), QStringList(kCoefficientsMissing));
  QVERIFY(HasFocus(dialog, "Button_Coefs"));
  ConfirmNested(dialog, "Button_Coefs");
  QCOMPARE(PressOk(dialog), QStringList(kExpressionMissingInConfig));
  QVERIFY(HasFocus(dialog, "Button_Expression"));
  // Nothing of the dialog's own fields is stored before OK passes.
  QCOMPARE(config.Name(), std::string());

  TInputBox::SetNextText("Q*2");
  ConfirmNested(dialog, "Button_Expression", "Button_NewExpression");
  QCOMPARE(PressOk(dialog), QStringList());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(config.Name(), std::string("Nová sada"));
  QCOMPARE(config.ValueAddedTaxRate(), 21.5);
  QVERIFY(config.RegionTrainsDiscount());
  QVERIFY(config.Prices()->Freight() == TPriceSet(0, 0, 0, 0, 0, 0));
  QVERIFY(*config.Coefficients() == TCoefficients(1, 1, 1, 1, 1, 1, 1, 1));
  QCOMPARE(config.Expression()->Expression(), std::string("Q*2"));
}

void TestDlgConfig::taxRate_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("stepped");
  QTest::newRow("up") << "21" << int(Qt::Key_Up) << "22";
  QTest::newRow("down") << "21" << int(Qt::Key_Down) << "20";
  QTest::newRow("up from decimals") << "21,5" << int(Qt::Key_Up) << "22";
  QTest::newRow("down from decimals") << "21,5" << int(Qt::Key_Down) << "21";
  QTest::newRow("not past 100") << "100" << int(Qt::Key_Up) << "100";
  QTest::newRow("not below 0") << "0" << int(Qt::Key_Down) << "0";
  QTest::newRow("typed past 100, down") << "150" << int(Qt::Key_Down) << "100";
  QTest::newRow("no number, up") << "abc" << int(Qt::Key_Up) << "1";
  // Typed beyond the range, also past a 32-bit integer: either arrow brings it into the range.
  QTest::newRow("typed far past 100, down") << "3000000000" << int(Qt::Key_Down) << "100";
  QTest::newRow("typed far past 100, up") << "3000000000" << int(Qt::Key_Up) << "100";
  QTest::newRow("typed far below 0, up") << "-3000000000" << int(Qt::Key_Up) << "0";
  QTest::newRow("typed far below 0, down") << "-3000000000" << int(Qt::Key_Down) << "0";
  QTest::newRow("typed below 0, down") << "-5" << int(Qt::Key_Down) << "0";
  QTest::newRow("a huge exponent, down") << "1E300" << int(Qt::Key_Down) << "100";
}

void TestDlgConfig::taxRate()
{
  QFETCH(QString, text);
  QFETCH(int, key);
  QFETCH(QString, stepped);
  std::unique_ptr<TConfig> config = BuiltIn2013();
  TDlg_Config dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  ShowActive(dialog);
  QLineEdit* edit = Edit(dialog, "Edit_TaxRate");
  edit->setText(text);
  QTest::keyClick(Find<QAbstractSpinBox>(&dialog, "UpDown_TaxRate"), Qt::Key(key));
  QCOMPARE(edit->text(), stepped);
}

void TestDlgConfig::stornoKeepsWhatTheNestedDialogsStored()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  TDlg_Config dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  ShowActive(dialog);
  Edit(dialog, "Edit_Name")->setText("Jiný název");
  Edit(dialog, "Edit_TaxRate")->setText("10");
  const bool isOpened = WithNextModalDialog(
      [](QDialog& paPrices) {
        QLineEdit* price = Find<QLineEdit>(&paPrices, "MaskEdit_S1EF");
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, "50");
        Click(&paPrices, "OKBtn");
      },
      [&] { Click(&dialog, "Button_Prices"); });
  QVERIFY(isOpened);
  QCOMPARE(config->Prices()->Freight().S1E(), 50.0);
  Click(&dialog, "CancelBtn");
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(config->Prices()->Freight().S1E(), 50.0);
  QCOMPARE(config->Name(), std::string("Poplatky 2013"));
  QCOMPARE(config->ValueAddedTaxRate(), 21.0);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestDlgConfig::aFormulaThatFailedToParseCountsAsNone()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  config->SetExpression(std::make_unique<TExpressionTree>("Q*", UserFormulaSeparators(CzechFormatSettings())));
  TDlg_Config dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  ShowActive(dialog);
  QCOMPARE(PressOk(dialog), QStringList(kExpressionMissingInConfig));
  QVERIFY(HasFocus(dialog, "Button_Expression"));
  QVERIFY(dialog.isVisible());
}
