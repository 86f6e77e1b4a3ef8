// The tab "Rok": the timetable year of the trains under the families of rule sets, the
// groups, the total, the difference of two families and the exports.
#include "platform/Unit_TextFile.h"
#include "tests/GuiTestMain.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "trains/Unit_TCalendar.h"

#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

namespace {
constexpr int kYearPage = 3;

// A weekday train of 380 t over 100 km of regional lines, with its calendar.
std::unique_ptr<TTrain> WeekdayTrain(const std::string& paName, const std::string& paCalendar)
{
  auto train = std::make_unique<TPassengerTrain>(380, TTrainFlags{}, paName,
                                                 std::make_unique<TRouteWithoutNet>(0, 0, 100, 0, 0, 0));
  train->SetCalendar(ParseCalendar(paCalendar));
  return train;
}

const char* const kTimetableYear2027 = "20261213..20271211/12345";

QString Amount(const char* paText) { return QString::fromUtf8(paText).replace(' ', QChar(0x00A0)); }

// The column of the header's text, or -1.
int ColumnOf(const QTableWidget& paGrid, const QString& paHeader)
{
  for (int column = 0; column < paGrid.columnCount(); ++column)
    if (paGrid.horizontalHeaderItem(column)->text() == paHeader)
      return column;
  return -1;
}

// The row whose first cell is paName, in the grid's own rows (0 the header), or -1.
int RowOf(const QTableWidget& paGrid, const QString& paName)
{
  for (int row = 0; row < paGrid.rowCount(); ++row)
    if (paGrid.item(row, 0)->text() == paName)
      return row + 1;
  return -1;
}

void ChooseFamily(QComboBox& paBox, const char* paPart)
{
  for (int i = 0; i < paBox.count(); ++i)
    if (paBox.itemText(i).contains(paPart)) {
      paBox.setCurrentIndex(i);
      return;
    }
  throw std::runtime_error(std::string("no family of ") + paPart);
}

QString SheetXml(const std::string& paArchive)
{
  QProcess unzip;
  unzip.start("unzip", {"-p", QString::fromStdString(paArchive), "xl/worksheets/sheet1.xml"});
  unzip.waitForFinished();
  return QString::fromUtf8(unzip.readAllStandardOutput());
}
}  // namespace

class TestYearTab : public QObject
{
  Q_OBJECT

private:
  std::unique_ptr<TFormMain> aForm;
  QTableWidget* aGrid = nullptr;
  QString aFamily2027;

  void ShowYear()
  {
    auto* main = Find<QTabWidget>(aForm.get(), "PageControl_Main");
    main->setCurrentIndex(0);
    main->setCurrentIndex(kYearPage);
  }
  QString Cell(const QString& paHeader, const QString& paRow) const
  {
    return CellText(*aGrid, ColumnOf(*aGrid, paHeader), RowOf(*aGrid, paRow));
  }

private slots:
  void init()
  {
    aForm = NewFormMain();
    TWorkingState& state = aForm->State();
    state.TrainsWithoutNet.push_back(WeekdayTrain("Os 1", kTimetableYear2027));
    // Without a calendar: one run.
    state.TrainsWithoutNet.push_back(std::make_unique<TPassengerTrain>(
        380, TTrainFlags{}, "Os 2", std::make_unique<TRouteWithoutNet>(0, 0, 100, 0, 0, 0)));
    state.TrainsWithoutNet.push_back(WeekdayTrain("R 3", kTimetableYear2027));
    aGrid = Grid(*aForm, "StringGrid_Year");
    ShowYear();
    aFamily2027 = Find<QComboBox>(aForm.get(), "ComboBox_SecondFamily")->currentText();
    QVERIFY(aFamily2027.contains("2027"));
  }
  void cleanup() { aForm.reset(); }

  // 14 runs of 3 023,28 Kč from 13 to 31 December 2026 and 246 of 3 101,94 Kč in 2027
  // (worked out day by day in the model's test): 805 403,16 Kč over 260 runs.
  void aWeekdayTrainOfTheTimetableYear2027()
  {
    const QString charge = QString("Cena za rok (%1)").arg(aFamily2027);
    QCOMPARE(Cell("Jízdy", "Os 1"), QString("260"));
    QCOMPARE(Cell(charge, "Os 1"), Amount("805 403,16"));
    QCOMPARE(Cell(QString("Vlkm (%1)").arg(aFamily2027), "Os 1"), Amount("26 000,00"));
    QCOMPARE(Cell(QString("Hrtkm (%1)").arg(aFamily2027), "Os 1"), Amount("9 880 000,00"));
    QCOMPARE(Cell("Jízdy", "Os 2"), QString("1"));
    QCOMPARE(Cell(charge, "Os 2"), Amount("3 023,28"));  // under the family's first rule set
    QCOMPARE(Cell("Jízdy", "Celkem"), QString("521"));
    QCOMPARE(Cell(charge, "Celkem"), Amount("1 613 829,60"));  // 2 × 805 403,16 + 3 023,28
  }

  void groupsByKindCategoryAndPrefix_data()
  {
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("kind") << "Podle druhu vlaku" << QStringList{"Osobní doprava"} << QStringList{"521"};
    QTest::newRow("category") << "Podle kategorie produktu" << QStringList{"Osobní"} << QStringList{"521"};
    QTest::newRow("prefix") << "Podle předpony názvu" << QStringList{"Os", "R"} << QStringList{"261", "260"};
  }
  void groupsByKindCategoryAndPrefix()
  {
    QFETCH(QString, grouping);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, runs);
    auto* box = Find<QComboBox>(aForm.get(), "ComboBox_Grouping");
    box->setCurrentIndex(box->findText(grouping));
    // The trains, the groups, the total.
    QCOMPARE(aGrid->rowCount(), 3 + groups.size() + 1);
    for (int i = 0; i < groups.size(); ++i) {
      QCOMPARE(CellText(*aGrid, 0, 4 + i), groups[i]);
      QCOMPARE(CellText(*aGrid, 2, 4 + i), runs[i]);
    }
    QCOMPARE(CellText(*aGrid, 0, aGrid->rowCount()), QString("Celkem"));
  }

  // The rule set of 2013 charging 1 000 Kč a run: the weekday train's year there is
  // 260 000 Kč, and 2027's is 805 403,16 − 260 000 = 545 403,16 Kč more, 209,77 %.
  void theDifferenceOfTwoFamiliesFollowsTheRuleSets()
  {
    for (const auto& config : aForm->State().Configs)
      if (config->Name().find("2013") != std::string::npos)
        SetFixedCharge(*config, "1000");
    ShowYear();  // refilled, as the trains grids are, when shown after a change
    ChooseFamily(*Find<QComboBox>(aForm.get(), "ComboBox_FirstFamily"), "2013");
    QCOMPARE(Cell("Rozdíl (Kč)", "Os 1"), Amount("545 403,16"));
    QCOMPARE(Cell("Rozdíl (%)", "Os 1"), QString("209,77"));
    // One run of Os 2: 3 023,28 − 1 000.
    QCOMPARE(Cell("Rozdíl (Kč)", "Os 2"), Amount("2 023,28"));
    QCOMPARE(Cell("Rozdíl (Kč)", "Celkem"), Amount("1 092 829,60"));
    // The same family twice: no difference.
    ChooseFamily(*Find<QComboBox>(aForm.get(), "ComboBox_SecondFamily"), "2013");
    QCOMPARE(ColumnOf(*aGrid, "Rozdíl (Kč)"), -1);
  }

  // Running days past 11 December 2027, where no rule set of 2027 holds.
  void aDayNoRuleSetCoversIsToldNotCharged()
  {
    aForm->State().TrainsWithoutNet.push_back(WeekdayTrain("Sp 4", "20271208..20271215/12345"));
    ShowYear();
    const QString charge = QString("Cena za rok (%1)").arg(aFamily2027);
    QCOMPARE(Cell(charge, "Sp 4"), QString("Nelze spočíst..."));
    const QTableWidgetItem* item = aGrid->item(RowOf(*aGrid, "Sp 4") - 1, ColumnOf(*aGrid, charge));
    QCOMPARE(item->toolTip(), QString("Dnů jízdy bez platné sady nastavení: 3 (první 13.12.2027)."));
    QCOMPARE(Cell(charge, "Celkem"), QString("Nelze spočíst..."));
  }

  // Alfa to Beta is 10,5 km of the small network: five runs are 52,5 train-km, under the
  // rule set of 2013, which charges no stop by its station's category.
  void theTrainsOnTheNetworkAreInTheYearToo()
  {
    const TScriptedBoxes boxes;  // the trains grid tells the stops that 2027 cannot charge
    const TNetworkFiles files = SmallNetworkFiles();
    TWorkingState& state = aForm->State();
    state.TrafficNet = files.Load();
    state.TrainsOnNet.push_back(TrainOnNet("Ex 9"));
    auto& route = dynamic_cast<TRouteOnNet&>(*state.TrainsOnNet[0]->Route());
    for (const char* point : {"Alfa", "Beta"})
      route.SetLastDataPointOfRoute(*state.TrafficNet, PointNamed(*state.TrafficNet, point));
    state.TrainsOnNet[0]->SetCalendar(ParseCalendar("20261214..20261218/12345"));
    ShowYear();
    auto* families = Find<QComboBox>(aForm.get(), "ComboBox_FirstFamily");
    ChooseFamily(*families, "2013");
    QCOMPARE(RowOf(*aGrid, "Ex 9"), 1);  // the trains on the network first
    QCOMPARE(Cell("Jízdy", "Ex 9"), QString("5"));
    QCOMPARE(Cell(QString("Vlkm (%1)").arg(families->currentText()), "Ex 9"), QString("52,50"));
    QCOMPARE(Cell("Jízdy", "Celkem"), QString("526"));
    // Under 2027 the run cannot be charged: the tooltip says why.
    const QString charge = QString("Cena za rok (%1)").arg(aFamily2027);
    QCOMPARE(Cell(charge, "Ex 9"), QString("Nelze spočíst..."));
    const QTableWidgetItem* item = aGrid->item(0, ColumnOf(*aGrid, charge));
    QVERIFY2(item->toolTip().startsWith("Cenu jízdy nelze spočíst: Vlak „Ex 9“, sada nastavení „"),
             qPrintable(item->toolTip()));
    QVERIFY(item->toolTip().endsWith("“: Zastávka Alfa nemá kategorii stanice."));
  }

  void exportsTheTableAsShown()
  {
    TScriptedBoxes boxes;
    TTemporaryFolder folder;
    const std::string csv = folder.File("rok.csv");
    TFileDialog::SetNextFileName(QString::fromStdString(csv));
    Click(aForm.get(), "Button_ExportYearToCsv");
    const std::vector<std::string> lines = SplitTextLines(ReadBytes(csv), TLineBreaks::LineFeed);
    QCOMPARE(lines.size(), std::size_t(5));  // the header, three trains, the total
    QVERIFY(lines[1].starts_with("Os 1;"));
    QVERIFY(lines[1].find("403,16;") != std::string::npos);
    QVERIFY(lines[4].starts_with("Celkem;"));

    const std::string xlsx = folder.File("rok.xlsx");
    TFileDialog::SetNextFileName(QString::fromStdString(xlsx));
    Click(aForm.get(), "Button_ExportYearToExcel");
    // The year's charge a number the spreadsheet sums, the name a text.
    const QRegularExpression number(R"(<c r="[A-Z]+2"[^>]*><v>805403\.1[56]\d*</v>)");
    QVERIFY(number.match(SheetXml(xlsx)).hasMatch());
  }
};

int main(int argc, char** argv) { return RunGuiTests<TestYearTab>(argc, argv); }

#include "Test_YearTab.moc"
