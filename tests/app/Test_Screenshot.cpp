// The picture of the main window that the metainfo shows, made from a small working set at
// a fixed size in the styled build's look: build/screenshots/cz.rovek.Rovek2-main.png, to be
// copied to package/screenshots/ when the window has changed.
#include "app/Unit_Startup.h"
#include "app/Unit_WindowStyle.h"
#include "mainwindow/Unit_FormMain.h"
#include "tests/GuiTestMain.h"
#include "tests/GuiTestSupport.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

class TestScreenshot : public QObject
{
  Q_OBJECT

private slots:
  void MainWindowWithTrainsAndTheirCharges()
  {
    const TTemporaryFolder folder;
    const std::string data = ROVEK_SOURCE_DIR "/tests/network/data/";
    WriteBytes(folder.File("prace.rovek"), R"({"format": "rovek-workspace", "version": 1,
      "network": {"points": ")" + data + R"(small.db", "segments": ")" +
                                               data + R"(small.du"},
      "trains_on_network": [
        {"train": "Os 5401;1;0;0;0;0;0;1;0;120", "route_type": "shortest", "points": ["33035-07", "33045-06"]},
        {"train": "R 871;1;0;0;1;0;0;1;0;310", "route_type": "shortest", "points": ["33025-08", "33045-06"]},
        {"train": "Nex 41220;0;0;1;1;0;0;1;1;1450", "route_type": "shortest", "points": ["33035-07", "33015-09"]}]})");
    const TScriptedBoxes boxes;
    NameApplication();
    UseProgramIcon();
    UseProgramFont();
    ApplyWindowStyle();
    TFormMain form(CzechFormatSettings());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(Qt::WindowNoState);  // not maximised to the test's screen, whatever its size
    form.resize(1024, 640);
    form.OpenWorkingSet(QString::fromStdString(folder.File("prace.rovek")));
    QVERIFY2(TMessageBox::Shown().isEmpty(), qPrintable(TMessageBox::Shown().join('\n')));

    const QImage picture = form.grab().toImage();
    QCOMPARE(picture.size(), QSize(1024, 640));
    QVERIFY(QDir().mkpath(ROVEK_SCREENSHOT_DIR));
    QVERIFY(picture.save(ROVEK_SCREENSHOT_DIR "/cz.rovek.Rovek2-main.png"));
  }
};

int main(int argc, char** argv) { return RunGuiTests<TestScreenshot>(argc, argv); }

#include "Test_Screenshot.moc"
