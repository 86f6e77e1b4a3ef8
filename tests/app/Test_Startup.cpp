// What both desktop programs tell the system about themselves at start.
#include "app/Unit_Startup.h"
#include "tests/GuiTestMain.h"

#include <QIcon>

class TestStartup : public QObject
{
  Q_OBJECT

private slots:
  void NamesTheApplicationWithItsIdAndIcon()
  {
    NameApplication();
    UseProgramIcon();
    QCOMPARE(QApplication::applicationVersion(), QString(ROVEK_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("cz.rovek.Rovek2"));  // the desktop entry's id
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {16, 32, 48, 256})
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
  }
};

int main(int argc, char** argv) { return RunGuiTests<TestStartup>(argc, argv); }

#include "Test_Startup.moc"
