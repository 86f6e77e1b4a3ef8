/*
 * Turns the text of a charge formula into a tree and computes charges from it for one set of
 * inputs or for many at once. Parse takes tokens from NextToken, builds the nodes on two stacks
 * and has Compile flatten the tree into aSteps, a postfix list that also fixes the height of the
 * value stack and which inputs are read. Evaluated runs these steps on single values and throws on
 * failure, while TryColumns runs them on whole columns and answers false. Both get their
 * arithmetic from Combined, and both need IsComputable to have passed first, because the steps are
 * run without further checks of routes or parameter indices.
 */
#include "charging/Unit_TExpressionTree.h"

#include "charging/Unit_TStack.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>
#include <string_view>
#include <utility>

namespace {

struct TVariableName
{
  std::string_view Name;
  TOperand Operand;
};

// Names are compared whole and with case, so the order of the entries does not matter: "LE" is not
// found in "LEE", and "q" is not "Q".
constexpr TVariableName kVariables[] = {
    {"S1E", TOperand::S1E},     {"S2E", TOperand::S2E}, {"S1C", TOperand::S1C}, {"S2C", TOperand::S2C},
    {"S1R", TOperand::S1R},     {"S2R", TOperand::S2R}, {"LEE", TOperand::LEE}, {"LED", TOperand::LED},
    {"LE", TOperand::LE},       {"LCE", TOperand::LCE}, {"LCD", TOperand::LCD}, {"LC", TOperand::LC},
    {"LRE", TOperand::LRE},     {"LRD", TOperand::LRD}, {"LR", TOperand::LR},   {"L_E", TOperand::L_E},
    {"L_D", TOperand::L_D},     {"L", TOperand::L},     {"Q", TOperand::Q},     {"N", TOperand::N},
    {"E", TOperand::E},         {"M", TOperand::M},     {"MPK", TOperand::MPK}, {"PX", TOperand::PX},
    {"KETCS", TOperand::KETCS}, {"ZST", TOperand::ZST}, {"DNY", TOperand::DNY},
};

// The operators and functions: how each is written, what it does, how many operands it
// takes and how strongly an operator binds (a function is closed by its parenthesis).
struct TOperationName
{
  std::string_view Text;
  TOperation Operation;
  std::size_t Arity;
  // A higher number binds tighter: in "-Q * 2 < N" the negation (1000) is made first, then the
  // product (100), then the comparison (5). The 0 of the functions is not compared, as Parse stops
  // at a function before it looks at priorities.
  int Priority;
};

// "-" stands here twice and is told apart by its number of operands, so a search by text has to
// give the arity too.
constexpr TOperationName kOperations[] = {
    {"+", TOperation::Add, 2, 10},       {"-", TOperation::Subtract, 2, 10},
    {"*", TOperation::Multiply, 2, 100}, {"/", TOperation::Divide, 2, 100},
    {"<", TOperation::Less, 2, 5},       {"<=", TOperation::LessOrEqual, 2, 5},
    {">", TOperation::Greater, 2, 5},    {">=", TOperation::GreaterOrEqual, 2, 5},
    {"==", TOperation::Equal, 2, 5},     {"!=", TOperation::NotEqual, 2, 5},
    {"-", TOperation::Negate, 1, 1000},  {"min", TOperation::Min, 2, 0},
    {"max", TOperation::Max, 2, 0},      {"round", TOperation::Round, 2, 0},
    {"if", TOperation::If, 3, 0},
};

// The search result is dereferenced unchecked, so the operation must be in the table; callers rule
// out TOperation::None before they ask.
const TOperationName& NameOf(TOperation paOperation)
{
  return *std::find_if(std::begin(kOperations), std::end(kOperations),
                       [&](const TOperationName& paName) { return paName.Operation == paOperation; });
}

// The operation written so with so many operands, or none.
const TOperationName* OperationOf(std::string_view paText, std::size_t paArity)
{
  const auto* found = std::find_if(std::begin(kOperations), std::end(kOperations), [&](const TOperationName& paName) {
    return paName.Text == paText && paName.Arity == paArity;
  });
  return found == std::end(kOperations) ? nullptr : found;
}

// Rests on the order in which TOperation declares its values: whatever stands from Min on counts
// as a function, with Negate as the one exception. An operator added after Min would be taken for
// a function.
bool IsFunctionOperation(TOperation paOperation)
{
  return paOperation >= TOperation::Min && paOperation != TOperation::Negate;
}

// The function of the name, or none.
const TOperationName* FunctionOf(std::string_view paText)
{
  for (const TOperationName& name : kOperations)
    if (IsFunctionOperation(name.Operation) && name.Text == paText)
      return &name;
  return nullptr;
}

// The operator written between two operands, or none.
const TOperationName* BinaryOperatorOf(std::string_view paText)
{
  // min, max and round take two operands as well and would be found by arity alone; the second
  // test keeps them from being written between operands, as in "2 min 3".
  const TOperationName* name = OperationOf(paText, 2);
  return name && !IsFunctionOperation(name->Operation) ? name : nullptr;
}

// The cast matters where char is signed: a byte above 127 would otherwise be negative and pass for
// a blank. Control characters count as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The length of the delimiter the text starts with, 0 when it starts with none. Besides
// the operators and parentheses, ';' separates a function's arguments, and so does ','
// followed by a blank: a comma followed by anything else belongs to a number.
std::size_t DelimiterLength(std::string_view paText)
{
  const char next = paText.size() > 1 ? paText[1] : '\0';
  switch (paText.front()) {
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case ';': return 1;
    case '<':
    case '>':
    case '=':
    // A lone "=" or "!" is still split off as a token of its own, but kOperations has no such
    // operator.
    case '!': return next == '=' ? 2 : 1;
    // The size has to be tested because the '\0' standing in for a missing next character would
    // itself count as a blank. "min(1, 2)" is split at its comma, "1,5" is not, and a comma at the
    // very end stays with its token.
    case ',': return paText.size() > 1 && IsBlank(next) ? 1 : 0;
    default: return 0;
  }
}

// Whether the sign at paAt is a number's exponent sign: after the digits and decimal
// separator of a mantissa and its "E" or "e", and before a digit.
bool IsExponentSign(std::string_view paText, std::size_t paAt)
{
  // The smallest case is one digit, the "E" and the sign, so the sign can stand no earlier than
  // index 2. The later tests read the characters on both sides of it and rely on these bounds.
  if ((paText[paAt] != '+' && paText[paAt] != '-') || paAt < 2 || paAt + 1 >= paText.size() ||
      !IsDigitChar(paText[paAt + 1]) || (paText[paAt - 1] != 'E' && paText[paAt - 1] != 'e'))
    return false;
  const std::string_view mantissa = paText.substr(0, paAt - 1);
  // In "1,5E-3" the mantissa is "1,5", so the minus belongs to the number. In "S1E-3" it is "S1",
  // whose letter shows a variable, so the minus subtracts 3.
  return std::any_of(mantissa.begin(), mantissa.end(), IsDigitChar) &&
         std::none_of(mantissa.begin(), mantissa.end(), [](char c) { return IsLetter(c) || IsBlank(c); });
}

// Takes the next token off the front of the rest of the formula, which holds one.
std::string_view NextToken(std::string_view& paRest)
{
  // DelimiterLength reads the first character, so something must be left after the trimming; Parse
  // makes sure of that before each call.
  paRest = TrimBlanks(paRest);
  if (const std::size_t length = DelimiterLength(paRest)) {
    std::string_view token = paRest.substr(0, length);
    paRest.remove_prefix(length);
    return token;
  }
  std::size_t end = 0;
  // The first character is no delimiter here, so the scan moves on by at least one and Parse
  // cannot loop forever. Blanks inside the token stay in it: "a b" is one token, which lets a
  // parameter name contain blanks.
  while (end < paRest.size() && (DelimiterLength(paRest.substr(end)) == 0 || IsExponentSign(paRest, end)))
    ++end;
  std::string_view token = TrimBlanks(paRest.substr(0, end));
  paRest.remove_prefix(end);
  return token;
}

// Out of line, so that the checks around it stay small enough to inline.
[[noreturn]] void FailEvaluation() { throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed)); }

// Turns an overflow to infinity or a NaN into an evaluation error at the operation that produced
// it, before it can spread or vanish in a comparison.
double Checked(double paValue)
{
  if (!std::isfinite(paValue))
    FailEvaluation();
  return paValue;
}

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
    // Stands for L; callers pass distances only, so nothing else arrives here.
    default: return &TRouteFigures::L;
  }
}

// The input a variable other than a distance reads.
double TFormulaInputs::*InputOf(TOperand paOperand)
{
  using I = TFormulaInputs;
  switch (paOperand) {
    case TOperand::S1E: return &I::S1E;
    case TOperand::S2E: return &I::S2E;
    case TOperand::S1C: return &I::S1C;
    case TOperand::S2C: return &I::S2C;
    case TOperand::S1R: return &I::S1R;
    case TOperand::S2R: return &I::S2R;
    case TOperand::Q: return &I::Q;
    case TOperand::N: return &I::N;
    case TOperand::E: return &I::E;
    case TOperand::M: return &I::M;
    case TOperand::MPK: return &I::MPK;
    case TOperand::PX: return &I::PX;
    case TOperand::KETCS: return &I::KETCS;
    case TOperand::ZST: return &I::ZST;
    // Stands for DNY; numbers, parameters and distances have been dealt with by the caller, since
    // none of them has a field to point to here.
    default: return &I::DNY;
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
  // Needs the distances to stand side by side in TOperand from LEE to L, the same range IsDistance
  // tests.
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

// paValue rounded half away from zero at paDecimals decimals, judged on its shortest
// decimal form (the number as written or shown), as the program rounds what it shows.
double RoundedAt(double paValue, int paDecimals)
{
  // The shortest form of a double has at most 17 significant digits, so the buffer is ample and
  // the error code of to_chars is not looked at.
  char buffer[64];
  const char* const end =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(paValue), std::chars_format::scientific).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // d.ddde±XX
  const std::size_t ePosition = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, ePosition))
    if (c != '.')
      digits += c;
  std::string_view exponentText = text.substr(ePosition + 1);
  // from_chars reads a minus sign but refuses a plus, which to_chars writes for exponents of zero
  // and above.
  if (exponentText.front() == '+')
    exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // For 2.675 at 2 decimals the text is 2.675e+00, giving the digits 2675 and exponent 0, so keep
  // is 3. The kept 267 is followed by a 5 and becomes 268, read back as 2.68, although the stored
  // double lies just below 2.675.
  const int keep = exponent + paDecimals + 1;  // the digits down to the last decimal kept
  // There is no digit beyond the last decimal wanted, so the value goes back untouched. Past this
  // point fewer than 17 digits are kept, which fits the 64-bit integer.
  if (keep >= static_cast<int>(digits.size()))
    return paValue;
  std::uint64_t kept = 0;
  for (int i = 0; i < keep; ++i)
    kept = kept * 10 + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)] - '0');
  // With keep at 0 the first digit alone decides: 0.5 at 0 decimals becomes 1. A negative keep
  // means the value is below a tenth of the last place, as 0.05 at 0 decimals, and nothing is
  // rounded up.
  if (keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5')
    ++kept;
  // Keeps a small negative value from coming back as minus zero.
  if (kept == 0)
    return 0;
  // Reading the decimal text back gives the double nearest to it, the same one that a number
  // written so in a formula would have.
  const std::string rounded = std::to_string(kept) + "e-" + std::to_string(paDecimals);
  double value = 0;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), value);
  return paValue < 0 ? -value : value;
}

// An operation of two operands on their values, unchecked: the one arithmetic of both the
// node-by-node and the column-by-column evaluation, so that they agree bit for bit.
template <TOperation Operation>
double Combined(double paLeft, double paRight)
{
  // Comparisons give 1 or 0, so their results can be multiplied or used as the condition of an
  // "if". The last branch is Round, which tests its decimals again because the column evaluation
  // computes a row even where Allows has refused it, and converting an out-of-range double to int
  // would be undefined.
  if constexpr (Operation == TOperation::Add)
    return paLeft + paRight;
  else if constexpr (Operation == TOperation::Subtract)
    return paLeft - paRight;
  else if constexpr (Operation == TOperation::Multiply)
    return paLeft * paRight;
  else if constexpr (Operation == TOperation::Divide)
    return paLeft / paRight;
  else if constexpr (Operation == TOperation::Less)
    return paLeft < paRight ? 1 : 0;
  else if constexpr (Operation == TOperation::LessOrEqual)
    return paLeft <= paRight ? 1 : 0;
  else if constexpr (Operation == TOperation::Greater)
    return paLeft > paRight ? 1 : 0;
  else if constexpr (Operation == TOperation::GreaterOrEqual)
    return paLeft >= paRight ? 1 : 0;
  else if constexpr (Operation == TOperation::Equal)
    return paLeft == paRight ? 1 : 0;
  else if constexpr (Operation == TOperation::NotEqual)
    return paLeft != paRight ? 1 : 0;
  else if constexpr (Operation == TOperation::Min)
    return std::min(paLeft, paRight);
  else if constexpr (Operation == TOperation::Max)
    return std::max(paLeft, paRight);
  else
    return paRight >= 0 && paRight <= 9 && paRight == std::floor(paRight) ? RoundedAt(paLeft, static_cast<int>(paRight))
                                                                          : 0;
}

// Whether the operation can be computed with that right operand: no division by zero
// (0 / 0 included), round to a whole number of decimals from 0 to 9.
template <TOperation Operation>
bool Allows(double paRight)
{
  // Looks at the right operand alone, as no operation here is ruled out by its left one. For Round
  // a NaN fails the comparisons and is refused too.
  if constexpr (Operation == TOperation::Divide)
    return paRight != 0;
  else if constexpr (Operation == TOperation::Round)
    return paRight >= 0 && paRight <= 9 && paRight == std::floor(paRight);
  else
    return true;
}

// paVisit called with the operation of two operands as a compile-time constant.
template <typename TVisit>
auto Dispatched(TOperation paOperation, TVisit paVisit)
{
  // The operation travels as a type, so the visitor can read it back with decltype and have one
  // loop compiled for each operation; the switch is then passed once per column and not once per
  // value.
  const auto as = [&]<TOperation Operation>() { return paVisit(std::integral_constant<TOperation, Operation>()); };
  switch (paOperation) {
    case TOperation::Subtract: return as.template operator()<TOperation::Subtract>();
    case TOperation::Multiply: return as.template operator()<TOperation::Multiply>();
    case TOperation::Divide: return as.template operator()<TOperation::Divide>();
    case TOperation::Less: return as.template operator()<TOperation::Less>();
    case TOperation::LessOrEqual: return as.template operator()<TOperation::LessOrEqual>();
    case TOperation::Greater: return as.template operator()<TOperation::Greater>();
    case TOperation::GreaterOrEqual: return as.template operator()<TOperation::GreaterOrEqual>();
    case TOperation::Equal: return as.template operator()<TOperation::Equal>();
    case TOperation::NotEqual: return as.template operator()<TOperation::NotEqual>();
    case TOperation::Min: return as.template operator()<TOperation::Min>();
    case TOperation::Max: return as.template operator()<TOperation::Max>();
    case TOperation::Round: return as.template operator()<TOperation::Round>();
    // Takes Add and would also take None, Negate and If, so those must be handled before the call.
    default: return as.template operator()<TOperation::Add>();
  }
}

// The operation of two operands applied to the first paCount values of both columns, the
// results in the left one; false where the one-by-one evaluation would fail.
bool AppliedToColumns(TOperation paOperation, double* paLeft, const double* paRight, std::size_t paCount)
{
  return Dispatched(paOperation, [&](auto paConstant) {
    constexpr TOperation operation = decltype(paConstant)::value;
    bool isAllowed = true;
    for (std::size_t i = 0; i < paCount; ++i) {
      // The single & evaluates the test for each row with no early way out, and the row is
      // computed either way. After a refusal the left column holds values that must not be used.
      isAllowed = isAllowed & Allows<operation>(paRight[i]);
      paLeft[i] = Combined<operation>(paLeft[i], paRight[i]);
    }
    // A second pass over the results finds overflow and NaN, the cases in which Applied would
    // throw through Checked.
    bool isFinite = isAllowed;
    for (std::size_t i = 0; i < paCount; ++i)
      isFinite = isFinite && std::isfinite(paLeft[i]);
    return isFinite;
  });
}

// An operation of two operands applied to their values.
double Applied(TOperation paOperation, double paLeft, double paRight)
{
  return Dispatched(paOperation, [&](auto paConstant) {
    constexpr TOperation operation = decltype(paConstant)::value;
    // Has to come before the arithmetic: Round answers 0 for decimals it does not accept, which
    // Checked would let through as a good result.
    if (!Allows<operation>(paRight))
      FailEvaluation();
    return Checked(Combined<operation>(paLeft, paRight));
  });
}

// Both alternatives are already computed when this is called, so a failure in the one not chosen
// still fails the formula: "if(N == 0; 0; Q / N)" cannot be evaluated with N at 0.
double Chosen(double paCondition, double paThen, double paElse) { return paCondition != 0 ? paThen : paElse; }

}  // namespace

// Depends on TOperand declaring the distances in one unbroken run from LEE to L.
bool IsDistance(TOperand paOperand) { return paOperand >= TOperand::LEE && paOperand <= TOperand::L; }

TExpressionTreeNode::TExpressionTreeNode(std::string paExpression) : aExpression(std::move(paExpression)) {}

// The operation is looked up anew with every child, as it depends on their number: a "-" node is
// Negate with one child and Subtract after the second, and an "if" node has no operation until its
// third.
void TExpressionTreeNode::AddChild(std::unique_ptr<TExpressionTreeNode> paNode)
{
  aChildren.push_back(std::move(paNode));
  const TOperationName* operation = OperationOf(aExpression, aChildren.size());
  aOperation = operation ? operation->Operation : TOperation::None;
}

bool TExpressionTreeNode::IsFunction() const { return IsFunctionOperation(aOperation); }

bool TExpressionTreeNode::IsExpressionCorrect() const
{
  if (IsLeaf())
    return true;
  // The test for None must stay first, because NameOf needs an operation that is in the table.
  return aOperation != TOperation::None && aChildren.size() == NameOf(aOperation).Arity &&
         std::all_of(aChildren.begin(), aChildren.end(),
                     [](const auto& paChild) { return paChild->IsExpressionCorrect(); });
}

// Walks the tree itself and not the compiled steps, and leaves out the factors that ComputeCharge
// multiplies in. It also works on a node put together with AddChild, so it checks the route,
// parameters and number of children as it goes.
double TExpressionTreeNode::Evaluate(const TFormulaInputs& paInputs) const
{
  if (aOperand != TOperand::Operator) {
    // VariableValues delivers a figure for a distance even without a route, so the missing route
    // has to be noticed here.
    if (IsDistance(aOperand) && !paInputs.HasRoute)
      FailEvaluation();
    if (aOperand == TOperand::Parameter) {
      if (aParameter >= paInputs.Parameters.size())
        FailEvaluation();
      return paInputs.Parameters[aParameter];
    }
    return aOperand == TOperand::Number ? aNumber : VariableValues(paInputs)[static_cast<std::size_t>(aOperand)];
  }
  if (aOperation == TOperation::None || aChildren.size() != NameOf(aOperation).Arity)
    FailEvaluation();
  // Three places are enough because the number of children was just matched with the arity, and
  // "if" has the largest, 3.
  std::array<double, 3> values{};
  for (std::size_t i = 0; i < aChildren.size(); ++i)
    values[i] = aChildren[i]->Evaluate(paInputs);
  switch (aOperation) {
    case TOperation::Negate: return -values[0];
    case TOperation::If: return Chosen(values[0], values[1], values[2]);
    default: return Applied(aOperation, values[0], values[1]);
  }
}

// The separators and parameter names have to be in place before Parse runs, since ResolveOperand
// reads both. A refused text leaves the object without a root and with aExpression unset, so the
// Try methods answer false and ComputeCharge throws.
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

// The nodes have a single owner, so the copy builds its own tree and steps from the text. The
// separators and names are copied first because they decide how that text is read.
TExpressionTree::TExpressionTree(const TExpressionTree& paTree)
    : aDecimalSeparators(paTree.aDecimalSeparators), aParameterNames(paTree.aParameterNames)
{
  // A formula that parsed once parses again; an empty one stays empty without a message.
  if (!paTree.IsEmpty() && Parse(paTree.aExpression))
    aExpression = paTree.aExpression;
}

TExpressionTree::~TExpressionTree() = default;

// Shunting-yard with an operator and an operand stack, reading operands and operators in
// turn: an operator where an operand is due is refused at once (but for "-", which there
// negates), and so is an operand where an operator is due, so that only a text that makes
// exactly one complete tree is a formula. A tree deeper than kFormulaDepthLimit is refused
// as soon as that shows: a node that deep, or as many operators and functions waiting
// (each one waiting lies in an operand of those below it, so they are levels of the tree
// to come).
bool TExpressionTree::Parse(const std::string& paExpression)
{
  TStack<TExpressionTreeNode> operators;  // also the open parentheses and function calls
  TStack<TExpressionTreeNode> operands;
  std::vector<std::size_t> callOperands;  // of each open call, the operands there were before it
  std::uint32_t waitingOperators = 0;     // on the operator stack, "(" not counted
  bool isOperandDue = true;
  const auto fail = [&](std::size_t paAt) {
    aErrorPosition = paAt;
    return false;
  };
  // A function node serves as its own opening parenthesis, since Parse takes the "(" together with
  // the name.
  const auto isOpening = [](const TExpressionTreeNode& paNode) {
    return paNode.aExpression == "(" || paNode.IsFunction();
  };
  // Gives the node its last paArity operands and puts it among the operands; false when it
  // is too deep.
  const auto close = [&](std::unique_ptr<TExpressionTreeNode> paNode, std::size_t paArity) {
    paNode->aChildren.resize(paArity);
    // Filled from the back because the top of the stack is the rightmost operand: for "a - b" the
    // first Pop gives b, which belongs at index 1.
    for (std::size_t i = paArity; i-- > 0;) {
      paNode->aChildren[i] = operands.Pop();
      paNode->aDepth = std::max(paNode->aDepth, 1 + paNode->aChildren[i]->aDepth);
    }
    // Matches the count made in waitFor, through which every node closed here has passed.
    --waitingOperators;
    // The limit also bounds the recursion of Compile, of Evaluate and of the destruction of a
    // parsed tree.
    if (paNode->aDepth > kFormulaDepthLimit)
      return false;
    operands.Push(std::move(paNode));
    return true;
  };
  const auto reduce = [&] {
    std::unique_ptr<TExpressionTreeNode> node = operators.Pop();
    // Looked up while the node is still held here; the next line gives it away.
    const std::size_t arity = NameOf(node->aOperation).Arity;
    return close(std::move(node), arity);
  };
  const auto waitFor = [&](std::string_view paText, TOperation paOperation) {
    if (++waitingOperators >= kFormulaDepthLimit)
      return false;
    auto node = std::make_unique<TExpressionTreeNode>(std::string(paText));
    node->aOperation = paOperation;
    operators.Push(std::move(node));
    return true;
  };

  std::string_view rest = paExpression;
  while (!TrimBlanks(rest).empty()) {
    const std::string_view token = NextToken(rest);
    // The token is a view into paExpression, so the distance between the pointers is its offset,
    // reported as the error position.
    const auto at = static_cast<std::size_t>(token.data() - paExpression.data());
    if (token == "(") {
      // Refuses a parenthesis straight after an operand, as in "(2)(3)"; there is no implied
      // multiplication.
      if (!isOperandDue)
        return fail(at);
      operators.Push(std::make_unique<TExpressionTreeNode>("("));
    } else if (token == ")" || token == ";" || token == ",") {
      // Catches empty parentheses and empty arguments, such as "min()" or "min(1;;2)".
      if (isOperandDue)
        return fail(at);
      // Finishes the operators of the argument or group that ends here, back to its opening, so
      // that one operand stands for it.
      while (operators.Top() && !isOpening(*operators.Top()))
        if (!reduce())
          return fail(at);
      // Refuses a ")" that nothing opened, and a separator outside a call: "(1;2)" has an opening,
      // but not a function's.
      if (!operators.Top() || (token != ")" && !operators.Top()->IsFunction()))
        return fail(at);
      if (token != ")") {  // the next argument
        isOperandDue = true;
        continue;
      }
      // A plain "(" is simply dropped: the group's result already lies on the operand stack and
      // counts as one operand.
      std::unique_ptr<TExpressionTreeNode> opening = operators.Pop();
      if (opening->IsFunction()) {
        // In "1 + min(2;3)" one operand was there before the call and three are there now, which
        // makes two arguments. The last entry belongs to this call because inner calls close
        // before outer ones.
        const std::size_t arguments = operands.Count() - callOperands.back();
        callOperands.pop_back();
        if (arguments != NameOf(opening->aOperation).Arity || !close(std::move(opening), arguments))
          return fail(at);
      }
    } else if (isOperandDue && token == "-") {
      // Pushed without reducing what waits below, as its operand is still to come, and an operand
      // stays due. So "2 * -3" and "--Q" are both accepted.
      if (!waitFor(token, TOperation::Negate))
        return fail(at);
    } else if (const TOperationName* binary = BinaryOperatorOf(token)) {
      if (isOperandDue)
        return fail(at);
      // With >= operators of equal priority group from the left: in "8 - 3 - 2" the second "-"
      // first reduces 8 - 3 to one node, giving 3 in the end. In "2 + 3 * 4" the "+" has the lower
      // priority and goes on waiting.
      while (operators.Top() && !isOpening(*operators.Top()) &&
             NameOf(operators.Top()->aOperation).Priority >= binary->Priority)
        if (!reduce())
          return fail(at);
      if (!waitFor(token, binary->Operation))
        return fail(at);
      isOperandDue = true;
    } else if (!isOperandDue) {
      return fail(at);
    } else if (TrimBlanks(rest).starts_with('(')) {
      // A name before "(" is sought among the functions alone, so a variable or parameter followed
      // by a parenthesis is refused.
      const TOperationName* function = FunctionOf(token);
      if (!function || !waitFor(token, function->Operation))
        return fail(at);
      NextToken(rest);  // its "("
      // Noted before the first argument is read. An operand stays due, now for that argument.
      callOperands.push_back(operands.Count());
    } else {
      auto leaf = std::make_unique<TExpressionTreeNode>(std::string(token));
      if (!ResolveOperand(*leaf))
        return fail(at);
      operands.Push(std::move(leaf));
      isOperandDue = false;
    }
  }
  // Catches an empty text and one that breaks off after an operator, with the end of the text as
  // the error position.
  if (isOperandDue)
    return fail(paExpression.size());
  while (!operators.IsEmpty())
    if (isOpening(*operators.Top()) || !reduce())  // an unclosed parenthesis or call
      return fail(paExpression.size());
  // Operands and operators came strictly in turn and every operator has been reduced, so exactly
  // one operand is left.
  aRoot = operands.Pop();
  std::size_t height = 0;
  // Compile appends to aSteps without clearing it, which works because both constructors run Parse
  // once on a fresh object.
  Compile(*aRoot, height);
  return true;
}

// Besides making the step it records what the formula reads, so IsComputable and Reads can answer
// without walking the tree. Each leaf must therefore pass through here.
TExpressionTree::TStep TExpressionTree::LeafStep(const TExpressionTreeNode& paLeaf, TOperation paOperation)
{
  aReadsDistances = aReadsDistances || IsDistance(paLeaf.aOperand);
  aOperandsRead |= OperandBit(paLeaf.aOperand);
  // The highest index plus one, not a count: a formula that reads just the parameter at index 4
  // needs five values to be given.
  if (paLeaf.aOperand == TOperand::Parameter)
    aParametersRead = std::max<std::size_t>(aParametersRead, paLeaf.aParameter + 1);
  return {paLeaf.aOperand, paOperation, paLeaf.aParameter, paLeaf.aNumber};
}

// Writes the operands before their operation and follows the height of the value stack in
// paHeight. "Q * 2 + N" becomes push Q, multiply by 2, add N, and needs one place. "2 + Q * N"
// pushes 2 and Q, multiplies by N, then adds, and needs two.
void TExpressionTree::Compile(const TExpressionTreeNode& paNode, std::size_t& paHeight)
{
  if (paNode.IsLeaf()) {
    aSteps.push_back(LeafStep(paNode, TOperation::None));
    aStackSize = std::max(aStackSize, ++paHeight);
    return;
  }
  const auto& children = paNode.aChildren;
  if (children.size() == 2) {
    Compile(*children[0], paHeight);
    // Such a leaf does not go on the stack, so the height stays as it is.
    if (children[1]->IsLeaf()) {  // the leaf goes with its operation in one step
      aSteps.push_back(LeafStep(*children[1], paNode.aOperation));
      return;
    }
    Compile(*children[1], paHeight);
  } else {
    for (const auto& child : children)
      Compile(*child, paHeight);
  }
  aSteps.push_back({TOperand::Operator, paNode.aOperation, 0, 0});
  // The operation replaces its operands by one result: the height falls by 2 for "if", by 1 for
  // two operands and not at all for a negation.
  paHeight -= children.size() - 1;
}

// Does not check the parameter's index; callers have been through IsComputable first.
double TExpressionTree::LeafValue(const TStep& paStep, const TOperandValues& paVariables,
                                  const TFormulaInputs& paInputs)
{
  switch (paStep.Operand) {
    case TOperand::Number: return paStep.Number;
    case TOperand::Parameter: return paInputs.Parameters[paStep.Parameter];
    default: return paVariables[static_cast<std::size_t>(paStep.Operand)];
  }
}

// Settles once for the whole formula what would otherwise be tested at each leaf. A distance in a
// branch of "if" that is not chosen counts as read all the same.
bool TExpressionTree::IsComputable(const TFormulaInputs& paInputs) const
{
  return (!aReadsDistances || paInputs.HasRoute) && aParametersRead <= paInputs.Parameters.size();
}

// One set of inputs against many routes: the distances come from paFigures, everything else,
// HasRoute included, from paInputs. paCharges needs a place for each of paFigures. After false it
// may already hold the charges of earlier blocks, so its contents must not be used.
bool TExpressionTree::TryCharges(const TFormulaInputs& paInputs, std::span<const TRouteFigures> paFigures,
                                 std::span<double> paCharges) const
{
  if (!aRoot || !IsComputable(paInputs))
    return false;
  const TOperandValues variables = VariableValues(paInputs);
  constexpr std::size_t kBlock = std::tuple_size_v<TColumn>;
  std::vector<TColumn> columns(aStackSize + 1);  // the last for a leaf taken by its operation
  for (std::size_t start = 0; start < paFigures.size(); start += kBlock) {
    const std::size_t count = std::min(kBlock, paFigures.size() - start);
    if (!TryBlockCharges(paInputs, variables, paFigures.subspan(start, count), columns))
      return false;
    std::copy_n(columns[0].begin(), count, paCharges.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return true;
}

// Runs the steps with the columns as a value stack: top is the number in use and the result ends
// up in column 0. The two fill functions hide whether a value is the same for all rows or differs
// from row to row.
template <typename TFillLeaf, typename TFillFactor>
bool TExpressionTree::TryColumns(std::size_t paCount, std::vector<TColumn>& paColumns, TFillLeaf&& paFillLeaf,
                                 TFillFactor&& paFillFactor) const
{
  TColumn& leaf = paColumns.back();
  bool isValid = true;
  std::size_t top = 0;
  for (const TStep& step : aSteps) {
    if (step.Operand != TOperand::Operator) {
      if (step.Operation == TOperation::None) {
        paFillLeaf(paColumns[top++], step);
        continue;
      }
      paFillLeaf(leaf, step);
      // The leaf is the right operand and the top of the stack the left one, which keeps the order
      // for "-" and "/". The call stands before isValid, so the remaining steps are carried out
      // even after a failure, which is remembered.
      isValid = AppliedToColumns(step.Operation, paColumns[top - 1].data(), leaf.data(), paCount) && isValid;
    } else if (step.Operation == TOperation::Negate) {
      TColumn& values = paColumns[top - 1];
      for (std::size_t i = 0; i < paCount; ++i)
        values[i] = -values[i];
    } else if (step.Operation == TOperation::If) {
      // The condition, the "then" and the "else" value lie in that order. After top is lowered the
      // upper two are still intact above it, and the result overwrites the condition row by row.
      top -= 2;
      TColumn& values = paColumns[top - 1];
      for (std::size_t i = 0; i < paCount; ++i)
        values[i] = Chosen(values[i], paColumns[top][i], paColumns[top + 1][i]);
    } else {
      --top;
      isValid = AppliedToColumns(step.Operation, paColumns[top - 1].data(), paColumns[top].data(), paCount) && isValid;
    }
  }
  // Multiplies one factor after another, in the order ComputeCharge uses, because another order
  // could round differently in the last bits.
  for (std::size_t factor = 0; factor < std::tuple_size_v<decltype(TFormulaInputs::Factors)>; ++factor) {
    paFillFactor(leaf, factor);
    isValid = AppliedToColumns(TOperation::Multiply, paColumns[0].data(), leaf.data(), paCount) && isValid;
  }
  return isValid;
}

// Here every row has inputs of its own, so all of them must be computable before the first block
// starts. As in the other overload, paCharges needs a place for each row and is not to be used
// after false.
bool TExpressionTree::TryCharges(std::span<const TFormulaInputs> paInputs, std::span<double> paCharges) const
{
  if (!aRoot ||
      !std::all_of(paInputs.begin(), paInputs.end(), [&](const TFormulaInputs& paOne) { return IsComputable(paOne); }))
    return false;
  constexpr std::size_t kBlock = std::tuple_size_v<TColumn>;
  std::vector<TColumn> columns(aStackSize + 1);
  for (std::size_t start = 0; start < paInputs.size(); start += kBlock) {
    const std::span<const TFormulaInputs> inputs = paInputs.subspan(start, std::min(kBlock, paInputs.size() - start));
    // The kind of leaf told once for the column, not for each of its values.
    const auto fillLeaf = [&](TColumn& paColumn, const TStep& paStep) {
      if (paStep.Operand == TOperand::Number) {
        paColumn.fill(paStep.Number);
      } else if (paStep.Operand == TOperand::Parameter) {
        for (std::size_t i = 0; i < inputs.size(); ++i)
          paColumn[i] = inputs[i].Parameters[paStep.Parameter];
      } else if (IsDistance(paStep.Operand)) {
        const auto figure = FigureOf(paStep.Operand);
        for (std::size_t i = 0; i < inputs.size(); ++i)
          paColumn[i] = inputs[i].Figures.*figure;
      } else {
        const auto input = InputOf(paStep.Operand);
        for (std::size_t i = 0; i < inputs.size(); ++i)
          paColumn[i] = inputs[i].*input;
      }
    };
    const auto fillFactor = [&](TColumn& paColumn, std::size_t paFactor) {
      for (std::size_t i = 0; i < inputs.size(); ++i)
        paColumn[i] = inputs[i].Factors[paFactor];
    };
    if (!TryColumns(inputs.size(), columns, fillLeaf, fillFactor))
      return false;
    std::copy_n(columns[0].begin(), inputs.size(), paCharges.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return true;
}

bool TExpressionTree::TryBlockCharges(const TFormulaInputs& paInputs, const TOperandValues& paVariables,
                                      std::span<const TRouteFigures> paFigures, std::vector<TColumn>& paColumns) const
{
  const std::size_t count = paFigures.size();
  const auto fillLeaf = [&](TColumn& paColumn, const TStep& paStep) {
    if (IsDistance(paStep.Operand)) {
      const auto figure = FigureOf(paStep.Operand);
      for (std::size_t i = 0; i < count; ++i)
        paColumn[i] = paFigures[i].*figure;
    } else {
      // The same value for every row, so the whole column is filled; rows beyond count are not
      // read.
      paColumn.fill(LeafValue(paStep, paVariables, paInputs));
    }
  };
  const auto fillFactor = [&](TColumn& paColumn, std::size_t paFactor) { paColumn.fill(paInputs.Factors[paFactor]); };
  return TryColumns(count, paColumns, fillLeaf, fillFactor);
}

// Does not look at aRoot: callers must have a parsed formula, as without steps no value would ever
// be written to the place returned. The factors are not part of the result.
double TExpressionTree::Evaluated(const TFormulaInputs& paInputs) const
{
  constexpr std::size_t kOnStack = 32;
  double onStack[kOnStack];  // every value is pushed before it is read
  // The heap is used only for a formula that needs more than 32 places at once; leaves taken
  // together with their operation need none, so a long sum still fits on the stack.
  std::vector<double> large(aStackSize > kOnStack ? aStackSize : 0);
  double* const values = large.empty() ? onStack : large.data();
  if (!IsComputable(paInputs))
    FailEvaluation();
  const TOperandValues variables = VariableValues(paInputs);
  std::size_t top = 0;
  for (const TStep& step : aSteps) {
    if (step.Operand != TOperand::Operator) {
      const double leaf = LeafValue(step, variables, paInputs);
      if (step.Operation == TOperation::None)
        values[top++] = leaf;
      else
        values[top - 1] = Applied(step.Operation, values[top - 1], leaf);
    } else if (step.Operation == TOperation::Negate) {
      values[top - 1] = -values[top - 1];
    } else if (step.Operation == TOperation::If) {
      top -= 2;
      values[top - 1] = Chosen(values[top - 1], values[top], values[top + 1]);
    } else {
      --top;
      values[top - 1] = Applied(step.Operation, values[top - 1], values[top]);
    }
  }
  return values[0];
}

// Built-in variables first, then the rule set's parameters, then numbers.
bool TExpressionTree::ResolveOperand(TExpressionTreeNode& paLeaf) const
{
  // A built-in variable hides a parameter of the same name.
  for (const TVariableName& variable : kVariables)
    if (paLeaf.aExpression == variable.Name) {
      paLeaf.aOperand = variable.Operand;
      return true;
    }
  // The first of several equal names wins. Because parameters are tried before numbers, a
  // parameter whose name looks like a number is taken as the parameter.
  const auto parameter = std::find(aParameterNames.begin(), aParameterNames.end(), paLeaf.aExpression);
  if (parameter != aParameterNames.end()) {
    paLeaf.aOperand = TOperand::Parameter;
    // The place in the list of names is kept, so TFormulaInputs::Parameters must give its values
    // in that same order.
    paLeaf.aParameter = static_cast<std::uint32_t>(parameter - aParameterNames.begin());
    return true;
  }
  // The first separator that makes the text a number decides, so their order matters where a text
  // could be read with more than one.
  for (const std::string& separator : aDecimalSeparators)
    if (TryStrToFloat(paLeaf.aExpression, separator, paLeaf.aNumber)) {
      paLeaf.aOperand = TOperand::Number;
      return true;
    }
  return false;
}

bool TExpressionTree::Reads(TOperand paOperand) const { return (aOperandsRead & OperandBit(paOperand)) != 0; }

// ComputeCharge with a message for the user. The exception is passed on afterwards, so the caller
// must still handle it.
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
  // Checked after each factor, so an overflow is reported even if a later factor is 0, where
  // infinity times 0 would give NaN.
  for (double factor : paInputs.Factors)
    charge = Checked(charge * factor);
  return charge;
}

// Holds a single separator, so a number written with any other is refused as an operand.
std::vector<std::string> UserFormulaSeparators(const TFormatSettings& paSettings)
{
  return {paSettings.DecimalSeparator};
}

// The separator of the settings comes first and is tried first; the comma and the point follow
// unless it is the same. With "." this gives "." then ",", with no entry twice.
std::vector<std::string> FileFormulaSeparators(const TFormatSettings& paSettings)
{
  std::vector<std::string> separators{FileDecimalSeparator(paSettings)};
  for (const char* common : {",", "."})
    if (separators.front() != common)
      separators.emplace_back(common);
  return separators;
}

// Knows the built-in variables alone, not functions or parameters, and compares with case, just as
// ResolveOperand does.
bool IsFormulaVariable(std::string_view paName)
{
  return std::any_of(std::begin(kVariables), std::end(kVariables),
                     [&](const TVariableName& paVariable) { return paVariable.Name == paName; });
}
