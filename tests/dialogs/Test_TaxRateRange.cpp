// A tax rate typed outside 0 to 100 % is refused when the rule-set dialog is confirmed.
#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DlgConfig.h"
#include "platform/Unit_NumberText.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_RuleSetDialogs.h"

#include <QLineEdit>
#include <QTest>

void TestDlgConfig::taxRateOutsideItsRangeIsRefused_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");  // empty: accepted
  QTest::newRow("none") << "0"
                        << "";
  QTest::newRow("the whole") << "100"
                             << "";
  QTest::newRow("with decimals") << "21,5"
                                 << "";
  QTest::newRow("over 100") << "100,01" << kTaxRateOutOfRange;
  QTest::newRow("far over 100") << "1E300" << kTaxRateOutOfRange;
  QTest::newRow("below 0") << "-1" << kTaxRateOutOfRange;
  QTest::newRow("no number") << "abc" << kTaxRateNotNumber;
}

void TestDlgConfig::taxRateOutsideItsRangeIsRefused()
{
  QFETCH(QString, text);
  QFETCH(QString, message);
  TScriptedBoxes boxes;
  auto config = std::make_unique<TConfig>(kBuiltInRuleSets[3], true, CzechFormatSettings());
  TDlg_Config dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Find<QLineEdit>(&dialog, "Edit_TaxRate")->setText(text);
  Click(&dialog, "OKBtn");
  QCOMPARE(TMessageBox::Shown(), message.isEmpty() ? QStringList() : QStringList(message));
  QCOMPARE(dialog.isVisible(), !message.isEmpty());
  if (message.isEmpty())
    QCOMPARE(config->ValueAddedTaxRate(), StrToFloat(text.toStdString(), ","));
}
