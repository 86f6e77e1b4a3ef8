#include "dialogs/Unit_DlgRouteWithoutNet.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_Dialogs.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_TRoute.h"

#include <QLineEdit>
#include <QTest>

namespace {
const char* const kEditable[] = {"Edit_LEE", "Edit_LED", "Edit_LCE", "Edit_LCD", "Edit_LRE", "Edit_LRD"};

QString Text(const QDialog& paDialog, const char* paEdit) { return Find<QLineEdit>(&paDialog, paEdit)->text(); }

void SetTexts(QDialog& paDialog, const QStringList& paTexts)
{
  for (int i = 0; i < 6; ++i)
    Find<QLineEdit>(&paDialog, kEditable[i])->setText(paTexts[i]);
}
}

void TestDlgRouteWithoutNet::opensWithTheDistancesAndTheirTotals()
{
  TRouteWithoutNet route(12.5, 0, 100, 0, 0, 3);
  TDlg_RouteWithoutNet dialog(nullptr, CzechFormatSettings());
  dialog.SetRoute(&route);
  dialog.show();
  QCOMPARE(dialog.windowTitle(), QString("Ujeté vzdálenosti vlaku"));
  const QStringList shown = {"12,5", "0", "100", "0", "0", "3"};
  for (int i = 0; i < 6; ++i)
    QCOMPARE(Text(dialog, kEditable[i]), shown[i]);
  QCOMPARE(Text(dialog, "Edit_LE"), QString("12,5"));
  QCOMPARE(Text(dialog, "Edit_LC"), QString("100"));
  QCOMPARE(Text(dialog, "Edit_LR"), QString("3"));
  QCOMPARE(Text(dialog, "Edit_L_E"), QString("112,5"));
  QCOMPARE(Text(dialog, "Edit_L_D"), QString("3"));
  QCOMPARE(Text(dialog, "Edit_L"), QString("115,5"));
  QCOMPARE(Find<QLineEdit>(&dialog, "Edit_LEE")->selectedText(), QString("12,5"));
  QVERIFY(!Find<QLineEdit>(&dialog, "Edit_L")->isEnabled());
  QCOMPARE(Find<QLineEdit>(&dialog, "Edit_L")->focusPolicy(), Qt::NoFocus);
}

void TestDlgRouteWithoutNet::validation_data()
{
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<QString>("focused");  // empty: accepted
  QTest::newRow("first failure only") << QStringList{"1", "-1", "abc", "0", "0", "0"} << "Edit_LED";
  QTest::newRow("empty field") << QStringList{"1", "2", "3", "4", "", "6"} << "Edit_LRE";
  QTest::newRow("point is no decimal separator") << QStringList{"1.5", "0", "0", "0", "0", "0"} << "Edit_LEE";
  QTest::newRow("all zero") << QStringList{"0", "0", "0", "0", "0", "0"} << "";
  QTest::newRow("decimal comma") << QStringList{"0,25", "1", "2", "3", "4", "5"} << "";
}

void TestDlgRouteWithoutNet::validation()
{
  QFETCH(QStringList, texts);
  QFETCH(QString, focused);
  TScriptedBoxes boxes;
  TRouteWithoutNet route(9, 9, 9, 9, 9, 9);
  TDlg_RouteWithoutNet dialog(nullptr, CzechFormatSettings());
  dialog.SetRoute(&route);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  SetTexts(dialog, texts);
  Click(&dialog, "OkBtn");
  if (focused.isEmpty()) {
    QCOMPARE(TMessageBox::Shown(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(route.LEE(), StrToFloat(texts[0].toStdString(), ","));
  } else {
    QCOMPARE(TMessageBox::Shown(), QStringList(kDistanceNotValid));
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(route.L(), 54.0);  // nothing written before all six pass
  }
}

void TestDlgRouteWithoutNet::okStoresAndStornoKeeps()
{
  TRouteWithoutNet route(12.5, 0, 100, 0, 0, 3);
  {
    TDlg_RouteWithoutNet dialog(nullptr, CzechFormatSettings());
    dialog.SetRoute(&route);
    dialog.show();
    Find<QLineEdit>(&dialog, "Edit_LED")->setText("7,25");
    QCOMPARE(Text(dialog, "Edit_LE"), QString("12,5"));  // totals belong to the opening values
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(route.LED(), 0.0);
  }
  {
    TDlg_RouteWithoutNet dialog(nullptr, CzechFormatSettings());
    dialog.SetRoute(&route);
    dialog.show();
    Find<QLineEdit>(&dialog, "Edit_LED")->setText("7,25");
    Click(&dialog, "OkBtn");
    QCOMPARE(route.LED(), 7.25);
    QCOMPARE(route.LCE(), 100.0);
    QVERIFY(!dialog.TakeNewRoute());
  }
}

void TestDlgRouteWithoutNet::withoutARouteOkCreatesOne()
{
  TDlg_RouteWithoutNet dialog(nullptr, CzechFormatSettings());
  dialog.show();
  QCOMPARE(Text(dialog, "Edit_LEE"), QString());
  QCOMPARE(Text(dialog, "Edit_L"), QString());
  SetTexts(dialog, {"1", "2", "3", "4", "5", "6"});
  Click(&dialog, "OkBtn");
  std::unique_ptr<TRouteWithoutNet> route = dialog.TakeNewRoute();
  QVERIFY(route);
  QCOMPARE(route->LRD(), 6.0);
  QCOMPARE(route->L(), 21.0);
}
