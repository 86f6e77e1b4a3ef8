// The main window and its dialogs in English: no Czech text of ours is left on a tab, a
// menu, a button, a column head, a dialog or a box. A program of its own, since the
// English catalogues, once installed, hold for the whole process.
#include "widgets/Unit_TrainsGrid.h"
#include "platform/qt/Unit_Translation.h"
#include "tests/GuiTestMain.h"
#include "tests/mainwindow/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Czech letters with diacritics, or a Czech word of ours without them.
bool IsCzech(const QString& paText)
{
  static const QRegularExpression czech(
      "[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]|\\b(Vlak|Vlaky|Trasa|Mapa|Ceny|Koeficienty|"
      "Odebrat|Nahradit|Soubor|Storno|Ano|Ne|Export do|Detail ceny|pro|bez|sada)\\b");
  return czech.match(paText).hasMatch();
}

// Every text the user reads on the widget and inside it, hidden ones too: titles, captions,
// tooltips, tab and column heads, menus and their commands. Not what the user entered or
// the model computed (edits, cells, lists).
QStringList TextsOf(QWidget& paRoot)
{
  QList<QWidget*> widgets = paRoot.findChildren<QWidget*>();
  widgets.prepend(&paRoot);
  QStringList texts;
  for (QWidget* widget : widgets) {
    texts << widget->windowTitle() << widget->toolTip();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
      texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
      texts << label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
      texts << group->title();
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    if (auto* grid = qobject_cast<QTableWidget*>(widget))
      for (int column = 0; column < grid->columnCount(); ++column)
        texts << CellText(*grid, column, 0);
    if (auto* menu = qobject_cast<QMenu*>(widget))
      texts << menu->title();
    for (const QAction* action : widget->actions())
      texts << action->text();
  }
  return texts;
}

// The captions of the buttons in view that are narrower than their captions need.
QStringList CutOffCaptionsOf(QWidget& paRoot)
{
  QStringList cutOff;
  for (QAbstractButton* button : paRoot.findChildren<QAbstractButton*>())
    if (button->isVisible() && button->width() < button->sizeHint().width())
      cutOff << button->text();
  return cutOff;
}

// What the user has seen of the window and its dialogs.
struct TSeen
{
  QStringList Texts;
  QStringList CutOff;
  QStringList RuleSetNames;  // the user's data, in whatever language they were written

  void Look(QWidget& paRoot)
  {
    Texts << TextsOf(paRoot);
    CutOff << CutOffCaptionsOf(paRoot);
  }
  // At the dialog that the trigger opens; paInside acts in it before it is closed.
  void LookAtDialog(
      const std::function<void()>& paTrigger, const std::function<void(QDialog&)>& paInside = [](QDialog&) {})
  {
    const bool isOpened = WithNextModalDialog(
        [&](QDialog& paDialog) {
          Look(paDialog);
          paInside(paDialog);
          paDialog.reject();
        },
        paTrigger);
    if (!isOpened)
      throw std::runtime_error("no dialog opened");
  }
  QStringList Czech() const
  {
    QStringList czech;
    for (QString text : Texts) {
      for (const QString& name : RuleSetNames)
        text.remove(name);
      if (IsCzech(text))
        czech << text;
    }
    return czech;
  }
};
}

class TestEnglishWindow : public QObject
{
  Q_OBJECT

private slots:
  void initTestCase()
  {
    qputenv("ROVEK_LANG", "en");
    InstallTranslations(*QCoreApplication::instance());
  }

  void leavesNoCzechTextAndNoCutOffCaptionOnTheTabsAndInTheDialogs()
  {
    const TScriptedBoxes boxes;
    auto form = NewFormMain();
    TWorkingState& state = form->State();
    auto* main = Find<QTabWidget>(form.get(), "PageControl_Main");
    auto* sub = Find<QTabWidget>(form.get(), "PageControl_TrainsOnNet");
    QCOMPARE(main->tabText(0), QString("Trains on Network"));  // the catalogue is loaded
    // Room for what the window holds: a screen too small for it squeezes any language.
    form->setWindowState(Qt::WindowNoState);
    form->resize(form->size().expandedTo(form->minimumSizeHint()));

    TSeen seen;
    for (const auto& config : state.Configs)
      seen.RuleSetNames << QString::fromStdString(config->Name());
    Click(form.get(), "Button_LoadTrainOnNet");           // refused: no network
    Find<QAction>(form.get(), "Action_Open")->trigger();  // a file dialog, since nothing has changed
    seen.LookAtDialog([&] { Click(form.get(), "Button_AddTrain"); },
                      [](QDialog& paDialog) { Click(&paDialog, "OKBtn"); });  // refused: no weight
    for (int page = 0; page < sub->count(); ++page) {
      sub->setCurrentIndex(page);
      seen.Look(*form);
    }
    seen.LookAtDialog([&] { Click(form.get(), "OpenSpeedButton"); },
                      [](QDialog& paDialog) { Click(&paDialog, "Button_FindDB"); });

    state.TrainsWithoutNet.push_back(Passenger("Os 1", 120, 10.5));
    state.NoteChanged();
    main->setCurrentIndex(1);
    QTableWidget* grid = Grid(*form, "StringGrid_TrainsWithoutNet");
    ClickCell(*grid, 0, 1);
    seen.Look(*form);
    seen.LookAtDialog([&] { Click(form.get(), "Button_AddTrainWithoutNet"); });
    Click(form.get(), "Button_LoadTrainWithoutNet");
    seen.LookAtDialog([&] { Click(form.get(), "Button_ModifyLengths"); });
    ClickCell(*grid, kFirstChargeColumn, 1);
    seen.LookAtDialog([&] { Click(form.get(), "Button_PriceDetailWithoutNet"); });

    main->setCurrentIndex(2);
    seen.Look(*form);
    Click(form.get(), "ButtonLoad");
    seen.LookAtDialog([&] { Click(form.get(), "Button_AddNewConfig"); },
                      [&](QDialog& paDialog) {
                        seen.LookAtDialog([&] { Click(&paDialog, "Button_Prices"); });
                        seen.LookAtDialog([&] { Click(&paDialog, "Button_Coefs"); });
                        seen.LookAtDialog([&] { Click(&paDialog, "Button_Expression"); },
                                          [](QDialog& paExpression) { Click(&paExpression, "Button_NewExpression"); });
                      });
    Find<QAction>(form.get(), "Action_Open")->trigger();  // the question first: a train was added

    seen.Texts << TMessageBox::Shown() << TInputBox::Captions() << TInputBox::Prompts();
    for (const TFileDialogRequest& request : TFileDialog::Requests())
      seen.Texts << request.Filter;
    QCOMPARE(TMessageBox::Shown().size(), 3);
    QCOMPARE(TFileDialog::Requests().size(), 4);
    QCOMPARE(TInputBox::Prompts().size(), 1);
    QVERIFY2(seen.Czech().isEmpty(), qPrintable(seen.Czech().join(" | ")));
    QVERIFY2(seen.CutOff.isEmpty(), qPrintable(seen.CutOff.join(" | ")));
  }
};

int main(int argc, char** argv) { return RunGuiTests<TestEnglishWindow>(argc, argv); }

#include "Test_EnglishWindow.moc"
