// "Tisk..." and "Export do PDF..." on the trains tabs and the route tab: the PDF read back
// as text (poppler's pdftotext) holds what the tabs show.
#include "report/Unit_ChargeReport.h"
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_PrintDialog.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/report/Test_ChargeReport.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_TCalendar.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

#include <chrono>

namespace {
constexpr int kTrainsSubPage = 0, kRouteSubPage = 2;

bool HasPoppler()
{
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdffonts").isEmpty();
}

// CI installs poppler-utils (scripts/setup); a machine without it cannot read PDFs back.
#define REQUIRE_POPPLER() \
  if (!HasPoppler())      \
  QSKIP("pdftotext, pdfinfo and pdffonts (poppler-utils) are needed to read the PDF back")

QString Output(const QString& paProgram, const QStringList& paArguments)
{
  QProcess process;
  process.start(paProgram, paArguments);
  process.waitForFinished(120000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

using TPage = QStringList;

// Each page's lines as pdftotext lays them out, their blanks made single spaces.
QList<TPage> PdfPages(const QString& paFile)
{
  QStringList pages = Output("pdftotext", {"-layout", "-enc", "UTF-8", paFile, "-"}).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  QList<TPage> result;
  for (const QString& page : pages) {
    TPage lines;
    for (const QString& line : page.split('\n'))
      if (!line.simplified().isEmpty())
        lines.append(line.simplified());
    result.append(lines);
  }
  return result;
}

QStringList AllLines(const QList<TPage>& paPages)
{
  QStringList lines;
  for (const TPage& page : paPages)
    lines += page;
  return lines;
}

int PdfInfoPages(const QString& paFile)
{
  const QRegularExpressionMatch match = QRegularExpression(R"(Pages:\s+(\d+))").match(Output("pdfinfo", {paFile}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The "emb" column of every font pdffonts lists.
QStringList EmbeddedColumn(const QString& paFile)
{
  QStringList column;
  const QRegularExpression row(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
  for (const QString& line : Output("pdffonts", {paFile}).split('\n'))
    if (const QRegularExpressionMatch match = row.match(line); match.hasMatch())
      column.append(match.captured(1));
  return column;
}

// The cells of a line of a table as one line of text.
QString Cells(const QStringList& paCells) { return paCells.join(' ').simplified(); }

#define VERIFY_HAS_LINE(lines, line) \
  QVERIFY2((lines).contains(line), qPrintable("no line \"" + (line) + "\" in\n" + (lines).join('\n')))

// The main window with the small network loaded, a file folder and scripted boxes, under the
// rule sets of 2011 to 2013, whose charges need no station categories.
struct TReportWindow
{
  TReportWindow()
  {
    State().TrafficNet = Files.Load();
    State().Configs = ConfigsOf2011To2013(State().Settings);
  }
  TWorkingState& State() { return Form->State(); }
  QString File(const char* paName) const { return QString::fromStdString(Folder.File(paName)); }
  void Click(const char* paButton) { Find<QPushButton>(Form.get(), paButton)->click(); }
  void ShowSubPage(int paIndex) { Find<QTabWidget>(Form.get(), "PageControl_TrainsOnNet")->setCurrentIndex(paIndex); }
  // The charges of the grid's first train, without and with tax.
  QStringList Charges(const char* paGrid, const char* paTaxCheckBox)
  {
    QStringList charges;
    for (bool isWithTax : {false, true}) {
      auto* tax = Find<QCheckBox>(Form.get(), paTaxCheckBox);
      if (tax->isChecked() != isWithTax)
        tax->click();
      for (int i = 0; i < static_cast<int>(State().Configs.size()); ++i)
        charges.append(CellText(*Grid(*Form, paGrid), kFirstChargeColumn + i, 1));
    }
    return charges;
  }
  // Lines of the charges table: a rule set's name, its charge without and with tax.
  QStringList ChargeLines(const QStringList& paCharges)
  {
    QStringList lines;
    const int count = static_cast<int>(State().Configs.size());
    for (int i = 0; i < count; ++i)
      lines.append(Cells({QString::fromStdString(State().Configs[i]->Name()), paCharges[i], paCharges[count + i]}));
    return lines;
  }

  TScriptedBoxes Boxes;
  TTemporaryFolder Folder;
  TNetworkFiles Files = SmallNetworkFiles();
  std::unique_ptr<TFormMain> Form = NewFormMain();
};

void LayRoute(TWorkingState& paState, int paTrain, std::initializer_list<const char*> paPoints)
{
  for (const char* point : paPoints)
    RouteOf(paState, paTrain).SetLastDataPointOfRoute(*paState.TrafficNet, PointNamed(*paState.TrafficNet, point));
}

std::unique_ptr<TTrain> WithoutNet(const std::string& paName, std::int32_t paWeight, double paLEE, double paLCD)
{
  return std::make_unique<TFreightTrain>(paWeight,
                                         TTrainFlags{.IsIndependentTraction = true, .IsIndividualLoads = true}, paName,
                                         std::make_unique<TRouteWithoutNet>(paLEE, 0, 0, paLCD, 0, 0));
}

// Cancels the report's progress dialog as soon as it shows.
class TCancelOnShow : public QObject
{
public:
  bool IsShown = false;

protected:
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override
  {
    if (paEvent->type() == QEvent::Show && paWatched->objectName() == "ProgressDialog_Report") {
      IsShown = true;
      QTimer::singleShot(0, static_cast<QProgressDialog*>(paWatched), &QProgressDialog::cancel);
    }
    return false;
  }
};

// The yellow of the route under the map's lines.
QRect YellowArea(const QImage& paImage)
{
  QRect area;
  for (int y = 0; y < paImage.height(); ++y)
    for (int x = 0; x < paImage.width(); ++x)
      if (paImage.pixelColor(x, y) == QColor(255, 255, 0))
        area |= QRect(x, y, 1, 1);
  return area;
}
}

void TestChargeReport::reportHasWhatTheTabsShow_data()
{
  QTest::addColumn<QString>("place");
  QTest::newRow("trains on the network") << "onNet";
  QTest::newRow("route tab") << "route";
  QTest::newRow("trains without the network") << "withoutNet";
}

void TestChargeReport::reportHasWhatTheTabsShow()
{
  REQUIRE_POPPLER();
  QFETCH(QString, place);
  TReportWindow window;
  TWorkingState& state = window.State();
  const QString file = window.File("vlak.pdf");
  TFileDialog::SetNextFileName(file);
  QStringList charges, expected;
  if (place == "withoutNet") {
    state.TrainsWithoutNet.push_back(WithoutNet("Nex 42", 1200, 12.5, 3.25));
    Find<QTabWidget>(window.Form.get(), "PageControl_Main")->setCurrentIndex(1);
    window.Form->TabSheetTrainsWithoutNet().FillStringGrid();
    charges = window.Charges("StringGrid_TrainsWithoutNet", "CheckBox_ViewPriceWithTaxWithoutNet");
    ClickCell(*Grid(*window.Form, "StringGrid_TrainsWithoutNet"), 0, 1);
    expected = {"Nex 42",
                "Druh dopravy Nákladní doprava",
                "Hmotnost 1200 t",
                "LEE 12,50 km",
                "LCD 3,25 km",
                "Evropské tratě 12,5 0 12,5",
                "Celostátní tratě 0 3,25 3,25",
                "Regionální tratě 0 0 0",
                "Celkem 12,5 3,25 15,75",
                "LEE = 12,50",
                "LCD = 3,25",
                "Q = 1 200,00"};
    window.Click("Button_ExportTrainWithoutNetToPdf");
  } else {
    state.TrainsOnNet.push_back(TrainOnNet("Os 7"));
    LayRoute(state, 0, {"Alfa", "Delta"});
    state.ActualTrainIndex = 0;
    window.Form->TabSheetTrainsOnNet().FillStringGrid();
    charges = window.Charges("StringGrid_TrainsOnNet", "CheckBox_ViewPriceWithTax");
    // The figures and the segments' charges as the route tab shows them.
    window.ShowSubPage(kRouteSubPage);
    const auto edit = [&](const char* paFigure) {
      return Find<QLineEdit>(window.Form.get(), (QString("Edit_") + paFigure).toUtf8())->text();
    };
    expected = {"Os 7", "Trasa " + CellText(*Grid(*window.Form, "StringGrid_TrainsOnNet"), 4, 1), "Typ trasy Nejkratší",
                Cells({"Evropské tratě", edit("LEE"), edit("LED"), edit("LE")}),
                Cells({"Celostátní tratě", edit("LCE"), edit("LCD"), edit("LC")}),
                Cells({"Regionální tratě", edit("LRE"), edit("LRD"), edit("LR")}),
                Cells({"Celkem", edit("L_E"), edit("L_D"), edit("L")}),
                // In the formula's tree, as the charge detail shows its parts.
                "LEE = 10,50", "LCD = 20,00", "LRE = 5,00", "Q = 500,00"};
    QTableWidget& segments = *Find<QTableWidget>(window.Form.get(), "StringGrid_SegmentCharges");
    for (int row = 1; row <= 3; ++row)
      expected.append(Cells({CellText(segments, 1, row), CellText(segments, 3, row), CellText(segments, 4, row),
                             CellText(segments, 5, row), CellText(segments, 6, row), CellText(segments, 7, row)}));
    if (place == "route") {
      window.Click("Button_ExportRouteToPdf");
    } else {
      window.ShowSubPage(kTrainsSubPage);
      ClickCell(*Grid(*window.Form, "StringGrid_TrainsOnNet"), 0, 1);
      window.Click("Button_ExportTrainOnNetToPdf");
    }
  }
  QCOMPARE(charges.size(), 2 * static_cast<int>(state.Configs.size()));
  QVERIFY(!charges.contains(kCannotCompute));
  expected += window.ChargeLines(charges);

  QCOMPARE(TFileDialog::Requests().size(), 1);
  QCOMPARE(TFileDialog::Requests()[0].DefaultSuffix, QString("pdf"));
  QCOMPARE(TMessageBox::Shown(), QStringList());
  const QStringList lines = AllLines(PdfPages(file));
  for (const QString& line : expected)
    VERIFY_HAS_LINE(lines, line);
  for (const auto& config : state.Configs)
    VERIFY_HAS_LINE(lines, "Výpočet ceny pro " + QString::fromStdString(config->Name()));
  const QStringList embedded = EmbeddedColumn(file);
  QVERIFY(!embedded.isEmpty());
  QCOMPARE(embedded.count("yes"), embedded.size());
}

void TestChargeReport::allTrainsStartWithTheSummaryAndTotals()
{
  REQUIRE_POPPLER();
  TReportWindow window;
  TWorkingState& state = window.State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 100, 10));
  state.TrainsWithoutNet.push_back(Passenger("Os 2", 250, 25));
  for (const auto& [config, formula] : {std::pair{0, "Q"}, {1, "2*Q"}, {2, "Q/LRD"}, {3, "L"}})
    SetFixedCharge(*state.Configs[config], formula);  // Q/LRD divides by zero: it cannot be computed
  const QString file = window.File("vlaky.pdf");
  TFileDialog::SetNextFileName(file);
  window.Click("Button_ExportTrainsWithoutNetToPdf");

  const QList<TPage> pages = PdfPages(file);
  QVERIFY(!pages.isEmpty());
  QCOMPARE(pages[0].value(1), QString("Přehled vlaků"));
  // The totals leave out what cannot be computed, and say so.
  VERIFY_HAS_LINE(pages[0], QString("Celkem 35 350,00 700,00 0,00 35,00"));
  VERIFY_HAS_LINE(pages[0], QString("Součty nezahrnují ceny, které nelze spočíst."));
  // Then each train's report, in the list's order, on pages of its own.
  QStringList titles;
  for (const TPage& page : pages.mid(1))
    if (page.value(1) == "Os 1" || page.value(1) == "Os 2")
      titles.append(page.value(1));
  QCOMPARE(titles, QStringList({"Os 1", "Os 2"}));
  const QStringList lines = AllLines(pages);
  VERIFY_HAS_LINE(lines, Cells({QString::fromStdString(state.Configs[2]->Name()), kCannotCompute, kCannotCompute}));
  VERIFY_HAS_LINE(lines, Cells({QString::fromStdString(state.Configs[1]->Name()), "500,00", "600,00"}));
}

// The weekday train of 380 t over 100 km in the timetable year 2027: 805 403,16 Kč (14 runs
// of 3 023,28 and 246 of 3 101,94), against 260 000 under the rule set of 2013 charging
// 1 000 a run: 545 403,16 Kč or 209,77 % more. The train's kind wraps in its cell.
void TestChargeReport::aTrainOnACalendarAddsTheYearAfterTheSummary()
{
  REQUIRE_POPPLER();
  TReportWindow window;
  TWorkingState& state = window.State();
  for (const char* name : kRuleSets2027)
    state.Configs.push_back(std::make_unique<TConfig>(name, true, state.Settings));
  SetFixedCharge(*state.Configs[3], "1000");
  state.TrainsWithoutNet.push_back(std::make_unique<TPassengerTrain>(
      380, TTrainFlags{}, "Os 1", std::make_unique<TRouteWithoutNet>(0, 0, 100, 0, 0, 0)));
  const QString year = "Jízdní řád za rok";
  const auto titles = [&](const char* paFile) {
    TFileDialog::SetNextFileName(window.File(paFile));
    window.Click("Button_ExportTrainsWithoutNetToPdf");
    QStringList titles;
    for (const TPage& page : PdfPages(window.File(paFile)))
      titles.append(page.value(1));
    return titles;
  };
  QVERIFY(!titles("today.pdf").contains(year));  // without a calendar the report is as it was

  state.TrainsWithoutNet.front()->SetCalendar(ParseCalendar("20261213..20271211/12345"));
  QCOMPARE(titles("year.pdf").mid(0, 3), QStringList({"Přehled vlaků", year, "Os 1"}));
  const QStringList lines = AllLines(PdfPages(window.File("year.pdf")));
  const auto hasLine = [&](const QString& paStart, const QString& paEnd) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& paLine) { return paLine.startsWith(paStart) && paLine.endsWith(paEnd); });
  };
  QVERIFY2(hasLine("Os 1 Osobní 260 ", " 805 403,16 545 403,16 209,77"), qPrintable(lines.join('\n')));
  QVERIFY(hasLine("Celkem 260 ", " 805 403,16 545 403,16 209,77"));
}

void TestChargeReport::summaryNumbersAreDrawnWholeInTheirCells()
{
  REQUIRE_POPPLER();
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
    QSKIP("pdftoppm (poppler-utils) is needed to see the page");
  TReportWindow window;
  TWorkingState& state = window.State();
  state.TrainsWithoutNet.push_back(Passenger("Os 1", 100, 10));
  state.TrainsWithoutNet.push_back(Passenger("Os 2", 100, 10));
  // Tens of millions in every rule set's column, and more in the totals.
  for (const auto& config : state.Configs)
    SetFixedCharge(*config, "Q*263158826/1000");
  const QString file = window.File("vlaky.pdf");
  TFileDialog::SetNextFileName(file);
  window.Click("Button_ExportTrainsWithoutNetToPdf");
  VERIFY_HAS_LINE(PdfPages(file).value(0),
                  QString("Celkem 20 52 631 765,20 52 631 765,20 52 631 765,20 52 631 765,20"));

  // The text layer holds a number whole even where its cell cuts it off: each part of
  // each number is looked for on the page as drawn, ink in its box.
  constexpr int kScale = 2;  // pixels a point
  const QString image = window.File("strana");
  Output("pdftoppm", {"-r", QString::number(72 * kScale), "-f", "1", "-l", "1", "-png", "-singlefile", file, image});
  const QImage page(image + ".png");
  QVERIFY(!page.isNull());
  const QString words = Output("pdftotext", {"-bbox", "-f", "1", "-l", "1", file, "-"});
  const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([\d\x{a0} ,]*\d[\d\x{a0} ,]*)</word>)re");
  int numbers = 0;
  for (auto match = word.globalMatch(words); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    const QRectF box(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()) * kScale,
                     QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()) * kScale);
    int ink = 0;
    for (int y = static_cast<int>(box.top()); y <= static_cast<int>(box.bottom()); ++y)
      for (int x = static_cast<int>(box.left()); x <= static_cast<int>(box.right()); ++x)
        if (qGray(page.pixel(x, y)) < 128)
          ++ink;
    QVERIFY2(ink > 0, qPrintable("\"" + found.captured(5) + "\" is not drawn where the text layer has it"));
    ++numbers;
  }
  QVERIFY(numbers > 10);
}

void TestChargeReport::everyPageNamesItsTrainAndNumber()
{
  REQUIRE_POPPLER();
  constexpr int kTrains = 100;
  TReportWindow window;
  for (int i = 1; i <= kTrains; ++i)
    window.State().TrainsWithoutNet.push_back(
        WithoutNet(QString("Vlak %1").arg(i, 3, 10, QChar('0')).toStdString(), 1000 + i, 100, 12.5));
  const QString all = window.File("vse.pdf"), one = window.File("jeden.pdf");
  TFileDialog::SetNextFileName(all);
  window.Click("Button_ExportTrainsWithoutNetToPdf");
  Find<QTabWidget>(window.Form.get(), "PageControl_Main")->setCurrentIndex(1);
  ClickCell(*Grid(*window.Form, "StringGrid_TrainsWithoutNet"), 0, 1);
  TFileDialog::SetNextFileName(one);
  window.Click("Button_ExportTrainWithoutNetToPdf");

  const QList<TPage> pages = PdfPages(all);
  QCOMPARE(pages.size(), PdfInfoPages(all));
  // Each page: its train's name (or the summary's title) at the top, its number at the foot.
  QMap<QString, int> pagesOf;
  QStringList order;
  for (int i = 0; i < pages.size(); ++i) {
    QCOMPARE(pages[i].value(0), QString("%1 ROVEK 2.0").arg(pages[i].value(0).chopped(10)));
    QCOMPARE(pages[i].last(), QString("Strana %1").arg(i + 1));
    const QString title = pages[i].value(0).chopped(10);
    if (!order.contains(title))
      order.append(title);
    ++pagesOf[title];
  }
  QCOMPARE(order.size(), kTrains + 1);
  QCOMPARE(order.front(), QString("Přehled vlaků"));
  QCOMPARE(order[1], QString("Vlak 001"));
  QCOMPARE(order.back(), QString("Vlak 100"));
  // Every train's report as long as the report of that train alone.
  const int trainPages = PdfInfoPages(one);
  QVERIFY(trainPages >= 1);
  for (const QString& train : order.mid(1))
    QCOMPARE(pagesOf[train], trainPages);
  QCOMPARE(PdfInfoPages(all), pagesOf["Přehled vlaků"] + kTrains * trainPages);
}

void TestChargeReport::cancellingALongReportWritesNothing()
{
  TReportWindow window;
  for (int i = 0; i < 100; ++i)
    window.State().TrainsWithoutNet.push_back(WithoutNet("Vlak " + std::to_string(i), 1000, 100, 0));
  const QString file = window.File("vse.pdf");
  TFileDialog::SetNextFileName(file);
  TCancelOnShow cancel;
  qApp->installEventFilter(&cancel);
  window.Click("Button_ExportTrainsWithoutNetToPdf");
  qApp->removeEventFilter(&cancel);
  QVERIFY(cancel.IsShown);
  QVERIFY(!QFile::exists(file));
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestChargeReport::printGoesToThePrinterTheDialogChose()
{
  REQUIRE_POPPLER();
  TReportWindow window;
  window.State().TrainsWithoutNet.push_back(WithoutNet("Sv 3", 640, 7, 0));
  Find<QTabWidget>(window.Form.get(), "PageControl_Main")->setCurrentIndex(1);
  ClickCell(*Grid(*window.Form, "StringGrid_TrainsWithoutNet"), 0, 1);
  const QString printed = window.File("tisk.pdf");
  TPrintDialog::SetNextPdfFile(printed);
  window.Click("Button_PrintTrainWithoutNet");
  QCOMPARE(TPrintDialog::RequestCount(), 1);
  QCOMPARE(PdfPages(printed).value(0).value(1), QString("Sv 3"));
  QVERIFY(PdfInfoPages(printed) >= 1);

  QVERIFY(QFile::remove(printed));
  TPrintDialog::SetNextCancel();
  window.Click("Button_PrintTrainWithoutNet");
  QCOMPARE(TPrintDialog::RequestCount(), 2);
  QVERIFY(!QFile::exists(printed));
  QCOMPARE(TFileDialog::Requests().size(), 0);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestChargeReport::withoutASelectedTrainNothingIsAsked()
{
  TReportWindow window;
  const char* const allTrains[] = {"Button_ExportTrainsOnNetToPdf", "Button_ExportTrainsWithoutNetToPdf",
                                   "Button_ExportRoutesToPdf"};
  const char* const oneTrain[] = {"Button_PrintTrainOnNet",      "Button_ExportTrainOnNetToPdf",
                                  "Button_PrintTrainWithoutNet", "Button_ExportTrainWithoutNetToPdf",
                                  "Button_PrintRoute",           "Button_ExportRouteToPdf"};
  // Empty lists.
  for (const char* button : allTrains)
    window.Click(button);
  for (const char* button : oneTrain)
    window.Click(button);
  // Trains, but the blank row selected and no current train.
  window.State().TrainsOnNet.push_back(TrainOnNet("Os 1"));
  window.State().TrainsWithoutNet.push_back(WithoutNet("R 1", 100, 10, 0));
  window.State().ActualTrainIndex = -1;
  window.Form->TabSheetTrainsOnNet().FillStringGrid();
  window.Form->TabSheetTrainsWithoutNet().FillStringGrid();
  ClickCell(*Grid(*window.Form, "StringGrid_TrainsOnNet"), 0, 2);
  ClickCell(*Grid(*window.Form, "StringGrid_TrainsWithoutNet"), 0, 2);
  for (const char* button : oneTrain)
    window.Click(button);
  QCOMPARE(TFileDialog::Requests().size(), 0);
  QCOMPARE(TPrintDialog::RequestCount(), 0);
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestChargeReport::routeMapIsFittedToItsPicture()
{
  // From a route across the network to one along its shortest segment, across and down.
  const std::vector<std::pair<const char*, const char*>> routes = {
      {"Alfa", "Cyril"}, {"Cyril", "Delta"}, {"Zeta", "chata"}};
  for (const auto& [from, to] : routes) {
    TMapTestState fixture;
    LayRoute(fixture.State, 0, {from, to});
    const TReportMap drawing = TChargeReportBuilder(fixture.State).OfTrain(*fixture.State.TrainsOnNet[0]).Trains[0].Map;
    QVERIFY(drawing);
    QImage map(kReportMapSize, QImage::Format_RGB32);
    {
      QPainter painter(&map);
      drawing(painter);
    }
    const QRect route = YellowArea(map);
    QVERIFY2(map.rect().adjusted(5, 5, -5, -5).contains(route), from);
    // Zoomed in as far as the route lets it: at the next level it would not fit.
    QVERIFY2(route.width() > map.width() / 2 || route.height() > map.height() / 2, from);
  }
}

void TestChargeReport::ruleSetsSourceValidityAndChargeParts()
{
  using namespace std::chrono;
  TWorkingState state;
  state.Settings = CzechFormatSettings();
  state.Configs = BuiltInConfigs(state.Settings);
  TConfig& withParts = *state.Configs[1];
  withParts.SetSource("Správa železnic, Prohlášení o dráze 2027, příloha C");
  withParts.SetValidity({2026y / December / 13, 2026y / December / 31});
  std::vector<TChargePart> parts;
  parts.push_back(
      {"Přidělení kapacity", std::make_unique<TExpressionTree>("L*2", UserFormulaSeparators(state.Settings))});
  withParts.SetFurtherParts(std::move(parts));
  state.Configs[2]->SetValidity({2027y / January / 1, std::nullopt});
  std::unique_ptr<TTrain> train = Passenger("Os 1", 380, 100);

  const TChargeReport report = TChargeReportBuilder(state).OfTrain(*train);
  const std::vector<TReportCharge>& charges = report.Trains.front().Charges;
  // A rule set of today says nothing more than before.
  QCOMPARE(charges[0].About, QStringList());
  QVERIFY(charges[0].Parts.empty());
  QCOMPARE(charges[1].About, QStringList({"Zdroj: Správa železnic, Prohlášení o dráze 2027, příloha C",
                                          "Platnost: 13. 12. 2026 až 31. 12. 2026"}));
  QCOMPARE(charges[2].About, QStringList({"Platnost: od 1. 1. 2027"}));

  // The run and each part apart, without and with tax, beside the whole charge.
  const double run = withParts.Expression()->GetResult(FormulaInputsOf(*train, withParts));
  const auto number = [&](double paValue) {
    return QString::fromStdString(FormatNumberStyle(paValue, state.Settings));
  };
  QCOMPARE(charges[1].Charge, number(run + 200));
  QCOMPARE(charges[1].Parts.size(), std::size_t(2));
  QCOMPARE(charges[1].Parts[0].Name, QString("Jízda vlaku"));
  QCOMPARE(charges[1].Parts[0].Charge, number(run));
  QCOMPARE(charges[1].Parts[1].Name, QString("Přidělení kapacity"));
  QCOMPARE(charges[1].Parts[1].Charge, QString("200,00"));
  QCOMPARE(charges[1].Parts[1].ChargeWithTax, number(withParts.WithTax(200)));
}
