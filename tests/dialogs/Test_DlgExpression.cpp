#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DlgExpression.h"
#include "platform/qt/Unit_ScreenRoom.h"
#include "tests/GuiTestSupport.h"
#include "tests/charging/DeepFormulas.h"
#include "tests/dialogs/Test_Dialogs.h"
#include "trains/Unit_TTrain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {
std::unique_ptr<TConfig> BuiltIn2013()
{
  return std::make_unique<TConfig>(kBuiltInRuleSets[3], true, CzechFormatSettings());
}

std::unique_ptr<TExpressionTree> Formula(const std::string& paText)
{
  return std::make_unique<TExpressionTree>(paText, UserFormulaSeparators(CzechFormatSettings()));
}

QTreeWidgetItem* Root(const QDialog& paDialog) { return Find<QTreeWidget>(&paDialog, "TreeView")->topLevelItem(0); }
}

void TestDlgExpression::priceDetailShowsEveryPartWithItsValue()
{
  std::unique_ptr<TConfig> config = BuiltIn2013();
  config->SetExpression(Formula("Q-10"));
  TPassengerTrain train(300, TTrainFlags{}, "Os", std::make_unique<TRouteWithoutNet>(1, 0, 0, 0, 0, 0));
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetExpression(config->Expression());
  dialog.SetConfig(config.get());
  dialog.SetTrain(&train);
  dialog.show();
  QCOMPARE(dialog.windowTitle(), QString("Detail vypočítané ceny"));
  QCOMPARE(dialog.size(), QSize(415, 675));  // the test screen has room for the design size
  QVERIFY(!Find<QPushButton>(&dialog, "Button_NewExpression")->isVisible());
  QCOMPARE(Find<QLineEdit>(&dialog, "Edit_Expression")->text(), QString("Q-10"));
  QTreeWidgetItem* root = Root(dialog);
  QCOMPARE(root->text(0), QString("- = 290,00"));
  QCOMPARE(root->childCount(), 2);
  QCOMPARE(root->child(0)->text(0), QString("10 = 10,00"));
  QCOMPARE(root->child(1)->text(0), QString("Q = 300,00"));
  QVERIFY(root->isExpanded());
  QCOMPARE(Find<QTreeWidget>(&dialog, "TreeView")->currentItem(), root);
  Click(&dialog, "OKBtn");
  QVERIFY(!dialog.TakeNewExpression());
  QCOMPARE(config->Expression()->Expression(), std::string("Q-10"));
}

void TestDlgExpression::builtInFormulaTreeInReadingOrder()
{
  std::unique_ptr<TConfig> config = BuiltIn2013();
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetExpression(config->Expression());
  dialog.show();
  QCOMPARE(dialog.windowTitle(), QString("Nastavení výpočetního vzorce"));
  QVERIFY(Find<QPushButton>(&dialog, "Button_NewExpression")->isVisible());
  QCOMPARE(Find<QLineEdit>(&dialog, "Edit_Expression")->text(),
           QString::fromStdString(config->Expression()->Expression()));
  QTreeWidgetItem* root = Root(dialog);
  QCOMPARE(root->text(0), QString("+"));
  // First the "+" of the two bracketed terms of the second half, then the last "+" of
  // the first bracket, whose first child is the "S1R*LR" after it.
  QTreeWidgetItem* secondHalf = root->child(0);
  QTreeWidgetItem* firstBracket = root->child(1);
  QCOMPARE(secondHalf->text(0), QString("+"));
  QCOMPARE(secondHalf->child(0)->text(0), QString("*"));
  QCOMPARE(firstBracket->text(0), QString("+"));
  QTreeWidgetItem* regional = firstBracket->child(0);
  QCOMPARE(regional->text(0), QString("*"));
  QCOMPARE(regional->child(0)->text(0), QString("LR"));
  QCOMPARE(regional->child(1)->text(0), QString("S1R"));
}

void TestDlgExpression::newFormulaIsTheResultOnlyAfterOk()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  for (const char* button : {"CancelBtn", "OKBtn"}) {
    TDlg_Expression dialog(nullptr, CzechFormatSettings());
    dialog.SetExpression(config->Expression());
    dialog.show();
    TInputBox::SetNextText("Q*2");
    Click(&dialog, "Button_NewExpression");
    QCOMPARE(Find<QLineEdit>(&dialog, "Edit_Expression")->text(), QString("Q*2"));
    QCOMPARE(Root(dialog)->text(0), QString("*"));
    Click(&dialog, button);
    std::unique_ptr<TExpressionTree> result = dialog.TakeNewExpression();
    QCOMPARE(result != nullptr, std::string(button) == "OKBtn");
    if (result)
      QCOMPARE(result->Expression(), std::string("Q*2"));
  }
  QCOMPARE(TInputBox::Captions(), QStringList({"Zadání vlastního vzorce", "Zadání vlastního vzorce"}));
  const QString prompt = TInputBox::Prompts().value(0);
  QVERIFY(prompt.startsWith("Lze zadat operátory   +   -   *   /\r\rJako operandy"));
  QVERIFY(prompt.contains("\rVzdálenosti  LRE  LRD  LR  L_E  L_D  L\r\rMohou se neomezeně vnořovat závorky.\r"));
  QVERIFY(prompt.endsWith("závorky.\r"));
}

void TestDlgExpression::failedEntryEmptiesTheDisplayAndKeepsTheFormula()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetExpression(config->Expression());
  dialog.show();
  TInputBox::SetNextText("Q*3");
  Click(&dialog, "Button_NewExpression");
  TInputBox::SetNextText("Q*");
  Click(&dialog, "Button_NewExpression");
  QCOMPARE(TMessageBox::Shown(), QStringList(kFormulaParseFailed));
  QCOMPARE(Find<QLineEdit>(&dialog, "Edit_Expression")->text(), QString());
  QCOMPARE(Find<QTreeWidget>(&dialog, "TreeView")->topLevelItemCount(), 0);
  TInputBox::SetNextCancel();
  Click(&dialog, "Button_NewExpression");  // a cancelled entry changes nothing
  Click(&dialog, "OKBtn");
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(dialog.TakeNewExpression()->Expression(), std::string("Q*3"));
}

void TestDlgExpression::okWithoutFormulaIsRefused()
{
  TScriptedBoxes boxes;
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  Click(&dialog, "OKBtn");
  QCOMPARE(TMessageBox::Shown(), QStringList(kExpressionMissing));
  QVERIFY(dialog.isVisible());
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button_NewExpression"));
}

void TestDlgExpression::deepestFormulaShowsEveryLevel()
{
  // The parser's depth limit keeps the tree view within what it can show: every level,
  // each with its value.
  std::unique_ptr<TConfig> config = BuiltIn2013();
  config->SetExpression(Formula(LeftChain(kFormulaDepthLimit - 1)));
  TPassengerTrain train(300, TTrainFlags{}, "Os", nullptr);
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetExpression(config->Expression());
  dialog.SetConfig(config.get());
  dialog.SetTrain(&train);
  dialog.show();
  QCOMPARE(Root(dialog)->text(0), QString::fromUtf8("+ = 1\u00A0000,00"));
  std::uint32_t levels = 1;
  QTreeWidgetItem* item = Root(dialog);
  for (; item->childCount() == 2; ++levels)
    item = item->child(1);  // the left operand, shown second
  QCOMPARE(levels, kFormulaDepthLimit);
  QCOMPARE(item->text(0), QString("1 = 1,00"));
  QVERIFY(item->parent()->isExpanded());
}

void TestDlgExpression::fitsASmallScreenWithItsTitleBar_data()
{
  QTest::addColumn<QSize>("available");  // the screen less its panels
  QTest::addColumn<QSize>("size");
  QTest::newRow("1280 × 720, a panel of 32") << QSize(1280, 688) << QSize(415, 640);
  QTest::newRow("1600 × 900") << QSize(1600, 860) << QSize(415, 675);
  QTest::newRow("1920 × 1080") << QSize(1920, 1040) << QSize(415, 675);
}

void TestDlgExpression::fitsASmallScreenWithItsTitleBar()
{
  QFETCH(QSize, available);
  QFETCH(QSize, size);
  QCOMPARE(SizeWithin({415, 675}, available), size);
}
