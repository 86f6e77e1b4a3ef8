#include "charging/Unit_TExpressionTree.h"

#include "charging/Unit_TConfig.h"
#include "charging/Unit_TStack.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

struct TVariableName
{
  std::string_view Name;
  TOperand Operand;
};

constexpr TVariableName kVariables[] = {
    {"S1E", TOperand::S1E}, {"S2E", TOperand::S2E}, {"S1C", TOperand::S1C}, {"S2C", TOperand::S2C},
    {"S1R", TOperand::S1R}, {"S2R", TOperand::S2R}, {"LEE", TOperand::LEE}, {"LED", TOperand::LED},
    {"LE", TOperand::LE},   {"LCE", TOperand::LCE}, {"LCD", TOperand::LCD}, {"LC", TOperand::LC},
    {"LRE", TOperand::LRE}, {"LRD", TOperand::LRD}, {"LR", TOperand::LR},   {"L_E", TOperand::L_E},
    {"L_D", TOperand::L_D}, {"L", TOperand::L},     {"Q", TOperand::Q},     {"N", TOperand::N},
    {"E", TOperand::E},
};

bool IsDelimiter(char c) { return c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/'; }

bool IsOperatorText(std::string_view paText)
{
  return paText == "+" || paText == "-" || paText == "*" || paText == "/";
}

int Priority(std::string_view paOperator) { return paOperator == "+" || paOperator == "-" ? 10 : 100; }

// Takes the next token off the front of the rest of the formula.
std::string_view NextToken(std::string_view& paRest)
{
  paRest = TrimBlanks(paRest);
  if (IsDelimiter(paRest.front())) {
    std::string_view token = paRest.substr(0, 1);
    paRest.remove_prefix(1);
    return token;
  }
  std::size_t end = 0;
  while (end < paRest.size() && !IsDelimiter(paRest[end]))
    ++end;
  std::string_view token = TrimBlanks(paRest.substr(0, end));
  paRest.remove_prefix(end);
  return token;
}

double Checked(double paValue)
{
  if (!std::isfinite(paValue))
    throw EEvaluationError(kFormulaEvaluationFailed);
  return paValue;
}

const TConfig& AsConfig(const TBaseConfig& paConfig) { return dynamic_cast<const TConfig&>(paConfig); }

// Shows the evaluator's message for a charge that cannot be computed, then passes the
// failure on.
template <typename TCompute>
double ReportingFailure(TCompute&& paCompute)
{
  try {
    return paCompute();
  } catch (const EEvaluationError&) {
    ShowNotice(kFormulaEvaluationFailed);
    throw;
  }
}


}  // namespace

TFormulaInputs TFormulaInputs::For(const TFormulaSubject& paTrain, const TConfig& paConfig)
{
  return paTrain.FormulaInputs(paConfig);
}

TExpressionTreeNode::TExpressionTreeNode(std::string paExpression) : aExpression(std::move(paExpression)) {}

void TExpressionTreeNode::SetRightNode(std::unique_ptr<TExpressionTreeNode> paNode)
{
  if (!aRightNode)
    aRightNode = std::move(paNode);
}

void TExpressionTreeNode::SetLeftNode(std::unique_ptr<TExpressionTreeNode> paNode)
{
  if (!aLeftNode)
    aLeftNode = std::move(paNode);
}

bool TExpressionTreeNode::IsExpressionCorrect() const
{
  if (IsLeaf())
    return true;
  return aLeftNode && aRightNode && aLeftNode->IsExpressionCorrect() && aRightNode->IsExpressionCorrect();
}

double TExpressionTreeNode::GetResult(const TFormulaSubject& paTrain, const TBaseConfig& paConfig) const
{
  return Evaluate(TFormulaInputs::For(paTrain, AsConfig(paConfig)));
}

double TExpressionTreeNode::Evaluate(const TFormulaInputs& paInputs) const
{
  const TRouteFigures& f = paInputs.Figures;
  const auto distance = [&](double paValue) {
    if (!paInputs.HasRoute)
      throw EEvaluationError(kFormulaEvaluationFailed);
    return paValue;
  };
  switch (aOperand) {
    case TOperand::Number: return aNumber;
    case TOperand::S1E: return paInputs.S1E;
    case TOperand::S2E: return paInputs.S2E;
    case TOperand::S1C: return paInputs.S1C;
    case TOperand::S2C: return paInputs.S2C;
    case TOperand::S1R: return paInputs.S1R;
    case TOperand::S2R: return paInputs.S2R;
    case TOperand::LEE: return distance(f.LEE);
    case TOperand::LED: return distance(f.LED);
    case TOperand::LE: return distance(f.LE);
    case TOperand::LCE: return distance(f.LCE);
    case TOperand::LCD: return distance(f.LCD);
    case TOperand::LC: return distance(f.LC);
    case TOperand::LRE: return distance(f.LRE);
    case TOperand::LRD: return distance(f.LRD);
    case TOperand::LR: return distance(f.LR);
    case TOperand::L_E: return distance(f.L_E);
    case TOperand::L_D: return distance(f.L_D);
    case TOperand::L: return distance(f.L);
    case TOperand::Q: return paInputs.Q;
    case TOperand::N: return paInputs.N;
    case TOperand::E: return paInputs.E;
    case TOperand::Operator: break;
  }
  if (!aLeftNode || !aRightNode)
    throw EEvaluationError(kFormulaEvaluationFailed);
  const double left = aLeftNode->Evaluate(paInputs);
  const double right = aRightNode->Evaluate(paInputs);
  switch (aExpression[0]) {
    case '+': return Checked(left + right);
    case '-': return Checked(left - right);
    case '*': return Checked(left * right);
    case '/':
      if (right == 0)  // also 0 / 0
        throw EEvaluationError(kFormulaEvaluationFailed);
      return Checked(left / right);
    default: return 0;
  }
}

TExpressionTree::TExpressionTree(const std::string& paExpression, std::vector<std::string> paDecimalSeparators)
    : aDecimalSeparators(std::move(paDecimalSeparators))
{
  if (Parse(paExpression)) {
    aExpression = paExpression;
  } else {
    aRoot.reset();
    ShowNotice(kFormulaParseFailed);
  }
}

TExpressionTree::TExpressionTree(const TExpressionTree& paTree) : aDecimalSeparators(paTree.aDecimalSeparators)
{
  // A formula that parsed once parses again; an empty one stays empty without a message.
  if (!paTree.IsEmpty() && Parse(paTree.aExpression))
    aExpression = paTree.aExpression;
}

TExpressionTree::~TExpressionTree() = default;

// Shunting-yard with an operator and an operand stack. Beyond the grammar, only a text
// that leaves exactly one complete tree is a formula: two operands side by side, an
// unclosed "(" and a lone operator are refused here rather than evaluated oddly later.
// So is a tree deeper than kFormulaDepthLimit, as soon as that shows: a reduced node
// that deep, or as many operators waiting (each one waiting lies in the right operand
// of those below it, so they are levels of the tree to come).
bool TExpressionTree::Parse(const std::string& paExpression)
{
  TStack operators;
  TStack operands;
  std::uint32_t waitingOperators = 0;  // on the operator stack, "(" not counted
  // Gives the top operator its two operands; false when one is missing.
  const auto reduce = [&] {
    std::unique_ptr<TExpressionTreeNode> node = operators.Pop();
    std::unique_ptr<TExpressionTreeNode> right = operands.Pop();
    std::unique_ptr<TExpressionTreeNode> left = operands.Pop();
    if (!left || !right || node->aExpression == "(")
      return false;
    --waitingOperators;
    node->aDepth = 1 + std::max(left->aDepth, right->aDepth);
    if (node->aDepth > kFormulaDepthLimit)
      return false;
    node->aRightNode = std::move(right);
    node->aLeftNode = std::move(left);
    operands.Push(std::move(node));
    return true;
  };

  std::string_view rest = paExpression;
  while (!TrimBlanks(rest).empty()) {
    const std::string_view token = NextToken(rest);
    if (token == "(") {
      operators.Push(std::make_unique<TExpressionTreeNode>("("));
    } else if (token == ")") {
      while (operators.Top() && operators.Top()->aExpression != "(")
        if (!reduce())
          return false;
      if (operators.IsEmpty())
        return false;
      operators.Pop();
    } else if (IsOperatorText(token)) {
      while (operators.Top() && operators.Top()->aExpression != "(" &&
             Priority(operators.Top()->aExpression) >= Priority(token))
        if (!reduce())
          return false;
      if (++waitingOperators >= kFormulaDepthLimit)
        return false;
      operators.Push(std::make_unique<TExpressionTreeNode>(std::string(token)));
    } else {
      auto leaf = std::make_unique<TExpressionTreeNode>(std::string(token));
      if (!ResolveOperand(*leaf))
        return false;
      operands.Push(std::move(leaf));
    }
  }
  while (!operators.IsEmpty())
    if (!reduce())
      return false;
  if (operands.Count() != 1 || !operands.Top()->IsExpressionCorrect())
    return false;
  aRoot = operands.Pop();
  return true;
}

bool TExpressionTree::ResolveOperand(TExpressionTreeNode& paLeaf) const
{
  for (const TVariableName& variable : kVariables)
    if (paLeaf.aExpression == variable.Name) {
      paLeaf.aOperand = variable.Operand;
      return true;
    }
  for (const std::string& separator : aDecimalSeparators)
    if (TryStrToFloat(paLeaf.aExpression, separator, paLeaf.aNumber)) {
      paLeaf.aOperand = TOperand::Number;
      return true;
    }
  return false;
}

double TExpressionTree::GetResult(const TFormulaSubject& paTrain, const TBaseConfig& paConfig) const
{
  return ReportingFailure([&] { return Charge(TFormulaInputs::For(paTrain, AsConfig(paConfig))); });
}

double TExpressionTree::GetResult(const TFormulaInputs& paInputs) const
{
  return ReportingFailure([&] { return Charge(paInputs); });
}

double TExpressionTree::ComputeCharge(const TFormulaSubject& paTrain, const TBaseConfig& paConfig) const
{
  return Charge(TFormulaInputs::For(paTrain, AsConfig(paConfig)));
}

double TExpressionTree::Charge(const TFormulaInputs& paInputs) const
{
  if (!aRoot)
    throw EEvaluationError(kFormulaEvaluationFailed);
  double charge = aRoot->Evaluate(paInputs);
  for (double factor : paInputs.Factors)
    charge = Checked(charge * factor);
  return charge;
}

std::vector<std::string> UserFormulaSeparators(const TFormatSettings& paSettings)
{
  return {paSettings.DecimalSeparator};
}

std::vector<std::string> FileFormulaSeparators(const TFormatSettings& paSettings)
{
  std::vector<std::string> separators{FileDecimalSeparator(paSettings)};
  for (const char* common : {",", "."})
    if (separators.front() != common)
      separators.emplace_back(common);
  return separators;
}
