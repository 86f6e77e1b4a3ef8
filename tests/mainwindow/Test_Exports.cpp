// "Export do csv..." and "Export do xls..." on both trains tabs.
#include "widgets/Unit_Export.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/Test_FormMain.h"
#include "trains/Unit_TRouteOnNet.h"
#include "widgets/Unit_TrainsGrid.h"

#include <QCheckBox>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <charconv>
#include <clocale>

namespace {
// Splits a CSV line as a spreadsheet reads it: quoted fields keep their ";".
QStringList CsvFields(const QString& paLine)
{
  QStringList fields(QString{});
  bool isQuoted = false;
  for (int i = 0; i < paLine.size(); ++i) {
    const QChar c = paLine[i];
    if (isQuoted && c == '"' && i + 1 < paLine.size() && paLine[i + 1] == '"')
      fields.last() += paLine[++i];
    else if (c == '"')
      isQuoted = !isQuoted;
    else if (c == ';' && !isQuoted)
      fields.append(QString{});
    else
      fields.last() += c;
  }
  return fields;
}

QByteArray UnzipMember(const std::string& paArchive, const char* paMember)
{
  QProcess unzip;
  unzip.start("unzip", {"-p", QString::fromStdString(paArchive), paMember});
  unzip.waitForFinished();
  return unzip.readAllStandardOutput();
}

QStringList ZipMembers(const std::string& paArchive)
{
  QProcess unzip;
  unzip.start("unzip", {"-Z1", QString::fromStdString(paArchive)});
  unzip.waitForFinished();
  return QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The C library's numbers in the user's form while it lives, as Qt sets them at start-up.
class TNumericLocale
{
public:
  explicit TNumericLocale(const char* paName) : aPrevious(std::setlocale(LC_NUMERIC, nullptr))
  {
    aIsSet = std::setlocale(LC_NUMERIC, paName) != nullptr;
  }
  ~TNumericLocale() { std::setlocale(LC_NUMERIC, aPrevious.c_str()); }
  bool IsSet() const { return aIsSet; }

private:
  std::string aPrevious;
  bool aIsSet = false;
};

bool IsCNumber(const QString& paText)
{
  const std::string text = paText.toStdString();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

struct TSheetCell
{
  QString Text;          // a number's as the sheet holds it ("1234.5")
  QString NumberFormat;  // a number's format code; empty for a text
};

// The first sheet's cells by their addresses ("A1").
QMap<QString, TSheetCell> XlsxSheet(const std::string& paFileName)
{
  QStringList sharedStrings;
  QXmlStreamReader strings(UnzipMember(paFileName, "xl/sharedStrings.xml"));
  while (!strings.atEnd())
    if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"t")
      sharedStrings.append(strings.readElementText());
  // The format codes by number, and the number of each cell style (the order of <xf> in <cellXfs>).
  QMap<QString, QString> formatCodes = {{"0", "General"}};
  QStringList styleFormats;
  QXmlStreamReader styles(UnzipMember(paFileName, "xl/styles.xml"));
  bool isCellStyles = false;
  while (!styles.atEnd()) {
    const auto token = styles.readNext();
    if (token == QXmlStreamReader::StartElement && styles.name() == u"numFmt")
      formatCodes[styles.attributes().value("numFmtId").toString()] =
          styles.attributes().value("formatCode").toString();
    else if (token == QXmlStreamReader::StartElement && styles.name() == u"cellXfs")
      isCellStyles = true;
    else if (token == QXmlStreamReader::EndElement && styles.name() == u"cellXfs")
      isCellStyles = false;
    else if (token == QXmlStreamReader::StartElement && styles.name() == u"xf" && isCellStyles)
      styleFormats.append(formatCodes.value(styles.attributes().value("numFmtId").toString()));
  }
  QMap<QString, TSheetCell> cells;
  QXmlStreamReader sheet(UnzipMember(paFileName, "xl/worksheets/sheet1.xml"));
  QString address;
  bool isText = false;
  int style = 0;
  while (!sheet.atEnd()) {
    if (sheet.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (sheet.name() == u"c") {
      address = sheet.attributes().value("r").toString();
      isText = sheet.attributes().value("t") == u"s";
      style = sheet.attributes().value("s").toInt();
    } else if (sheet.name() == u"v") {
      const QString value = sheet.readElementText();
      cells[address] = isText ? TSheetCell{sharedStrings.value(value.toInt()), {}}
                              : TSheetCell{value, styleFormats.value(style, "General")};
    }
  }
  return cells;
}

// The texts of the first sheet's cells by their addresses; a number's as the sheet holds it.
QMap<QString, QString> XlsxCells(const std::string& paFileName)
{
  QMap<QString, QString> texts;
  for (const auto& [address, cell] : XlsxSheet(paFileName).asKeyValueRange())
    texts[address] = cell.Text;
  return texts;
}

std::unique_ptr<TFormMain> FormWithTwoTrainsWithoutNet()
{
  auto form = NewFormMain();
  form->State().TrainsWithoutNet.push_back(Passenger("Os; \"rychlý\"", 120, 10.5));
  form->State().TrainsWithoutNet.push_back(Passenger("Sp 2", 300, 1234.5));
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  return form;
}
}

void TestExports::csvHasTheGridsTextsAndQuotesWhatWouldSpill()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("export.csv");
  WriteBytes(file, "an older file\r\n");
  auto form = FormWithTwoTrainsWithoutNet();
  QTest::mouseClick(Find<QCheckBox>(form.get(), "CheckBox_ViewPriceWithTaxWithoutNet"), Qt::LeftButton);
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  SetNextYesNoAnswer(true);  // replace the older file
  Click(form.get(), "Button_ExportTrainsWithoutNetToCSV");
  QCOMPARE(TFileDialog::Requests()[0].Filter, QString("Soubor *.csv (*.csv)"));
  QCOMPARE(TFileDialog::Requests()[0].DefaultSuffix, QString("csv"));

  const std::string bytes = ReadBytes(file);
  QVERIFY(bytes.ends_with(";\r\n"));
  QVERIFY(bytes.find("older") == std::string::npos);
  const std::vector<std::string> lines = SplitTextLines(bytes, TLineBreaks::LineFeed);
  const auto shown = GridTexts(*Grid(*form, "StringGrid_TrainsWithoutNet"));
  QCOMPARE(lines.size(), std::size_t(3));  // the header and two trains; no blank row
  for (std::size_t row = 0; row < lines.size(); ++row) {
    QStringList fields = CsvFields(QString::fromStdString(lines[row]));
    const int columns = 5 + static_cast<int>(kBuiltInRuleSets.size());
    QCOMPARE(fields.size(), columns + 1);  // every cell is followed by ";"
    QCOMPARE(fields.takeLast(), QString());
    for (int column = 0; column < columns; ++column)
      QCOMPARE(fields[column], QString::fromStdString(shown[row][column]));
  }
  QVERIFY(QString::fromStdString(lines[0]).contains(";Cena s DPH pro Poplatky 2013;"));  // the tax view's
  QVERIFY(lines[1].starts_with("\"Os; \"\"rychlý\"\"\";Osobní doprava;;120;\"LEE = 10,50 km;"));
  QVERIFY(QString::fromStdString(lines[2]).contains("LEE = 1\u00A0234,50 km"));
}

void TestExports::xlsxHasOneSheetWithTheGridsTexts()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("export.xlsx");
  auto form = NewFormMain();
  TWorkingState& state = form->State();
  // More rule sets than the 26 letters of a single-letter column address can hold.
  while (state.Configs.size() < 30)
    state.Configs.push_back(std::make_unique<TConfig>(*state.Configs[0]));
  state.TrainsOnNet.push_back(std::make_unique<TPassengerTrain>(100, TTrainFlags{}, "R 1",
                                                                std::make_unique<TRouteOnNet>(TRouteType::Shortest)));
  form->TabSheetTrainsOnNet().TabSheetShow();
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  Click(form.get(), "Button_ExportTrainsToExcel");
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(TFileDialog::Requests()[0].Filter, QString("Soubor *.xlsx (*.xlsx)"));
  QCOMPARE(TFileDialog::Requests()[0].DefaultSuffix, QString("xlsx"));
  QCOMPARE(Find<QPushButton>(form.get(), "Button_ExportTrainsToExcel")->text(), QString("Export do xls..."));

  QVERIFY(UnzipMember(file, "xl/workbook.xml").contains("name=\"Vlaky\""));
  const QMap<QString, QString> cells = XlsxCells(file);
  QCOMPARE(cells.value("A1"), QString("Uživatelský název"));
  QCOMPARE(cells.value("E1"), QString("Trasa"));
  QCOMPARE(cells.value("AI1"), QString("Cena pro Poplatky 2011"));  // column 35
  QCOMPARE(cells.value("A2"), QString("R 1"));
  QCOMPARE(cells.value("E2"), QString("Žádná trasa"));
  QCOMPARE(cells.value("AI2"), QString("Nelze spočíst..."));
  QCOMPARE(cells.size(), 2 * 35 - 1);  // two rows; the train's empty flags cell is left empty
  QVERIFY(!cells.contains("A3"));
}

void TestExports::xlsxNumbersAreCNumbersUnderADecimalCommaLocale()
{
  TTemporaryFolder folder;
  const std::string file = folder.File("export.xlsx");
  const TNumericLocale czech("cs_CZ.UTF-8");
  QVERIFY2(czech.IsSet(), "the locale cs_CZ.UTF-8 is not installed (scripts/setup generates it)");
  SaveAsExcelFile({{"Vlak", "Cena"}, {"R 1", "1 234,50"}}, "Vlaky", file, CzechFormatSettings());
  QCOMPARE(std::localeconv()->decimal_point, ",");  // the user's locale is back

  // Every attribute written as digits with separators must read as a C number.
  const QRegularExpression digitsWithSeparators("^[-+]?[0-9][0-9.,]*$");
  QStringList numbers;
  for (const QString& member : ZipMembers(file)) {
    const QString pattern = QString(member).replace("[", "\\[");  // unzip reads names as patterns
    QXmlStreamReader part(UnzipMember(file, pattern.toUtf8().constData()));
    while (!part.atEnd())
      if (part.readNext() == QXmlStreamReader::StartElement)
        for (const QXmlStreamAttribute& attribute : part.attributes())
          if (digitsWithSeparators.match(attribute.value()).hasMatch()) {
            numbers.append(member + " " + attribute.name().toString() + "=" + attribute.value().toString());
            QVERIFY2(IsCNumber(attribute.value().toString()), qPrintable(numbers.last()));
          }
    QVERIFY2(!part.hasError(), qPrintable(member));
  }
  QVERIFY(numbers.contains("xl/worksheets/sheet1.xml left=0.7"));  // the margins are among them
}

void TestExports::xlsxAmountsAreNumbersAndTextsStayTexts_data()
{
  QTest::addColumn<QString>("locale");  // the C library's numbers while the workbook is written
  QTest::newRow("C") << "C";
  QTest::newRow("Czech") << "cs_CZ.UTF-8";
}

void TestExports::xlsxAmountsAreNumbersAndTextsStayTexts()
{
  QFETCH(QString, locale);
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("export.xlsx");
  const TNumericLocale numbers(locale.toUtf8().constData());
  QVERIFY2(numbers.IsSet(), "the locale cs_CZ.UTF-8 is not installed (scripts/setup generates it)");
  auto form = FormWithTwoTrainsWithoutNet();
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  Click(form.get(), "Button_ExportTrainsWithoutNetToExcel");

  const auto shown = GridTexts(*Grid(*form, "StringGrid_TrainsWithoutNet"));
  const QMap<QString, TSheetCell> cells = XlsxSheet(file);
  int amounts = 0;
  for (std::size_t row = 0; row < shown.size(); ++row)
    for (std::size_t column = 0; column < shown[row].size(); ++column) {
      const QString address = QChar('A' + static_cast<int>(column)) + QString::number(row + 1);
      const TSheetCell cell = cells.value(address);
      const bool isAmount = row > 0 && column >= kFirstChargeColumn;
      QCOMPARE(cell.NumberFormat, isAmount ? QString("#,##0.00") : QString());
      if (!isAmount) {
        QCOMPARE(cell.Text, QString::fromStdString(shown[row][column]));
        continue;
      }
      double value = 0;
      QVERIFY2(IsCNumber(cell.Text), qPrintable(address + " " + cell.Text));
      std::from_chars(cell.Text.toUtf8().constData(), cell.Text.toUtf8().constData() + cell.Text.size(), value);
      QCOMPARE(FormatNumberStyle(value, CzechFormatSettings()), shown[row][column]);
      ++amounts;
    }
  QVERIFY(amounts >= 2);                             // a charge of each train
  QCOMPARE(cells.value("D2").Text, QString("120"));  // the weight is no amount: a text, as a name of digits is
}

void TestExports::nothingToExportAsksNothing()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  for (const char* button : {"Button_ExportTrainsToCsv", "Button_ExportTrainsToExcel"})
    Click(form.get(), button);
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  for (const char* button : {"Button_ExportTrainsWithoutNetToCSV", "Button_ExportTrainsWithoutNetToExcel"})
    Click(form.get(), button);
  QVERIFY(TFileDialog::Requests().isEmpty());
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestExports::savingOverAFileAsksFirst_data()
{
  QTest::addColumn<bool>("isThere");         // export.csv is there before
  QTest::addColumn<QStringList>("names");    // chosen in the dialog, in turn (then a cancel)
  QTest::addColumn<QList<bool>>("answers");  // to the question, in turn
  QTest::addColumn<int>("dialogs");
  QTest::addColumn<QString>("written");  // the file that holds the export, or none
  const QStringList once = {"export.csv"};
  QTest::newRow("a new file: no question") << false << once << QList<bool>{} << 1 << "export.csv";
  QTest::newRow("replaced") << true << once << QList<bool>{true} << 1 << "export.csv";
  QTest::newRow("kept, then cancelled") << true << once << QList<bool>{false} << 2 << "";
  QTest::newRow("kept, then another name")
      << true << QStringList{"export.csv", "other.csv"} << QList<bool>{false} << 2 << "other.csv";
  QTest::newRow("kept, then replaced") << true << QStringList{"export.csv", "export.csv"} << QList<bool>{false, true}
                                       << 2 << "export.csv";
}

void TestExports::savingOverAFileAsksFirst()
{
  QFETCH(bool, isThere);
  QFETCH(QStringList, names);
  QFETCH(QList<bool>, answers);
  QFETCH(int, dialogs);
  QFETCH(QString, written);
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("export.csv");
  if (isThere)
    WriteBytes(file, "older");
  auto form = FormWithTwoTrainsWithoutNet();
  for (const QString& name : names)
    TFileDialog::SetNextFileName(QString::fromStdString(folder.File(name.toStdString())));
  for (bool answer : answers)
    SetNextYesNoAnswer(answer);
  Click(form.get(), "Button_ExportTrainsWithoutNetToCSV");

  QCOMPARE(TFileDialog::Requests().size(), dialogs);
  if (dialogs == 2)  // the dialog opens again on the name it was refused
    QCOMPARE(TFileDialog::Requests()[1].ProposedFileName, QString::fromStdString(file));
  QCOMPARE(TMessageBox::Shown(), QStringList(answers.size(), "Soubor export.csv již existuje.\nChcete ho nahradit?"));
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>(answers.size(), TMessageKind::Question));
  for (const char* name : {"export.csv", "other.csv"}) {
    const std::string path = folder.File(name);
    const std::string bytes = std::filesystem::exists(path) ? ReadBytes(path) : "";
    QCOMPARE(bytes.starts_with("U"), written == name);  // the export begins with its header
  }
  if (isThere && written != "export.csv")
    QCOMPARE(ReadBytes(file), std::string("older"));
}

void TestExports::failedSaveTellsTheUserAndKeepsTheFile()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  // A folder of the chosen name cannot be replaced by the written file.
  const std::string target = folder.File("export");
  std::filesystem::create_directory(target);
  WriteBytes(target + "/keep.txt", "kept");
  auto form = FormWithTwoTrainsWithoutNet();
  for (const char* button : {"Button_ExportTrainsWithoutNetToCSV", "Button_ExportTrainsWithoutNetToExcel"}) {
    TFileDialog::SetNextFileName(QString::fromStdString(target));
    Click(form.get(), button);
  }
  QCOMPARE(TMessageBox::Shown(), QStringList({kSaveFailed, kSaveFailed}));
  QCOMPARE(ReadBytes(target + "/keep.txt"), std::string("kept"));
  QCOMPARE(std::distance(std::filesystem::directory_iterator(folder.File("")), {}), 1);  // no temporary left
}

void TestExports::bothExportsSaveThroughASymbolicLink()
{
  TTemporaryFolder folder;
  std::filesystem::create_directory(folder.File("data"));
  const TTextTable table = {{"Název", "Cena"}, {"Os 1", "90,56"}};
  for (const char* name : {"export.csv", "export.xlsx"}) {
    const std::string target = folder.File("data/") + name;
    const std::string link = folder.File(name);
    WriteBytes(target, "old");
    std::filesystem::create_symlink(std::string("data/") + name, link);
    if (std::string(name).ends_with(".csv"))
      SaveAsCSVFile(table, link);
    else
      SaveAsExcelFile(table, "Vlaky", link, CzechFormatSettings());
    QVERIFY(std::filesystem::is_symlink(link));
    QVERIFY(ReadBytes(target) != "old");
  }
  QCOMPARE(ReadBytes(folder.File("data/export.csv")), std::string("N\xE1zev;Cena;\r\nOs 1;90,56;\r\n"));
  QCOMPARE(XlsxCells(folder.File("data/export.xlsx")).value("B2"), QString("90.56"));
  QCOMPARE(std::distance(std::filesystem::directory_iterator(folder.File("data")), {}), 2);  // no temporary left
}
