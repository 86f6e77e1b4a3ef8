// An error of the model in a command is shown where the command is connected, not left
// to travel through Qt's event dispatch.
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/Test_FormMain.h"

#include <QPushButton>
#include <QTabWidget>

void TestCommandErrors::errorIsShownByTheCommandItself_data()
{
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("error");
  QTest::newRow("a train file with a short line")
      << 1 << "Button_LoadTrainWithoutNet" << QByteArray("Kr;0;0;0;0;0;0;0;0;10;1;2\r\n") << "12";
  QTest::newRow("a rule-set file of two lines") << 2 << "ButtonLoad" << QByteArray("Jen jméno\r\n21\r\n") << "jen 2";
}

void TestCommandErrors::errorIsShownByTheCommandItself()
{
  QFETCH(int, tab);
  QFETCH(QString, button);
  QFETCH(QByteArray, file);
  QFETCH(QString, error);
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  WriteBytes(folder.File("file"), file.toStdString());
  auto form = NewFormMain();
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(tab);
  TFileDialog::SetNextFileName(QString::fromStdString(folder.File("file")));
  // click() emits the signal outside Qt's event dispatch, so no application object
  // catches for the command here: an error that escaped it would end this test.
  Find<QPushButton>(form.get(), button.toUtf8().constData())->click();
  QVERIFY(!TMessageBox::Shown().isEmpty());
  QVERIFY2(TMessageBox::Shown().last().contains(error), qPrintable(TMessageBox::Shown().join(" | ")));
}
