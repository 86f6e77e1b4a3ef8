#include "dialogs/Unit_DlgExpression.h"

#include "charging/Unit_TConfig.h"
#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_InputBox.h"
#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_ScreenRoom.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_TTrain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

const char* const kNewExpressionPrompt = QT_TRANSLATE_NOOP("TDlg_Expression",
                                                           "Lze zadat operátory   +   -   *   /\r"
                                                           "\r"
                                                           "Jako operandy lze zadat číselné hodnoty\r"
                                                           "nebo tyto proměnné:\r"
                                                           "\r"
                                                           "Ceny  S1E  S2E  S1C  S2C  S1R  S2R\r"
                                                           "Koeficienty  N  E\r"
                                                           "Hmotnost vlaku  Q\r"
                                                           "Vzdálenosti  LEE  LED  LE  LCE  LCD  LC\r"
                                                           "Vzdálenosti  LRE  LRD  LR  L_E  L_D  L\r"
                                                           "Vlak  M  MPK  PX  KETCS  ZST  DNY\r"
                                                           "a parametry sady pravidel jejich jmény.\r"
                                                           "\r"
                                                           "Mohou se neomezeně vnořovat závorky.\r"
                                                           "\r"
                                                           "Dále záporné znaménko (-L), exponent (1E-5),\r"
                                                           "porovnání   <   <=   >   >=   ==   !=   (1 nebo 0)\r"
                                                           "a funkce  min(a; b)  max(a; b)  round(x; n)  if(c; a; b);\r"
                                                           "argumenty odděluje středník nebo čárka s mezerou.\r");

namespace {
// What each variable of a formula stands for, in the order of TOperand from S1E to DNY.
const char* const kVariableLegend[] = {
    QT_TRANSLATE_NOOP("TDlg_Expression", "S1E: cena za vlakový km na evropských tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "S2E: cena za 1000 hrubých tunokm na evropských tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "S1C: cena za vlakový km na celostátních tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "S2C: cena za 1000 hrubých tunokm na celostátních tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "S1R: cena za vlakový km na regionálních tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "S2R: cena za 1000 hrubých tunokm na regionálních tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LEE: km po evropských elektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LED: km po evropských neelektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LE: km po evropských tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LCE: km po celostátních elektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LCD: km po celostátních neelektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LC: km po celostátních tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LRE: km po regionálních elektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LRD: km po regionálních neelektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "LR: km po regionálních tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "L_E: km po elektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "L_D: km po neelektrizovaných tratích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "L: km celkem"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "Q: hmotnost vlaku v tunách"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "N: koeficient pro naklápěcí vlaky"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "E: koeficient nezávislé trakce"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "M: hrubá hmotnost vlaku v tunách"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "MPK: hmotnost pro zastávky v tunách"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "PX: faktor kategorie produktu"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "KETCS: koeficient ETCS"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "ZST: cena za zastavení ve stanicích"),
    QT_TRANSLATE_NOOP("TDlg_Expression", "DNY: dny platnosti trasy"),
};
static_assert(std::size(kVariableLegend) == static_cast<std::size_t>(TOperand::Parameter) - 1);

// The variable's line of the legend; empty for a number, a parameter and an operation.
QString VariableLegend(TOperand paOperand)
{
  const auto index = static_cast<std::size_t>(paOperand) - 1;
  return paOperand > TOperand::Number && paOperand < TOperand::Parameter
             ? QCoreApplication::translate("TDlg_Expression", kVariableLegend[index])
             : QString();
}
}  // namespace

TDlg_Expression::TDlg_Expression(QWidget* paOwner, const TFormatSettings& paSettings)
    : TDialogFilledOnShow(paOwner), aSettings(paSettings)
{
  setObjectName("Dlg_Expression");
  setWindowTitle(tr("Nastavení výpočetního vzorce"));
  // The tree scrolls when a small screen has no room for the whole design height.
  resize(SizeWithinScreen(*this, {415, 675}));

  auto* label = new QLabel(tr("Aktuálně používaný vzorec:"));
  label->setObjectName("Label_actual");
  Button_NewExpression = new QPushButton(tr("Zadání vlastního vzorce"));
  Button_NewExpression->setObjectName("Button_NewExpression");
  connect(Button_NewExpression, &QPushButton::clicked, this, Guarded([this] { Button_NewExpressionClick(); }));
  Label_Detail = new QLabel;
  Label_Detail->setObjectName("Label_Detail");
  Label_Detail->setTextFormat(Qt::PlainText);
  Label_Detail->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addStretch();
  top->addWidget(Button_NewExpression);

  Edit_Expression = new QLineEdit;
  Edit_Expression->setObjectName("Edit_Expression");
  Edit_Expression->setReadOnly(true);
  QStringList legend;
  for (const char* line : kVariableLegend)
    legend.append(QCoreApplication::translate("TDlg_Expression", line));
  Edit_Expression->setToolTip(legend.join('\n'));

  TreeView = new QTreeWidget;
  TreeView->setObjectName("TreeView");
  TreeView->setHeaderHidden(true);
  TreeView->setIndentation(19);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label_Detail);
  layout->addLayout(top);
  layout->addWidget(Edit_Expression);
  layout->addWidget(TreeView, 1);
  layout->addLayout(NewOkCancelButtons(*this, TButtonsPlace::Ends));
}

TDlg_Expression::~TDlg_Expression() = default;

TExpressionTree* TDlg_Expression::Expression() const
{
  return aNewExpression ? aNewExpression.get() : aInitialExpression;
}

void TDlg_Expression::FormActivate()
{
  Button_NewExpression->setVisible(!IsPriceDetail());
  // The charge detail changes nothing: one button closes it.
  if (IsPriceDetail()) {
    findChild<QPushButton*>("OKBtn")->setText(tr("Zavřít"));
    findChild<QPushButton*>("CancelBtn")->hide();
  }
  setWindowTitle(IsPriceDetail() ? tr("Detail vypočítané ceny") : tr("Nastavení výpočetního vzorce"));
  if (IsPriceDetail() && aConfig) {
    Label_Detail->setText(tr("Vlak %1 podle sady %2")
                              .arg(QString::fromStdString(aTrain->Name()), QString::fromStdString(aConfig->Name())));
    Label_Detail->show();
  }
  if (aInitialExpression) {
    ShowFormulaText(*aInitialExpression);
    ShowTree(aInitialExpression);
  }
}

void TDlg_Expression::ShowFormulaText(const TExpressionTree& paTree)
{
  Edit_Expression->setText(QString::fromStdString(paTree.Expression()));
  Edit_Expression->setCursorPosition(0);  // a long formula is read from its start
}

namespace {
// A distance in the number style with three decimals, the metres it is computed with.
std::string DistanceText(double paKilometres, const TFormatSettings& paSettings)
{
  char buffer[64];
  const char* const end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(paKilometres), std::chars_format::fixed, 3).ptr;
  const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t point = digits.find('.');
  std::string text = std::signbit(paKilometres) && paKilometres != 0 ? "-" : "";
  for (std::size_t i = 0; i < point; ++i) {
    if (i > 0 && (point - i) % 3 == 0)
      text += paSettings.ThousandSeparator;
    text += digits[i];
  }
  return text + paSettings.DecimalSeparator + std::string(digits.substr(point + 1));
}
}

QString ChargeDetailText(const TExpressionTreeNode& paNode, const TFormulaInputs& paInputs,
                         const TFormatSettings& paSettings, bool paDistancesToTheMetre)
{
  const double value = paNode.Evaluate(paInputs);
  return QString::fromStdString(paNode.Expression()) + " = " +
         QString::fromStdString(paDistancesToTheMetre && IsDistance(paNode.Operand())
                                    ? DistanceText(value, paSettings)
                                    : FormatNumberStyle(value, paSettings));
}

std::vector<const TExpressionTreeNode*> OperandsInReadingOrder(const TExpressionTreeNode& paNode)
{
  std::vector<const TExpressionTreeNode*> operands;
  for (const auto& child : paNode.Children())
    operands.push_back(child.get());
  if (!paNode.IsFunction())
    std::reverse(operands.begin(), operands.end());
  return operands;
}

QTreeWidgetItem* TDlg_Expression::NewItem(const TExpressionTreeNode& paNode, const TFormulaInputs* paInputs) const
{
  const QString text =
      paInputs ? ChargeDetailText(paNode, *paInputs, aSettings, true) : QString::fromStdString(paNode.Expression());
  auto* item = new QTreeWidgetItem(QStringList(text));
  item->setToolTip(0, VariableLegend(paNode.Operand()));
  for (const TExpressionTreeNode* child : OperandsInReadingOrder(paNode))
    item->addChild(NewItem(*child, paInputs));
  return item;
}

void TDlg_Expression::ShowTree(const TExpressionTree* paTree)
{
  TreeView->clear();
  if (!paTree || !paTree->Root())
    return;
  const std::optional<TFormulaInputs> inputs =
      IsPriceDetail() ? std::optional(FormulaInputsOf(*aTrain, *aConfig)) : std::nullopt;
  QTreeWidgetItem* root = NewItem(*paTree->Root(), inputs ? &*inputs : nullptr);
  TreeView->addTopLevelItem(root);
  // The further parts of the charge, each under its name.
  if (inputs && aConfig)
    for (const TChargePart& part : aConfig->FurtherParts())
      if (part.Formula && part.Formula->Root()) {
        auto* item = new QTreeWidgetItem(QStringList(QString::fromStdString(part.Name)));
        item->addChild(NewItem(*part.Formula->Root(), &*inputs));
        TreeView->addTopLevelItem(item);
      }
  TreeView->expandAll();
  TreeView->setCurrentItem(root);
  TreeView->setFocus();
}

void TDlg_Expression::Button_NewExpressionClick()
{
  // The entry starts from the formula on display: the one held, or a text that failed.
  const std::optional<QString> text =
      TInputBox::InputQuery(tr("Zadání vlastního vzorce"), tr(kNewExpressionPrompt), Edit_Expression->text());
  if (!text || text->isEmpty())
    return;
  const TExpressionTree* held = Expression();
  auto tree = std::make_unique<TExpressionTree>(
      text->toStdString(), UserFormulaSeparators(aSettings),
      aParameterNames ? *aParameterNames : (held ? held->ParameterNames() : std::vector<std::string>()));
  if (tree->IsEmpty()) {
    // The parser has told the user; the formula held before stays.
    ShowFailedText(*text, *tree);
    return;
  }
  aNewExpression = std::move(tree);
  ShowFormulaText(*aNewExpression);
  ShowTree(aNewExpression.get());
}

void TDlg_Expression::ShowFailedText(const QString& paText, const TExpressionTree& paTree)
{
  TreeView->clear();
  Edit_Expression->setText(paText);
  const std::string text = paText.toStdString();
  Edit_Expression->setCursorPosition(
      static_cast<int>(QString::fromStdString(text.substr(0, paTree.ErrorPosition())).size()));
  Edit_Expression->setFocus();
}

void TDlg_Expression::done(int paResult)
{
  if (paResult == QDialog::Accepted) {
    // A tree left empty by a failed parse computes nothing: it counts as no formula.
    const TExpressionTree* expression = Expression();
    if (!IsPriceDetail() && (!expression || expression->IsEmpty())) {
      TMessageBox::ShowWarning(tr(kExpressionMissing));
      Button_NewExpression->setFocus();
      return;
    }
  } else {
    aNewExpression.reset();
  }
  QDialog::done(paResult);
}
