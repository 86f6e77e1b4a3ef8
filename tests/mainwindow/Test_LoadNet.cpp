// The load dialog and the load command: a new network replaces the old one only once it
// has loaded.
#include "dialogs/Unit_DlgLoadNet.h"
#include "mainwindow/Unit_FormMain.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "mainwindow/Unit_TabSheetMap.h"
#include "platform/Unit_Errors.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/mainwindow/Test_Map.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <thread>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabWidget>

namespace {
void SetText(QDialog& paDialog, const char* paEdit, const std::string& paText)
{
  Find<QLineEdit>(&paDialog, paEdit)->setText(QString::fromStdString(paText));
}

// Names the files in the dialog and presses OK.
std::function<void(QDialog&)> ChooseFiles(const std::string& paPoints, const std::string& paSegments)
{
  return [=](QDialog& paDialog) {
    SetText(paDialog, "LabeledEdit_FindDB", paPoints);
    SetText(paDialog, "LabeledEdit_FindDU", paSegments);
    Click(&paDialog, "OKBtn");
  };
}

// The map tab of a working state without a network, and three trains on the network.
struct TLoadTab
{
  TLoadTab()
  {
    State.Settings = CzechFormatSettings();
    State.Configs = BuiltInConfigs(State.Settings);
    for (const char* name : {"Os 1", "Os 2", "Os 3"})
      State.TrainsOnNet.push_back(TrainOnNet(name));
    State.ActualTrainIndex = 1;
    Page.resize(800, 440);
    Page.show();
    Page.PaintBox().SetSelectionPause(0);
  }
  bool Open(const std::function<void(QDialog&)>& paAction)
  {
    return WithNextModalDialog(paAction, [&] { Click(&Page, "OpenSpeedButton"); });
  }
  void Load(const TNetworkFiles& paFiles) { QVERIFY(Open(ChooseFiles(paFiles.PointsFile(), paFiles.SegmentsFile()))); }

  TScriptedBoxes Boxes;
  TWorkingState State;
  TRouteCommands Commands{State};
  TTabSheetMap Page{State, Commands};
};
}

void TestLoadNet::dialogKeepsOpenUntilBothFilesExist()
{
  TScriptedBoxes boxes;
  const TNetworkFiles files = SmallNetworkFiles();
  TDlgLoadNet dialog(nullptr);
  QCOMPARE(dialog.windowTitle(), QString("Načíst dopravní síť"));
  TFileDialog::SetNextFileName(QString::fromStdString(files.PointsFile()));
  int result = -1;
  QVERIFY(WithNextModalDialog(
      [&](QDialog& paDialog) {
        auto* pointsEdit = Find<QLineEdit>(&paDialog, "LabeledEdit_FindDB");
        auto* segmentsEdit = Find<QLineEdit>(&paDialog, "LabeledEdit_FindDU");
        // The initial texts name a folder, which is no file.
        Click(&paDialog, "OKBtn");
        QCOMPARE(TMessageBox::Shown(), QStringList{kFileDoesNotExist});
        QVERIFY(paDialog.isVisible());
        QCOMPARE(paDialog.focusWidget(), pointsEdit);
        Click(&paDialog, "Button_FindDB");
        QCOMPARE(pointsEdit->text(), QString::fromStdString(files.PointsFile()));
        QCOMPARE(TFileDialog::Requests().front().Filter, QString("Výměnný soubor IS VELT (*.db)"));
        segmentsEdit->setText(QString::fromStdString(files.SegmentsFile()) + ".missing");
        Click(&paDialog, "OKBtn");
        QCOMPARE(TMessageBox::Shown().size(), 2);
        QCOMPARE(paDialog.focusWidget(), segmentsEdit);
        // Browsing cancelled changes nothing.
        Click(&paDialog, "Button_FindDU");
        QCOMPARE(segmentsEdit->text(), QString::fromStdString(files.SegmentsFile()) + ".missing");
        segmentsEdit->setText(QString::fromStdString(files.SegmentsFile()));
        Click(&paDialog, "OKBtn");
      },
      [&] { result = dialog.exec(); }));
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(dialog.FileNameDU(), QString::fromStdString(files.SegmentsFile()));
}

void TestLoadNet::aLongLoadIsCancelledFromItsIndicator()
{
  // Work that would run for a minute stops when "Zrušit" of its indicator is pressed.
  QWidget window;
  window.show();
  bool wasStopped = false;
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible())
        progress->findChild<QPushButton*>()->click();
  });
  press.start(50);
  const bool isDone =
      RunAsideCancellable(&window, {"ProgressDialog_Test", "Test", "Pracuje se..."}, [&](std::stop_token paStop) {
        for (int i = 0; i < 6000 && !paStop.stop_requested(); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        wasStopped = paStop.stop_requested();
        if (wasStopped)
          throw ECancelled("zrušeno");
      });
  QVERIFY(!isDone);
  QVERIFY(wasStopped);
  // Work that ends by itself is done, and one that fails otherwise throws as ever.
  QVERIFY(RunAsideCancellable(&window, {"ProgressDialog_Test", "Test", "Pracuje se..."}, [](std::stop_token) {}));
  QVERIFY_THROWS_EXCEPTION(EConvertError, RunAsideCancellable(&window, {"ProgressDialog_Test", "Test", "Pracuje se..."},
                                                              [](std::stop_token) { throw EConvertError("chyba"); }));
}

void TestLoadNet::loadReplacesTheNetworkAndKeepsTheTrains()
{
  TLoadTab tab;
  const TNetworkFiles files = SmallNetworkFiles();
  auto* slider = Find<QSlider>(&tab.Page, "TrackBarZoom");
  QVERIFY(!slider->isEnabled());
  bool isLoadedHandlerRun = false;
  tab.Page.SetNetworkLoadedHandler([&] { isLoadedHandlerRun = true; });
  // The first load keeps every train and the current one.
  tab.Load(files);
  QVERIFY(isLoadedHandlerRun);
  QCOMPARE(tab.State.TrainsOnNet.size(), std::size_t(3));
  QCOMPARE(tab.State.ActualTrainIndex, 1);
  QVERIFY(tab.Page.PaintBox().IsMapLoaded());
  QVERIFY(slider->isEnabled());
  QCOMPARE(slider->value(), 3);
  QCOMPARE(slider->toolTip(), QString("Zoom: 3x"));

  const TMapPoint firstOffset = tab.Page.PaintBox().Map().MapOffset;

  RouteOf(tab.State, 1).SetLastDataPointOfRoute(*tab.State.TrafficNet, PointNamed(*tab.State.TrafficNet, "Alfa"));
  tab.Page.MapZoom(7, {400, 200});
  const TTrafficNet* oldNet = tab.State.TrafficNet.get();
  tab.Load(files);
  QVERIFY(tab.State.TrafficNet.get() != oldNet);
  QCOMPARE(tab.State.TrainsOnNet.size(), std::size_t(3));
  QCOMPARE(tab.State.TrainsOnNet[1]->Name(), std::string("Os 2"));
  QCOMPARE(RouteOf(tab.State, 1).UserDefinedDataPointsOfRoute(),
           std::vector<const TDataPoint*>{PointNamed(*tab.State.TrafficNet, "Alfa")});
  QCOMPARE(tab.State.ActualTrainIndex, -1);
  QCOMPARE(int(tab.Page.PaintBox().Map().MapZoomLevel), 3);
  QCOMPARE(tab.Page.PaintBox().Map().MapOffset, firstOffset);  // the first view again
  QCOMPARE(slider->value(), 3);
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestLoadNet::reloadLaysEachRouteAnewOrKeepsItAsText_data()
{
  // The trains: Os 1 without points, Os 2 Alfa Beta Cyril (shortest), Os 3 Zeta chata
  // (cheapest); the new network is the small one but for the lines given.
  QTest::addColumn<QString>("points");      // replaced in the small network's points file: "" none
  QTest::addColumn<QString>("segments");    // the new segments file
  QTest::addColumn<QStringList>("routes");  // of Os 2 and Os 3 afterwards: point names, or the route's text
  QTest::addColumn<QString>("message");
  const TNetworkFiles small = SmallNetworkFiles();
  const QString segments = QString::fromStdString(ReadBytes(small.SegmentsFile()));
  const QString withoutBetaCyril =
      QString(segments).remove(QString::fromStdString(SegmentLine(1002, 1, 1003, 1, "20", "C", "0")));
  QTest::newRow("the same files") << "" << segments << QStringList{"Alfa Beta Cyril", "Zeta chata"} << "";
  QTest::newRow("a point gone")
      << QString::fromStdString(PointLine(1003, 1, "Cyril", 2000, 0)) << segments
      << QStringList{"Nejkratší: 1001-01 - 1002-01 - 1003-01", "Zeta chata"}
      << "Trasy těchto vlaků nelze na načtené síti položit:\nVlak 2 (Os 2): Bod 1003-01 v síti není.";
  QTest::newRow("points no longer joined")
      << "" << withoutBetaCyril << QStringList{"Nejkratší: 1001-01 - 1002-01 - 1003-01", "Zeta chata"}
      << "Trasy těchto vlaků nelze na načtené síti položit:\nVlak 2 (Os 2): Do zadaného bodu nelze vytvořit "
         "přímou trasu! (1003-01)";
}

void TestLoadNet::reloadLaysEachRouteAnewOrKeepsItAsText()
{
  QFETCH(QString, points);
  QFETCH(QString, segments);
  QFETCH(QStringList, routes);
  QFETCH(QString, message);
  TLoadTab tab;
  tab.State.TrainsOnNet[2] = TrainOnNet("Os 3", TRouteType::Cheapest);
  const TNetworkFiles files = SmallNetworkFiles();
  tab.Load(files);
  const TTrafficNet& oldNet = *tab.State.TrafficNet;
  for (const char* name : {"Alfa", "Beta", "Cyril"})
    RouteOf(tab.State, 1).SetLastDataPointOfRoute(oldNet, PointNamed(oldNet, name));
  for (const char* name : {"Zeta", "chata"})
    RouteOf(tab.State, 2).SetLastDataPointOfRoute(oldNet, PointNamed(oldNet, name));
  RouteOf(tab.State, 1).SetStopAt(1, false);

  const std::string pointsFile = ReadBytes(files.PointsFile());
  const TNetworkFiles reloaded(QString::fromStdString(pointsFile).remove(points).toStdString(), segments.toStdString());
  tab.Load(reloaded);

  QCOMPARE(TMessageBox::Shown(), message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(tab.State.TrainsOnNet.size(), std::size_t(3));
  QVERIFY(RouteOf(tab.State, 0).UserDefinedDataPointsOfRoute().empty());
  for (int train = 1; train <= 2; ++train) {
    const TRoute& route = *tab.State.TrainsOnNet[train]->Route();
    const QString shown =
        route.IsStored() ? QString::fromStdString(route.GetRouteAsString(tab.State.Settings))
                         : QString::fromStdString(NamesOf(RouteOf(tab.State, train).UserDefinedDataPointsOfRoute()));
    QCOMPARE(shown, routes[train - 1]);
    QCOMPARE(route.IsComplete(), !route.IsStored());  // a route kept as text is not charged
  }
  QCOMPARE(RouteOf(tab.State, 2).RouteType(), TRouteType::Cheapest);
  QCOMPARE(RouteOf(tab.State, 2).CompleteRouteOfSegments().size(), std::size_t(1));  // laid on the new network
  if (!tab.State.TrainsOnNet[1]->Route()->IsStored())
    QCOMPARE(RouteOf(tab.State, 1).StopsAtUserPoints(), std::vector<bool>({true, false, true}));
}

void TestLoadNet::failedLoadChangesNothing_data()
{
  QTest::addColumn<QString>("points");
  QTest::addColumn<QString>("segments");
  QTest::addColumn<bool>("isPointsFileAtFault");
  QTest::addColumn<QString>("reason");
  const QString twoPoints = QString::fromStdString(PointLine(1, 1, "A") + PointLine(2, 1, "B"));
  const QString segment = QString::fromStdString(SegmentLine(1, 1, 2, 1, "1"));
  QTest::newRow("length not a number") << twoPoints << QString::fromStdString(SegmentLine(1, 1, 2, 1, "x,5")) << false
                                       << "není platné číslo";
  QTest::newRow("points of another delimiter") << "0054;1;1;A;0;0\r\n0054;2;1;B;0;0\r\n"
                                               << segment << true << "neobsahuje žádný bod sítě";
  QTest::newRow("points of another country only") << "0056|1|1|A|0|0\r\n"
                                                  << segment << true << "neobsahuje žádný bod sítě";
}

void TestLoadNet::failedLoadChangesNothing()
{
  QFETCH(QString, points);
  QFETCH(QString, segments);
  QFETCH(bool, isPointsFileAtFault);
  QFETCH(QString, reason);
  TLoadTab tab;
  const TNetworkFiles files = SmallNetworkFiles();
  tab.Load(files);
  RouteOf(tab.State, 0).SetLastDataPointOfRoute(*tab.State.TrafficNet, PointNamed(*tab.State.TrafficNet, "Alfa"));
  tab.Page.MapZoom(5, {400, 200});
  const TMapPoint offset = tab.Page.PaintBox().Map().MapOffset;
  const TTrafficNet* net = tab.State.TrafficNet.get();

  const TNetworkFiles broken(points.toStdString(), segments.toStdString());
  QVERIFY(tab.Open(ChooseFiles(broken.PointsFile(), broken.SegmentsFile())));
  // One box: the command's message, then the loader's, which names the file and the fault.
  const QStringList shown = TMessageBox::Shown();
  QCOMPARE(shown.size(), 1);
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>{TMessageKind::Error});
  QVERIFY2(shown[0].startsWith(QString(kNetworkLoadFailed) + "\n"), qPrintable(shown[0]));
  const std::string fileAtFault = isPointsFileAtFault ? broken.PointsFile() : broken.SegmentsFile();
  QVERIFY2(shown[0].contains(QString::fromStdString(fileAtFault)), qPrintable(shown[0]));
  QVERIFY2(shown[0].contains(reason), qPrintable(shown[0]));

  QCOMPARE(tab.State.TrafficNet.get(), net);
  QCOMPARE(tab.State.TrainsOnNet.size(), std::size_t(3));
  QCOMPARE(tab.State.ActualTrainIndex, 1);
  QCOMPARE(RouteOf(tab.State, 0).UserDefinedDataPointsOfRoute().size(), std::size_t(1));
  QVERIFY(tab.Page.PaintBox().IsMapLoaded());
  QCOMPARE(int(tab.Page.PaintBox().Map().MapZoomLevel), 5);
  QCOMPARE(tab.Page.PaintBox().Map().MapOffset, offset);
  QCOMPARE(Find<QSlider>(&tab.Page, "TrackBarZoom")->value(), 5);

  // A file that is not there: the dialog says so, and cancelling leaves all as it was.
  TMessageBox::ClearShown();
  QVERIFY(tab.Open([&](QDialog& paDialog) {
    ChooseFiles(files.PointsFile() + ".missing", files.SegmentsFile())(paDialog);
    QCOMPARE(TMessageBox::Shown(), QStringList{kFileDoesNotExist});
    Click(&paDialog, "CancelBtn");
  }));
  QCOMPARE(tab.State.TrafficNet.get(), net);
  QVERIFY_THROWS_EXCEPTION(std::exception, LoadTrafficNet(nullptr, QString::fromStdString(files.PointsFile()),
                                                          "/nonexistent/net.du", tab.State.Settings));
}

void TestLoadNet::cancelChangesNothing()
{
  TLoadTab tab;
  tab.Load(SmallNetworkFiles());
  RouteOf(tab.State, 0).SetLastDataPointOfRoute(*tab.State.TrafficNet, PointNamed(*tab.State.TrafficNet, "Alfa"));
  tab.Page.MapZoom(6, {400, 200});
  const TTrafficNet* net = tab.State.TrafficNet.get();
  QVERIFY(tab.Open([](QDialog& paDialog) { Click(&paDialog, "CancelBtn"); }));
  QCOMPARE(tab.State.TrafficNet.get(), net);
  QCOMPARE(tab.State.TrainsOnNet.size(), std::size_t(3));
  QCOMPARE(int(tab.Page.PaintBox().Map().MapZoomLevel), 6);
}

void TestLoadNet::ctrlOOpensTheDialogOnEveryTabOfTrainsOnTheNetwork()
{
  TScriptedBoxes boxes;
  const std::unique_ptr<TFormMain> form = NewFormMain();
  auto* main = Find<QTabWidget>(form.get(), "PageControl_Main");
  auto* trainsOnNet = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
  auto ctrlOOpensADialog = [&] {
    // The window active again after the last dialog.
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
      return false;
    return WithNextModalDialog([](QDialog& paDialog) { Click(&paDialog, "CancelBtn"); },
                               [&] { QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier); });
  };
  for (int subPage = 0; subPage < trainsOnNet->count(); ++subPage) {
    trainsOnNet->setCurrentIndex(subPage);
    QVERIFY2(ctrlOOpensADialog(), qPrintable(trainsOnNet->tabText(subPage)));
  }
  // The trains without the network have no network to load.
  main->setCurrentIndex(1);
  QVERIFY(!ctrlOOpensADialog());
}

void TestLoadNet::mainWindowShowsTheLoadedNetworkOrKeepsTheOld()
{
  TScriptedBoxes boxes;
  const std::unique_ptr<TFormMain> form = NewFormMain();
  Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet")->setCurrentIndex(1);
  auto* warning = Find<QLabel>(form.get(), "Label_Warning");
  auto* names = Find<QListWidget>(form.get(), "ListBox_Name");
  auto open = [&](const TNetworkFiles& paFiles) {
    return WithNextModalDialog(ChooseFiles(paFiles.PointsFile(), paFiles.SegmentsFile()),
                               [&] { Click(form.get(), "OpenSpeedButton"); });
  };
  QVERIFY(open(SmallNetworkFiles()));
  QVERIFY(warning->isHidden());
  QCOMPARE(names->count(), 8);
  QVERIFY(Find<TMapView>(form.get(), "PaintBox")->IsMapLoaded());

  const TNetworkFiles broken(PointLine(1, 1, "A") + PointLine(2, 1, "B"), SegmentLine(1, 1, 2, 1, "x,5"));
  QVERIFY(open(broken));
  QVERIFY(TMessageBox::Shown().value(0).startsWith(kNetworkLoadFailed));
  QCOMPARE(names->count(), 8);
  QCOMPARE(form->State().TrafficNet->DataPoints().size(), std::size_t(8));
}

void TestLoadNet::firstViewShowsTheWholeNetworkCentred_data()
{
  QTest::addColumn<QSize>("box");
  QTest::newRow("a wide box") << QSize(800, 440);  // the network, 2:1.2, fills the height
  QTest::newRow("a high box") << QSize(400, 700);  // and here the width
}

void TestLoadNet::firstViewShowsTheWholeNetworkCentred()
{
  QFETCH(QSize, box);
  TLoadTab tab;
  tab.Page.resize(box);
  tab.Load(SmallNetworkFiles());
  const TMapView& view = tab.Page.PaintBox();
  const TMapState& map = view.Map();
  // The map at (-offset) with its size: inside the box, the margins equal to a pixel.
  const int left = -map.MapOffset.X, top = -map.MapOffset.Y;
  const int right = view.width() - left - map.BitmapWidth, bottom = view.height() - top - map.BitmapHeight;
  QVERIFY(left >= 0 && top >= 0 && right >= 0 && bottom >= 0);
  QVERIFY2(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1,
           qPrintable(QString("margins %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom)));
  QVERIFY(left + right > 10 || top + bottom > 10);  // one dimension has room to centre in
  QCOMPARE(int(map.MapZoomLevel), 3);
}

void TestLoadNet::stationCategoriesLoadBesideTheNetwork_data()
{
  QTest::addColumn<QString>("categories");  // the file's text; none: no file named
  QTest::addColumn<bool>("isRead");
  QTest::addColumn<int>("alfa");
  QTest::addColumn<int>("chata");
  QTest::newRow("no file") << QString() << false << 0 << 0;
  QTest::newRow("by number and district") << "1001-01;11\n# a comment\n5457-3;13\n" << true << 11 << 13;
  QTest::newRow("by number alone") << "1001;12\n" << true << 12 << 0;
  QTest::newRow("a category not a number") << "1001-01;jedenáct\n" << false << 0 << 0;
}

void TestLoadNet::stationCategoriesLoadBesideTheNetwork()
{
  QFETCH(QString, categories);
  QFETCH(bool, isRead);
  QFETCH(int, alfa);
  QFETCH(int, chata);
  TLoadTab tab;
  const TNetworkFiles files = SmallNetworkFiles();
  const TTemporaryFolder folder;
  const std::string stationsFile = categories.isNull() ? std::string() : folder.File("stanice.txt");
  if (!categories.isNull())
    WriteBytes(stationsFile, categories.toStdString());
  QVERIFY(tab.Open([&](QDialog& paDialog) {
    auto* stations = Find<QLineEdit>(&paDialog, "LabeledEdit_FindStations");
    QCOMPARE(stations->text(), QString());  // optional: nothing named at first
    // A file named must be there.
    stations->setText(QString::fromStdString(folder.File("chybí.txt")));
    ChooseFiles(files.PointsFile(), files.SegmentsFile())(paDialog);
    QCOMPARE(TMessageBox::Shown(), QStringList{kFileDoesNotExist});
    QCOMPARE(paDialog.focusWidget(), stations);
    TMessageBox::ClearShown();
    stations->setText(QString::fromStdString(stationsFile));
    Click(&paDialog, "OKBtn");
  }));
  QVERIFY(tab.State.TrafficNet);
  const QStringList shown = TMessageBox::Shown();
  if (isRead || categories.isNull()) {
    QCOMPARE(shown, QStringList());
  } else {
    // One message, which names the file; the network is in place without categories.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains(QString::fromStdString(stationsFile)), qPrintable(shown[0]));
    QVERIFY2(shown[0].contains("bez kategorií stanic"), qPrintable(shown[0]));
  }
  QCOMPARE(tab.State.StationCategoriesFile, isRead ? stationsFile : std::string());
  QCOMPARE(int(PointNamed(*tab.State.TrafficNet, "Alfa")->StationCategory()), alfa);
  QCOMPARE(int(PointNamed(*tab.State.TrafficNet, "chata")->StationCategory()), chata);
}
