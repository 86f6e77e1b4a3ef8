#pragma once
// The charge formula: an expression tree over numbers, the variables and a rule set's
// named parameters, parsed from text once and evaluated for any number of trains.
#include "charging/Unit_TRouteFigures.h"
#include "platform/Unit_FormatSettings.h"
#include "platform/Unit_Translation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a leaf stands for; numbers are converted when the formula is parsed.
// The variables in their groups.
// clang-format off
enum class TOperand : unsigned char {
  Number,
  S1E, S2E, S1C, S2C, S1R, S2R,
  LEE, LED, LE, LCE, LCD, LC, LRE, LRD, LR, L_E, L_D, L,
  Q, N, E,
  M, MPK, PX, KETCS, ZST, DNY,
  Parameter,  // one of the rule set's own, by its position among them
  Operator,   // not a leaf
};
// clang-format on

static_assert(static_cast<unsigned>(TOperand::Operator) < 64, "a bit for each kind of leaf");

// A value for every kind of leaf, at the place of its TOperand.
using TOperandValues = std::array<double, static_cast<std::size_t>(TOperand::Operator)>;

// The values the formula's variables take for one train under one rule set.
struct TFormulaInputs
{
  double S1E = 0, S2E = 0, S1C = 0, S2C = 0, S1R = 0, S2R = 0;
  double Q = 0, N = 1, E = 1;
  double M = 0;      // the gross mass in tonnes: the train's weight
  double MPK = 0;    // the mass for stops, rounded up to whole tonnes
  double PX = 1;     // the product factor of the train's product category
  double KETCS = 1;  // the rule set's KETCS for a train with ETCS on board, else 1
  double ZST = 0;    // the sum of the stop prices of the train's stops
  double DNY = 1;    // the days of the path's validity: one for a single run
  // The values of the rule set's parameters, in its order; the rule set keeps them.
  std::span<const double> Parameters;
  bool HasRoute = false;  // a distance variable of a train without a route cannot be read
  TRouteFigures Figures;
  // What multiplies the formula's value, in order: the charity, single-wagon, combined
  // transport, nostalgic and non-standard coefficients, 1 where the train's flag is clear
  // (a product with 1 is exact, so this is the same as leaving the step out).
  std::array<double, 5> Factors{1, 1, 1, 1, 1};
};

// What a node that is not a leaf does with its operands' values.
enum class TOperation : unsigned char {
  None,  // a leaf, or a node without the operands its text needs
  Add,
  Subtract,
  Multiply,
  Divide,
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  Equal,
  NotEqual,
  Min,
  Max,
  Round,
  Negate,
  If,
};

// Whether the operand is one of the route's distance figures.
bool IsDistance(TOperand paOperand);

class TExpressionTreeNode
{
public:
  // A leaf with the given text (a variable name or a number, or an operator or function
  // name before the parser gives it its operands).
  explicit TExpressionTreeNode(std::string paExpression);

  // The operands in the order they are written: none for a leaf, one for a negation,
  // two for an operator, min, max and round, three for if.
  std::span<const std::unique_ptr<TExpressionTreeNode>> Children() const { return aChildren; }
  // Appends the next operand.
  void AddChild(std::unique_ptr<TExpressionTreeNode> paNode);
  const std::string& Expression() const { return aExpression; }
  // What the leaf stands for; Operator for a node that is not a leaf.
  TOperand Operand() const { return aOperand; }
  // min, max, round or if: written before their operands in parentheses.
  bool IsFunction() const;

  bool IsLeaf() const { return aChildren.empty(); }
  // A leaf, or an operator or function with as many correct operands as its text needs.
  bool IsExpressionCorrect() const;

  // The value of the subtree for the inputs, without the coefficients applied after the
  // formula and without any message (the charge detail shows every part's). Throws
  // EEvaluationError.
  double Evaluate(const TFormulaInputs& paInputs) const;

private:
  friend class TExpressionTree;

  std::vector<std::unique_ptr<TExpressionTreeNode>> aChildren;
  std::string aExpression;
  TOperand aOperand = TOperand::Operator;
  TOperation aOperation = TOperation::None;
  std::uint32_t aDepth = 1;      // levels of the subtree as the parser built it
  std::uint32_t aParameter = 0;  // a Parameter leaf's place among the rule set's parameters
  double aNumber = 0;
};

class TExpressionTree
{
public:
  // Parses the formula. Numbers may use any of paDecimalSeparators. A text that is not a
  // valid formula, or whose tree would be deeper than kFormulaDepthLimit, shows "Ze
  // zadaného výrazu se nepodařilo sestrojit vzorec!" and gives an empty tree with an
  // empty Expression; it never throws.
  // Names that are no variable are looked up among paParameterNames (a rule set's own).
  // The language is described in docs/behaviour.md.
  TExpressionTree(const std::string& paExpression, std::vector<std::string> paDecimalSeparators,
                  std::vector<std::string> paParameterNames = {});
  // A new tree parsed from the source's text with the source's separators.
  TExpressionTree(const TExpressionTree& paTree);
  TExpressionTree& operator=(const TExpressionTree&) = delete;
  ~TExpressionTree();

  TExpressionTreeNode* Root() const { return aRoot.get(); }
  const std::string& Expression() const { return aExpression; }
  const std::vector<std::string>& DecimalSeparators() const { return aDecimalSeparators; }
  const std::vector<std::string>& ParameterNames() const { return aParameterNames; }
  bool IsEmpty() const { return !aRoot; }
  // Where in the text a formula that did not parse goes wrong: the byte offset of the
  // token at which that showed, the text's length when it showed at its end; 0 for a
  // formula that parsed.
  std::size_t ErrorPosition() const { return aErrorPosition; }
  // Whether the formula reads the variable anywhere.
  bool Reads(TOperand paOperand) const;

  // The charge for the inputs: the formula's value times the inputs' factors. On failure
  // shows "Výpočetní vzorec nelze spočíst!" and throws EEvaluationError with that text.
  double GetResult(const TFormulaInputs& paInputs) const;
  // The charges of inputs alike but for their route figures (the segments of a network,
  // priced for one train), worked out in one pass of the formula's steps over them all:
  // paCharges[i] is what GetResult gives for paInputs with paFigures[i], bit for bit.
  // False, with nothing shown, when any of them cannot be computed; GetResult one by one
  // then tells which and how.
  bool TryCharges(const TFormulaInputs& paInputs, std::span<const TRouteFigures> paFigures,
                  std::span<double> paCharges) const;
  // The same for inputs each of their own (the trains of a batch): paCharges[i] is what
  // GetResult gives for paInputs[i], bit for bit.
  bool TryCharges(std::span<const TFormulaInputs> paInputs, std::span<double> paCharges) const;
  // The charge without the message, for a caller that tells the user itself; throws
  // EEvaluationError as GetResult does.
  double ComputeCharge(const TFormulaInputs& paInputs) const;

private:
  bool Parse(const std::string& paExpression);
  // Tells a leaf which variable or number it is; false for any other text.
  bool ResolveOperand(TExpressionTreeNode& paLeaf) const;
  // Appends the steps of the subtree; paHeight is the values the steps so far leave.
  void Compile(const TExpressionTreeNode& paNode, std::size_t& paHeight);
  struct TStep;
  // The step of a leaf, alone or taken by its operation, noting what it reads.
  TStep LeafStep(const TExpressionTreeNode& paLeaf, TOperation paOperation);
  // Whether the inputs hold all the formula reads: a route for distances, its parameters.
  bool IsComputable(const TFormulaInputs& paInputs) const;
  // The value of the formula by its steps: the operations of the tree walk in its order,
  // without the walk.
  double Evaluated(const TFormulaInputs& paInputs) const;
  // TryCharges for a block of at most 64 figures, column by column: paColumns (as many
  // as the steps hold values, and one more) end with the charges in the first.
  using TColumn = std::array<double, 64>;
  bool TryBlockCharges(const TFormulaInputs& paInputs, const TOperandValues& paVariables,
                       std::span<const TRouteFigures> paFigures, std::vector<TColumn>& paColumns) const;
  // The steps over paCount columns: paFillLeaf(column, step) puts a leaf's values in a
  // column, paFillFactor(column, i) the inputs' i-th factors.
  template <typename TFillLeaf, typename TFillFactor>
  bool TryColumns(std::size_t paCount, std::vector<TColumn>& paColumns, TFillLeaf&& paFillLeaf,
                  TFillFactor&& paFillFactor) const;

  // One step of the formula in postfix order: a leaf (Operation None) pushes its value,
  // an operation (Operand Operator) replaces as many values on top as it has operands by
  // its result, and an operation of two operands whose right one is a leaf (both given)
  // replaces the value on top.
  struct TStep
  {
    TOperand Operand;
    TOperation Operation;
    std::uint32_t Parameter;
    double Number;
  };
  static double LeafValue(const TStep& paStep, const TOperandValues& paVariables, const TFormulaInputs& paInputs);

  std::unique_ptr<TExpressionTreeNode> aRoot;
  std::vector<TStep> aSteps;
  std::size_t aStackSize = 0;  // the most values the steps hold at once
  bool aReadsDistances = false;
  // A bit for each kind of leaf the steps read, at its TOperand's place: asked on every
  // charge whether a formula reads ZST.
  std::uint64_t aOperandsRead = 0;
  static std::uint64_t OperandBit(TOperand paOperand) { return std::uint64_t{1} << static_cast<unsigned>(paOperand); }
  std::size_t aParametersRead = 0;  // one past the last parameter place the steps read
  std::size_t aErrorPosition = 0;
  std::string aExpression;
  std::vector<std::string> aDecimalSeparators;
  std::vector<std::string> aParameterNames;
};

// The separators a formula typed by the user may use: the user's own.
std::vector<std::string> UserFormulaSeparators(const TFormatSettings& paSettings);
// The separators a formula read from a rule-set file may use: the file's comma and the
// full stop, so that a formula typed on a system with a decimal point reads back.
std::vector<std::string> FileFormulaSeparators(const TFormatSettings& paSettings);

// The most levels a formula tree may have. The check, evaluation, destruction and the
// formula dialog's tree view walk a tree on the call stack, one call per level, so the
// depth of a tree must not be up to the text; this is far beyond any charge formula and
// far within the stack. Parentheses around an operand add no level.
inline constexpr std::uint32_t kFormulaDepthLimit = 1000;

inline const char* const kFormulaParseFailed =
    QT_TRANSLATE_NOOP("Formula", "Ze zadaného výrazu se nepodařilo sestrojit vzorec!");
inline const char* const kFormulaEvaluationFailed = QT_TRANSLATE_NOOP("Formula", "Výpočetní vzorec nelze spočíst!");

// Whether the name is one of the formula's variables (which a rule set's parameter may not
// be named after).
bool IsFormulaVariable(std::string_view paName);
