#include "charging/Unit_TExpressionTree.h"

#include "charging/Unit_TStack.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"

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
    {"S1E", TOperand::S1E},     {"S2E", TOperand::S2E}, {"S1C", TOperand::S1C}, {"S2C", TOperand::S2C},
    {"S1R", TOperand::S1R},     {"S2R", TOperand::S2R}, {"LEE", TOperand::LEE}, {"LED", TOperand::LED},
    {"LE", TOperand::LE},       {"LCE", TOperand::LCE}, {"LCD", TOperand::LCD}, {"LC", TOperand::LC},
    {"LRE", TOperand::LRE},     {"LRD", TOperand::LRD}, {"LR", TOperand::LR},   {"L_E", TOperand::L_E},
    {"L_D", TOperand::L_D},     {"L", TOperand::L},     {"Q", TOperand::Q},     {"N", TOperand::N},
    {"E", TOperand::E},         {"M", TOperand::M},     {"MPK", TOperand::MPK}, {"PX", TOperand::PX},
    {"KETCS", TOperand::KETCS}, {"ZST", TOperand::ZST}, {"DNY", TOperand::DNY},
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

// Out of line, so that the checks around it stay small enough to inline.
[[noreturn]] void FailEvaluation() { throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed)); }

double Checked(double paValue)
{
  if (!std::isfinite(paValue))
    FailEvaluation();
  return paValue;
}

bool IsDistance(TOperand paOperand) { return paOperand >= TOperand::LEE && paOperand <= TOperand::L; }

// The figure a distance operand reads.
double TRouteFigures::*FigureOf(TOperand paOperand)
{
  switch (paOperand) {
    case TOperand::LEE: return &TRouteFigures::LEE;
    case TOperand::LED: return &TRouteFigures::LED;
    case TOperand::LE: return &TRouteFigures::LE;
    case TOperand::LCE: return &TRouteFigures::LCE;
    case TOperand::LCD: return &TRouteFigures::LCD;
    case TOperand::LC: return &TRouteFigures::LC;
    case TOperand::LRE: return &TRouteFigures::LRE;
    case TOperand::LRD: return &TRouteFigures::LRD;
    case TOperand::LR: return &TRouteFigures::LR;
    case TOperand::L_E: return &TRouteFigures::L_E;
    case TOperand::L_D: return &TRouteFigures::L_D;
    default: return &TRouteFigures::L;
  }
}

// The value of every variable for the inputs, at the place of its TOperand (a number's
// place unused). A distance is there whether the train has a route or not.
TOperandValues VariableValues(const TFormulaInputs& paInputs)
{
  TOperandValues values;  // every place set below, not filled with zeros first
  values[static_cast<std::size_t>(TOperand::Number)] = 0;
  const auto set = [&](TOperand paOperand, double paValue) { values[static_cast<std::size_t>(paOperand)] = paValue; };
  set(TOperand::S1E, paInputs.S1E);
  set(TOperand::S2E, paInputs.S2E);
  set(TOperand::S1C, paInputs.S1C);
  set(TOperand::S2C, paInputs.S2C);
  set(TOperand::S1R, paInputs.S1R);
  set(TOperand::S2R, paInputs.S2R);
  for (auto distance = static_cast<std::size_t>(TOperand::LEE); distance <= static_cast<std::size_t>(TOperand::L);
       ++distance)
    values[distance] = paInputs.Figures.*FigureOf(static_cast<TOperand>(distance));
  set(TOperand::Q, paInputs.Q);
  set(TOperand::N, paInputs.N);
  set(TOperand::E, paInputs.E);
  set(TOperand::M, paInputs.M);
  set(TOperand::MPK, paInputs.MPK);
  set(TOperand::PX, paInputs.PX);
  set(TOperand::KETCS, paInputs.KETCS);
  set(TOperand::ZST, paInputs.ZST);
  set(TOperand::DNY, paInputs.DNY);
  set(TOperand::Parameter, 0);
  return values;
}

// The operator applied to the first paCount values of both columns, the results in the
// left one; false where the one-by-one evaluation would fail.
bool AppliedToColumns(char paOperator, double* paLeft, const double* paRight, std::size_t paCount)
{
  bool isDividedByZero = false;
  switch (paOperator) {
    case '+':
      for (std::size_t i = 0; i < paCount; ++i)
        paLeft[i] += paRight[i];
      break;
    case '-':
      for (std::size_t i = 0; i < paCount; ++i)
        paLeft[i] -= paRight[i];
      break;
    case '*':
      for (std::size_t i = 0; i < paCount; ++i)
        paLeft[i] *= paRight[i];
      break;
    case '/':
      for (std::size_t i = 0; i < paCount; ++i) {
        isDividedByZero = isDividedByZero || paRight[i] == 0;
        paLeft[i] /= paRight[i];
      }
      break;
    default: std::fill_n(paLeft, paCount, 0.0); return true;
  }
  bool isFinite = !isDividedByZero;
  for (std::size_t i = 0; i < paCount; ++i)
    isFinite = isFinite && std::isfinite(paLeft[i]);
  return isFinite;
}

// An operator applied to its operands' values.
double Applied(char paOperator, double paLeft, double paRight)
{
  switch (paOperator) {
    case '+': return Checked(paLeft + paRight);
    case '-': return Checked(paLeft - paRight);
    case '*': return Checked(paLeft * paRight);
    case '/':
      if (paRight == 0)  // also 0 / 0
        FailEvaluation();
      return Checked(paLeft / paRight);
    default: return 0;
  }
}

}  // namespace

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

double TExpressionTreeNode::Evaluate(const TFormulaInputs& paInputs) const
{
  if (aOperand != TOperand::Operator) {
    if (IsDistance(aOperand) && !paInputs.HasRoute)
      FailEvaluation();
    return aOperand == TOperand::Number ? aNumber : VariableValues(paInputs)[static_cast<std::size_t>(aOperand)];
  }
  if (!aLeftNode || !aRightNode)
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  const double left = aLeftNode->Evaluate(paInputs);
  const double right = aRightNode->Evaluate(paInputs);
  return Applied(aExpression[0], left, right);
}

TExpressionTree::TExpressionTree(const std::string& paExpression, std::vector<std::string> paDecimalSeparators,
                                 std::vector<std::string> paParameterNames)
    : aDecimalSeparators(std::move(paDecimalSeparators)), aParameterNames(std::move(paParameterNames))
{
  if (Parse(paExpression)) {
    aExpression = paExpression;
  } else {
    aRoot.reset();
    ShowNotice(Translate("Formula", kFormulaParseFailed));
  }
}

TExpressionTree::TExpressionTree(const TExpressionTree& paTree)
    : aDecimalSeparators(paTree.aDecimalSeparators), aParameterNames(paTree.aParameterNames)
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
  TStack<TExpressionTreeNode> operators;
  TStack<TExpressionTreeNode> operands;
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
  std::size_t height = 0;
  Compile(*aRoot, height);
  return true;
}

void TExpressionTree::Compile(const TExpressionTreeNode& paNode, std::size_t& paHeight)
{
  if (paNode.aOperand != TOperand::Operator) {
    aSteps.push_back({paNode.aOperand, 0, paNode.aNumber});
    aReadsDistances = aReadsDistances || IsDistance(paNode.aOperand);
    aStackSize = std::max(aStackSize, ++paHeight);
    return;
  }
  Compile(*paNode.aLeftNode, paHeight);
  const TExpressionTreeNode& right = *paNode.aRightNode;
  if (right.aOperand != TOperand::Operator) {  // the leaf goes with its operator in one step
    aSteps.push_back({right.aOperand, paNode.aExpression[0], right.aNumber});
    aReadsDistances = aReadsDistances || IsDistance(right.aOperand);
    return;
  }
  Compile(right, paHeight);
  aSteps.push_back({TOperand::Operator, paNode.aExpression[0], 0});
  --paHeight;
}

bool TExpressionTree::TryCharges(const TFormulaInputs& paInputs, std::span<const TRouteFigures> paFigures,
                                 std::span<double> paCharges) const
{
  if (!aRoot || (aReadsDistances && !paInputs.HasRoute))
    return false;
  const TOperandValues variables = VariableValues(paInputs);
  constexpr std::size_t kBlock = std::tuple_size_v<TColumn>;
  std::vector<TColumn> columns(aStackSize + 1);  // the last for a leaf taken by its operator
  for (std::size_t start = 0; start < paFigures.size(); start += kBlock) {
    const std::size_t count = std::min(kBlock, paFigures.size() - start);
    if (!TryBlockCharges(paInputs, variables, paFigures.subspan(start, count), columns))
      return false;
    std::copy_n(columns[0].begin(), count, paCharges.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return true;
}

bool TExpressionTree::TryBlockCharges(const TFormulaInputs& paInputs, const TOperandValues& paVariables,
                                      std::span<const TRouteFigures> paFigures, std::vector<TColumn>& paColumns) const
{
  const std::size_t count = paFigures.size();
  TColumn& leaf = paColumns.back();
  const auto fill = [&](TColumn& paColumn, const TStep& paStep) {
    if (IsDistance(paStep.Operand)) {
      const auto figure = FigureOf(paStep.Operand);
      for (std::size_t i = 0; i < count; ++i)
        paColumn[i] = paFigures[i].*figure;
    } else {
      paColumn.fill(paStep.Operand == TOperand::Number ? paStep.Number
                                                       : paVariables[static_cast<std::size_t>(paStep.Operand)]);
    }
  };
  bool isValid = true;
  std::size_t top = 0;
  for (const TStep& step : aSteps) {
    if (step.Operand == TOperand::Operator) {
      --top;
      isValid = AppliedToColumns(step.Operator, paColumns[top - 1].data(), paColumns[top].data(), count) && isValid;
    } else if (step.Operator == 0) {
      fill(paColumns[top++], step);
    } else {
      fill(leaf, step);
      isValid = AppliedToColumns(step.Operator, paColumns[top - 1].data(), leaf.data(), count) && isValid;
    }
  }
  for (const double factor : paInputs.Factors) {
    leaf.fill(factor);
    isValid = AppliedToColumns('*', paColumns[0].data(), leaf.data(), count) && isValid;
  }
  return isValid;
}

double TExpressionTree::Evaluated(const TFormulaInputs& paInputs) const
{
  constexpr std::size_t kOnStack = 32;
  double onStack[kOnStack];  // every value is pushed before it is read
  std::vector<double> large(aStackSize > kOnStack ? aStackSize : 0);
  double* const values = large.empty() ? onStack : large.data();
  if (aReadsDistances && !paInputs.HasRoute)
    FailEvaluation();
  const TOperandValues variables = VariableValues(paInputs);
  std::size_t top = 0;
  for (const TStep& step : aSteps) {
    if (step.Operand == TOperand::Operator) {
      --top;
      values[top - 1] = Applied(step.Operator, values[top - 1], values[top]);
      continue;
    }
    const double leaf =
        step.Operand == TOperand::Number ? step.Number : variables[static_cast<std::size_t>(step.Operand)];
    if (step.Operator == 0)
      values[top++] = leaf;
    else
      values[top - 1] = Applied(step.Operator, values[top - 1], leaf);
  }
  return values[0];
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

bool TExpressionTree::Reads(TOperand paOperand) const
{
  return std::any_of(aSteps.begin(), aSteps.end(), [&](const TStep& paStep) { return paStep.Operand == paOperand; });
}

double TExpressionTree::GetResult(const TFormulaInputs& paInputs) const
{
  try {
    return ComputeCharge(paInputs);
  } catch (const EEvaluationError&) {
    ShowNotice(Translate("Formula", kFormulaEvaluationFailed));
    throw;
  }
}

double TExpressionTree::ComputeCharge(const TFormulaInputs& paInputs) const
{
  if (!aRoot)
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  double charge = Evaluated(paInputs);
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

bool IsFormulaVariable(std::string_view paName)
{
  return std::any_of(std::begin(kVariables), std::end(kVariables),
                     [&](const TVariableName& paVariable) { return paVariable.Name == paName; });
}
