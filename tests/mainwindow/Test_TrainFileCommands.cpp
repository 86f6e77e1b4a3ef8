// "Načíst..." and "Zpracovat dávkově..." on the tab "Vlaky bez sítě".
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/Test_FormMain.h"
#include "trains/Unit_TrainFile.h"

#include <QProgressDialog>
#include <QTabWidget>

namespace {
const std::string kHeader = "Název;Druh;Naklápěcí;NT;EURO2;Nestd;Nostalg;Kraj;Charita;Hmotnost;LEE;LED;LCE;LCD;LRE;LRD";
const std::string kLineA = "Os 1;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0";
const std::string kLineB = "Nex;0;0;1;1;0;0;1;1;1500;0;0;100;20;0;0";
const std::string kShortLine = "Kr;0;0;0;0;0;0;0;0;10;1;2";  // 12 fields

std::string Lines(std::initializer_list<std::string> paLines)
{
  std::string text;
  for (const std::string& line : paLines)
    text += line + "\r\n";
  return text;
}

int FieldCount(const std::string& paLine) { return static_cast<int>(SplitTrainLine(paLine).size()); }

// Cancels the batch's progress dialog as soon as it shows.
class TCancelOnShow : public QObject
{
public:
  bool IsShown = false;

protected:
  bool eventFilter(QObject* paWatched, QEvent* paEvent) override
  {
    if (paEvent->type() == QEvent::Show && paWatched->objectName() == "ProgressDialog_Batch") {
      IsShown = true;
      QTimer::singleShot(0, static_cast<QProgressDialog*>(paWatched), &QProgressDialog::cancel);
    }
    return false;
  }
};

std::unique_ptr<TFormMain> FormOnTrainsWithoutNet()
{
  auto form = NewFormMain();
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  return form;
}
}

void TestTrainFiles::loadAppendsTheFilesTrains()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("vlaky.csv");
  WriteBytes(file, Lines({kHeader, kLineA, kLineB}));
  auto form = FormOnTrainsWithoutNet();
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  Click(form.get(), "Button_LoadTrainWithoutNet");
  QCOMPARE(TFileDialog::Requests().size(), 1);
  const TFileDialogRequest request = TFileDialog::Requests()[0];
  QVERIFY(!request.IsSave);
  QCOMPARE(request.Filter, QString("Soubor *.csv (*.csv)"));
  QCOMPARE(request.DefaultSuffix, QString("csv"));
  const auto& trains = form->State().TrainsWithoutNet;
  QCOMPARE(trains.size(), std::size_t(2));  // the header line is skipped
  QCOMPARE(trains[0]->Name(), std::string("Os 1"));
  QCOMPARE(trains[1]->GetTypeOfTrain(), std::string("Nákladní doprava"));
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(GridRowCount(*grid), 4);
  QCOMPARE(CellText(*grid, 0, 2), QString("Nex"));

  TFileDialog::SetNextFileName(QString::fromStdString(file));
  Click(form.get(), "Button_LoadTrainWithoutNet");
  QCOMPARE(trains.size(), std::size_t(4));
  Click(form.get(), "Button_LoadTrainWithoutNet");  // cancelled: nothing changes
  QCOMPARE(trains.size(), std::size_t(4));
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(form->State().ActualTrainIndex, -1);
}

void TestTrainFiles::failingLineKeepsEarlierTrainsAndTellsTheUser()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("vlaky.csv");
  WriteBytes(file, Lines({kLineA, kShortLine, kLineB}));
  auto form = FormOnTrainsWithoutNet();
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  Click(form.get(), "Button_LoadTrainWithoutNet");
  // One box: the fixed message, then the file, the line and the reason.
  const QString failed = QString(kTrainFileFailed) + "\n" + QString::fromStdString(file) + ":2: ";
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY2(TMessageBox::Shown()[0].startsWith(failed), qPrintable(TMessageBox::Shown()[0]));
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>({TMessageKind::Error}));
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(GridRowCount(*grid), 2);  // not refilled by the failed command
  form->TabSheetTrainsWithoutNet().TabSheetShow();
  QCOMPARE(CellText(*grid, 0, 1), QString("Os 1"));

  // The batch keeps the lines written before the failing one.
  TScriptedBoxes::Clear();
  const std::string target = folder.File("ceny.csv");
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  TFileDialog::SetNextFileName(QString::fromStdString(target));
  Click(form.get(), "Button_BatchTrainWithoutNet");
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY2(TMessageBox::Shown()[0].startsWith(failed), qPrintable(TMessageBox::Shown()[0]));
  const std::vector<std::string> lines = ReadTextFileLines(target, TLineBreaks::LineFeed);
  QCOMPARE(lines.size(), std::size_t(1));
  QVERIFY(lines[0].starts_with(kLineA + ";"));
}

void TestTrainFiles::batchWritesChargesToANewFile()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string source = folder.File("vlaky.csv");
  const std::string target = folder.File("ceny.csv");
  WriteBytes(source, Lines({kHeader, "  Os 1 ;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0", kLineB}));
  auto form = FormOnTrainsWithoutNet();
  TFileDialog::SetNextFileName(QString::fromStdString(source));
  TFileDialog::SetNextFileName(QString::fromStdString(target));
  Click(form.get(), "Button_BatchTrainWithoutNet");
  // The end tells how many trains went into which file.
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>{TMessageKind::Information});
  QVERIFY(TMessageBox::Shown()[0].contains("vlaků: 2."));
  QVERIFY(TMessageBox::Shown()[0].contains(QString::fromStdString(target)));
  QCOMPARE(TFileDialog::Requests().size(), 2);
  QVERIFY(TFileDialog::Requests()[1].IsSave);
  QCOMPARE(TFileDialog::Requests()[1].Filter, QString("Soubor *.csv (*.csv)"));
  const std::vector<std::string> lines = ReadTextFileLines(target, TLineBreaks::LineFeed);
  QCOMPARE(lines.size(), std::size_t(2));
  QVERIFY(lines[0].starts_with("  Os 1 ;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0;"));
  QVERIFY(lines[1].starts_with(kLineB + ";"));
  for (const std::string& line : lines)
    QCOMPARE(FieldCount(line), 16 + static_cast<int>(kBuiltInRuleSets.size()));
  QVERIFY(form->State().TrainsWithoutNet.empty());
}

void TestTrainFiles::batchOfAFileWithoutTrainsWarns()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string source = folder.File("vlaky.csv");
  WriteBytes(source, Lines({kHeader}));
  auto form = FormOnTrainsWithoutNet();
  TFileDialog::SetNextFileName(QString::fromStdString(source));
  TFileDialog::SetNextFileName(QString::fromStdString(folder.File("ceny.csv")));
  Click(form.get(), "Button_BatchTrainWithoutNet");
  QCOMPARE(TMessageBox::Shown(), QStringList("Soubor neobsahuje žádný vlak."));
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>{TMessageKind::Warning});
}

void TestTrainFiles::batchRefusesTheSourceAsTarget()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string source = folder.File("vlaky.csv");
  const std::string bytes = Lines({kLineA});
  WriteBytes(source, bytes);
  auto form = FormOnTrainsWithoutNet();
  TFileDialog::SetNextFileName(QString::fromStdString(source));
  TFileDialog::SetNextFileName(QString::fromStdString(source));
  TFileDialog::SetNextCancel();
  SetNextYesNoAnswer(true);  // to replace the file that is there
  Click(form.get(), "Button_BatchTrainWithoutNet");
  QCOMPARE(TMessageBox::Shown().value(1), QString(kTargetIsSource));
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>({TMessageKind::Question, TMessageKind::Warning}));
  QCOMPARE(TFileDialog::Requests().size(), 3);  // asked again, then cancelled
  QCOMPARE(ReadBytes(source), bytes);
  QVERIFY(!std::filesystem::exists(folder.File("ceny.csv")));
}

void TestTrainFiles::cancellingALongBatchKeepsWhatWasWritten()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string source = folder.File("vlaky.csv");
  const std::string target = folder.File("ceny.csv");
  std::string bytes;
  const int lineCount = 30000;  // over a megabyte: a long batch
  for (int i = 0; i < lineCount; ++i)
    bytes += kLineA + "\r\n";
  WriteBytes(source, bytes);
  auto form = FormOnTrainsWithoutNet();
  TCancelOnShow cancel;
  qApp->installEventFilter(&cancel);
  TFileDialog::SetNextFileName(QString::fromStdString(source));
  TFileDialog::SetNextFileName(QString::fromStdString(target));
  Click(form.get(), "Button_BatchTrainWithoutNet");
  qApp->removeEventFilter(&cancel);
  QVERIFY(cancel.IsShown);
  const std::vector<std::string> lines = ReadTextFileLines(target, TLineBreaks::LineFeed);
  QVERIFY(!lines.empty());
  // The end tells how many complete lines the target holds.
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY(TMessageBox::Shown()[0].contains("přerušeno"));
  QVERIFY(TMessageBox::Shown()[0].contains(QString("řádků: %1.").arg(lines.size())));
  QVERIFY(lines.size() < std::size_t(lineCount));
  for (const std::string& line : lines)
    QCOMPARE(FieldCount(line), 16 + static_cast<int>(kBuiltInRuleSets.size()));
}
