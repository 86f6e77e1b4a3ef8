// Undo and redo in the main window: each kind of change of the trains, their routes and
// the rule sets undone and redone through the menu "Úpravy", the unsaved mark following
// the undo stack, and the history forgotten where its copies would no longer hold.
#include "mainwindow/Unit_DroppedFiles.h"
#include "platform/Unit_TextFile.h"
#include "tests/GuiTestMain.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/MapFixture.h"
#include "map/Unit_MapGeometry.h"
#include "mapview/Unit_MapView.h"
#include "tests/network/NetworkFixture.h"
#include "trains/Unit_TCalendar.h"
#include "trains/Unit_TrainFile.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QUndoStack>

// Qt Test runs the private slots in the order declared here, which differs from the order of the
// bodies below. Each slot makes its own form, so no undo stack carries over from one test to the
// next. The class is declared in a source file, so its moc output has to be included at the end of
// that file.
class TestUndoRedo : public QObject
{
  Q_OBJECT
private slots:
  void trainsWithoutNetAreUndoneAndRedoneEditByEdit();
  void aTrainFileLoadIsOneCommand();
  void aTrainPutBackKeepsAllItHeld();
  void ruleSetsAreUndoneAndRedone();
  void routeEditsAreUndoneAndALoadedNetworkForgetsThem();
  void aPointDraggedOnTheMapIsOneCommand();
  void unsavedMarkFollowsTheCleanState();
  void openingOrANewWorkingSetForgetsTheHistory();
};

namespace {
QAction* Action(const TFormMain& paForm, const char* paName) { return Find<QAction>(&paForm, paName); }

// Both go through the menu's actions and not through the form's QUndoStack, so the link from the
// action to the stack is tested too.
void Undo(const TFormMain& paForm) { Action(paForm, "Action_Undo")->trigger(); }
void Redo(const TFormMain& paForm) { Action(paForm, "Action_Redo")->trigger(); }

// Works for any list of owned items whose Name() gives a std::string, here trains and rule sets.
// The order of the list is kept, so an item put back at the wrong place shows as a difference.
template <class T>
QStringList Names(const std::vector<std::unique_ptr<T>>& paList)
{
  QStringList names;
  for (const auto& item : paList)
    names << QString::fromStdString(item->Name());
  return names;
}

// Fills in the train dialog the trigger opens with the name and confirms it.
void ConfirmTrainDialog(const QString& paName, const std::function<void()>& paTrigger)
{
  // The first function gets the dialog that the trigger opens, and the result tells whether one
  // came up.
  const bool isOpened = WithNextModalDialog(
      [&](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "LabeledEdit_TrainName")->setText(paName);
        Find<QLineEdit>(&paDialog, "LabeledEdit_Weight")->setText("300");
        Click(&paDialog, "OKBtn");
      },
      paTrigger);
  // A failed QVERIFY would only return from this helper and let the test run on without its train.
  // The exception leaves the test as well.
  if (!isOpened)
    throw std::runtime_error("the train dialog did not open");
}

// Undoes every command there is and redoes them all again: the lists of names seen on
// the way back are paStates read backwards, and forwards again on redo.
void CheckUndoAndRedo(const TFormMain& paForm, const std::function<QStringList()>& paNames,
                      const QList<QStringList>& paStates, const QStringList& paUndoTexts)
{
  // paStates must hold one entry more than paUndoTexts: paUndoTexts[i - 1] names the command
  // leading from state i - 1 to state i. With three states last is 2, and the first undo must
  // offer paUndoTexts[1].
  const int last = static_cast<int>(paStates.size()) - 1;
  QCOMPARE(paNames(), paStates[last]);
  for (int i = last; i > 0; --i) {
    QCOMPARE(Action(paForm, "Action_Undo")->text(), "&Zpět: " + paUndoTexts[i - 1]);
    Undo(paForm);
    QCOMPARE(paNames(), paStates[i - 1]);
  }
  // Being disabled after exactly last undos shows that no further command was put on the stack.
  // The text then falls back to the bare word, without a colon.
  QVERIFY(!Action(paForm, "Action_Undo")->isEnabled());
  QCOMPARE(Action(paForm, "Action_Undo")->text(), QString("&Zpět"));
  // A command carries the same text in both directions, so redoing from state i - 1 to i is
  // checked against the entry its undo used.
  for (int i = 1; i <= last; ++i) {
    QCOMPARE(Action(paForm, "Action_Redo")->text(), "Z&novu: " + paUndoTexts[i - 1]);
    Redo(paForm);
    QCOMPARE(paNames(), paStates[i]);
  }
  // The form is left with everything redone, as it was on entry, so a caller can go on from the
  // last state.
  QVERIFY(!Action(paForm, "Action_Redo")->isEnabled());
}

QWidget* ShowTrainsWithoutNet(TFormMain& paForm)
{
  // Pages are chosen by position here and in the tests below, so moving a tab in the main window
  // means changing these numbers.
  Find<QTabWidget>(&paForm, "PageControl_Main")->setCurrentIndex(1);
  return Find<QWidget>(&paForm, "TabSheet_TrainsWithoutNet");
}
}

void TestUndoRedo::trainsWithoutNetAreUndoneAndRedoneEditByEdit()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  ShowTrainsWithoutNet(*form);
  QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
  ConfirmTrainDialog("Os 1", [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
  ConfirmTrainDialog("Os 2", [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
  // ClickCell takes the column first and then the row. Trains start at row 1, so row 2 is "Os 2",
  // the one renamed to "R 3".
  ClickCell(*grid, 1, 2);
  ConfirmTrainDialog("R 3", [&] { Click(form.get(), "Button_ModifyTrainWithoutNet"); });
  ClickCell(*grid, 4, 2);
  WithNextModalDialog(
      [](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_LCE")->setText("100");
        Click(&paDialog, "OkBtn");
      },
      [&] { Click(form.get(), "Button_ModifyLengths"); });
  // Row 1 is "Os 1", so the last state keeps only "R 3" with its distance of 100.
  ClickCell(*grid, 1, 1);
  Click(form.get(), "Button_DeleteTrainWithoutNet");

  // The reference is held across all undos and redos, so the function below reads the live lists
  // each time it is called.
  const TWorkingState& state = form->State();
  // The names, the distance LCE of the last train, and the grid's first column.
  const auto seen = [&] {
    QStringList names = Names(state.TrainsWithoutNet);
    // back() must not be called on an empty list, so with no trains the result is an empty list of
    // texts, the first state below. Two new trains give "Os 1", "Os 2", "0", "Os 1", "Os 2".
    if (!state.TrainsWithoutNet.empty())
      names << QString::number(state.TrainsWithoutNet.back()->Route()->LCE());
    for (int row = 1; row <= static_cast<int>(state.TrainsWithoutNet.size()); ++row)
      names << CellText(*grid, 0, row);
    return names;
  };
  // Six states for five commands. The change of distances leaves the names as they were, so only
  // the step from "0" to "100" tells the fourth state from the fifth.
  CheckUndoAndRedo(*form, seen,
                   {{},
                    {"Os 1", "0", "Os 1"},
                    {"Os 1", "Os 2", "0", "Os 1", "Os 2"},
                    {"Os 1", "R 3", "0", "Os 1", "R 3"},
                    {"Os 1", "R 3", "100", "Os 1", "R 3"},
                    {"R 3", "100", "R 3"}},
                   {"Přidat vlak", "Přidat vlak", "Změnit parametry vlaku", "Změnit vzdálenosti", "Odebrat vlak"});
  QVERIFY(TMessageBox::Shown().isEmpty());
}

void TestUndoRedo::aTrainPutBackKeepsAllItHeld()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  auto train = Passenger("Os 1", 300, 10);
  train->SetFlags(TTrainFlags{.IsEtcsEquipped = true});
  train->SetMassForStops(212.5);
  train->SetCalendar(ParseCalendar("20261213..20271211/12345"));
  // Formatted before the move below, after which the pointer no longer holds the train.
  const std::string line = FormatTrainLine(*train, CzechFormatSettings());
  // Put straight into the state, past the undo stack, so that removing the train is the command
  // which the single undo takes back.
  form->State().TrainsWithoutNet.push_back(std::move(train));
  ShowTrainsWithoutNet(*form);
  ClickCell(*Grid(*form, "StringGrid_TrainsWithoutNet"), 1, 1);
  Click(form.get(), "Button_DeleteTrainWithoutNet");
  QVERIFY(form->State().TrainsWithoutNet.empty());
  Undo(*form);
  // The line holds every field of the train: its flags, its mass for stops, its calendar.
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  // The size check above returns from the test if the list is empty, so element 0 exists here.
  // Both lines are formatted with the same settings, so they differ only where the train does.
  QCOMPARE(FormatTrainLine(*form->State().TrainsWithoutNet[0], CzechFormatSettings()), line);
}

void TestUndoRedo::aTrainFileLoadIsOneCommand()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string file = folder.File("vlaky.csv");
  WriteBytes(file, "Os 1;1;0;0;0;0;0;1;0;120;10;0;0;0;0;0\r\nNex;0;0;1;1;0;0;1;1;1500;0;5;0;0;0;0\r\n");
  auto form = NewFormMain();
  ShowTrainsWithoutNet(*form);
  // A train is there before the load, so the states show that loaded trains are added behind it
  // and that undoing the load keeps it.
  ConfirmTrainDialog("Sv 9", [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
  // One file name is given for two clicks: the first load uses it up, and the second finds none
  // and counts as cancelled.
  TFileDialog::SetNextFileName(QString::fromStdString(file));
  Click(form.get(), "Button_LoadTrainWithoutNet");
  // A cancelled load is no command.
  Click(form.get(), "Button_LoadTrainWithoutNet");
  const TWorkingState& state = form->State();
  // One undo must take away both loaded trains. Had the cancelled load left a command, the first
  // undo would not have brought back the list with "Sv 9" alone.
  CheckUndoAndRedo(*form, [&] { return Names(state.TrainsWithoutNet); }, {{}, {"Sv 9"}, {"Sv 9", "Os 1", "Nex"}},
                   {"Přidat vlak", "Načíst vlaky"});
}

void TestUndoRedo::ruleSetsAreUndoneAndRedone()
{
  TScriptedBoxes boxes;
  auto form = NewFormMain();
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(2);
  QTableWidget* grid = Grid(*form, "StringGrid_Configs");
  const TWorkingState& state = form->State();
  // Taken before any edit, so the expected states are built from whatever rule sets the form
  // starts with.
  const QStringList builtIn = Names(state.Configs);
  ClickCell(*grid, 0, 1);
  const bool isOpened = WithNextModalDialog(
      [](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_Name")->setText("Odvozená");
        Click(&paDialog, "OKBtn");
      },
      [&] { Click(form.get(), "Button_AddDerivedConfig"); });
  QVERIFY(isOpened);
  // The new set is the last one, so the count serves both as its grid row, counted from 1, and,
  // less one, as its index. With three sets at the start it would be 4: row 4, index 3.
  const int derived = static_cast<int>(state.Configs.size());
  QCOMPARE(state.ActualConfigIndex, derived - 1);
  ClickCell(*grid, 0, derived);
  WithNextModalDialog(
      [](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_Name")->setText("Změněná");
        Click(&paDialog, "OKBtn");
      },
      [&] { Click(form.get(), "Button_ModifyConfig"); });
  // Row 1 is the first of the sets the form started with, which is why the last state begins with
  // builtIn.mid(1).
  ClickCell(*grid, 0, 1);
  Click(form.get(), "Button_DeleteConfig");

  // The names of the rule sets and the grid's rows, which follow them.
  const auto seen = [&] {
    QStringList names = Names(state.Configs);
    for (int row = 1; row <= static_cast<int>(state.Configs.size()); ++row)
      names << CellText(*grid, 0, row);
    return names;
  };
  // The list and the grid must show the same names, so the expected state is the names written
  // twice.
  const auto with = [&](QStringList paNames) { return paNames + paNames; };
  CheckUndoAndRedo(*form, seen,
                   {with(builtIn), with(builtIn + QStringList{"Odvozená"}), with(builtIn + QStringList{"Změněná"}),
                    with(builtIn.mid(1) + QStringList{"Změněná"})},
                   {"Odvodit sadu nastavení", "Změnit sadu nastavení", "Odebrat sadu nastavení"});
  // The check ends with all three commands redone. These two undos take back the removal and the
  // renaming. The removal had moved the derived set down by one index, so the chosen index has to
  // return to derived - 1 along with the list.
  Undo(*form);
  Undo(*form);
  QCOMPARE(state.ActualConfigIndex, derived - 1);
}

void TestUndoRedo::routeEditsAreUndoneAndALoadedNetworkForgetsThem()
{
  TScriptedBoxes boxes;
  const TNetworkFiles files = SmallNetworkFiles();
  auto form = NewFormMain();
  const auto loadNetwork = [&] {
    form->OpenDroppedFiles({TDroppedKind::Network, QString::fromStdString(files.PointsFile()),
                            QString::fromStdString(files.SegmentsFile())});
  };
  loadNetwork();
  auto* pages = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
  pages->setCurrentIndex(0);
  ConfirmTrainDialog("Os 1", [&] { Click(form.get(), "Button_AddTrain"); });
  pages->setCurrentIndex(2);
  auto* names = Find<QListWidget>(form.get(), "ListBox_Name");
  const auto add = [&](const QString& paPoint, const char* paButton) {
    // The comma and space after the name keep a point from matching another whose name merely
    // starts the same. front() needs a match, so the point must be in the list.
    names->setCurrentItem(names->findItems(paPoint + ", ", Qt::MatchStartsWith).front());
    Click(form.get(), paButton);
  };
  add("Alfa", "Button_AddLast");
  add("Delta", "Button_AddLast");
  add("Beta", "Button_AddFirst");
  auto* route = Find<QListWidget>(form.get(), "ListBox_UserDefinedRoute");
  // Row 0 is "Beta", just put in front, so the route returns to "Alfa", "Delta". Row 1 is then
  // "Delta", which loses its stop.
  route->setCurrentRow(0);
  Click(form.get(), "Button_Delete");
  route->setCurrentRow(1);
  Click(form.get(), "Button_Stop");
  QTest::mouseClick(Find<QWidget>(form.get(), "RadioGroup_RouteType_Route_1"), Qt::LeftButton);

  const TWorkingState& state = form->State();
  // The route's points with their stops, its type, and the route tab's list.
  const auto seen = [&] {
    // Needs a train in the list; the caller below answers "none" for an empty list before this is
    // reached.
    const TRouteOnNet& onNet = *state.TrainsOnNet[0]->RouteOnNetwork();
    QStringList texts;
    // The stops run parallel to the points, one flag for each. A point without a stop gets " -",
    // as does an unchecked row of the list below, so the two halves of a state can be compared by
    // eye.
    for (std::size_t i = 0; i < onNet.UserDefinedDataPointsOfRoute().size(); ++i)
      texts << QString::fromStdString(std::string(onNet.UserDefinedDataPointsOfRoute()[i]->Name())) +
                   (onNet.StopsAtUserPoints()[i] ? "" : " -");
    texts << (onNet.RouteType() == TRouteType::Cheapest ? "cheapest" : "shortest");
    for (int i = 0; i < route->count(); ++i)
      texts << route->item(i)->text().section(',', 0, 0) + (route->item(i)->checkState() == Qt::Checked ? "" : " -");
    return texts;
  };
  // Six commands in a row share this text, so it is the states that show that neighbouring edits
  // are not merged into one.
  const QString edit = "Změnit trasu";
  CheckUndoAndRedo(*form, [&] { return state.TrainsOnNet.empty() ? QStringList{"none"} : seen(); },
                   {{"none"},
                    {"shortest"},
                    {"Alfa", "shortest", "Alfa"},
                    {"Alfa", "Delta", "shortest", "Alfa", "Delta"},
                    {"Beta", "Alfa", "Delta", "shortest", "Beta", "Alfa", "Delta"},
                    {"Alfa", "Delta", "shortest", "Alfa", "Delta"},
                    {"Alfa", "Delta -", "shortest", "Alfa", "Delta -"},
                    {"Alfa", "Delta -", "cheapest", "Alfa", "Delta -"}},
                   {"Přidat vlak", edit, edit, edit, edit, edit, edit});

  // A refused edit (a point not joined to the route) is no command, nor is the change
  // noted after it.
  const int commands = form->UndoStack().count();
  add("Hora", "Button_AddLast");
  // The refusal is told in one message box, the only one shown in this test so far.
  QCOMPARE(TMessageBox::Shown().size(), 1);
  pages->setCurrentIndex(0);
  Click(form.get(), "CheckBox_ViewPriceWithTax");
  QVERIFY(Find<QCheckBox>(form.get(), "CheckBox_ViewPriceWithTax")->isChecked());
  QCOMPARE(form->UndoStack().count(), commands);

  // The trains' routes are laid anew on a network loaded: what was kept cannot come back.
  loadNetwork();
  QVERIFY(!Action(*form, "Action_Undo")->isEnabled());
  QVERIFY(!Action(*form, "Action_Redo")->isEnabled());
  // An emptied QUndoStack reports itself clean, so the unsaved mark must not rest on the stack
  // alone.
  QVERIFY(form->IsWorkingSetModified());
}

void TestUndoRedo::aPointDraggedOnTheMapIsOneCommand()
{
  TScriptedBoxes boxes;
  const TNetworkFiles files = SmallNetworkFiles();
  auto form = NewFormMain();
  form->OpenDroppedFiles({TDroppedKind::Network, QString::fromStdString(files.PointsFile()),
                          QString::fromStdString(files.SegmentsFile())});
  auto* pages = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
  pages->setCurrentIndex(0);
  ConfirmTrainDialog("Os 1", [&] { Click(form.get(), "Button_AddTrain"); });
  pages->setCurrentIndex(1);
  auto* view = Find<TMapView>(form.get(), "PaintBox");
  const TWorkingState& state = form->State();
  // Worked out anew at each call from the map's current state, so a position stays right if the
  // map is moved between events. Taking off the offset turns a map coordinate into one of the
  // widget: 500 with an offset of 120 gives 380.
  const auto at = [&](const std::string& paName) {
    const TDataPoint& point = *PointNamed(*state.TrafficNet, paName);
    const TMapState& map = view->Map();
    return QPoint(NetToMapX(map, point.XCoordinate()) - map.MapOffset.X,
                  NetToMapY(map, point.YCoordinate()) - map.MapOffset.Y);
  };
  // Qt's move events name no button as their cause; the one held down is passed separately in
  // paHeld. A release is sent with nothing held.
  const auto mouse = [&](QEvent::Type paType, Qt::MouseButtons paHeld, QPoint paAt) {
    SendMouse(view, paType, paType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, paHeld, paAt);
  };
  // A press and release on each point builds the route "Alfa Delta" that the drag starts from.
  for (const char* name : {"Alfa", "Delta"}) {
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at(name));
    mouse(QEvent::MouseButtonRelease, {}, at(name));
  }
  const int commands = form->UndoStack().count();
  // Delta dragged over Cyril and on to Beta: two edits of the route, one command.
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, at("Delta"));
  mouse(QEvent::MouseMove, Qt::LeftButton, at("Cyril"));
  mouse(QEvent::MouseMove, Qt::LeftButton, at("Beta"));
  mouse(QEvent::MouseButtonRelease, {}, at("Beta"));
  const auto points = [&] { return NamesOf(state.TrainsOnNet[0]->RouteOnNetwork()->UserDefinedDataPointsOfRoute()); };
  QCOMPARE(points(), std::string("Alfa Beta"));
  QCOMPARE(form->UndoStack().count(), commands + 1);
  // One undo must skip the intermediate "Alfa Cyril" and return to the route as it was before the
  // press.
  Undo(*form);
  QCOMPARE(points(), std::string("Alfa Delta"));
  Redo(*form);
  QCOMPARE(points(), std::string("Alfa Beta"));
  // The next drag is a command of its own.
  mouse(QEvent::MouseButtonPress, Qt::LeftButton, at("Beta"));
  mouse(QEvent::MouseMove, Qt::LeftButton, at("Cyril"));
  mouse(QEvent::MouseButtonRelease, {}, at("Cyril"));
  QCOMPARE(points(), std::string("Alfa Cyril"));
  // Edits are joined only within one drag. If joining went on past the release, the count would
  // stay at commands + 1 and one undo would take back both drags.
  QCOMPARE(form->UndoStack().count(), commands + 2);
}

void TestUndoRedo::unsavedMarkFollowsTheCleanState()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  auto form = NewFormMain();
  ShowTrainsWithoutNet(*form);
  ConfirmTrainDialog("Os 1", [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
  QVERIFY(form->isWindowModified());
  // The keys as the menu shows them.
  form->activateWindow();
  // Keyboard shortcuts work only in an active window, so the keys must not be sent before the
  // window system has made it one.
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  // Undoing the only change brings back the clean state the form started in, though nothing has
  // been saved yet.
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(!form->isWindowModified());
  QVERIFY(form->State().TrainsWithoutNet.empty());
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(form->isWindowModified());
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z has to redo just as Ctrl+Y did above, so the train is back for the save.
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  TFileDialog::SetNextFileName(QString::fromStdString(folder.File("sada.rovek")));
  // The clean state moves from the empty start to the state with one train, so from here on it is
  // the undo that sets the mark.
  Action(*form, "Action_Save")->trigger();
  QVERIFY(!form->isWindowModified());
  // Away from the saved state and back to it, by undo and by redo.
  Undo(*form);
  QVERIFY(form->isWindowModified());
  Redo(*form);
  QVERIFY(!form->isWindowModified());
  ConfirmTrainDialog("Os 2", [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
  QVERIFY(form->isWindowModified());
  Undo(*form);
  QVERIFY(!form->isWindowModified());
  // A change that is no command (the tax view of the trains on the network, which the
  // file keeps) leaves the working set unsaved whatever is undone or redone.
  Find<QTabWidget>(form.get(), "PageControl_Main")->setCurrentIndex(0);
  Click(form.get(), "CheckBox_ViewPriceWithTax");
  QVERIFY(form->isWindowModified());
  // "Os 2" is still there to be redone. Redo and undo bring the stack back to its saved position,
  // where the mark would vanish if it followed the stack alone.
  Redo(*form);
  Undo(*form);
  QVERIFY(form->isWindowModified());
  TFileDialog::SetNextFileName(QString::fromStdString(folder.File("druha.rovek")));
  Action(*form, "Action_SaveAs")->trigger();
  QVERIFY(!form->isWindowModified());
}

void TestUndoRedo::openingOrANewWorkingSetForgetsTheHistory()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const QString file = QString::fromStdString(folder.File("sada.rovek"));
  const QString other = QString::fromStdString(folder.File("druha.rovek"));
  auto form = NewFormMain();
  ShowTrainsWithoutNet(*form);
  // Undo must still be enabled after the save: saving keeps the history, and only opening a
  // working set or starting a new one drops it in this test.
  const auto changeAndSave = [&](const QString& paFile) {
    ConfirmTrainDialog("Os 1", [&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
    TFileDialog::SetNextFileName(paFile);
    Action(*form, "Action_SaveAs")->trigger();
    QVERIFY(Action(*form, "Action_Undo")->isEnabled());
  };
  changeAndSave(file);
  form->OpenWorkingSet(file);
  QVERIFY(!Action(*form, "Action_Undo")->isEnabled());
  QVERIFY(!form->isWindowModified());
  // The train comes from the file just opened, so an empty history does not mean an empty working
  // set.
  QCOMPARE(form->State().TrainsWithoutNet.size(), std::size_t(1));
  // Gives the opened set a fresh command, so that there is again a history for Action_New to
  // forget.
  changeAndSave(other);
  QVERIFY(!form->isWindowModified());
  Action(*form, "Action_New")->trigger();
  QVERIFY(!Action(*form, "Action_Undo")->isEnabled());
  QVERIFY(!form->isWindowModified());
  QVERIFY(form->State().TrainsWithoutNet.empty());
}

int main(int argc, char** argv)
{
  // The recent files go to settings of the test's own, not to the user's.
  TTemporaryFolder settings;
  // Set before the tests run, so that it is in place when the first form is made. The folder is a
  // local of main and so lasts until the tests have ended.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.File("config")));
  return RunGuiTests<TestUndoRedo>(argc, argv);
}

#include "Test_UndoRedo.moc"
