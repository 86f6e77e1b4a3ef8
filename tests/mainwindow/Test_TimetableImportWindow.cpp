// "Importovat jízdní řád..." in the window: the dialog, the trains appended to those on the
// network as one command to undo, and what could not be imported in one list.
#include "dialogs/Unit_DlgImportTimetable.h"
#include "mainwindow/Unit_TrainFileCommands.h"
#include "platform/Unit_TextFile.h"
#include "tests/GuiTestMain.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "tests/workset/TimetableFixture.h"
#include "trains/Unit_TCalendar.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

class TestTimetableImportWindow : public QObject
{
  Q_OBJECT
private slots:
  void importAppendsThePathsAsOneCommandAndListsWhatWasLeftOut();
  void importNeedsANetworkAndAnExistingSource();
};

namespace {
void Trigger(const TFormMain& paForm, const char* paAction) { Find<QAction>(&paForm, paAction)->trigger(); }
}

void TestTimetableImportWindow::importAppendsThePathsAsOneCommandAndListsWhatWasLeftOut()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  for (const auto& [name, text] : TestTimetableFiles())
    WriteBytes(folder.File(name), text);
  const TNetworkFiles net = RouteNetworkFiles();
  auto form = NewFormMain();
  form->State().TrafficNet = net.Load();
  form->State().TrainsOnNet.push_back(TrainOnNet("Os 1"));

  QString outcome, problems;
  const QStringList handled = WithModalDialogs(
      {{"DlgImportTimetable",
        [&](QDialog& paDialog) {
          Find<QLineEdit>(&paDialog, "LabeledEdit_Timetable")->setText(QString::fromStdString(folder.File("")));
          Find<QSpinBox>(&paDialog, "SpinEdit_PassengerMass")->setValue(250);
          Click(&paDialog, "OKBtn");
        }},
       {"DlgTimetableProblems",
        [&](QDialog& paDialog) {
          outcome = paDialog.findChild<QLabel*>()->text();
          problems = Find<QPlainTextEdit>(&paDialog, "Memo_Problems")->toPlainText();
          Click(&paDialog, "CloseBtn");
        }}},
      [&] { Trigger(*form, "Action_ImportTimetable"); });
  QCOMPARE(handled, (QStringList{"DlgImportTimetable", "DlgTimetableProblems"}));

  // Four paths read, three laid; every problem on a line of its own, after its file.
  QVERIFY2(outcome.startsWith("Zavedeno vlaků: 3 z 4 cest."), qPrintable(outcome));
  const QStringList lines = problems.split('\n');
  QCOMPARE(lines.size(), qsizetype(kTestTimetableProblems.size()));
  for (const auto& [file, problem] : kTestTimetableProblems)
    QVERIFY2(problems.contains(QString::fromStdString(file + problem)), qPrintable(problems));

  const TWorkingState& state = form->State();
  QCOMPARE(state.TrainsOnNet.size(), std::size_t(4));
  QCOMPARE(state.TrainsOnNet[1]->Name(), std::string("1001"));
  QCOMPARE(state.TrainsOnNet[1]->Weight(), 250);
  QCOMPARE(state.TrainsOnNet[1]->Calendar()->DayCount(), std::size_t(5));
  QVERIFY(state.TrainsOnNet[1]->RouteOnNetwork()->IsComplete());
  QCOMPARE(CellText(*Grid(*form, "StringGrid_TrainsOnNet"), 0, 4), QString("4004"));

  // The next import opens as this one was left.
  QVERIFY(WithNextModalDialog(
      [&](QDialog& paDialog) {
        QCOMPARE(Find<QLineEdit>(&paDialog, "LabeledEdit_Timetable")->text(), QString::fromStdString(folder.File("")));
        QCOMPARE(Find<QSpinBox>(&paDialog, "SpinEdit_PassengerMass")->value(), 250);
        QCOMPARE(Find<QSpinBox>(&paDialog, "SpinEdit_FreightMass")->value(), 1000);
        Click(&paDialog, "CancelBtn");
      },
      [&] { Trigger(*form, "Action_ImportTimetable"); }));

  // One command takes them all out and puts them back.
  Trigger(*form, "Action_Undo");
  QCOMPARE(state.TrainsOnNet.size(), std::size_t(1));
  Trigger(*form, "Action_Redo");
  QCOMPARE(state.TrainsOnNet.size(), std::size_t(4));
}

void TestTimetableImportWindow::importNeedsANetworkAndAnExistingSource()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  QVERIFY(WithModalDialogs({}, [&] { Trigger(*form, "Action_ImportTimetable"); }).isEmpty());
  QCOMPARE(TMessageBox::Shown(), QStringList{kNoNetworkLoaded});

  TMessageBox::ClearShown();
  const TNetworkFiles net = RouteNetworkFiles();
  form->State().TrafficNet = net.Load();
  TTemporaryFolder folder;
  const QStringList handled =
      WithModalDialogs({{"DlgImportTimetable",
                         [&](QDialog& paDialog) {
                           auto* source = Find<QLineEdit>(&paDialog, "LabeledEdit_Timetable");
                           source->setText(QString::fromStdString(folder.File("chybi.zip")));
                           Click(&paDialog, "OKBtn");
                           QVERIFY(paDialog.isVisible());
                           QCOMPARE(TMessageBox::Shown(), QStringList{kTimetableDoesNotExist});
                           // Browsing fills the name the user chose.
                           TFileDialog::SetNextFileName("/tmp/jizdni-rad.zip");
                           Click(&paDialog, "Button_FindTimetable");
                           QCOMPARE(source->text(), QString("/tmp/jizdni-rad.zip"));
                           QCOMPARE(TFileDialog::Requests().front().Filter,
                                    QString("Jízdní řád CZPTT (*.xml *.zip);;Všechny soubory (*)"));
                           Click(&paDialog, "CancelBtn");
                         }}},
                       [&] { Trigger(*form, "Action_ImportTimetable"); });
  QCOMPARE(handled, QStringList{"DlgImportTimetable"});
  QVERIFY(form->State().TrainsOnNet.empty());
  QVERIFY(!Find<QAction>(form.get(), "Action_Undo")->isEnabled());
}

int main(int argc, char** argv) { return RunGuiTests<TestTimetableImportWindow>(argc, argv); }

#include "Test_TimetableImportWindow.moc"
