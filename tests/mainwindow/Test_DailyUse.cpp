// What a planner meets every day: the keyboard, the messages, the columns.
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/Test_FormMain.h"

#include <QTabWidget>

void TestDailyUse::failingChargeIsToldOnceWhenItsCauseAppears()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 300, 0));
  state.TrainsWithoutNet.push_back(Passenger("Os 2", 300, 10));
  SetFixedCharge(*state.Configs[1], "Q/L");  // divides by the zero distance of Os 1
  auto* main = Find<QTabWidget>(form.get(), "PageControl_Main");
  main->setCurrentIndex(1);
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>{TMessageKind::Warning});
  const QString message = TMessageBox::Shown()[0];
  QVERIFY2(message.startsWith("Výpočetní vzorec nelze spočíst!"), qPrintable(message));
  QVERIFY2(message.contains("„Os 1“") && message.contains("„Poplatky 2012-1.pol.“") && !message.contains("Os 2"),
           qPrintable(message));
  // The grid is filled in full, the failing charge marked.
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(CellText(*grid, 6, 1), QString("Nelze spočíst..."));
  QCOMPARE(CellText(*grid, 6, 2), QString("30,00"));
  QVERIFY(CellText(*grid, 7, 1) != "Nelze spočíst...");

  // Refills and tab switches with the same cause tell nothing more.
  form->FillStringGrid_TrainsWithoutNet();
  main->setCurrentIndex(0);
  main->setCurrentIndex(1);
  Click(form.get(), "CheckBox_ViewPriceWithTaxWithoutNet");
  QCOMPARE(TMessageBox::Shown().size(), 1);

  // A change of the train, of the rule set or of its formula is a new cause.
  state.TrainsWithoutNet[0]->SetWeight(400);
  form->FillStringGrid_TrainsWithoutNet();
  QCOMPARE(TMessageBox::Shown().size(), 2);
  SetFixedCharge(*state.Configs[1], "2*Q/L");
  form->FillStringGrid_TrainsWithoutNet();
  QCOMPARE(TMessageBox::Shown().size(), 3);
  // A cause that went away and comes back is told again.
  SetFixedCharge(*state.Configs[1], "Q");
  form->FillStringGrid_TrainsWithoutNet();
  SetFixedCharge(*state.Configs[1], "2*Q/L");
  form->FillStringGrid_TrainsWithoutNet();
  QCOMPARE(TMessageBox::Shown().size(), 4);
}
