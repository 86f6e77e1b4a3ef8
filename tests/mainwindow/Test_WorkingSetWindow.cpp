// The working-set file through the main window: open, save, the question before changes
// are lost, the recent files; and the train files of the tab "Vlaky na síti".
#include "mapview/Unit_MapView.h"
#include "mainwindow/Unit_RecentFiles.h"
#include "mainwindow/Unit_TrainFileCommands.h"
#include "widgets/Unit_RadioGroup.h"
#include "widgets/Unit_TrainsGrid.h"
#include "platform/Unit_TextFile.h"
#include "tests/GuiTestMain.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TrainFile.h"
#include "workset/Unit_WorkingSetFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>

namespace {
const std::string kTrainA = "Os 1;1;0;0;0;0;0;1;0;120";
const std::string kTrainB = "Nex;0;0;1;1;0;0;1;1;1500";
const std::string kLost = "Ztracený;1;0;0;0;0;0;0;0;200";
const std::string kNoTrain = "Divný;7;0;0;0;0;0;0;0;200";
const std::string kWithoutNet = "R 10;1;0;0;0;0;0;0;0;300;10,5;0;20;0;0;0";
const std::string kNoLineWithoutNet = "Chybný;1;0";

// A working set on the network's files: two trains that open, one whose point the network
// lacks, one that is no train; trains without the network, one a line that is no train.
TWorkingSetFile SampleWorkingSet(const TNetworkFiles& paNet)
{
  TWorkingSetFile file;
  file.PointsFile = paNet.PointsFile();
  file.SegmentsFile = paNet.SegmentsFile();
  file.ShowTax = true;
  file.TrainsOnNetwork = {{kTrainA, "shortest", {"1001-01", "1004-01"}},
                          {kTrainB, "cheapest", {"1001-01", "1002-01", "1003-01"}},
                          {kLost, "shortest", {"1001-01", "9999-01"}},
                          {kNoTrain, "shortest", {"1001-01"}}};
  file.TrainsWithoutNetwork = {kWithoutNet, kNoLineWithoutNet};
  return file;
}

TWorkingSetFile ReadBack(const std::string& paFileName)
{
  std::vector<std::string> problems;
  TWorkingSetFile file = ReadWorkingSetFile(paFileName, problems);
  if (!problems.empty())
    throw std::runtime_error(problems.front());
  return file;
}

QString Describe(const QRect& paRect)
{
  return QString("%1x%2 at %3,%4").arg(paRect.width()).arg(paRect.height()).arg(paRect.x()).arg(paRect.y());
}

QAction* Command(const TFormMain& paForm, const char* paName) { return Find<QAction>(&paForm, paName); }

void Open(TFormMain& paForm, const std::string& paFileName)
{
  TFileDialog::SetNextFileName(QString::fromStdString(paFileName));
  Command(paForm, "Action_Open")->trigger();
}

// A file of that name is there already: replaced.
void SaveAs(TFormMain& paForm, const std::string& paFileName)
{
  TFileDialog::SetNextFileName(QString::fromStdString(paFileName));
  if (std::filesystem::exists(paFileName))
    SetNextYesNoAnswer(true);
  Command(paForm, "Action_SaveAs")->trigger();
}

// A train added as the window's commands add one: the working state notes the change.
void AddTrainWithoutNet(TFormMain& paForm, const std::string& paName)
{
  paForm.State().TrainsWithoutNet.push_back(Passenger(paName, 100, 5));
  paForm.State().NoteChanged();
}

using TGridTexts = std::vector<std::vector<std::string>>;
TGridTexts TextsOf(const TFormMain& paForm, const char* paGrid) { return GridTexts(*Grid(paForm, paGrid)); }
}

class TestWorkingSetWindow : public QObject
{
  Q_OBJECT
private slots:
  void savedAndOpenedAgainShowsTheSameAndKeepsWhatDidNotOpen();
  void networkThatCannotBeReadKeepsEverythingAndShowsNoMap();
  void mapHiddenAtTheOpenShowsTheWholeNetworkWhenShown();
  void changesAreMarkedAndAskedAbout();
  void eachEditThroughTheWindowIsMarked();
  void markFollowsAnEditAmongTenThousandTrains();
  void failedSaveSaysSoAndKeepsTheName();
  void commandsHaveTheirShortcuts();
  void fileThatIsNoWorkingSetChangesNothing();
  void recentFilesAreEightNewestExistingOnes();
  void trainFilesOfTheNetwork();
  void networkTrainFileCommandsNeedANetwork();
};

void TestWorkingSetWindow::savedAndOpenedAgainShowsTheSameAndKeepsWhatDidNotOpen()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  const std::string first = folder.File("prvni.rovek");
  const std::string second = folder.File("druha.rovek");
  WriteWorkingSetFile(first, SampleWorkingSet(net));

  auto form = NewFormMain();
  Open(*form, first);
  // One message lists what could not be restored; the rest opened.
  QCOMPARE(TMessageBox::Shown().size(), 1);
  const QString problems = TMessageBox::Shown()[0];
  QVERIFY(problems.contains("Ztracený"));
  QVERIFY(problems.contains("Divný"));
  QVERIFY(problems.contains("Chybný"));
  QVERIFY(form->State().TrafficNet);
  QVERIFY(Find<QLabel>(form.get(), "Label_Warning")->isHidden());
  QVERIFY(Find<QCheckBox>(form.get(), "CheckBox_ViewPriceWithTax")->isChecked());
  QVERIFY(Find<QCheckBox>(form.get(), "CheckBox_ViewPriceWithTaxWithoutNet")->isChecked());
  QVERIFY(!form->IsWorkingSetModified());
  QCOMPARE(form->windowTitle(), QString("prvni.rovek[*] – ROVEK v2.0"));

  const TGridTexts onNet = TextsOf(*form, "StringGrid_TrainsOnNet");
  const TGridTexts withoutNet = TextsOf(*form, "StringGrid_TrainsWithoutNet");
  QCOMPARE(onNet.size(), std::size_t(4));  // the header and the three trains that are trains
  QCOMPARE(onNet[1][4], std::string("Nejkratší: Alfa - Delta"));
  QVERIFY(onNet[1][5] != kCannotCompute);
  QCOMPARE(onNet[3][0], std::string("Ztracený"));
  QCOMPARE(onNet[3][4], std::string("Nejkratší: 1001-01 - 9999-01"));
  for (std::size_t column = 5; column < onNet[3].size(); ++column)
    QCOMPARE(onNet[3][column], std::string(kCannotCompute));
  QCOMPARE(withoutNet.size(), std::size_t(2));
  auto* recent = Find<QMenu>(form.get(), "Menu_Recent");
  QMetaObject::invokeMethod(Find<QMenu>(form.get(), "Menu_File"), "aboutToShow");
  QCOMPARE(recent->actions().size(), 1);
  QCOMPARE(recent->actions()[0]->data().toString(), QString::fromStdString(first));

  SaveAs(*form, second);
  QCOMPARE(form->WorkingSetFileName(), QString::fromStdString(second));
  const TWorkingSetFile written = ReadBack(second);
  const TWorkingSetFile original = SampleWorkingSet(net);
  QCOMPARE(written.TrainsOnNetwork, original.TrainsOnNetwork);
  QCOMPARE(written.TrainsWithoutNetwork, original.TrainsWithoutNetwork);
  QCOMPARE(written.PointsFile, original.PointsFile);
  QVERIFY(written.ShowTax);

  TMessageBox::ClearShown();
  auto again = NewFormMain();
  Open(*again, second);
  QCOMPARE(TextsOf(*again, "StringGrid_TrainsOnNet"), onNet);
  QCOMPARE(TextsOf(*again, "StringGrid_TrainsWithoutNet"), withoutNet);
  QCOMPARE(TMessageBox::Shown().size(), 1);
}

void TestWorkingSetWindow::networkThatCannotBeReadKeepsEverythingAndShowsNoMap()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  TWorkingSetFile lost = SampleWorkingSet(net);
  lost.PointsFile = folder.File("chybi.db");
  const std::string first = folder.File("bez-site.rovek");
  WriteWorkingSetFile(first, lost);

  TWorkingSetFile onlyNetwork;
  onlyNetwork.PointsFile = net.PointsFile();
  onlyNetwork.SegmentsFile = net.SegmentsFile();
  WriteWorkingSetFile(folder.File("sit.rovek"), onlyNetwork);
  auto form = NewFormMain();
  Open(*form, folder.File("sit.rovek"));  // a network is shown first
  QVERIFY(Find<TMapView>(form.get(), "PaintBox")->IsMapLoaded());
  TMessageBox::ClearShown();
  Open(*form, first);
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY(TMessageBox::Shown()[0].contains("Dopravní síť nelze načíst"));
  QVERIFY(!form->State().TrafficNet);
  QVERIFY(!Find<TMapView>(form.get(), "PaintBox")->IsMapLoaded());
  QVERIFY(!Find<QLabel>(form.get(), "Label_Warning")->isHidden());
  const TGridTexts onNet = TextsOf(*form, "StringGrid_TrainsOnNet");
  QCOMPARE(onNet.size(), std::size_t(4));
  QCOMPARE(onNet[2][4], std::string("Nejlevnější: 1001-01 - 1002-01 - 1003-01"));
  QCOMPARE(onNet[2][5], std::string(kCannotCompute));

  const std::string second = folder.File("znovu.rovek");
  SaveAs(*form, second);
  const TWorkingSetFile written = ReadBack(second);
  QCOMPARE(written.PointsFile, lost.PointsFile);
  QCOMPARE(written.SegmentsFile, lost.SegmentsFile);
  QCOMPARE(written.TrainsOnNetwork, lost.TrainsOnNetwork);
  QCOMPARE(written.TrainsWithoutNetwork, lost.TrainsWithoutNetwork);

  // A change of such a train's own fields is kept; its route stays as written.
  form->State().TrainsOnNet[0]->SetName("Os 1a");
  SaveAs(*form, second);
  const TStoredTrainOnNet changed = ReadBack(second).TrainsOnNetwork[0];
  QCOMPARE(changed.Train, std::string("Os 1a;1;0;0;0;0;0;1;0;120"));
  QCOMPARE(changed.Points, lost.TrainsOnNetwork[0].Points);
}

void TestWorkingSetWindow::mapHiddenAtTheOpenShowsTheWholeNetworkWhenShown()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  TWorkingSetFile file;
  file.PointsFile = net.PointsFile();
  file.SegmentsFile = net.SegmentsFile();
  WriteWorkingSetFile(folder.File("sit.rovek"), file);
  auto form = NewFormMain();
  auto* trainsOnNet = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
  // The map has never been shown when the working set opens, as when it is opened from
  // the command line.
  trainsOnNet->setCurrentIndex(0);
  Open(*form, folder.File("sit.rovek"));
  auto* view = Find<TMapView>(form.get(), "PaintBox");
  QVERIFY(view->IsMapLoaded());
  // What the picture shows other than the background.
  auto drawnExtent = [&] {
    const QImage& picture = view->Picture();
    const QColor background = view->palette().color(QPalette::Button);
    QRect drawn;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, y) != background)
          drawn |= QRect(x, y, 1, 1);
    return drawn;
  };
  // Then resized while hidden.
  for (const bool isResized : {false, true}) {
    if (isResized)
      form->resize(form->size() - QSize(300, 200));
    trainsOnNet->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QRect drawn = drawnExtent();
    QCOMPARE(view->Picture().size(), view->size() * view->devicePixelRatio());
    // No blob in a corner: the whole network as a network loaded into the shown map.
    QVERIFY2(drawn.width() > view->width() / 2 || drawn.height() > view->height() / 2, qPrintable(Describe(drawn)));
    view->NetworkLoaded();
    view->PaintMap(-1);
    const QRect fitted = drawnExtent();
    QVERIFY2((drawn.topLeft() - fitted.topLeft()).manhattanLength() <= 2 &&
                 (drawn.bottomRight() - fitted.bottomRight()).manhattanLength() <= 2,
             qPrintable(Describe(drawn) + " against " + Describe(fitted) + (isResized ? ", resized" : "")));
    trainsOnNet->setCurrentIndex(0);
  }
}

void TestWorkingSetWindow::changesAreMarkedAndAskedAbout()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  auto form = NewFormMain();
  QVERIFY(!form->IsWorkingSetModified());
  QCOMPARE(form->windowTitle(), QString("ROVEK v2.0"));
  // Choosing another rule set's column is no change of the work.
  ClickCell(*Grid(*form, "StringGrid_TrainsOnNet"), 6, 1);
  QVERIFY(!form->IsWorkingSetModified());

  AddTrainWithoutNet(*form, "Os 2");
  QVERIFY(form->isWindowModified());
  QCOMPARE(form->windowTitle(), QString("ROVEK v2.0[*]"));

  // Cancel keeps everything; Discard goes on without saving.
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Cancel);
  Command(*form, "Action_New")->trigger();
  QCOMPARE(TMessageBox::Shown(), QStringList{"Uložit změny?"});
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Cancel);
  QVERIFY(!form->close());
  QVERIFY(form->isVisible());
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Discard);
  Command(*form, "Action_New")->trigger();
  QVERIFY(form->State().TrainsWithoutNet.empty());
  QVERIFY(!form->isWindowModified());

  // Save answers the question by saving, under a name asked for a new working set.
  AddTrainWithoutNet(*form, "Os 3");
  const std::string file = folder.File("prace.rovek");
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Save);
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  QVERIFY(form->close());
  QCOMPARE(ReadBack(file).TrainsWithoutNetwork.size(), std::size_t(1));
  QCOMPARE(form->windowTitle(), QString("prace.rovek[*] – ROVEK v2.0"));
  QVERIFY(!form->isWindowModified());

  // Uložit writes to the working set's own file without asking.
  form->State().TrainsWithoutNet.clear();
  TFileDialog::ClearScript();
  Command(*form, "Action_Save")->trigger();
  QVERIFY(TFileDialog::Requests().isEmpty());
  QVERIFY(ReadBack(file).TrainsWithoutNetwork.empty());
}

void TestWorkingSetWindow::eachEditThroughTheWindowIsMarked()
{
  struct TCase
  {
    const char* Name;
    std::function<void(TFormMain&)> Act;
    bool IsChange;
  };
  const auto showRouteOfFirstTrain = [](TFormMain& paForm) {
    ClickCell(*Grid(paForm, "StringGrid_TrainsOnNet"), 0, 1);
    Find<QTabWidget>(&paForm, "PageControl_TrainsOnNet")->setCurrentIndex(2);
  };
  const TCase cases[] = {{"tax view", [](TFormMain& paForm) { Click(&paForm, "CheckBox_ViewPriceWithTax"); }, true},
                         {"tax view without the network",
                          [](TFormMain& paForm) { Click(&paForm, "CheckBox_ViewPriceWithTaxWithoutNet"); }, false},
                         {"train on the network removed",
                          [](TFormMain& paForm) {
                            ClickCell(*Grid(paForm, "StringGrid_TrainsOnNet"), 0, 1);
                            Click(&paForm, "Button_DeleteTrain");
                          },
                          true},
                         {"train without the network removed",
                          [](TFormMain& paForm) {
                            Find<QTabWidget>(&paForm, "PageControl_Main")->setCurrentIndex(1);
                            ClickCell(*Grid(paForm, "StringGrid_TrainsWithoutNet"), 0, 1);
                            QTest::keyClick(Grid(paForm, "StringGrid_TrainsWithoutNet"), Qt::Key_Delete);
                          },
                          true},
                         {"rule set removed",
                          [](TFormMain& paForm) {
                            Find<QTabWidget>(&paForm, "PageControl_Main")->setCurrentIndex(2);
                            ClickCell(*Grid(paForm, "StringGrid_Configs"), 0, 1);
                            Click(&paForm, "Button_DeleteConfig");
                          },
                          true},
                         {"route type on the route tab",
                          [&](TFormMain& paForm) {
                            showRouteOfFirstTrain(paForm);
                            QTest::mouseClick(Find<TRadioGroup>(&paForm, "RadioGroup_RouteType_Route")->Item(1),
                                              Qt::LeftButton);
                          },
                          true},
                         {"route point removed",
                          [&](TFormMain& paForm) {
                            showRouteOfFirstTrain(paForm);
                            Find<QListWidget>(&paForm, "ListBox_UserDefinedRoute")->setCurrentRow(1);
                            Click(&paForm, "Button_Delete");
                          },
                          true},
                         {"current train and rule set chosen on the map",
                          [](TFormMain& paForm) {
                            Find<QTabWidget>(&paForm, "PageControl_TrainsOnNet")->setCurrentIndex(1);
                            auto* trains = Find<QComboBox>(&paForm, "ComboBox_Map_Trains");
                            trains->setCurrentIndex(1);
                            emit trains->activated(1);
                          },
                          false}};

  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  TWorkingSetFile sample = SampleWorkingSet(net);
  sample.TrainsWithoutNetwork = {kWithoutNet};
  sample.TrainsOnNetwork.resize(2);
  WriteWorkingSetFile(folder.File("sada.rovek"), sample);
  for (const TCase& edit : cases) {
    auto form = NewFormMain();
    Open(*form, folder.File("sada.rovek"));
    // What the window writes of it, to compare with what it writes after the edit.
    SaveAs(*form, folder.File("pred.rovek"));
    QVERIFY2(!form->isWindowModified(), edit.Name);
    const TWorkingSetFile before = ReadBack(folder.File("pred.rovek"));
    edit.Act(*form);
    QVERIFY2(form->isWindowModified() == edit.IsChange, edit.Name);
    QVERIFY2(form->windowTitle() == "pred.rovek[*] – ROVEK v2.0", edit.Name);
    // What is marked is what the file would no longer hold.
    SaveAs(*form, folder.File("znovu.rovek"));
    TWorkingSetFile after = ReadBack(folder.File("znovu.rovek"));
    after.CurrentRuleSet = before.CurrentRuleSet;
    QVERIFY2((after != before) == edit.IsChange, edit.Name);
    QVERIFY2(!form->isWindowModified(), edit.Name);
  }
}

void TestWorkingSetWindow::markFollowsAnEditAmongTenThousandTrains()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  auto form = NewFormMain();
  // Put in place as an opened working set puts them: the work as its file holds it.
  for (int i = 0; i < 10000; ++i)
    form->State().TrainsWithoutNet.push_back(Passenger("Os " + std::to_string(i), 100 + i, 5));
  QVERIFY(!form->isWindowModified());

  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(1);
  ClickCell(*Grid(*form, "StringGrid_TrainsWithoutNet"), 0, 1);
  QTest::keyClick(Grid(*form, "StringGrid_TrainsWithoutNet"), Qt::Key_Delete);
  QVERIFY(form->isWindowModified());
  QCOMPARE(form->windowTitle(), QString("ROVEK v2.0[*]"));

  SaveAs(*form, folder.File("mnoho.rovek"));
  QVERIFY(!form->isWindowModified());
  const TWorkingSetFile written = ReadBack(folder.File("mnoho.rovek"));
  QCOMPARE(written.TrainsWithoutNetwork.size(), std::size_t(9999));
  QVERIFY(written.TrainsWithoutNetwork[0].starts_with("Os 1;"));
}

void TestWorkingSetWindow::failedSaveSaysSoAndKeepsTheName()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  auto form = NewFormMain();
  AddTrainWithoutNet(*form, "Os 2");
  SaveAs(*form, folder.File("chybi/prace.rovek"));
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY(TMessageBox::Shown()[0].startsWith("Pracovní sadu se nepodařilo uložit"));
  QVERIFY(form->WorkingSetFileName().isEmpty());
  QVERIFY(form->IsWorkingSetModified());
}

void TestWorkingSetWindow::commandsHaveTheirShortcuts()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  QCOMPARE(Command(*form, "Action_New")->shortcut(), QKeySequence("Ctrl+N"));
  QCOMPARE(Command(*form, "Action_Open")->shortcut(), QKeySequence("Ctrl+Shift+O"));
  QCOMPARE(Command(*form, "Action_Save")->shortcut(), QKeySequence("Ctrl+S"));
  QCOMPARE(Command(*form, "Action_SaveAs")->shortcut(), QKeySequence("Ctrl+Shift+S"));
  // On the map, where Ctrl+O loads a network, Ctrl+Shift+O still opens a working set.
  Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet")->setCurrentIndex(1);
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(TFileDialog::Requests().size(), 1);
  QVERIFY(!TFileDialog::Requests()[0].IsSave);
  QCOMPARE(TFileDialog::Requests()[0].Filter, QString("Pracovní sada ROVEK (*.rovek)"));
}

void TestWorkingSetWindow::fileThatIsNoWorkingSetChangesNothing()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("jiny.rovek");
  WriteBytes(file, "{\"format\": \"jiny\", \"version\": 1}");
  auto form = NewFormMain();
  AddTrainWithoutNet(*form, "Os 2");
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Discard);
  Open(*form, file);
  QCOMPARE(TMessageBox::Shown().size(), 2);  // the question, then the error
  QVERIFY(TMessageBox::Shown()[1].contains("není pracovní sada"));
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  QVERIFY(form->WorkingSetFileName().isEmpty());
}

void TestWorkingSetWindow::recentFilesAreEightNewestExistingOnes()
{
  TTemporaryFolder folder;
  QSettings settings(QString::fromStdString(folder.File("nastaveni.ini")), QSettings::IniFormat);
  TRecentFiles recent(settings);
  QStringList files;
  for (int i = 0; i < 10; ++i) {
    files.append(QString::fromStdString(folder.File("sada" + std::to_string(i) + ".rovek")));
    WriteBytes(files.back().toStdString(), "{}");
    recent.Add(files.back());
  }
  recent.Add(files[5]);
  QCOMPARE(recent.Files(),
           (QStringList{files[5], files[9], files[8], files[7], files[6], files[4], files[3], files[2]}));
  std::filesystem::remove(files[9].toStdString());
  QCOMPARE(recent.Files(), (QStringList{files[5], files[8], files[7], files[6], files[4], files[3], files[2]}));
  QCOMPARE(settings.value("RecentWorkingSets").toStringList().size(), 7);
}

void TestWorkingSetWindow::trainFilesOfTheNetwork()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  TWorkingSetFile onlyNetwork;
  onlyNetwork.PointsFile = net.PointsFile();
  onlyNetwork.SegmentsFile = net.SegmentsFile();
  WriteWorkingSetFile(folder.File("sit.rovek"), onlyNetwork);
  const std::string trains = folder.File("vlaky.csv");
  WriteBytes(trains, kTrainA + ";0;0;0;0;0;0;0;1001-01;1004-01\r\n" + kTrainB + ";0;0;0;0;0;0;1;1001-01;1003-01\r\n");
  auto form = NewFormMain();
  Open(*form, folder.File("sit.rovek"));

  TFileDialog::SetNextFileName(QString::fromStdString(trains));
  Click(form.get(), "Button_LoadTrainOnNet");
  QCOMPARE(form->State().TrainsOnNet.size(), std::size_t(2));
  QCOMPARE(CellText(*Grid(*form, "StringGrid_TrainsOnNet"), 4, 2), QString("Nejlevnější: Alfa - Cyril"));

  const std::string saved = folder.File("ulozene.csv");
  TFileDialog::SetNextFileName(QString::fromStdString(saved));
  Click(form.get(), "Button_SaveTrainsOnNet");
  const TNetworkPoints points(*form->State().TrafficNet);
  const std::vector<std::string> lines = ReadTextFileLines(saved, TLineBreaks::LineFeed);
  QCOMPARE(lines.size(), std::size_t(2));
  QCOMPARE(lines[1], FormatTrainOnNetLine(*form->State().TrainsOnNet[1], points, form->State().Settings));

  // The batch of the tab writes what the model's batch on the network writes.
  const std::string charged = folder.File("ceny.csv");
  const std::string expected = folder.File("ocekavane.csv");
  TFileDialog::SetNextFileName(QString::fromStdString(saved));
  TFileDialog::SetNextFileName(QString::fromStdString(charged));
  Click(form.get(), "Button_BatchTrainOnNet");
  ProcessTrainOnNetFileInBatch(saved, expected, *form->State().TrafficNet, form->State().Configs,
                               form->State().Settings);
  QCOMPARE(ReadBytes(charged), ReadBytes(expected));
  QVERIFY(ReadBytes(charged).find(lines[0] + ";") == 0);
  QCOMPARE(TMessageBox::Shown(), QStringList{"Zpracováno vlaků: 2. Ceny jsou uloženy v souboru „" +
                                             QDir::toNativeSeparators(QString::fromStdString(charged)) + "“."});
}

void TestWorkingSetWindow::networkTrainFileCommandsNeedANetwork()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  form->State().TrainsOnNet.push_back(TrainOnNet("Os 1"));
  for (const char* button : {"Button_LoadTrainOnNet", "Button_SaveTrainsOnNet", "Button_BatchTrainOnNet"}) {
    TMessageBox::ClearShown();
    Click(form.get(), button);
    QCOMPARE(TMessageBox::Shown(), QStringList{kNoNetworkLoaded});
    QVERIFY(TFileDialog::Requests().isEmpty());
  }
}

int main(int argc, char** argv)
{
  // The recent files go to settings of the test's own, not to the user's.
  TTemporaryFolder settings;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.File("config")));
  return RunGuiTests<TestWorkingSetWindow>(argc, argv);
}

#include "Test_WorkingSetWindow.moc"
