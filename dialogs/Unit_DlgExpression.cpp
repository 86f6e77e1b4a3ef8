#include "dialogs/Unit_DlgExpression.h"

#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_InputBox.h"
#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_ScreenRoom.h"
#include "trains/Unit_FormulaInputs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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
                                                           "\r"
                                                           "Mohou se neomezeně vnořovat závorky.\r");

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
  auto* top = new QHBoxLayout;
  top->addWidget(label);
  top->addStretch();
  top->addWidget(Button_NewExpression);

  Edit_Expression = new QLineEdit;
  Edit_Expression->setObjectName("Edit_Expression");
  Edit_Expression->setReadOnly(true);

  TreeView = new QTreeWidget;
  TreeView->setObjectName("TreeView");
  TreeView->setHeaderHidden(true);
  TreeView->setIndentation(19);
  TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* layout = new QVBoxLayout(this);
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
  setWindowTitle(IsPriceDetail() ? tr("Detail vypočítané ceny") : tr("Nastavení výpočetního vzorce"));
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

QString ChargeDetailText(const TExpressionTreeNode& paNode, const TFormulaInputs& paInputs,
                         const TFormatSettings& paSettings)
{
  return QString::fromStdString(paNode.Expression()) + " = " +
         QString::fromStdString(FormatNumberStyle(paNode.Evaluate(paInputs), paSettings));
}

std::array<const TExpressionTreeNode*, 2> OperandsInReadingOrder(const TExpressionTreeNode& paNode)
{
  // The order in which the formula's parts are read out.
  return {paNode.RightNode(), paNode.LeftNode()};
}

QTreeWidgetItem* TDlg_Expression::NewItem(const TExpressionTreeNode& paNode, const TFormulaInputs* paInputs) const
{
  const QString text =
      paInputs ? ChargeDetailText(paNode, *paInputs, aSettings) : QString::fromStdString(paNode.Expression());
  auto* item = new QTreeWidgetItem(QStringList(text));
  for (const TExpressionTreeNode* child : OperandsInReadingOrder(paNode))
    if (child)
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
  TreeView->expandAll();
  TreeView->setCurrentItem(root);
  TreeView->setFocus();
}

void TDlg_Expression::Button_NewExpressionClick()
{
  const std::optional<QString> text =
      TInputBox::InputQuery(tr("Zadání vlastního vzorce"), tr(kNewExpressionPrompt), "");
  if (!text || text->isEmpty())
    return;
  auto tree = std::make_unique<TExpressionTree>(text->toStdString(), UserFormulaSeparators(aSettings));
  if (tree->IsEmpty()) {
    // The parser has told the user; the formula held before stays.
    Edit_Expression->clear();
    TreeView->clear();
    return;
  }
  aNewExpression = std::move(tree);
  ShowFormulaText(*aNewExpression);
  ShowTree(aNewExpression.get());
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
