#include "charging/Unit_TConfig.h"
#include "dialogs/Unit_DlgRuleSetTerms.h"
#include "tests/GuiTestSupport.h"
#include "tests/dialogs/Test_RuleSetDialogs.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace std::chrono;

namespace {
std::unique_ptr<TConfig> BuiltIn(std::size_t paIndex)
{
  return std::make_unique<TConfig>(kBuiltInRuleSets[paIndex], true, CzechFormatSettings());
}

// The 2013 rule set with two parameters, a validity and two parts whose formulas read
// known names only.
std::unique_ptr<TConfig> Extended()
{
  auto config = BuiltIn(3);
  config->SetParameters({{"ZI", 0.07956, 5, "Kč/hrtkm", "", false}, {"K1", 0, 2, "Kč", "", true}});
  config->SetValidity({year(2026) / 12 / 13, year(2026) / 12 / 31});
  std::vector<TChargePart> parts;
  for (const char* formula : {"ZST*MPK", "1+L"})
    parts.push_back({formula[0] == 'Z' ? "Přístup k zastávkám" : "Pevná",
                     std::make_unique<TExpressionTree>(formula, FileFormulaSeparators(CzechFormatSettings()))});
  config->SetFurtherParts(std::move(parts));
  return config;
}

void ShowActive(QDialog& paDialog)
{
  paDialog.show();
  if (!QTest::qWaitForWindowActive(&paDialog))
    throw std::runtime_error("the dialog did not become active");
}

// Types the (plain ASCII) text into the cell as a user does: moves there, starts editing, types, Enter.
void TypeIntoCell(QTableWidget& paGrid, int paRow, int paColumn, const QString& paText)
{
  paGrid.setFocus();
  paGrid.setCurrentCell(paRow, paColumn);
  QTest::keyClick(&paGrid, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (!edit)
    throw std::runtime_error("no cell editor");
  edit->selectAll();
  QTest::keyClicks(edit, paText);
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();  // the view takes the editor's text in a queued call
}

QTableWidget* Grid(const QDialog& paDialog, const char* paName) { return Find<QTableWidget>(&paDialog, paName); }
}

void TestDlgRuleSetTerms::editsEveryItemByKeyboard()
{
  TScriptedBoxes boxes;
  const auto config = BuiltIn(3);
  TDlg_RuleSetTerms dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  ShowActive(dialog);
  QVERIFY(Find<QLineEdit>(&dialog, "Edit_Source")->hasFocus());
  QTest::keyClicks(Find<QLineEdit>(&dialog, "Edit_Source"), "Cenik; vlastni");
  QTest::keyClicks(Find<QLineEdit>(&dialog, "Edit_ValidFrom"), "1.1.2027");
  Click(&dialog, "Button_AddParameter");
  QTableWidget* parameters = Grid(dialog, "Grid_Parameters");
  QCOMPARE(parameters->rowCount(), 1);
  TypeIntoCell(*parameters, 0, 0, "ZI");
  TypeIntoCell(*parameters, 0, 1, "0,07956");
  TypeIntoCell(*parameters, 0, 2, "Kc/hrtkm");
  parameters->setCurrentCell(0, 4);
  QTest::keyClick(parameters, Qt::Key_Space);
  TypeIntoCell(*Grid(dialog, "Grid_StopPrices"), 0, 1, "0,08");
  TypeIntoCell(*Grid(dialog, "Grid_ProductFactors"), 2, 1, "0,9");
  Click(&dialog, "Button_AddPart");
  TypeIntoCell(*Grid(dialog, "Grid_Parts"), 0, 0, "Pevna cast");
  TypeIntoCell(*Grid(dialog, "Grid_Parts"), 0, 1, "1,5+L");
  Click(&dialog, "OKBtn");
  QCOMPARE(TMessageBox::Shown(), QStringList());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));

  QCOMPARE(config->Source(), std::string("Cenik; vlastni"));
  QVERIFY((config->Validity() == TValidity{year(2027) / 1 / 1, std::nullopt}));
  QCOMPARE(config->Parameters().size(), std::size_t(1));
  QVERIFY((config->Parameters()[0] == TRuleParameter{"ZI", 0.07956, 5, "Kc/hrtkm", "", true}));
  QVERIFY((config->StopPrices() == std::vector<TStopPrice>{{11, 0.08, false}}));
  QVERIFY((config->ProductFactors() == std::vector<TProductFactor>{{TProductCategory::Combined, 0.9, false}}));
  QCOMPARE(config->FurtherParts().size(), std::size_t(1));
  QCOMPARE(config->FurtherParts()[0].Formula->Expression(), std::string("1,5+L"));

  // Opened again, it shows what it stored, the parameter as written.
  TDlg_RuleSetTerms again(nullptr, CzechFormatSettings());
  again.SetConfig(config.get());
  ShowActive(again);
  QCOMPARE(Grid(again, "Grid_Parameters")->item(0, 1)->text(), QString("0,07956"));
  QCOMPARE(Grid(again, "Grid_StopPrices")->item(0, 1)->text(), QString("0,08"));
  QCOMPARE(Find<QLineEdit>(&again, "Edit_ValidFrom")->text(), QString("1.1.2027"));
}

void TestDlgRuleSetTerms::badInputChangesNothing_data()
{
  QTest::addColumn<QString>("grid");
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("value") << "Grid_Parameters" << 0 << 1 << "abc"
                         << "„abc“ není číslo.";
  QTest::newRow("name") << "Grid_Parameters" << 0 << 0 << "2ZI"
                        << "Název parametru „2ZI“ smí obsahovat jen písmena bez diakritiky, číslice a podtržítko a "
                           "musí začínat písmenem.";
  QTest::newRow("variable") << "Grid_Parameters" << 0 << 0 << "MPK"
                            << "Název parametru „MPK“ je jménem proměnné vzorce.";
  QTest::newRow("twice") << "Grid_Parameters" << 1 << 0 << "ZI"
                         << "Parametr „ZI“ je uveden dvakrát.";
  QTest::newRow("stop price") << "Grid_StopPrices" << 2 << 1 << "0.07"
                              << "„0.07“ není číslo.";
  QTest::newRow("part formula") << "Grid_Parts" << 0 << 1 << "L*"
                                << "Ze vzorce části „Přístup k zastávkám“ se "
                                   "nepodařilo sestrojit vzorec.";
  QTest::newRow("validity") << "Edit_ValidTo" << 0 << 0 << "30.2.2027"
                            << "„30.2.2027“ není den ve tvaru d.m.rrrr.";
  QTest::newRow("validity order") << "Edit_ValidTo" << 0 << 0 << "1.12.2026"
                                  << "Poslední den platnosti je před prvním.";
}

void TestDlgRuleSetTerms::badInputChangesNothing()
{
  QFETCH(QString, grid);
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, text);
  QFETCH(QString, message);
  TScriptedBoxes boxes;
  const auto config = Extended();
  const std::vector<std::string> before = config->ToLines(CzechFormatSettings());
  TDlg_RuleSetTerms dialog(nullptr, CzechFormatSettings());
  dialog.SetConfig(config.get());
  ShowActive(dialog);
  Find<QLineEdit>(&dialog, "Edit_Source")->setText("Jiný zdroj");
  if (auto* edit = dialog.findChild<QLineEdit*>(grid)) {
    edit->setFocus();
    edit->setText(text);
  } else
    TypeIntoCell(*Grid(dialog, grid.toUtf8().constData()), row, column, text);
  TMessageBox::ClearShown();
  Click(&dialog, "OKBtn");
  QCOMPARE(TMessageBox::Shown(), QStringList{message});
  QVERIFY(dialog.isVisible());
  QVERIFY(config->ToLines(CzechFormatSettings()) == before);
  if (auto* table = dialog.findChild<QTableWidget*>(grid)) {
    QVERIFY(table->hasFocus());
    QCOMPARE(table->currentRow(), row);
  }
  // Storno leaves it so too.
  Click(&dialog, "CancelBtn");
  QVERIFY(config->ToLines(CzechFormatSettings()) == before);
}
