#include "dialogs/Unit_DlgConfig.h"
#include "mainwindow/Unit_TabSheetConfigs.h"
#include "mainwindow/Unit_UndoHistory.h"
#include "platform/Unit_NumberText.h"
#include "tests/TestSupport.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/Test_TabSheetConfigs.h"

#include <QLineEdit>
#include <QTabWidget>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {
// The tab on a working state of its own, with the built-in rule sets, shown and active.
struct TSettingsTab
{
  TWorkingState State;
  TUndoHistory History{State};
  std::unique_ptr<TTabSheetConfigs> Tab;

  TSettingsTab()
  {
    State.Settings = CzechFormatSettings();
    State.Configs = ConfigsOf2011To2013(State.Settings);
    Tab = std::make_unique<TTabSheetConfigs>(State, History);
    Tab->show();
    if (!QTest::qWaitForWindowActive(Tab.get()))
      throw std::runtime_error("the settings tab did not become active");
  }
  QTableWidget& Grid() const { return *Find<QTableWidget>(Tab.get(), "StringGrid_Configs"); }
  int CurrentRow() const { return Grid().currentRow() + 1; }
  void Select(int paColumn, int paRow) const { ClickCell(Grid(), paColumn, paRow); }
  void Press(Qt::Key paKey) const { QTest::keyClick(&Grid(), paKey); }
};

QStringList RowTexts(const QTableWidget& paGrid, int paRow)
{
  QStringList texts;
  for (int column = 0; column < paGrid.columnCount(); ++column)
    texts.append(CellText(paGrid, column, paRow));
  return texts;
}

// The object name of the dialog that the trigger opens (closed at once), or empty.
QString DialogOpenedBy(const std::function<void()>& paTrigger)
{
  QString name;
  WithNextModalDialog(
      [&](QDialog& paDialog) {
        name = paDialog.objectName();
        paDialog.reject();
      },
      paTrigger);
  return name;
}

// Fills in the rule-set dialog that the trigger opens and confirms it; a new rule set
// gets its prices, coefficients and formula through the nested dialogs.
void ConfirmConfigDialog(const std::function<void()>& paTrigger, const QString& paName, const QString& paTaxRate,
                         bool paIsNew)
{
  const auto confirmNested = [](QDialog& paDialog, const char* paButton) {
    WithNextModalDialog(
        [&](QDialog& paNested) {
          if (paNested.objectName() == "Dlg_Expression")
            Click(&paNested, "Button_NewExpression");
          Click(&paNested, "OKBtn");
        },
        [&] { Click(&paDialog, paButton); });
  };
  const bool isOpened = WithNextModalDialog(
      [&](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_Name")->setText(paName);
        Find<QLineEdit>(&paDialog, "Edit_TaxRate")->setText(paTaxRate);
        if (paIsNew) {
          TInputBox::SetNextText("Q*2");
          for (const char* button : {"Button_Prices", "Button_Coefs", "Button_Expression"})
            confirmNested(paDialog, button);
        }
        Click(&paDialog, "OKBtn");
      },
      paTrigger);
  if (!isOpened)
    throw std::runtime_error("the rule-set dialog did not open");
}

// Types a new S1E freight price into the price dialog that the trigger opens.
void ChangeFreightS1E(const std::function<void()>& paTrigger, const QString& paPrice, bool paIsConfirmed)
{
  WithNextModalDialog(
      [&](QDialog& paDialog) {
        QLineEdit* field = Find<QLineEdit>(&paDialog, "MaskEdit_S1EF");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, paPrice);
        Click(&paDialog, paIsConfirmed ? "OKBtn" : "CancelBtn");
      },
      paTrigger);
}

std::string Lines(const TConfig& paConfig)
{
  std::string text;
  for (const std::string& line : paConfig.ToLines(CzechFormatSettings()))
    text += line + "\n";
  return text;
}
}

void TestTabSheetConfigs::gridAtStart()
{
  TSettingsTab tab;
  QTableWidget& grid = tab.Grid();
  QCOMPARE(GridRowCount(grid), 6);
  QCOMPARE(RowTexts(grid, 0), QStringList({"Uživatelský název", "Sleva na vlaky ZDO", "Výše DPH", "Ceny", "Koeficienty",
                                           "Výpočetní vzorec"}));
  const TConfig& config2013 = *tab.State.Configs[3];
  QCOMPARE(RowTexts(grid, 4),
           QStringList({"Poplatky 2013", "Ne", "21 %",
                        QString::fromStdString(config2013.Prices()->GetPriceAsString(CzechFormatSettings())),
                        QString::fromStdString(config2013.Coefficients()->GetCoefAsString(CzechFormatSettings())),
                        QString::fromStdString(config2013.Expression()->Expression())}));
  QCOMPARE(RowTexts(grid, 5), QStringList(6, QString()));
  QCOMPARE(tab.State.ActualConfigIndex, 0);
  QCOMPARE(tab.CurrentRow(), 1);
  QCOMPARE(grid.currentColumn(), 0);
  QVERIFY(grid.hasFocus());
  QCOMPARE(grid.columnWidth(4), 459);
  QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestTabSheetConfigs::selectingARowMakesItsRuleSetCurrent()
{
  TSettingsTab tab;
  tab.Select(2, 3);
  QCOMPARE(tab.State.ActualConfigIndex, 2);
  tab.Select(0, 5);  // the blank row
  QCOMPARE(tab.State.ActualConfigIndex, 0);
  tab.Select(0, 4);
  tab.Press(Qt::Key_Up);
  QCOMPARE(tab.State.ActualConfigIndex, 2);
}

void TestTabSheetConfigs::doubleClickAndEnterOpenTheCellsDialog_data()
{
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("isEnter");
  QTest::addColumn<QString>("dialog");
  QTest::newRow("blank row") << 2 << 5 << false << "Dlg_Config";
  QTest::newRow("name") << 0 << 1 << false << "Dlg_Config";
  QTest::newRow("tax rate, Enter") << 2 << 2 << true << "Dlg_Config";
  QTest::newRow("prices") << 3 << 2 << false << "Dlg_Prices";
  QTest::newRow("coefficients, Enter") << 4 << 3 << true << "Dlg_Coefficients";
  QTest::newRow("formula, Enter") << 5 << 1 << true << "Dlg_Expression";
}

void TestTabSheetConfigs::doubleClickAndEnterOpenTheCellsDialog()
{
  QFETCH(int, column);
  QFETCH(int, row);
  QFETCH(bool, isEnter);
  QFETCH(QString, dialog);
  TScriptedBoxes boxes;
  TSettingsTab tab;
  tab.Select(column, row);
  QString shownPrice;
  const bool isOpened = WithNextModalDialog(
      [&](QDialog& paDialog) {
        QCOMPARE(paDialog.objectName(), dialog);
        if (dialog == "Dlg_Prices")
          shownPrice = Find<QLineEdit>(&paDialog, "MaskEdit_S1EF")->text();
        paDialog.reject();
      },
      [&] {
        if (isEnter) {
          tab.Press(Qt::Key_Return);
        } else {
          const QRect cell = tab.Grid().visualRect(tab.Grid().model()->index(row - 1, column));
          QTest::mouseDClick(tab.Grid().viewport(), Qt::LeftButton, {}, cell.center());
        }
      });
  QVERIFY(isOpened);
  if (dialog == "Dlg_Prices")
    QCOMPARE(shownPrice.toStdString(),
             FormatFixedFiveDigits(tab.State.Configs[row - 1]->Prices()->Freight().S1E(), 2, ","));
  QCOMPARE(tab.State.Configs.size(), size_t(4));
}

void TestTabSheetConfigs::newRuleSetOnlyWhenItsDialogIsConfirmed()
{
  TScriptedBoxes boxes;
  TSettingsTab tab;
  QCOMPARE(DialogOpenedBy([&] { Click(tab.Tab.get(), "Button_AddNewConfig"); }), QString("Dlg_Config"));
  QCOMPARE(tab.State.Configs.size(), size_t(4));
  QCOMPARE(GridRowCount(tab.Grid()), 6);

  ConfirmConfigDialog([&] { Click(tab.Tab.get(), "Button_AddNewConfig"); }, "Nová sada", "20", true);
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(tab.State.Configs.size(), size_t(5));
  QCOMPARE(tab.State.ActualConfigIndex, 4);
  QCOMPARE(GridRowCount(tab.Grid()), 7);
  QCOMPARE(tab.CurrentRow(), 5);
  const QStringList row = RowTexts(tab.Grid(), 5);
  QCOMPARE(row[0], QString("Nová sada"));
  QCOMPARE(row[2], QString("20 %"));
  QCOMPARE(row[5], QString("Q*2"));
  QVERIFY(row[3].contains("S1E = 0,00"));
  QCOMPARE(RowTexts(tab.Grid(), 6), QStringList(6, QString()));
}

void TestTabSheetConfigs::derivedRuleSetIsAnIndependentCopy()
{
  TScriptedBoxes boxes;
  TSettingsTab tab;
  tab.Select(0, 4);
  ConfirmConfigDialog([&] { Click(tab.Tab.get(), "Button_AddDerivedConfig"); }, "Odvozená", "21,5", false);
  QCOMPARE(tab.State.Configs.size(), size_t(5));
  QCOMPARE(tab.State.ActualConfigIndex, 4);
  QCOMPARE(tab.CurrentRow(), 5);
  QCOMPARE(RowTexts(tab.Grid(), 5).mid(0, 3), QStringList({"Odvozená", "Ne", "21,5 %"}));
  QCOMPARE(RowTexts(tab.Grid(), 5).mid(3), RowTexts(tab.Grid(), 4).mid(3));

  TConfig& source = *tab.State.Configs[3];
  TConfig& derived = *tab.State.Configs[4];
  QVERIFY(derived.Prices() != source.Prices());
  QVERIFY(derived.Coefficients() != source.Coefficients());
  QVERIFY(derived.Expression() != source.Expression());
  derived.Prices()->Freight().SetS1E(1);
  QCOMPARE(source.Prices()->Freight().S1E(), 43.63);
  QCOMPARE(source.Name(), std::string("Poplatky 2013"));
}

void TestTabSheetConfigs::changesShowInTheGrid()
{
  TScriptedBoxes boxes;
  TSettingsTab tab;
  tab.Select(3, 4);
  ChangeFreightS1E([&] { Click(tab.Tab.get(), "Button_ModifyPrices"); }, "50", true);
  QCOMPARE(tab.State.Configs[3]->Prices()->Freight().S1E(), 50.0);
  QVERIFY(CellText(tab.Grid(), 3, 4).contains("S1E = 50,00"));
  ChangeFreightS1E([&] { Click(tab.Tab.get(), "Button_ModifyPrices"); }, "60", false);
  QCOMPARE(tab.State.Configs[3]->Prices()->Freight().S1E(), 50.0);

  TInputBox::SetNextText("Q*3");
  WithNextModalDialog(
      [](QDialog& paDialog) {
        Click(&paDialog, "Button_NewExpression");
        Click(&paDialog, "OKBtn");
      },
      [&] { Click(tab.Tab.get(), "Button_ModifyExpression"); });
  QCOMPARE(CellText(tab.Grid(), 5, 4), QString("Q*3"));

  // Storno of the rule-set dialog keeps the prices its price dialog stored, and the grid shows them.
  WithNextModalDialog(
      [](QDialog& paDialog) {
        Find<QLineEdit>(&paDialog, "Edit_Name")->setText("Zahozený název");
        ChangeFreightS1E([&] { Click(&paDialog, "Button_Prices"); }, "70", true);
        Click(&paDialog, "CancelBtn");
      },
      [&] { Click(tab.Tab.get(), "Button_ModifyConfig"); });
  QCOMPARE(CellText(tab.Grid(), 0, 4), QString("Poplatky 2013"));
  QVERIFY(CellText(tab.Grid(), 3, 4).contains("S1E = 70,00"));
  QCOMPARE(TMessageBox::Shown(), QStringList());
}

void TestTabSheetConfigs::removingAdjustsTheCurrentRuleSetAndKeepsTheLastOne()
{
  TScriptedBoxes boxes;
  TSettingsTab tab;
  tab.Select(0, 4);
  ConfirmConfigDialog([&] { Click(tab.Tab.get(), "Button_AddDerivedConfig"); }, "Pátá", "21", false);
  QCOMPARE(tab.State.Configs.size(), size_t(5));

  // The last of five, current: the new last becomes current.
  tab.Select(0, 5);
  tab.Press(Qt::Key_Delete);
  QCOMPARE(tab.State.Configs.size(), size_t(4));
  QCOMPARE(tab.State.ActualConfigIndex, 3);
  QCOMPARE(GridRowCount(tab.Grid()), 6);

  // One in the middle, current: the index stays, so the one after it is current.
  tab.Select(0, 2);
  Click(tab.Tab.get(), "Button_DeleteConfig");
  QCOMPARE(tab.State.ActualConfigIndex, 1);
  QCOMPARE(CellText(tab.Grid(), 0, 2), QString::fromStdString(tab.State.Configs[1]->Name()));

  while (tab.State.Configs.size() > 1) {
    tab.Select(0, 1);
    tab.Press(Qt::Key_Delete);
  }
  QCOMPARE(TMessageBox::Shown(), QStringList());
  tab.Select(0, 1);
  tab.Press(Qt::Key_Delete);
  QCOMPARE(TMessageBox::Shown(), QStringList(kCannotDeleteOnlyConfig));
  QCOMPARE(TMessageBox::ShownKinds(), QList<TMessageKind>{TMessageKind::Warning});
  QCOMPARE(tab.State.Configs.size(), size_t(1));
  QCOMPARE(GridRowCount(tab.Grid()), 3);
}

void TestTabSheetConfigs::commandsOnTheBlankRowDoNothing()
{
  TScriptedBoxes boxes;
  TSettingsTab tab;
  tab.Select(0, 5);
  tab.Press(Qt::Key_Delete);
  for (const char* button : {"Button_AddDerivedConfig", "Button_Save", "Button_DeleteConfig", "Button_ModifyConfig",
                             "Button_ModifyPrices", "Button_ModifyCoefs", "Button_ModifyExpression"})
    QCOMPARE(DialogOpenedBy([&] { Click(tab.Tab.get(), button); }), QString());
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QVERIFY(TFileDialog::Requests().isEmpty());
  QCOMPARE(tab.State.Configs.size(), size_t(4));
}

void TestTabSheetConfigs::loadingA23LineFileChangesNothing()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  TSettingsTab tab;
  std::string text;
  for (const std::string& line : tab.State.Configs[3]->ToLines(CzechFormatSettings()))
    text += line + "\r\n";
  WriteBytes(folder.File("short.dat"), text.substr(0, text.rfind("\r\n", text.size() - 3) + 2));
  tab.Select(0, 2);
  TFileDialog::SetNextFileName(QString::fromStdString(folder.File("short.dat")));
  Click(tab.Tab.get(), "ButtonLoad");
  QCOMPARE(TFileDialog::Requests().size(), 1);
  QVERIFY(!TFileDialog::Requests()[0].IsSave);
  QCOMPARE(TFileDialog::Requests()[0].Filter, QString("Soubor *.dat (*.dat)"));
  QCOMPARE(TFileDialog::Requests()[0].DefaultSuffix, QString("dat"));
  QCOMPARE(TMessageBox::Shown().size(), 1);
  QVERIFY(TMessageBox::Shown()[0].contains("23"));
  QCOMPARE(tab.State.Configs.size(), size_t(4));
  QCOMPARE(GridRowCount(tab.Grid()), 6);
  QCOMPARE(tab.State.ActualConfigIndex, 1);
}

void TestTabSheetConfigs::savedRuleSetReadsBackAndLoadsAsANewRow()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const QString fileName = QString::fromStdString(folder.File("sada.dat"));
  TSettingsTab tab;
  tab.Select(1, 4);
  TFileDialog::SetNextFileName(fileName);
  Click(tab.Tab.get(), "Button_Save");
  QCOMPARE(TFileDialog::Requests().size(), 1);
  QVERIFY(TFileDialog::Requests()[0].IsSave);
  QCOMPARE(TFileDialog::Requests()[0].Filter, QString("Soubor *.dat (*.dat)"));
  QCOMPARE(TFileDialog::Requests()[0].ProposedFileName, QString());  // nothing chosen yet
  const TConfig readBack(fileName.toStdString(), false, CzechFormatSettings());
  QCOMPARE(Lines(readBack), Lines(*tab.State.Configs[3]));

  TFileDialog::SetNextFileName(fileName);
  Click(tab.Tab.get(), "ButtonLoad");
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(tab.State.Configs.size(), size_t(5));
  QCOMPARE(tab.State.ActualConfigIndex, 4);
  QCOMPARE(RowTexts(tab.Grid(), 5), RowTexts(tab.Grid(), 4));
  // The grid's selection stays where it was.
  QCOMPARE(tab.CurrentRow(), 4);

  // The next save proposes the name last chosen.
  Click(tab.Tab.get(), "Button_Save");
  QCOMPARE(TFileDialog::Requests().size(), 3);
  QCOMPARE(TFileDialog::Requests()[2].ProposedFileName, fileName);
}

void TestTabSheetConfigs::failedSaveKeepsTheOldFile()
{
  TScriptedBoxes boxes;
  TTemporaryFolder folder;
  const std::string fileName = folder.File("sada.dat");
  WriteBytes(fileName, "the old rule set\r\n");
  TSettingsTab tab;
  tab.Select(0, 1);
  TFileDialog::SetNextFileName(QString::fromStdString(fileName));
  // Files may grow to a few bytes only, so writing the new one fails half way.
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  Click(tab.Tab.get(), "Button_Save");
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  QCOMPARE(TMessageBox::Shown().size(), 1);
  QCOMPARE(ReadBytes(fileName), std::string("the old rule set\r\n"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.File("")))
    ++files;
  QCOMPARE(files, 1);
}

void TestTabSheetConfigs::mainWindowShowsTheTabWithTheCurrentRuleSet()
{
  std::unique_ptr<TFormMain> form = NewFormMain();
  form->State().ActualConfigIndex = 2;
  auto* pages = Find<QTabWidget>(form.get(), "PageControl_Main");
  pages->setCurrentIndex(2);
  QCOMPARE(pages->tabText(2), QString("Nastavení"));
  auto* tab = Find<TTabSheetConfigs>(form.get(), "TabSheet_Configs");
  QCOMPARE(pages->currentWidget(), tab);
  QTableWidget& grid = *Find<QTableWidget>(tab, "StringGrid_Configs");
  QCOMPARE(GridRowCount(grid), static_cast<int>(kBuiltInRuleSets.size()) + 2);  // the header and a blank row
  QCOMPARE(grid.currentRow() + 1, 3);
  QCOMPARE(form->State().ActualConfigIndex, 2);
}

void TestTabSheetConfigs::sourceAndValidityInTheRowsToolTip()
{
  TSettingsTab tab;
  TConfig& config = *tab.State.Configs[1];
  config.SetSource("Ceník <2027>");
  config.SetValidity({std::chrono::year(2027) / 1 / 1, std::chrono::year(2027) / 12 / 11});
  tab.Tab->FillStringGrid_Configs();
  for (int column = 0; column < tab.Grid().columnCount(); ++column) {
    const QString tip = tab.Grid().item(1, column)->toolTip();
    QVERIFY2(tip.contains("Platnost: 1.1.2027–11.12.2027"), qPrintable(tip));
    QVERIFY2(tip.contains("Zdroj: Ceník &lt;2027&gt;"), qPrintable(tip));  // plain text
  }
  // A rule set of today has none.
  QVERIFY(tab.Grid().item(0, 0)->toolTip().isEmpty());
}
