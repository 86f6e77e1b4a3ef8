#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DlgExpression.h"
#include "platform/qt/Unit_ScreenRoom.h"
#include "tests/GuiTestSupport.h"
#include "tests/charging/DeepFormulas.h"
#include "tests/dialogs/Test_Dialogs.h"
#include "charging/Unit_RuleSetTerms.h"
#include "trains/Unit_TTrain.h"

#include <QLabel>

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
  QVERIFY(prompt.contains("\rVzdálenosti  LRE  LRD  LR  L_E  L_D  L\rVlak  M  MPK  PX  KETCS  ZST  DNY\r"));
  QVERIFY(prompt.contains("\r\rMohou se neomezeně vnořovat závorky.\r\r"));
  QVERIFY(prompt.endsWith("argumenty odděluje středník nebo čárka s mezerou.\r"));
}

void TestDlgExpression::failedEntryKeepsTheTextAtTheErrorAndTheFormula()
{
  TScriptedBoxes boxes;
  std::unique_ptr<TConfig> config = BuiltIn2013();
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetExpression(config->Expression());
  dialog.show();
  TInputBox::SetNextText("Q*3");
  Click(&dialog, "Button_NewExpression");
  TInputBox::SetNextText("Q*Č+*2");  // the cursor counts characters, not bytes
  Click(&dialog, "Button_NewExpression");
  QCOMPARE(TMessageBox::Shown(), QStringList(kFormulaParseFailed));
  auto* edit = Find<QLineEdit>(&dialog, "Edit_Expression");
  QCOMPARE(edit->text(), QString("Q*Č+*2"));
  QCOMPARE(edit->cursorPosition(), 2);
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

void TestDlgExpression::priceDetailShowsFurtherPartsAndNamesTrainAndRuleSet()
{
  std::unique_ptr<TConfig> config = BuiltIn2013();
  config->SetExpression(Formula("L*2"));
  std::vector<TChargePart> parts;
  parts.push_back({"Přístup k zastávkám", Formula("Q/10")});
  parts.push_back({"Přidělení kapacity", Formula("-round(L/3; 1)")});
  config->SetFurtherParts(std::move(parts));
  TPassengerTrain train(300, TTrainFlags{}, "Os 1234", std::make_unique<TRouteWithoutNet>(1234.5, 0, 0, 0, 0, 0));
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetExpression(config->Expression());
  dialog.SetConfig(config.get());
  dialog.SetTrain(&train);
  dialog.show();
  auto* heading = Find<QLabel>(&dialog, "Label_Detail");
  QVERIFY(heading->isVisible());
  QVERIFY(heading->text().contains("Os 1234"));
  QVERIFY(heading->text().contains(QString::fromStdString(config->Name())));
  auto* view = Find<QTreeWidget>(&dialog, "TreeView");
  QCOMPARE(view->topLevelItemCount(), 3);
  QTreeWidgetItem* run = view->topLevelItem(0);
  QCOMPARE(run->text(0), QString::fromUtf8("* = 2\u00A0469,00"));
  // Distances with the three decimals they are computed with, other values with two.
  QCOMPARE(run->child(0)->text(0), QString("2 = 2,00"));
  QCOMPARE(run->child(1)->text(0), QString::fromUtf8("L = 1\u00A0234,500"));
  QTreeWidgetItem* stops = view->topLevelItem(1);
  QCOMPARE(stops->text(0), QString("Přístup k zastávkám"));
  QCOMPARE(stops->child(0)->text(0), QString("/ = 30,00"));
  QTreeWidgetItem* capacity = view->topLevelItem(2);
  QCOMPARE(capacity->text(0), QString("Přidělení kapacity"));
  QTreeWidgetItem* negation = capacity->child(0);
  QCOMPARE(negation->text(0), QString("- = -411,50"));
  // A function's arguments in the order written.
  QTreeWidgetItem* round = negation->child(0);
  QCOMPARE(round->text(0), QString("round = 411,50"));
  QCOMPARE(round->child(0)->text(0), QString("/ = 411,50"));
  QCOMPARE(round->child(1)->text(0), QString("1 = 1,00"));
}

void TestDlgExpression::entryReadsTheRuleSetsParameters()
{
  TScriptedBoxes boxes;
  TDlg_Expression dialog(nullptr, CzechFormatSettings());
  dialog.SetParameterNames({"ZI", "K1"});
  dialog.show();
  TInputBox::SetNextText("L*ZI*M*PX*KETCS+K1");
  Click(&dialog, "Button_NewExpression");
  QVERIFY(TMessageBox::Shown().isEmpty());
  std::unique_ptr<TExpressionTree> result;
  Click(&dialog, "OKBtn");
  result = dialog.TakeNewExpression();
  QVERIFY(result);
  QCOMPARE(result->ParameterNames(), std::vector<std::string>({"ZI", "K1"}));
  QVERIFY(result->Reads(TOperand::Parameter));
}
