#pragma once
// The formula dialog. Without a train it sets a rule set's formula: the user enters a
// new one in an input box. With a train and a rule set it is the charge detail: the
// formula's tree with the value of every part for that train.
#include "charging/Unit_TExpressionTree.h"
#include "dialogs/Unit_DialogParts.h"
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TConfig;
class TTrain;

class TDlg_Expression : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlg_Expression)
public:
  TDlg_Expression(QWidget* paOwner, const TFormatSettings& paSettings);
  ~TDlg_Expression() override;

  // The caller's formula (or none); the dialog never frees it.
  void SetExpression(TExpressionTree* paExpression) { aInitialExpression = paExpression; }
  // The formula the dialog holds: a newly entered one, else the caller's.
  TExpressionTree* Expression() const;
  // After OK: the newly entered formula, which replaces the caller's; none if unchanged.
  std::unique_ptr<TExpressionTree> TakeNewExpression() { return std::move(aNewExpression); }

  // The rule set's parameter names, which a newly entered formula may read; without them
  // those of the formula held.
  void SetParameterNames(std::vector<std::string> paNames) { aParameterNames = std::move(paNames); }

  // The rule set: under it the charge detail computes its values and shows its further
  // parts besides the formula.
  void SetConfig(const TConfig* paConfig) { aConfig = paConfig; }
  // A train makes the dialog the charge detail.
  void SetTrain(const TTrain* paTrain) { aTrain = paTrain; }

  void done(int paResult) override;

private:
  void FormActivate() override;
  void Button_NewExpressionClick();
  void ShowFormulaText(const TExpressionTree& paTree);
  void ShowTree(const TExpressionTree* paTree);
  // Keeps a text that does not parse on display, the cursor where it goes wrong.
  void ShowFailedText(const QString& paText, const TExpressionTree& paTree);
  // With the train's inputs for the charge detail, none for the formula alone.
  QTreeWidgetItem* NewItem(const TExpressionTreeNode& paNode, const TFormulaInputs* paInputs) const;
  bool IsPriceDetail() const { return aTrain != nullptr; }

  TFormatSettings aSettings;
  TExpressionTree* aInitialExpression = nullptr;
  std::unique_ptr<TExpressionTree> aNewExpression;
  const TConfig* aConfig = nullptr;
  const TTrain* aTrain = nullptr;
  std::optional<std::vector<std::string>> aParameterNames;

  QLabel* Label_Detail = nullptr;
  QPushButton* Button_NewExpression = nullptr;
  QLineEdit* Edit_Expression = nullptr;
  QTreeWidget* TreeView = nullptr;
};

// The charge detail's text of a part of the formula: the part and its value for the
// train's inputs under the rule set, in the number style; with paDistancesToTheMetre a
// distance with the three decimals it is computed with. Throws EEvaluationError when the
// value fails.
QString ChargeDetailText(const TExpressionTreeNode& paNode, const TFormulaInputs& paInputs,
                         const TFormatSettings& paSettings, bool paDistancesToTheMetre);
// The operands of a part in the order the charge detail reads them out: of an operator the
// right one first, of a function its arguments as written.
std::vector<const TExpressionTreeNode*> OperandsInReadingOrder(const TExpressionTreeNode& paNode);

// What the input box for a new formula tells the user; a carriage return breaks the line.
extern const char* const kNewExpressionPrompt;
inline const char* const kExpressionMissing = QT_TRANSLATE_NOOP("TDlg_Expression", "Vzorec není vyplněn!");
