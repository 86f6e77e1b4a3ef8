// The route editor driven through its widgets: lists, commands, refusals, the complete
// route and its figures.
#include "widgets/Unit_RouteCommands.h"
#include "mainwindow/Unit_TabSheetRoute.h"
#include "widgets/Unit_TrainsGrid.h"
#include "platform/Unit_NumberText.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/mainwindow/Test_Map.h"
#include "trains/Unit_FormulaInputs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <functional>

namespace {
struct TRouteTab
{
  TRouteTab()
  {
    Tab.show();
    Tab.FillDataPointListBoxes();
    Tab.Tabsheet_RouteShow();
  }
  QListWidget* List(const char* paName) { return Find<QListWidget>(&Tab, paName); }
  // Chooses the point in the name list, as a click of the user's would.
  void Choose(const QString& paName)
  {
    QListWidget* names = List("ListBox_Name");
    const QList<QListWidgetItem*> items = names->findItems(paName + ", ", Qt::MatchStartsWith);
    QVERIFY2(!items.isEmpty(), qPrintable(paName));
    names->setCurrentItem(items.front());
  }
  void SelectRoutePosition(int paPosition) { List("ListBox_UserDefinedRoute")->setCurrentRow(paPosition); }
  QStringList Items(const char* paList)
  {
    QStringList texts;
    for (int i = 0; i < List(paList)->count(); ++i)
      texts << List(paList)->item(i)->text();
    return texts;
  }
  QStringList Row(const char* paGrid, int paRow, int paColumns)
  {
    auto* grid = Find<QTableWidget>(&Tab, paGrid);
    QStringList texts;
    for (int column = 0; column < paColumns; ++column)
      texts << (grid->item(paRow, column) ? grid->item(paRow, column)->text() : QString());
    return texts;
  }
  QString Edit(const char* paFigure) { return Find<QLineEdit>(&Tab, (QString("Edit_") + paFigure).toUtf8())->text(); }

  TScriptedBoxes Boxes;
  TMapTestState Fixture;
  TTabSheetRoute Tab{Fixture.State};
};
}

void TestTabSheetRoute::withoutTrainTheRouteControlsAreHidden()
{
  TRouteTab tab;
  tab.Fixture.State.ActualTrainIndex = -1;
  tab.Tab.Tabsheet_RouteShow();
  QCOMPARE(Find<QComboBox>(&tab.Tab, "ComboBox_Route_Trains")->currentIndex(), -1);
  QVERIFY(Find<QWidget>(&tab.Tab, "RadioGroup_RouteType_Route")->isHidden());
  QVERIFY(Find<QWidget>(&tab.Tab, "Label_ActualConfig_Route")->isHidden());
  QVERIFY(Find<QWidget>(&tab.Tab, "ComboBox_Route_Configs")->isHidden());
  auto* grid = Find<QTableWidget>(&tab.Tab, "StringGrid_CompleteRoute");
  QCOMPARE(grid->rowCount(), 1);
  QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Číslo bodu z"));
  QCOMPARE(tab.Edit("L"), QString());
  // With no train, a chosen point adds nothing.
  tab.Choose("Alfa");
  Click(&tab.Tab, "Button_AddLast");
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestTabSheetRoute::pointListsShowTextsInCzechOrder()
{
  TRouteTab tab;
  QCOMPARE(tab.Items("ListBox_Name"),
           QStringList({"Alfa, 1001-01", "Beta, 1002-01", "Cyril, 1003-01", "Delta, 1004-01", "Hora, 1006-01",
                        "chata, 5457-03", "Ypsilon, 5458-123", "Zeta, 1005-01"}));
  QCOMPARE(tab.Items("ListBox_Number").mid(4),
           QStringList({"1005-01, Zeta", "1006-01, Hora", "5457-03, chata", "5458-123, Ypsilon"}));
  // Sorting by number shows the other list; a point chosen there still counts.
  QVERIFY(tab.List("ListBox_Number")->isHidden());
  QTest::mouseClick(Find<QWidget>(&tab.Tab, "RG_sort_1"), Qt::LeftButton);
  QVERIFY(tab.List("ListBox_Name")->isHidden());
  QVERIFY(!tab.List("ListBox_Number")->isHidden());
  tab.List("ListBox_Number")->setCurrentRow(6);
  Click(&tab.Tab, "Button_AddLast");
  QCOMPARE(tab.Items("ListBox_UserDefinedRoute"), QStringList({"chata, 5457-03"}));
  // A route of one point: no segment, all figures 0.
  QCOMPARE(Find<QTableWidget>(&tab.Tab, "StringGrid_CompleteRoute")->rowCount(), 1);
  QCOMPARE(tab.Edit("LEE"), QString("0"));
  QCOMPARE(tab.Edit("L"), QString("0"));
}

void TestTabSheetRoute::pointsOfASharedKeyAreNamedWithTheirOccurrence()
{
  // A second point of Beta's key: each is then NUMBER-DISTRICT#k wherever the tab names it.
  TRouteTab tab;
  const TNetworkFiles shared(
      PointLine(1001, 1, "Alfa", 0, 0) + PointLine(1002, 1, "Beta", 1000, 0) + PointLine(1003, 1, "Cyril", 2000, 0) +
          PointLine(1002, 1, "Beta II", 0, 900),
      SegmentLine(1001, 1, 1002, 1, "10,5", "E", "1") + SegmentLine(1002, 1, 1003, 1, "20", "C", "0"));
  TWorkingState& state = tab.Fixture.State;
  state.TrafficNet = shared.Load();
  state.TrainsOnNet[0] = TrainOnNet("Os 1");
  for (const char* point : {"Alfa", "Cyril"})
    tab.Fixture.Route().SetLastDataPointOfRoute(*state.TrafficNet, PointNamed(*state.TrafficNet, point));
  tab.Tab.FillDataPointListBoxes();
  tab.Tab.Tabsheet_RouteShow();
  QVERIFY(tab.Items("ListBox_Name").contains("Beta, 1002-01#1"));
  QVERIFY(tab.Items("ListBox_Name").contains("Beta II, 1002-01#2"));
  QVERIFY(tab.Items("ListBox_Name").contains("Alfa, 1001-01"));
  QCOMPARE(tab.Row("StringGrid_CompleteRoute", 0, 4), QStringList({"1001-01", "Alfa", "1002-01#1", "Beta"}));
}

void TestTabSheetRoute::searchShowsPointsByNameOrNumberAsTyped_data()
{
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("nothing") << "" << QStringList{};
  QTest::newRow("a part of a name") << "lf" << QStringList{"Alfa, 1001-01"};
  QTest::newRow("another case and accents") << "ČHÁTA" << QStringList{"chata, 5457-03"};
  QTest::newRow("a number") << "1006" << QStringList{"Hora, 1006-01"};
  QTest::newRow("a number and district") << "5458-123" << QStringList{"Ypsilon, 5458-123"};
  QTest::newRow("a part of several") << "100" << QStringList{"Alfa, 1001-01",  "Beta, 1002-01", "Cyril, 1003-01",
                                                             "Delta, 1004-01", "Hora, 1006-01", "Zeta, 1005-01"};
  QTest::newRow("none") << "Praha" << QStringList{};
}

void TestTabSheetRoute::searchShowsPointsByNameOrNumberAsTyped()
{
  QFETCH(QString, typed);
  QFETCH(QStringList, shown);
  TRouteTab tab;
  auto* search = Find<QLineEdit>(&tab.Tab, "Edit_PointSearch");
  // A character at a time, as typed (keyClicks knows no accented letters).
  for (const QChar c : typed)
    search->insert(c);
  const QStringList all = tab.Items("ListBox_Name");
  auto shownIn = [&](const char* paList) {
    QStringList texts;
    for (int i = 0; i < tab.List(paList)->count(); ++i)
      if (!tab.List(paList)->item(i)->isHidden())
        texts << tab.List(paList)->item(i)->text();
    return texts;
  };
  const bool isAll = typed.isEmpty();
  QCOMPARE(shownIn("ListBox_Name"), isAll ? all : shown);
  QCOMPARE(shownIn("ListBox_Number").size(), isAll ? all.size() : shown.size());
  if (shown.isEmpty())
    return;
  // The first found is chosen: the commands take it at once.
  Click(&tab.Tab, "Button_AddLast");
  QCOMPARE(tab.Items("ListBox_UserDefinedRoute"), QStringList{shown.front()});
  // Cleared, every point is shown again.
  search->clear();
  QCOMPARE(shownIn("ListBox_Name"), all);
}

void TestTabSheetRoute::editingCommandsAndTheirRefusals_data()
{
  // One row a line.
  // clang-format off
  QTest::addColumn<QString>("script");
  QTest::addColumn<QString>("route");
  QTest::addColumn<QStringList>("messages");
  const QStringList none;
  QTest::newRow("last twice") << "last Alfa; last Alfa" << "Alfa" << QStringList{kPointTwiceInARow};
  QTest::newRow("last unconnected") << "last Alfa; last Zeta" << "Alfa" << QStringList{kNoDirectRoute};
  QTest::newRow("first") << "last Alfa; first Beta" << "Beta Alfa" << none;
  QTest::newRow("first twice") << "last Alfa; last Delta; first Alfa" << "Alfa Delta" << QStringList{kPointTwiceInARow};
  QTest::newRow("first unconnected") << "last Alfa; first chata" << "Alfa" << QStringList{kNoDirectRoute};
  QTest::newRow("before its predecessor") << "last Alfa; last Delta; before Alfa 1" << "Alfa Alfa Delta" << none;
  QTest::newRow("before itself") << "last Alfa; last Delta; before Delta 1" << "Alfa Delta" << QStringList{kPointTwiceInARow};
  QTest::newRow("before, nothing selected") << "last Alfa; last Delta; before Beta -1" << "Alfa Delta" << none;
  QTest::newRow("after") << "last Alfa; last Delta; after Beta 0" << "Alfa Beta Delta" << none;
  QTest::newRow("after itself") << "last Alfa; last Delta; after Delta 1" << "Alfa Delta" << QStringList{kPointTwiceInARow};
  QTest::newRow("after unconnected") << "last Alfa; after Hora 0" << "Alfa" << QStringList{kNoDirectRoute};
  QTest::newRow("replace") << "last Alfa; last Delta; replace Beta 1" << "Alfa Beta" << none;
  QTest::newRow("replace by the neighbour") << "last Alfa; last Delta; replace Alfa 1" << "Alfa Delta"
                                            << QStringList{kPointTwiceInARow};
  QTest::newRow("replace by itself does nothing") << "last Alfa; last Delta; replace Delta 1" << "Alfa Delta" << none;
  QTest::newRow("replace unconnected") << "last Alfa; last Delta; replace Ypsilon 0" << "Alfa Delta"
                                       << QStringList{kNoDirectRoute};
  QTest::newRow("delete leaves a point twice") << "last Alfa; last Beta; last Alfa; delete 1" << "Alfa Alfa" << none;
  QTest::newRow("delete key") << "last Alfa; last Beta; deletekey 0" << "Beta" << none;
  QTest::newRow("up") << "last Alfa; last Beta; last Delta; up 2" << "Alfa Delta Beta" << none;
  QTest::newRow("up the first") << "last Alfa; last Beta; up 0" << "Alfa Beta" << none;
  QTest::newRow("up next to itself") << "last Alfa; last Beta; last Alfa; up 1" << "Alfa Beta Alfa"
                                     << QStringList{kPointTwiceInARow};
  QTest::newRow("down") << "last Alfa; last Beta; last Delta; down 0" << "Beta Alfa Delta" << none;
  QTest::newRow("down the last") << "last Alfa; last Beta; down 1" << "Alfa Beta" << none;
  QTest::newRow("down next to itself") << "last Beta; last Alfa; last Beta; last Delta; down 1"
                                       << "Beta Alfa Beta Delta" << QStringList{kPointTwiceInARow};
  // clang-format on
}

void TestTabSheetRoute::editingCommandsAndTheirRefusals()
{
  QFETCH(QString, script);
  QFETCH(QString, route);
  QFETCH(QStringList, messages);
  TRouteTab tab;
  const std::map<QString, const char*> buttons = {{"first", "Button_AddFirst"},   {"last", "Button_AddLast"},
                                                  {"before", "Button_AddBefore"}, {"after", "Button_AddAfter"},
                                                  {"delete", "Button_Delete"},    {"replace", "Button_Replace"},
                                                  {"up", "Button_MoveUp"},        {"down", "Button_MoveDown"}};
  // Each step: a command, the point to choose (if it needs one), the route position to select.
  for (const QString& step : script.split("; ")) {
    QStringList words = step.split(' ');
    const QString command = words.takeFirst();
    if (command != "delete" && command != "up" && command != "down" && command != "deletekey")
      tab.Choose(words.takeFirst());
    if (!words.isEmpty())
      tab.SelectRoutePosition(words.takeFirst().toInt());
    if (command == "deletekey")
      QTest::keyClick(tab.List("ListBox_UserDefinedRoute"), Qt::Key_Delete);
    else
      Click(&tab.Tab, buttons.at(command));
  }
  QCOMPARE(QString::fromStdString(tab.Fixture.UserPoints()), route);
  QCOMPARE(TMessageBox::Shown(), messages);
  // The route list shows the route, and no item stays selected after a refill.
  QCOMPARE(tab.Items("ListBox_UserDefinedRoute").size(), route.split(' ').size());
}

void TestTabSheetRoute::completeRouteRunsInTravelOrderWithBoldUserPoints()
{
  TRouteTab tab;
  for (const char* name : {"Alfa", "Delta"}) {
    tab.Choose(name);
    Click(&tab.Tab, "Button_AddLast");
  }
  auto* grid = Find<QTableWidget>(&tab.Tab, "StringGrid_CompleteRoute");
  QCOMPARE(grid->rowCount(), 4);
  auto row = [&](int paRow) {
    QStringList texts;
    for (int column = 0; column < 7; ++column)
      texts << (grid->item(paRow, column) ? grid->item(paRow, column)->text() : QString());
    return texts;
  };
  QCOMPARE(row(0), QStringList({"1001-01", "Alfa", "1002-01", "Beta", "10,5", "E", "A"}));
  QCOMPARE(row(1), QStringList({"1002-01", "Beta", "1003-01", "Cyril", "20", "C", "N"}));
  // Stored from Delta, shown in the direction of travel.
  QCOMPARE(row(2), QStringList({"1003-01", "Cyril", "1004-01", "Delta", "5", "R", "A"}));
  QCOMPARE(row(3), QStringList(7, QString()));
  auto isBold = [&](int paRow, int paColumn) { return grid->item(paRow, paColumn)->font().bold(); };
  QVERIFY(isBold(0, 0) && isBold(0, 1) && !isBold(0, 2) && !isBold(0, 3));
  QVERIFY(!isBold(1, 0) && !isBold(1, 3));
  QVERIFY(!isBold(2, 1) && isBold(2, 2) && isBold(2, 3));
  QVERIFY(!isBold(0, 4));
  const std::map<const char*, QString> figures = {{"LEE", "10,5"}, {"LED", "0"},  {"LCD", "20"}, {"LRE", "5"},
                                                  {"LE", "10,5"},  {"LC", "20"},  {"LR", "5"},   {"L_E", "15,5"},
                                                  {"L_D", "20"},   {"L", "35,5"}, {"LCE", "0"},  {"LRD", "0"}};
  for (const auto& [figure, text] : figures)
    QCOMPARE(tab.Edit(figure), text);

  // A move selects the moved point again.
  tab.Choose("Beta");
  Click(&tab.Tab, "Button_AddLast");
  tab.SelectRoutePosition(2);
  Click(&tab.Tab, "Button_MoveUp");
  QCOMPARE(tab.List("ListBox_UserDefinedRoute")->currentRow(), 1);
  QCOMPARE(QString::fromStdString(tab.Fixture.UserPoints()), QString("Alfa Beta Delta"));
}

void TestTabSheetRoute::routeTypeShowsTheRuleSetChoice()
{
  TRouteTab tab;
  auto* label = Find<QLabel>(&tab.Tab, "Label_ActualConfig_Route");
  auto* configs = Find<QComboBox>(&tab.Tab, "ComboBox_Route_Configs");
  QVERIFY(label->isHidden() && configs->isHidden());
  QCOMPARE(configs->count(), static_cast<int>(kBuiltInRuleSets.size()));
  QTest::mouseClick(Find<QWidget>(&tab.Tab, "RadioGroup_RouteType_Route_1"), Qt::LeftButton);
  QCOMPARE(tab.Fixture.Route().RouteType(), TRouteType::Cheapest);
  QVERIFY(!label->isHidden() && !configs->isHidden());
  QTest::mouseClick(Find<QWidget>(&tab.Tab, "RadioGroup_RouteType_Route_0"), Qt::LeftButton);
  QCOMPARE(tab.Fixture.Route().RouteType(), TRouteType::Shortest);
  QVERIFY(label->isHidden() && configs->isHidden());
  // Another train chosen in the list becomes the current one, with its own route type.
  tab.Fixture.State.TrainsOnNet.push_back(TrainOnNet("Nex 2", TRouteType::Cheapest));
  tab.Tab.Tabsheet_RouteShow();
  auto* trains = Find<QComboBox>(&tab.Tab, "ComboBox_Route_Trains");
  trains->setCurrentIndex(1);
  emit trains->activated(1);
  QCOMPARE(tab.Fixture.State.ActualTrainIndex, 1);
  QVERIFY(!configs->isHidden());
}

namespace {
// The charge, as the grids show it, of the current train with a route of the typed distances.
QString ChargeOfTyped(const TWorkingState& paState, TRouteWithoutNet paRoute)
{
  const TPassengerTrain alone(500, TTrainFlags{}, "", std::make_unique<TRouteWithoutNet>(paRoute));
  const TConfig& config = *paState.ActualConfig();
  return QString::fromStdString(
      FormatNumberStyle(config.Expression()->ComputeCharge(FormulaInputsOf(alone, config)), paState.Settings));
}

QString ChargeText(const TWorkingState& paState)
{
  const TConfig& config = *paState.ActualConfig();
  const double charge = config.Expression()->ComputeCharge(FormulaInputsOf(*paState.ActualTrain(), config));
  return QString::fromStdString(FormatNumberStyle(charge, paState.Settings));
}
}

void TestTabSheetRoute::segmentChargesAddUpToTheTotal_data()
{
  QTest::addColumn<QString>("formula");    // over the lengths 10,5, 20 and 5 km
  QTest::addColumn<QStringList>("shown");  // the three segments, then the total
  // Each rounded alone: 3,50 + 6,67 + 1,67 = 11,84; the haléř goes to the largest remainder.
  QTest::newRow("a third of the length") << "L/3" << QStringList{"3,50", "6,67", "1,66", "11,83"};
  QTest::newRow("nothing to distribute") << "L*2" << QStringList{"21,00", "40,00", "10,00", "71,00"};
  // Not linear: the parts cannot add up, each is its own charge.
  QTest::newRow("not linear") << "L*L" << QStringList{"110,25", "400,00", "25,00", "1\u00A0260,25"};
}

void TestTabSheetRoute::segmentChargesAddUpToTheTotal()
{
  QFETCH(QString, formula);
  QFETCH(QStringList, shown);
  TRouteTab tab;
  TWorkingState& state = tab.Fixture.State;
  state.ActualConfig()->SetExpression(
      std::make_unique<TExpressionTree>(formula.toStdString(), UserFormulaSeparators(state.Settings)));
  for (const char* name : {"Alfa", "Delta"}) {
    tab.Choose(name);
    Click(&tab.Tab, "Button_AddLast");
  }
  auto* grid = Find<QTableWidget>(&tab.Tab, "StringGrid_SegmentCharges");
  QStringList charges;
  for (int row = 0; row < 4; ++row)
    charges.append(grid->item(row, 7)->text());
  QCOMPARE(charges, shown);
}

void TestTabSheetRoute::segmentChargesFollowTheRouteTrainAndRuleSet()
{
  TRouteTab tab;
  TWorkingState& state = tab.Fixture.State;
  auto* grid = Find<QTableWidget>(&tab.Tab, "StringGrid_SegmentCharges");
  QVERIFY(grid->toolTip().contains("lineární"));
  for (const char* name : {"Alfa", "Delta"}) {
    tab.Choose(name);
    Click(&tab.Tab, "Button_AddLast");
  }
  const auto check = [&] {
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->horizontalHeaderItem(7)->text(),
             "Cena bez DPH pro " + QString::fromStdString(state.ActualConfig()->Name()));
    // The heading names the train and the rule set.
    QCOMPARE(Find<QLabel>(&tab.Tab, "Label_SegmentCharges")->text(),
             QString("Rozpis ceny vlaku %1 podle sady %2")
                 .arg(QString::fromStdString(state.ActualTrain()->Name()),
                      QString::fromStdString(state.ActualConfig()->Name())));
    // Each segment alone, in travel order, beside the complete route's columns.
    const TRouteWithoutNet alone[3] = {{10.5, 0, 0, 0, 0, 0}, {0, 0, 0, 20, 0, 0}, {0, 0, 0, 0, 5, 0}};
    for (int row = 0; row < 3; ++row) {
      QCOMPARE(tab.Row("StringGrid_SegmentCharges", row, 7), tab.Row("StringGrid_CompleteRoute", row, 7));
      QCOMPARE(grid->item(row, 7)->text(), ChargeOfTyped(state, alone[row]));
    }
    QCOMPARE(tab.Row("StringGrid_SegmentCharges", 3, 8),
             QStringList({"", "Celkem", "", "", "35,5", "", "", ChargeText(state)}));
    QVERIFY(grid->item(3, 7)->font().bold());
  };
  check();
  const QString firstCharge = grid->item(0, 7)->text();

  // Another rule set: the charges are its own.
  state.ActualConfigIndex = 1;
  tab.Tab.Tabsheet_RouteShow();
  check();
  QVERIFY(grid->item(0, 7)->text() != firstCharge);

  // Another train, heavier: its own charges.
  const QString lighterTotal = grid->item(3, 7)->text();
  state.TrainsOnNet.push_back(
      std::make_unique<TPassengerTrain>(900, TTrainFlags{}, "Os 2", std::make_unique<TRouteOnNet>(RouteOf(state, 0))));
  auto* trains = Find<QComboBox>(&tab.Tab, "ComboBox_Route_Trains");
  tab.Tab.Tabsheet_RouteShow();
  trains->setCurrentIndex(1);
  emit trains->activated(1);
  QCOMPARE(grid->item(3, 7)->text(), ChargeText(state));
  QVERIFY(grid->item(3, 7)->text() != lighterTotal);
  QCOMPARE(tab.Row("StringGrid_SegmentCharges", 0, 2), QStringList({"1001-01", "Alfa"}));

  // A shorter route: its segments only.
  tab.SelectRoutePosition(1);
  Click(&tab.Tab, "Button_Delete");
  QCOMPARE(grid->rowCount(), 1);
  QCOMPARE(tab.Row("StringGrid_SegmentCharges", 0, 8), QStringList(8, QString()));
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestTabSheetRoute::segmentChargeFailuresAreToldOnce()
{
  TRouteTab tab;
  TWorkingState& state = tab.Fixture.State;
  // Defined where there are national lines only: the route's charge but not its European segment's.
  state.ActualConfig()->SetExpression(std::make_unique<TExpressionTree>("1/LC", FileFormulaSeparators(state.Settings)));
  for (const char* name : {"Alfa", "Delta"}) {
    tab.Choose(name);
    Click(&tab.Tab, "Button_AddLast");
  }
  auto* grid = Find<QTableWidget>(&tab.Tab, "StringGrid_SegmentCharges");
  for (int row = 0; row < 3; ++row)
    QCOMPARE(grid->item(row, 7)->text(), QString(kCannotCompute));
  QCOMPARE(grid->item(3, 7)->text(), ChargeText(state));
  const QString told = QString(kFormulaEvaluationFailed) + "\n\nVlak „Os 1“, sada nastavení „" +
                       QString::fromStdString(state.ActualConfig()->Name()) + "“";
  QCOMPARE(TMessageBox::Shown(), QStringList{told});
  // Refilled for the same cause: not told again; for a new one, told.
  tab.Tab.Tabsheet_RouteShow();
  QCOMPARE(TMessageBox::Shown().size(), 1);
  state.ActualConfig()->SetExpression(nullptr);
  tab.Tab.Tabsheet_RouteShow();
  QCOMPARE(TMessageBox::Shown(), QStringList({told, told}));
  QCOMPARE(grid->item(3, 7)->text(), QString(kCannotCompute));
}

void TestTabSheetRoute::stopsAreToggledInTheRouteList()
{
  TRouteTab tab;
  TWorkingState& state = tab.Fixture.State;
  for (const char* name : {"Alfa", "Cyril", "Delta"}) {
    tab.Choose(name);
    Click(&tab.Tab, "Button_AddLast");
  }
  QListWidget* list = tab.List("ListBox_UserDefinedRoute");
  const auto checked = [&] {
    QList<bool> states;
    for (int i = 0; i < list->count(); ++i)
      states << (list->item(i)->checkState() == Qt::Checked);
    return states;
  };
  // Every point added is a stop.
  QCOMPARE(checked(), QList<bool>({true, true, true}));
  QCOMPARE(NamesOf(tab.Fixture.Route().Stops()), std::string("Alfa Cyril Delta"));

  // The command, the Space key and the check box itself each toggle the selected point,
  // and each is an edit of the work.
  const auto toggled = [&](const std::function<void()>& paToggle, const std::string& paStops) {
    const std::uint64_t revision = state.Revision();
    paToggle();
    QCOMPARE(NamesOf(tab.Fixture.Route().Stops()), paStops);
    QVERIFY(state.Revision() > revision);
  };
  tab.SelectRoutePosition(1);
  toggled([&] { Click(&tab.Tab, "Button_Stop"); }, "Alfa Delta");
  QCOMPARE(checked(), QList<bool>({true, false, true}));
  QCOMPARE(list->currentRow(), 1);  // the point stays selected for the next toggle
  tab.SelectRoutePosition(0);
  toggled([&] { QTest::keyClick(list, Qt::Key_Space); }, "Delta");
  toggled([&] { list->item(1)->setCheckState(Qt::Checked); }, "Cyril Delta");
  QCOMPARE(checked(), QList<bool>({false, true, true}));

  // A refill shows the train's stops; without a selected point the command does nothing.
  tab.Tab.Tabsheet_RouteShow();
  QCOMPARE(checked(), QList<bool>({false, true, true}));
  const std::uint64_t revision = state.Revision();
  Click(&tab.Tab, "Button_Stop");
  QCOMPARE(state.Revision(), revision);
  QVERIFY(TMessageBox::Shown().isEmpty());
}
