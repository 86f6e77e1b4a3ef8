// The frame of the main window: files dropped on it, the menus a keyboard reaches, help,
// about, "Konec", the print preview and the window as the user left it.
#include "mainwindow/Unit_DroppedFiles.h"
#include "mainwindow/Unit_HelpWindow.h"
#include "mainwindow/Unit_RecentFiles.h"
#include "mainwindow/Unit_WindowSettings.h"
#include "platform/Unit_TextFile.h"
#include "tests/GuiTestMain.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "workset/Unit_WorkingSetFile.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>

#include <filesystem>

namespace {
QList<QUrl> Urls(const QStringList& paFiles)
{
  QList<QUrl> urls;
  for (const QString& file : paFiles)
    urls.append(QUrl::fromLocalFile(file));
  return urls;
}

// The files dragged over the window and dropped; whether the window took them.
bool Drop(TFormMain& paForm, const std::vector<std::string>& paFiles)
{
  QStringList files;
  for (const std::string& file : paFiles)
    files.append(QString::fromStdString(file));
  QMimeData data;
  data.setUrls(Urls(files));
  const QPoint centre = paForm.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&paForm, &enter);
  if (!enter.isAccepted())
    return false;
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&paForm, &drop);
  return drop.isAccepted();
}

QTabWidget* Tabs(const TFormMain& paForm, const char* paName) { return Find<QTabWidget>(&paForm, paName); }

// Every action of the menu and of its submenus, the submenus' own among them.
QList<QAction*> MenuActions(const QMenu& paMenu)
{
  QList<QAction*> actions;
  for (QAction* action : paMenu.actions()) {
    if (action->isSeparator())
      continue;
    actions.append(action);
    if (action->menu())
      actions += MenuActions(*action->menu());
  }
  return actions;
}

// The letter after the "&" of a menu text, or none.
QChar Mnemonic(const QString& paText)
{
  for (int i = 0; i + 1 < paText.size(); ++i) {
    if (paText[i] != '&')
      continue;
    if (paText[i + 1] != '&')
      return paText[i + 1].toLower();
    ++i;
  }
  return {};
}
}

class TestWindowFrame : public QObject
{
  Q_OBJECT
private slots:
  void droppedFilesAreToldBySuffix_data();
  void droppedFilesAreToldBySuffix();
  void droppedWorkingSetOpensAfterTheQuestion();
  void droppedTrainFileLoadsOnTheTrainsTabShown();
  void droppedRuleSetAndNetworkLoadOnTheirTabs();
  void everyMenuAndItemHasItsOwnMnemonic();
  void keyboardOpensTheMenus();
  void helpOpensTheGuideAndItsShortcuts();
  void aboutTellsVersionLicenceAndSources();
  void quitClosesTheWindowAfterTheQuestion();
  void printShowsAPreviewFirst();
  void windowIsAsTheUserLeftIt();
};

void TestWindowFrame::droppedFilesAreToldBySuffix_data()
{
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("segments");
  QTest::newRow("working set") << QStringList{"/d/a.rovek"} << int(TDroppedKind::WorkingSet) << "/d/a.rovek"
                               << "";
  QTest::newRow("train file") << QStringList{"/d/VLAKY.CSV"} << int(TDroppedKind::Trains) << "/d/VLAKY.CSV"
                              << "";
  QTest::newRow("rule set") << QStringList{"/d/ceny.dat"} << int(TDroppedKind::RuleSet) << "/d/ceny.dat"
                            << "";
  QTest::newRow("network") << QStringList{"/d/n.db", "/d/n.du"} << int(TDroppedKind::Network) << "/d/n.db"
                           << "/d/n.du";
  QTest::newRow("network, du first") << QStringList{"/d/n.DU", "/d/m.db"} << int(TDroppedKind::Network) << "/d/m.db"
                                     << "/d/n.DU";
  QTest::newRow("db alone") << QStringList{"/d/n.db"} << int(TDroppedKind::None) << ""
                            << "";
  QTest::newRow("two db") << QStringList{"/d/n.db", "/d/m.db"} << int(TDroppedKind::None) << ""
                          << "";
  QTest::newRow("two working sets") << QStringList{"/d/a.rovek", "/d/b.rovek"} << int(TDroppedKind::None) << ""
                                    << "";
  QTest::newRow("other file") << QStringList{"/d/obrazek.png"} << int(TDroppedKind::None) << ""
                              << "";
  QTest::newRow("nothing") << QStringList{} << int(TDroppedKind::None) << ""
                           << "";
}

void TestWindowFrame::droppedFilesAreToldBySuffix()
{
  QFETCH(QStringList, files);
  QFETCH(int, kind);
  QFETCH(QString, file);
  QFETCH(QString, segments);
  const TDroppedFiles dropped = ClassifyDroppedFiles(Urls(files));
  QCOMPARE(int(dropped.Kind), kind);
  QCOMPARE(dropped.File, file);
  QCOMPARE(dropped.SegmentsFile, segments);
  QCOMPARE(int(ClassifyDroppedFiles({QUrl("https://example.org/a.rovek")}).Kind), int(TDroppedKind::None));
}

void TestWindowFrame::droppedWorkingSetOpensAfterTheQuestion()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  TWorkingSetFile file;
  file.TrainsWithoutNetwork = {"R 10;1;0;0;0;0;0;0;0;300;10,5;0;20;0;0;0"};
  const std::string name = folder.File("sada.rovek");
  WriteWorkingSetFile(name, file);
  auto form = NewFormMain();
  form->State().TrainsWithoutNet.push_back(Passenger("Os 2", 100, 5));
  form->State().NoteChanged();

  SetNextSaveChangesAnswer(TSaveChangesAnswer::Cancel);
  QVERIFY(Drop(*form, {name}));
  QCOMPARE(TMessageBox::Shown(), QStringList{"Uložit změny?"});
  QVERIFY(form->WorkingSetFileName().isEmpty());

  SetNextSaveChangesAnswer(TSaveChangesAnswer::Discard);
  QVERIFY(Drop(*form, {name}));
  QCOMPARE(form->WorkingSetFileName(), QString::fromStdString(name));
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  QCOMPARE(form->State().TrainsWithoutNet[0]->Name(), std::string("R 10"));
  QVERIFY(!Drop(*form, {folder.File("obrazek.png")}));
}

void TestWindowFrame::droppedTrainFileLoadsOnTheTrainsTabShown()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  const std::string withoutNet = folder.File("bez.csv");
  WriteBytes(withoutNet, "R 10;1;0;0;0;0;0;0;0;300;10,5;0;20;0;0;0\r\n");
  const std::string onNet = folder.File("na_siti.csv");
  WriteBytes(onNet, "Os 1;1;0;0;0;0;0;1;0;120;0;0;0;0;0;0;0;1001-01;1004-01\r\n");
  auto form = NewFormMain();

  Tabs(*form, "PageControl_Main")->setCurrentIndex(2);
  QVERIFY(Drop(*form, {withoutNet}));
  QCOMPARE(Tabs(*form, "PageControl_Main")->currentIndex(), 1);
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  QCOMPARE(CellText(*Grid(*form, "StringGrid_TrainsWithoutNet"), 0, 1), QString("R 10"));

  // On "Vlaky na síti" the file's trains are trains on the network, refused without one.
  Tabs(*form, "PageControl_Main")->setCurrentIndex(0);
  QVERIFY(Drop(*form, {onNet}));
  QCOMPARE(TMessageBox::Shown(), QStringList{"Není načtena dopravní síť!"});
  QVERIFY(Drop(*form, {net.PointsFile(), net.SegmentsFile()}));
  Tabs(*form, "PageControl_TrainsOnNet")->setCurrentIndex(2);
  QVERIFY(Drop(*form, {onNet}));
  QCOMPARE(Tabs(*form, "PageControl_TrainsOnNet")->currentIndex(), 0);
  QCOMPARE(form->State().TrainsOnNet.size(), std::size_t(1));
  QCOMPARE(CellText(*Grid(*form, "StringGrid_TrainsOnNet"), 0, 1), QString("Os 1"));
}

void TestWindowFrame::droppedRuleSetAndNetworkLoadOnTheirTabs()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const TNetworkFiles net = SmallNetworkFiles();
  auto form = NewFormMain();
  const std::string ruleSet = folder.File("ceny.dat");
  form->State().Configs.front()->SaveConfig(ruleSet, form->State().Settings);
  const std::size_t count = form->State().Configs.size();

  QVERIFY(Drop(*form, {ruleSet}));
  QCOMPARE(Tabs(*form, "PageControl_Main")->currentIndex(), 2);
  QCOMPARE(form->State().Configs.size(), count + 1);
  QCOMPARE(form->State().Configs.back()->Name(), form->State().Configs.front()->Name());

  QVERIFY(Drop(*form, {net.SegmentsFile(), net.PointsFile()}));
  QCOMPARE(Tabs(*form, "PageControl_Main")->currentIndex(), 0);
  QCOMPARE(Tabs(*form, "PageControl_TrainsOnNet")->currentIndex(), 1);
  QVERIFY(form->State().TrafficNet);
  QCOMPARE(form->State().PointsFile, net.PointsFile());
  QVERIFY(!Find<QWidget>(form.get(), "Label_Warning")->isVisible());
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestWindowFrame::everyMenuAndItemHasItsOwnMnemonic()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string recent = folder.File("A&B.rovek");
  WriteBytes(recent, "{}");
  QSettings settings;
  TRecentFiles(settings).Add(QString::fromStdString(recent));
  auto form = NewFormMain();
  QMetaObject::invokeMethod(Find<QMenu>(form.get(), "Menu_File"), "aboutToShow");

  const QMenuBar* menuBar = Find<QMenuBar>(form.get(), "MainMenu");
  QList<const QMenu*> menus;
  QString titles;
  for (const QAction* action : menuBar->actions()) {
    menus.append(action->menu());
    titles += Mnemonic(action->text());
  }
  QCOMPARE(titles, QString("spn"));
  for (int i = 0; i < menus.size(); ++i)
    if (QMenu* submenu = menus[i]->findChild<QMenu*>())
      menus.append(submenu);
  int items = 0;
  for (const QMenu* menu : menus) {
    QString letters;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator())
        continue;
      const QChar letter = Mnemonic(action->text());
      QVERIFY2(!letter.isNull(), qPrintable(action->text()));
      QVERIFY2(!letters.contains(letter), qPrintable(action->text()));
      letters += letter;
      ++items;
    }
  }
  QCOMPARE(items, 13);  // seven in "Soubor", its one recent file, two in "Úpravy", three in "Nápověda"
  QCOMPARE(Find<QMenu>(form.get(), "Menu_Recent")->actions().first()->text(), QString("&1 A&&B.rovek"));
}

void TestWindowFrame::keyboardOpensTheMenus()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  QMenu* file = Find<QMenu>(form.get(), "Menu_File");
  QTest::keyClick(form.get(), Qt::Key_F10);
  QTRY_VERIFY(file->isVisible());
  file->close();
  QTRY_VERIFY(!file->isVisible());
  QMenu* help = Find<QMenu>(form.get(), "Menu_Help");
  QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
  QTRY_VERIFY(help->isVisible());
  help->close();
}

void TestWindowFrame::helpOpensTheGuideAndItsShortcuts()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  QTest::keyClick(form.get(), Qt::Key_F1);
  auto* help = Find<THelpWindow>(form.get(), "HelpWindow");
  QTRY_VERIFY(help->isVisible());
  const QTextBrowser* browser = Find<QTextBrowser>(help, "TextBrowser_Help");
  const QString guide = browser->toPlainText();
  QVERIFY(guide.startsWith("ROVEK 2 – uživatelská příručka"));
  // Every shortcut of the menus is in the guide's list.
  for (const QAction* action : form->findChildren<QAction*>())
    if (!action->shortcut().isEmpty())
      QVERIFY2(guide.contains(action->shortcut().toString(QKeySequence::PortableText)), qPrintable(action->text()));

  help->close();
  Find<QAction>(form.get(), "Action_Shortcuts")->trigger();
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(browser->source().fragment(), QString("shortcuts"));
  QCOMPARE(form->findChildren<QWidget*>("HelpWindow").size(), 1);
}

void TestWindowFrame::aboutTellsVersionLicenceAndSources()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  form->State().Configs.front()->SetSource("Správa železnic, Prohlášení o dráze 2027");
  Find<QAction>(form.get(), "Action_About")->trigger();
  QCOMPARE(TMessageBox::Shown().size(), 1);
  const QString about = TMessageBox::Shown()[0];
  QVERIFY(about.startsWith(QString("ROVEK ") + ROVEK_VERSION));
  QVERIFY(about.contains("Licence"));
  QVERIFY(about.contains(QString::fromStdString(form->State().Configs.front()->Name()) +
                         ": Správa železnic, Prohlášení o dráze 2027"));
}

void TestWindowFrame::quitClosesTheWindowAfterTheQuestion()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  QCOMPARE(Find<QAction>(form.get(), "Action_Quit")->shortcut(), QKeySequence("Ctrl+Q"));
  form->State().TrainsWithoutNet.push_back(Passenger("Os 2", 100, 5));
  form->State().NoteChanged();
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Cancel);
  QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(form->isVisible());
  SetNextSaveChangesAnswer(TSaveChangesAnswer::Discard);
  QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!form->isVisible());
  QCOMPARE(TMessageBox::Shown().size(), 2);
}

void TestWindowFrame::printShowsAPreviewFirst()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  auto form = NewFormMain();
  form->State().TrainsWithoutNet.push_back(Passenger("Os 2", 100, 5));
  Tabs(*form, "PageControl_Main")->setCurrentIndex(1);
  ClickCell(*Grid(*form, "StringGrid_TrainsWithoutNet"), 0, 1);
  const std::string printed = folder.File("tisk.pdf");
  TPrintDialog::SetNextPdfFile(QString::fromStdString(printed));
  Click(form.get(), "Button_PrintTrainWithoutNet");
  QCOMPARE(TPrintDialog::PreviewCount(), 1);
  QCOMPARE(TPrintDialog::RequestCount(), 1);
  QVERIFY(std::filesystem::file_size(printed) > 0);
}

void TestWindowFrame::windowIsAsTheUserLeftIt()
{
  TScriptedBoxes boxes;
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  auto form = NewFormMain();
  QVERIFY(form->isMaximized());  // the first run fills the screen
  auto* splitter = new QSplitter(form.get());
  splitter->setObjectName("Splitter_Test");
  splitter->addWidget(new QWidget);
  splitter->addWidget(new QWidget);
  splitter->setSizes({100, 300});
  form->showNormal();
  form->setGeometry(QRect(40, 60, 820, 540));
  Tabs(*form, "PageControl_TrainsOnNet")->setCurrentIndex(2);
  Tabs(*form, "PageControl_Main")->setCurrentIndex(1);
  const QList<int> sizes = splitter->sizes();
  QVERIFY(form->close());

  auto again = std::make_unique<TFormMain>(CzechFormatSettings());
  auto* splitterAgain = new QSplitter(again.get());
  splitterAgain->setObjectName("Splitter_Test");
  splitterAgain->addWidget(new QWidget);
  splitterAgain->addWidget(new QWidget);
  // The test's splitter came after the window read its settings: read again for it.
  QSettings stored;
  QVERIFY(TWindowSettings(stored).Restore(*again));
  again->show();
  QVERIFY(QTest::qWaitForWindowExposed(again.get()));
  QCOMPARE(again->size(), QSize(820, 540));
  QCOMPARE(Tabs(*again, "PageControl_Main")->currentIndex(), 1);
  QCOMPARE(Tabs(*again, "PageControl_TrainsOnNet")->currentIndex(), 2);
  QCOMPARE(splitterAgain->sizes(), sizes);
}

int main(int argc, char** argv) { return RunGuiTests<TestWindowFrame>(argc, argv); }

#include "Test_WindowFrame.moc"
