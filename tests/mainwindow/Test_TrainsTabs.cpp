// The frame and the two trains tabs.
#include "platform/Unit_NumberText.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/mainwindow/Test_FormMain.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_FormulaInputs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
void AddTrainThroughDialog(TFormMain& paForm, const char* paAddButton, const QString& paName)
{
  const bool isOpened = WithNextModalDialog(
      [&](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "LabeledEdit_TrainName")->setText(paName);
        Find<QLineEdit>(&paDialog, "LabeledEdit_Weight")->setText("300");
        Click(&paDialog, "OKBtn");
      },
      [&] { Click(&paForm, paAddButton); });
  if (!isOpened)
    throw std::runtime_error("the train dialog did not open");
}

// The title of the dialog that the trigger opens (closed at once), or empty for none.
QString TitleOfDialogOpenedBy(const std::function<void()>& paTrigger)
{
  QString title;
  WithNextModalDialog(
      [&](QDialog& paDialog) {
        title = paDialog.windowTitle();
        paDialog.reject();
      },
      paTrigger);
  return title;
}

std::string Charge(const TTrain& paTrain, const TConfig& paConfig)
{
  return FormatNumberStyle(paConfig.Expression()->GetResult(FormulaInputsOf(paTrain, paConfig)), CzechFormatSettings());
}
}

// --- Frame ---------------------------------------------------------------------------

void TestFrame::startsWithTheBuiltInRuleSetsAndNoTrains()
{
  auto form = NewFormMain();
  const TWorkingState& state = form->State();
  QCOMPARE(state.Configs.size(), kBuiltInRuleSets.size());
  QCOMPARE(state.Configs[0]->Name(), std::string("Poplatky 2011"));
  QCOMPARE(state.Configs[3]->Name(), std::string("Poplatky 2013"));
  QCOMPARE(state.Configs[4]->Name(), std::string("Prohlášení o dráze 2027 (13.–31. 12. 2026)"));
  QCOMPARE(state.Configs[5]->Name(), std::string("Prohlášení o dráze 2027 (1. 1.–11. 12. 2027)"));
  QCOMPARE(state.ActualConfigIndex, 0);
  QCOMPARE(state.ActualTrainIndex, -1);
  QVERIFY(state.TrainsOnNet.empty() && state.TrainsWithoutNet.empty() && !state.TrafficNet);
  for (const char* name : {"StringGrid_TrainsOnNet", "StringGrid_TrainsWithoutNet"}) {
    QTableWidget* grid = Grid(*form, name);
    // The header and one blank row; one charge column per rule set.
    QCOMPARE(GridRowCount(*grid), 2);
    QCOMPARE(grid->columnCount(), 11);
    QCOMPARE(CellText(*grid, 0, 0), QString("Uživatelský název"));
    QCOMPARE(CellText(*grid, 8, 0), QString("Cena pro Poplatky 2013"));
    QCOMPARE(CellText(*grid, 10, 0), QString("Cena pro Prohlášení o dráze 2027 (1. 1.–11. 12. 2027)"));
    QCOMPARE(CellText(*grid, 0, 1), QString());
  }
  QCOMPARE(CellText(*Grid(*form, "StringGrid_TrainsOnNet"), 4, 0), QString("Trasa"));
  QCOMPARE(CellText(*Grid(*form, "StringGrid_TrainsWithoutNet"), 4, 0), QString("Ujeté vzdálenosti"));
  QCOMPARE(Grid(*form, "StringGrid_TrainsOnNet")->currentRow(), -1);  // no train row selected
  QCOMPARE(Grid(*form, "StringGrid_TrainsOnNet")->columnWidth(4), 308);
}

void TestFrame::showsTheTabsAndTheWarning()
{
  auto form = NewFormMain();
  QCOMPARE(form->windowTitle(), QString("ROVEK v2.0"));
  auto* main = Find<QTabWidget>(form.get(), "PageControl_Main");
  auto* sub = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
  QCOMPARE(main->currentIndex(), 0);
  QCOMPARE(sub->currentIndex(), 0);
  const QStringList mainTabs = {main->tabText(0), main->tabText(1), main->tabText(2)};
  QCOMPARE(mainTabs, QStringList({"Vlaky na síti", "Vlaky bez sítě", "Nastavení"}));
  const QStringList subTabs = {sub->tabText(0), sub->tabText(1), sub->tabText(2)};
  QCOMPARE(subTabs, QStringList({"Vlaky", "Mapa", "Trasa"}));
  auto* warning = Find<QLabel>(form.get(), "Label_Warning");
  QVERIFY(warning->isVisible());
  QCOMPARE(warning->text(), QString("Není načtena dopravní síť!"));
  QCOMPARE(form->frameGeometry(), QGuiApplication::primaryScreen()->geometry());  // the whole screen, frame and all
}

// --- Trains without the network -------------------------------------------------------

void TestTrainsWithoutNet::addedTrainShowsItsDistancesAndCharges()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  AddTrainThroughDialog(*form, "Button_AddTrainWithoutNet", "Os 1");
  const TWorkingState& state = form->State();
  QCOMPARE(state.TrainsWithoutNet.size(), std::size_t(1));
  QCOMPARE(state.ActualTrainIndex, -1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(GridRowCount(*grid), 3);
  QCOMPARE(CellText(*grid, 0, 1), QString("Os 1"));
  QCOMPARE(CellText(*grid, 1, 1), QString("Osobní doprava"));
  QCOMPARE(CellText(*grid, 3, 1), QString("300"));
  QCOMPARE(CellText(*grid, 4, 1), QString::fromStdString(state.TrainsWithoutNet[0]->GetRouteAsString(state.Settings)));
  QVERIFY(CellText(*grid, 4, 1).startsWith("LEE = 0,00 km"));
  for (int i = 0; i < 4; ++i)
    QCOMPARE(CellText(*grid, 5 + i, 1), QString::fromStdString(Charge(*state.TrainsWithoutNet[0], *state.Configs[i])));
  QCOMPARE(CellText(*grid, 0, 2), QString());  // the blank row
}

void TestTrainsWithoutNet::taxViewTurns100Into121()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  QCOMPARE(state.Configs[3]->ValueAddedTaxRate(), 21.0);
  SetFixedCharge(*state.Configs[3], "100");
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 120, 10.5));
  form->TabSheetTrainsWithoutNet().FillStringGrid();
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(CellText(*grid, 8, 1), QString("100,00"));
  auto* tax = Find<QCheckBox>(form.get(), "CheckBox_ViewPriceWithTaxWithoutNet");
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTest::mouseClick(tax, Qt::LeftButton);
  QCOMPARE(CellText(*grid, 8, 1), QString("121,00"));
  QCOMPARE(CellText(*grid, 8, 0), QString("Cena s DPH pro Poplatky 2013"));
  QVERIFY(!Find<QCheckBox>(form.get(), "CheckBox_ViewPriceWithTax")->isChecked());
  QTest::mouseClick(tax, Qt::LeftButton);
  QCOMPARE(CellText(*grid, 8, 1), QString("100,00"));
  QCOMPARE(CellText(*grid, 8, 0), QString("Cena pro Poplatky 2013"));
}

void TestTrainsWithoutNet::selectingACellSetsOnlyTheRuleSet()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 120, 10.5));
  state.ActualTrainIndex = -1;
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(grid->currentRow(), 0);  // showing the tab selects row 1 in the current rule set's column
  QCOMPARE(grid->currentColumn(), 5);
  ClickCell(*grid, 7, 1);
  QCOMPARE(state.ActualConfigIndex, 2);
  ClickCell(*grid, 2, 1);
  QCOMPARE(state.ActualConfigIndex, 2);
  QCOMPARE(state.ActualTrainIndex, -1);
}

void TestTrainsWithoutNet::doubleClickAndEnterOpenTheCellsDialog_data()
{
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("isEnter");
  QTest::addColumn<QString>("title");
  QTest::newRow("name") << 0 << 1 << false << "Nastavení parametrů vlaku";
  QTest::newRow("weight by Enter") << 3 << 1 << true << "Nastavení parametrů vlaku";
  QTest::newRow("distances") << 4 << 1 << false << "Ujeté vzdálenosti vlaku";
  QTest::newRow("charge by Enter") << 6 << 1 << true << "Detail vypočítané ceny";
  QTest::newRow("blank row adds") << 2 << 2 << false << "Nastavení parametrů vlaku";
}

void TestTrainsWithoutNet::doubleClickAndEnterOpenTheCellsDialog()
{
  QFETCH(int, column);
  QFETCH(int, row);
  QFETCH(bool, isEnter);
  QFETCH(QString, title);
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  form->State().TrainsWithoutNet.push_back(Passenger("Os 1", 120, 10.5));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  ClickCell(*grid, column, row);
  const QPoint centre = grid->visualRect(grid->model()->index(row - 1, column)).center();
  const QString opened = TitleOfDialogOpenedBy([&] {
    if (isEnter)
      QTest::keyClick(grid, Qt::Key_Return);
    else
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
  });
  QCOMPARE(opened, title);
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));  // every dialog was cancelled
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestTrainsWithoutNet::distancesDialogChangesTheRoute()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 120, 10.5));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  ClickCell(*grid, 4, 1);
  const QString before = CellText(*grid, 4, 1);
  WithNextModalDialog([](QDialog& paDialog) { Click(&paDialog, "CancelBtn"); },
                      [&] { Click(form.get(), "Button_ModifyLengths"); });
  QCOMPARE(CellText(*grid, 4, 1), before);
  WithNextModalDialog(
      [](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_LCE")->setText("100");
        Click(&paDialog, "OkBtn");
      },
      [&] { Click(form.get(), "Button_ModifyLengths"); });
  QCOMPARE(state.TrainsWithoutNet[0]->Route()->LCE(), 100.0);
  QCOMPARE(state.TrainsWithoutNet[0]->Route()->LEE(), 10.5);
  QVERIFY(CellText(*grid, 4, 1).contains("LCE = 100,00 km"));
}

void TestTrainsWithoutNet::changeOfKindResetsDistancesAndWeightKeepsThem()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 120, 10.5));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  ClickCell(*grid, 0, 1);
  auto change = [&](const std::function<void(QDialog&)>& paEdit) {
    WithNextModalDialog(
        [&](QDialog& paDialog) {
          paEdit(paDialog);
          Click(&paDialog, "OKBtn");
        },
        [&] { Click(form.get(), "Button_ModifyTrainWithoutNet"); });
  };
  change([](QDialog& paDialog) { Find<QLineEdit>(&paDialog, "LabeledEdit_Weight")->setText("150"); });
  QCOMPARE(CellText(*grid, 3, 1), QString("150"));
  QCOMPARE(state.TrainsWithoutNet[0]->Route()->LEE(), 10.5);
  change([](QDialog& paDialog) { Find<QTabWidget>(&paDialog, "PageControl")->setCurrentIndex(1); });
  QCOMPARE(CellText(*grid, 1, 1), QString("Nákladní doprava"));
  QCOMPARE(state.TrainsWithoutNet[0]->Route()->L(), 0.0);
}

void TestTrainsWithoutNet::deleteKeyRemovesTheSelectedTrain()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("A", 120, 1));
  state.TrainsWithoutNet.push_back(Passenger("B", 120, 2));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  ClickCell(*grid, 0, 3);  // the blank row: nothing to delete
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(state.TrainsWithoutNet.size(), std::size_t(2));
  ClickCell(*grid, 0, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(state.TrainsWithoutNet.size(), std::size_t(1));
  QCOMPARE(CellText(*grid, 0, 1), QString("B"));
  QCOMPARE(GridRowCount(*grid), 3);
}

void TestTrainsWithoutNet::priceDetailOfTheSelectedCharge()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 300, 10.5));
  SetFixedCharge(*state.Configs[1], "Q-10");
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  ClickCell(*Grid(*form, "StringGrid_TrainsWithoutNet"), 6, 1);
  QString root;
  WithNextModalDialog(
      [&](QDialog& paDialog) {
        root = Find<QTreeWidget>(&paDialog, "TreeView")->topLevelItem(0)->text(0);
        Click(&paDialog, "OKBtn");
      },
      [&] { Click(form.get(), "Button_PriceDetailWithoutNet"); });
  QCOMPARE(root, QString("- = 290,00"));
  QCOMPARE(state.ActualConfigIndex, 1);
  ClickCell(*Grid(*form, "StringGrid_TrainsWithoutNet"), 2, 1);  // outside a charge column: nothing
  QCOMPARE(TitleOfDialogOpenedBy([&] { Click(form.get(), "Button_PriceDetailWithoutNet"); }), QString());
}

// --- Trains on the network ------------------------------------------------------------

void TestTrainsOnNet::addedTrainIsCurrentAndSelected()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.ActualConfigIndex = 2;
  AddTrainThroughDialog(*form, "Button_AddTrain", "R 1");
  AddTrainThroughDialog(*form, "Button_AddTrain", "R 2");
  QCOMPARE(state.TrainsOnNet.size(), std::size_t(2));
  QCOMPARE(state.ActualTrainIndex, 1);
  QVERIFY(dynamic_cast<TRouteOnNet*>(state.TrainsOnNet[1]->Route()));
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  QCOMPARE(SelectedRow(*grid), 2);
  QCOMPARE(SelectedColumn(*grid), 7);
  QCOMPARE(CellText(*grid, 0, 2), QString("R 2"));
}

void TestTrainsOnNet::incompleteRouteIsRedAndNotCharged()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsOnNet.push_back(
      std::make_unique<TFreightTrain>(1500, TTrainFlags{}, "Nex", std::make_unique<TRouteOnNet>(TRouteType::Cheapest)));
  form->TabSheetTrainsOnNet().FillStringGrid();
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  QCOMPARE(CellText(*grid, 4, 1), QString("Žádná trasa"));
  QCOMPARE(grid->item(0, 4)->foreground().color(), QColor(237, 28, 36));
  QVERIFY(grid->item(0, 0)->foreground().style() == Qt::NoBrush);
  for (int column = 5; column < 9; ++column)
    QCOMPARE(CellText(*grid, column, 1), QString("Nelze spočíst..."));
  ClickCell(*grid, 6, 1);
  QCOMPARE(TitleOfDialogOpenedBy([&] { Click(form.get(), "Button_PriceDetail"); }), QString());
}

void TestTrainsOnNet::selectionSetsTheCurrentTrainAndRuleSet()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  for (const char* name : {"R 1", "R 2"})
    state.TrainsOnNet.push_back(std::make_unique<TPassengerTrain>(100, TTrainFlags{}, name,
                                                                  std::make_unique<TRouteOnNet>(TRouteType::Shortest)));
  form->TabSheetTrainsOnNet().TabSheetShow();
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  QCOMPARE(grid->currentRow(), -1);
  ClickCell(*grid, 8, 2);
  QCOMPARE(state.ActualTrainIndex, 1);
  QCOMPARE(state.ActualConfigIndex, 3);
  ClickCell(*grid, 2, 1);
  QCOMPARE(state.ActualTrainIndex, 0);
  QCOMPARE(state.ActualConfigIndex, 3);
  ClickCell(*grid, 5, 3);
  QCOMPARE(state.ActualTrainIndex, -1);
  QCOMPARE(state.ActualConfigIndex, 0);
  Click(form.get(), "Button_ModifyRoute");  // no current train: the route tab stays away
  QCOMPARE(Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet")->currentIndex(), 0);
  ClickCell(*grid, 4, 1);
  QTest::keyClick(grid, Qt::Key_Return);
  QCOMPARE(Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet")->currentIndex(), 2);
}

void TestTrainsOnNet::deletingAdjustsTheCurrentTrain()
{
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  for (const char* name : {"R 1", "R 2", "R 3"})
    state.TrainsOnNet.push_back(std::make_unique<TPassengerTrain>(100, TTrainFlags{}, name,
                                                                  std::make_unique<TRouteOnNet>(TRouteType::Shortest)));
  form->TabSheetTrainsOnNet().TabSheetShow();
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  ClickCell(*grid, 0, 1);
  Click(form.get(), "Button_DeleteTrain");
  QCOMPARE(state.ActualTrainIndex, 0);  // now the train that moved up
  QCOMPARE(state.TrainsOnNet[0]->Name(), std::string("R 2"));
  ClickCell(*grid, 0, 2);
  Click(form.get(), "Button_DeleteTrain");
  QCOMPARE(state.ActualTrainIndex, 0);  // the current last train went: the new last one
  ClickCell(*grid, 0, 1);
  QTest::keyClick(grid, Qt::Key_Delete);
  QCOMPARE(state.ActualTrainIndex, -1);
  QVERIFY(state.TrainsOnNet.empty());
  QCOMPARE(GridRowCount(*grid), 2);
}

void TestTrainsOnNet::commandsOnTheBlankRowDoNothing()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  form->State().TrainsOnNet.push_back(std::make_unique<TPassengerTrain>(
      100, TTrainFlags{}, "R 1", std::make_unique<TRouteOnNet>(TRouteType::Shortest)));
  form->TabSheetTrainsOnNet().TabSheetShow();
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  ClickCell(*grid, 6, 2);
  for (const char* button : {"Button_ModifyTrain", "Button_PriceDetail", "Button_DeleteTrain"})
    QCOMPARE(TitleOfDialogOpenedBy([&] { Click(form.get(), button); }), QString());
  QCOMPARE(form->State().TrainsOnNet.size(), std::size_t(1));
  // With no row chosen since the refill, Enter acts as on the blank row.
  form->TabSheetTrainsOnNet().TabSheetShow();
  QCOMPARE(TitleOfDialogOpenedBy([&] { QTest::keyClick(grid, Qt::Key_Enter); }), QString("Nastavení parametrů vlaku"));
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

// The network statement's worked checks, as a planner enters them: a passenger train of
// 380 t over 100 km pays 3 023,28 Kč from 13 to 31 December 2026 and 3 101,94 Kč in 2027.
void TestTrainsWithoutNet::todaysPriceListChargesTheWorkedChecks()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  const bool isOpened = WithNextModalDialog(
      [&](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "LabeledEdit_TrainName")->setText("Os 5401");
        Find<QLineEdit>(&paDialog, "LabeledEdit_Weight")->setText("380");
        Click(&paDialog, "OKBtn");
      },
      [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
  QVERIFY(isOpened);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  ClickCell(*grid, 4, 1);
  WithNextModalDialog(
      [](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_LCE")->setText("100");
        Click(&paDialog, "OkBtn");
      },
      [&] { Click(form.get(), "Button_ModifyLengths"); });
  const TWorkingState& state = form->State();
  QCOMPARE(state.Configs[4]->Name(), std::string("Prohlášení o dráze 2027 (13.–31. 12. 2026)"));
  QCOMPARE(CellText(*grid, 5 + 4, 1), QString::fromStdString(FormatNumberStyle(3023.28, state.Settings)));
  QCOMPARE(CellText(*grid, 5 + 5, 1), QString::fromStdString(FormatNumberStyle(3101.94, state.Settings)));
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestTrainsWithoutNet::chargeTooltipsTellTheParts()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 380, 100));
  std::vector<TChargePart> parts;
  parts.push_back(
      {"Přidělení kapacity", std::make_unique<TExpressionTree>("L*2", UserFormulaSeparators(CzechFormatSettings()))});
  state.Configs[1]->SetFurtherParts(std::move(parts));
  TConfig& config = *state.Configs[1];
  const TTrain& train = *state.TrainsWithoutNet[0];
  const double run = config.Expression()->GetResult(FormulaInputsOf(train, config));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  const auto number = [](double paValue) {
    return QString::fromStdString(FormatNumberStyle(paValue, CzechFormatSettings()));
  };

  // The run first, then each part by its name; they add up to the cell.
  QCOMPARE(CellText(*grid, 6, 1), number(run + 200));
  QCOMPARE(grid->item(0, 6)->toolTip(), QString("Jízda vlaku: %1\nPřidělení kapacity: 200,00").arg(number(run)));
  // A rule set without further parts tells none.
  QCOMPARE(grid->item(0, 5)->toolTip(), QString());
  // With tax, the parts as the cell shows the charge.
  Click(form.get(), "CheckBox_ViewPriceWithTaxWithoutNet");
  QCOMPARE(
      grid->item(0, 6)->toolTip(),
      QString("Jízda vlaku: %1\nPřidělení kapacity: %2").arg(number(config.WithTax(run)), number(config.WithTax(200))));
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestTrainsOnNet::stopWithoutCategoryTellsWhatIsMissing()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  const TNetworkFiles files = SmallNetworkFiles();  // no station categories
  state.TrafficNet = files.Load();
  state.TrainsOnNet.push_back(TrainOnNet("Os 1"));
  TRouteOnNet& route = RouteOf(state, 0);
  for (const char* name : {"Alfa", "Delta"})
    route.SetLastDataPointOfRoute(*state.TrafficNet, PointNamed(*state.TrafficNet, name));
  std::vector<TChargePart> parts;
  parts.push_back({"Přístup k zastávkám",
                   std::make_unique<TExpressionTree>("ZST*MPK", UserFormulaSeparators(CzechFormatSettings()))});
  state.Configs[1]->SetStopPrices({{11, 0.08, false}});
  state.Configs[1]->SetFurtherParts(std::move(parts));
  form->TabSheetTrainsOnNet().FillStringGrid();

  QTableWidget* grid = Grid(*form, "StringGrid_TrainsOnNet");
  QCOMPARE(CellText(*grid, 6, 1), QString("Nelze spočíst..."));
  const QString reason = grid->item(0, 6)->toolTip();
  QVERIFY2(reason.contains("nemá kategorii stanice"), qPrintable(reason));
  // The warning names the train, the rule set and what is missing.
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY2(TMessageBox::Shown()[0].contains("„Os 1“") && TMessageBox::Shown()[0].contains(reason),
           qPrintable(TMessageBox::Shown()[0]));
  QVERIFY(CellText(*grid, 5, 1) != "Nelze spočíst...");
}
