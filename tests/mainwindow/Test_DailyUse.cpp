// What a planner meets every day: the keyboard, the messages, the columns.
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/mainwindow/Test_FormMain.h"

#include "tests/TestSupport.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QPair>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace {
std::unique_ptr<TFormMain> ActiveFormMain()
{
  auto form = NewFormMain();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get()))
    throw std::runtime_error("the main window did not become active");
  return form;
}

QString FocusName()
{
  const QWidget* focus = QApplication::focusWidget();
  if (!focus)
    return "(none)";
  return focus->objectName().isEmpty() ? focus->metaObject()->className() : focus->objectName();
}

void FocusFirstOf(QWidget& paPage)
{
  QWidget* first = paPage.nextInFocusChain();
  while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible() || !paPage.isAncestorOf(first))
    first = first->nextInFocusChain();
  first->setFocus();
}

// The controls that Tab (or Shift+Tab) reaches from the focused one, in turn, until the
// focus is back where it started.
QStringList FocusChain(Qt::KeyboardModifiers paModifiers = Qt::NoModifier)
{
  const QString start = FocusName();
  QStringList chain;
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, paModifiers);
    if (FocusName() == start)
      break;
    chain.append(FocusName());
  }
  return chain;
}
}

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
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  main->setCurrentIndex(0);
  main->setCurrentIndex(1);
  Click(form.get(), "CheckBox_ViewPriceWithTaxWithoutNet");
  QCOMPARE(TMessageBox::Shown().size(), 1);

  // A change of the train, of the rule set or of its formula is a new cause.
  state.TrainsWithoutNet[0]->SetWeight(400);
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  QCOMPARE(TMessageBox::Shown().size(), 2);
  SetFixedCharge(*state.Configs[1], "2*Q/L");
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  QCOMPARE(TMessageBox::Shown().size(), 3);
  // A cause that went away and comes back is told again.
  SetFixedCharge(*state.Configs[1], "Q");
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  SetFixedCharge(*state.Configs[1], "2*Q/L");
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  QCOMPARE(TMessageBox::Shown().size(), 4);
}

void TestDailyUse::failingCheapestRouteIsToldOnceToo()
{
  TScriptedBoxes boxes;
  const TNetworkFiles files = SmallNetworkFiles();
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrafficNet = files.Load();
  state.TrainsOnNet.push_back(TrainOnNet("Ex 1", TRouteType::Cheapest));
  for (const char* point : {"Alfa", "Cyril"})
    RouteOf(state, 0).SetLastDataPointOfRoute(*state.TrafficNet, PointNamed(*state.TrafficNet, point));
  SetFixedCharge(*state.Configs[1], "Q/LRD");  // pricing a segment that is not regional divides by zero
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  form->TabSheetTrainsOnNet().FillStringGrid();
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY(TMessageBox::Shown()[0].contains("„Ex 1“"));
  QCOMPARE(CellText(*grid, 6, 1), QString("Nelze spočíst..."));
  QVERIFY(CellText(*grid, 5, 1) != "Nelze spočíst...");
  form->TabSheetTrainsOnNet().FillStringGrid();
  QCOMPARE(TMessageBox::Shown().size(), 1);
}

void TestDailyUse::tabWalksTheControlsOfEachPage_data()
{
  QTest::addColumn<int>("mainPage");
  QTest::addColumn<int>("subPage");
  QTest::addColumn<QString>("start");  // what the page focuses when it is shown
  QTest::addColumn<QStringList>("chain");
  // After a page's controls come the tab bars of the main tabs and, on "Vlaky na síti",
  // of its sub-tabs.
  const QStringList tabBars = {"qt_tabwidget_tabbar", "qt_tabwidget_tabbar"};
  QTest::newRow("Vlaky") << 0 << 0 << "StringGrid_TrainsOnNet"
                         << QStringList{"Button_AddTrain",
                                        "Button_DeleteTrain",
                                        "Button_ModifyTrain",
                                        "Button_ModifyRoute",
                                        "Button_PriceDetail",
                                        "Button_ExportTrainsToExcel",
                                        "Button_ExportTrainsToCsv",
                                        "Button_PrintTrainOnNet",
                                        "Button_ExportTrainOnNetToPdf",
                                        "Button_ExportTrainsOnNetToPdf",
                                        "Button_LoadTrainOnNet",
                                        "Button_SaveTrainsOnNet",
                                        "Button_BatchTrainOnNet",
                                        "CheckBox_ViewPriceWithTax"} +
                                tabBars;
  QTest::newRow("Mapa") << 0 << 1 << "ComboBox_Map_Trains" << tabBars;
  QTest::newRow("Trasa") << 0 << 2 << "RG_sort_0"
                         << QStringList{"Edit_PointSearch",         "ListBox_Name",
                                        "ListBox_UserDefinedRoute", "Button_AddFirst",
                                        "Button_AddLast",           "Button_AddBefore",
                                        "Button_AddAfter",          "Button_Delete",
                                        "Button_Replace",           "Button_MoveUp",
                                        "Button_MoveDown",          "Button_Stop",
                                        "qt_tabwidget_tabbar",      "StringGrid_CompleteRoute",
                                        "ComboBox_Route_Trains",    "Button_PrintRoute",
                                        "Button_ExportRouteToPdf",  "Button_ExportRoutesToPdf"} +
                                tabBars;
  QTest::newRow("Vlaky bez sítě") << 1 << 0 << "StringGrid_TrainsWithoutNet"
                                  << QStringList{
                                         "Button_AddTrainWithoutNet",           "Button_DeleteTrainWithoutNet",
                                         "Button_ModifyTrainWithoutNet",        "Button_ModifyLengths",
                                         "Button_PriceDetailWithoutNet",        "Button_LoadTrainWithoutNet",
                                         "Button_BatchTrainWithoutNet",         "Button_ExportTrainsWithoutNetToExcel",
                                         "Button_ExportTrainsWithoutNetToCSV",  "Button_PrintTrainWithoutNet",
                                         "Button_ExportTrainWithoutNetToPdf",   "Button_ExportTrainsWithoutNetToPdf",
                                         "CheckBox_ViewPriceWithTaxWithoutNet", "qt_tabwidget_tabbar"};
  QTest::newRow("Nastavení") << 2 << 0 << "StringGrid_Configs"
                             << QStringList{"Button_AddNewConfig", "Button_AddDerivedConfig", "ButtonLoad",
                                            "Button_Save",         "Button_DeleteConfig",     "Button_ModifyConfig",
                                            "Button_ModifyPrices", "Button_ModifyCoefs",      "Button_ModifyExpression",
                                            "qt_tabwidget_tabbar"};
}

void TestDailyUse::tabWalksTheControlsOfEachPage()
{
  QFETCH(int, mainPage);
  QFETCH(int, subPage);
  QFETCH(QString, start);
  QFETCH(QStringList, chain);
  auto form = ActiveFormMain();
  Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet")->setCurrentIndex(subPage);
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(mainPage);
  if (mainPage == 0 && subPage != 0)  // the sub-tabs other than "Vlaky" focus nothing themselves
    FocusFirstOf(*Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet")->currentWidget());
  QCOMPARE(FocusName(), start);
  QCOMPARE(FocusChain(), chain);
  std::reverse(chain.begin(), chain.end());
  QCOMPARE(FocusChain(Qt::ShiftModifier), chain);
}

void TestDailyUse::arrowsMoveWithinAGrid()
{
  auto form = ActiveFormMain();
  form->State().TrainsWithoutNet.push_back(Passenger("Os 1", 300, 10));
  form->State().TrainsWithoutNet.push_back(Passenger("Os 2", 300, 10));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(FocusName(), QString("StringGrid_TrainsWithoutNet"));
  QCOMPARE(SelectedColumn(*grid), 5);
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Down);
  QCOMPARE(SelectedColumn(*grid), 6);
  QCOMPARE(SelectedRow(*grid), 2);
  QCOMPARE(FocusName(), QString("StringGrid_TrainsWithoutNet"));
}

void TestDailyUse::ctrlTabSwitchesThePagesFromAnywhere()
{
  auto form = ActiveFormMain();
  auto* main = Find<QTabWidget>(form.get(), "PageControl_Main");
  auto* sub = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
  using TPage = QPair<int, int>;
  const auto page = [&] { return TPage(main->currentIndex(), sub->currentIndex()); };
  const auto press = [](Qt::KeyboardModifiers paModifiers) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | paModifiers);
  };
  QCOMPARE(FocusName(), QString("StringGrid_TrainsOnNet"));  // from a grid
  press(Qt::NoModifier);
  QCOMPARE(page(), TPage(0, 1));
  press(Qt::NoModifier);
  press(Qt::NoModifier);
  QCOMPARE(page(), TPage(1, 2));
  QCOMPARE(FocusName(), QString("StringGrid_TrainsWithoutNet"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from a button
  QCOMPARE(FocusName(), QString("Button_AddTrainWithoutNet"));
  press(Qt::NoModifier);
  QCOMPARE(main->currentIndex(), 2);
  press(Qt::NoModifier);
  press(Qt::NoModifier);  // round to the first page
  QCOMPARE(page(), TPage(0, 0));
  QCOMPARE(FocusName(), QString("StringGrid_TrainsOnNet"));
  press(Qt::ShiftModifier);
  QCOMPARE(main->currentIndex(), 3);
  press(Qt::ShiftModifier);
  press(Qt::ShiftModifier);
  press(Qt::ShiftModifier);
  QCOMPARE(page(), TPage(0, 2));
  QVERIFY(sub->currentWidget()->isAncestorOf(QApplication::focusWidget()));  // the focus came along
}

void TestDailyUse::chargesStayInViewWithTheNameBeside()
{
  auto form = NewFormMain();
  form->resize(1600, 900);
  QCoreApplication::sendPostedEvents();
  TWorkingState& state = form->State();
  // Four charge columns; more scroll sideways beside the name, which stays in view.
  state.Configs = ConfigsOf2011To2013(state.Settings);
  for (int i = 0; i < 3; ++i)  // every flag and all six distances: the longest texts
    state.TrainsWithoutNet.push_back(
        std::make_unique<TFreightTrain>(1500,
                                        TTrainFlags{.IsNonStandard = true,
                                                    .IsIndependentTraction = true,
                                                    .IsEURO2 = true,
                                                    .IsTilting = true,
                                                    .IsNostalgic = true,
                                                    .IsIndividualLoads = true,
                                                    .IsCombinedTransport = true},
                                        "Nákladní vlak Praha – Brno přes Havlíčkův Brod",
                                        std::make_unique<TRouteWithoutNet>(10.5, 12.5, 100, 20, 3, 1)));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  // The four charge columns fit beside the others.
  int width = 0;
  for (int column = 0; column < grid->columnCount(); ++column)
    width += grid->columnWidth(column);
  QVERIFY2(width <= grid->viewport()->width(),
           qPrintable(QString("%1 > %2").arg(width).arg(grid->viewport()->width())));
  const QTableWidgetItem* flags = grid->item(0, 2);
  QCOMPARE(flags->toolTip(), flags->text());  // cut, and whole in the tool tip

  // In a narrow window the name stays in view beside the charge far right.
  form->resize(900, 600);
  QCoreApplication::sendPostedEvents();  // the layout follows the window
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  SelectGridCell(*grid, 8, 2);
  QVERIFY(grid->horizontalScrollBar()->value() > 0);
  auto* frozen = Find<QTableView>(grid, "StringGrid_TrainsWithoutNet_FrozenColumn");
  QVERIFY(frozen->isVisible());
  QCOMPARE(frozen->width(), grid->columnWidth(0));
  const QRect name = frozen->visualRect(frozen->model()->index(1, 0));
  QVERIFY(frozen->viewport()->rect().contains(name));
  // and the chosen charge does not lie under it
  QVERIFY(grid->visualRect(grid->model()->index(1, 8)).left() >= frozen->width());
  // A click on a name is a click on the grid's cell.
  QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, name.center());
  QCOMPARE(SelectedRow(*grid), 2);
  QCOMPARE(SelectedColumn(*grid), 0);
}

void TestDailyUse::everyButtonsCaptionFits()
{
  auto form = NewFormMain();
  auto* main = Find<QTabWidget>(form.get(), "PageControl_Main");
  for (int page = 0; page < main->count(); ++page) {
    main->setCurrentIndex(page);
    QCoreApplication::sendPostedEvents();
    for (const QPushButton* button : main->widget(page)->findChildren<QPushButton*>())
      if (button->isVisible())
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 16 <= button->width(),
                 qPrintable(button->objectName()));
  }
}

void TestDailyUse::fileDialogNamesAFolderInCzech()
{
  TTemporaryFolder folder;
  const QFileInfo folderInfo(QString::fromStdString(folder.File("")));
  QVERIFY(folderInfo.isDir());
  TFileDialogTranslator translator;
  QCoreApplication::installTranslator(&translator);
  // The type column of Qt's file dialog takes its text from the icon provider.
  const QString type = QFileIconProvider().type(folderInfo);
  QCoreApplication::removeTranslator(&translator);
  QCOMPARE(type, QString("Složka"));
  QCOMPARE(translator.translate("QFileDialog", "Folder"), QString());  // the rest is Qt's catalogue's
}
