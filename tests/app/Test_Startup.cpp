// What both desktop programs tell the system about themselves at start.
#include "app/Unit_Startup.h"
#include "app/Unit_WindowStyle.h"
#include "platform/qt/Unit_Translation.h"
#include "tests/GuiTestMain.h"

#include <QIcon>
#include <QPalette>
#include <QStyle>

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

  void DarkSystemPaletteKeepsItsColoursWithoutTheLightSheet()
  {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(IsDarkPalette(dark));
    QVERIFY(!IsDarkPalette(QPalette(Qt::white)));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    ApplyWindowStyle();
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(QApplication::style()->name().toLower(), QString("fusion"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(before);
  }

  void SpeaksCzechWithQtsCzechTextsAndTheFileDialogsMissingOnes()
  {
    qputenv("ROVEK_LANG", "cs");
    LoadTranslations(*qApp);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Zrušit"));
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QString("Složka"));
    QCOMPARE(QCoreApplication::translate("TFormMain", "Vlaky na síti"), QString("Vlaky na síti"));  // ours as written
  }
};

int main(int argc, char** argv) { return RunGuiTests<TestStartup>(argc, argv); }

#include "Test_Startup.moc"
