#include "charging/Unit_TConfig.h"
#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_Errors.h"
#include "tests/TestSupport.h"
#include "tests/charging/DeepFormulas.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_FormulaInputs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const TFormatSettings kCzech = CzechFormatSettings();

TExpressionTree Parse(const std::string& paText) { return TExpressionTree(paText, UserFormulaSeparators(kCzech)); }

std::unique_ptr<TRoute> Route(double paLEE, double paLED = 0, double paLCE = 0, double paLCD = 0)
{
  return std::make_unique<TRouteWithoutNet>(paLEE, paLED, paLCE, paLCD, 0, 0);
}

TPassengerTrain Passenger(std::int32_t paWeight, std::unique_ptr<TRoute> paRoute, const TTrainFlags& paFlags = {})
{
  return TPassengerTrain(paWeight, paFlags, "Os", std::move(paRoute));
}

TFreightTrain Freight(std::int32_t paWeight, std::unique_ptr<TRoute> paRoute, const TTrainFlags& paFlags = {})
{
  return TFreightTrain(paWeight, paFlags, "Nex", std::move(paRoute));
}

const TConfig& RuleSet(const char* paName)
{
  static std::map<std::string, std::unique_ptr<TConfig>> cache;
  auto& config = cache[paName];
  if (!config)
    config = std::make_unique<TConfig>(paName, true, kCzech);
  return *config;
}

const TConfig& Config2011() { return RuleSet("rules_and_prices_2011"); }
const TConfig& Config2012_1() { return RuleSet("rules_and_prices_2012_1"); }
const TConfig& Config2013() { return RuleSet("rules_and_prices_2013"); }

// "operator (left, right)" of a tree, leaves as their text.
std::string Shape(const TExpressionTreeNode* paNode)
{
  if (paNode->IsLeaf())
    return paNode->Expression();
  return paNode->Expression() + "(" + Shape(paNode->LeftNode()) + ", " + Shape(paNode->RightNode()) + ")";
}

}  // namespace

TEST(ExpressionTree, ParsesPrecedenceAssociativityAndParentheses)
{
  TNoticeRecorder notices;
  EXPECT_EQ(Shape(Parse("S1E*LE+S1C*LC").Root()), "+(*(S1E, LE), *(S1C, LC))");
  EXPECT_EQ(Shape(Parse("Q/1000*(S2E*LEE+S2C*LCE)*N").Root()), "*(*(/(Q, 1000), +(*(S2E, LEE), *(S2C, LCE))), N)");
  const auto train = Passenger(300, Route(100));
  const struct
  {
    const char* text;
    double value;
  } cases[] = {
      {"2-3-4", -5}, {"8/4/2", 1},  {"2*(3+4)", 14}, {"((((Q))))", 300}, {" Q / 1000 ", 0.3},
      {"1,5*2", 3},  {"1E3", 1000}, {"LEE-L", 0},    {"L_E+L_D", 100},
  };
  for (const auto& c : cases) {
    const TExpressionTree tree = Parse(c.text);
    ASSERT_FALSE(tree.IsEmpty()) << c.text;
    EXPECT_EQ(tree.Expression(), c.text);
    EXPECT_DOUBLE_EQ(tree.GetResult(FormulaInputsOf(train, Config2013())), c.value) << c.text;
  }
  EXPECT_TRUE(notices.Messages.empty());
}

TEST(ExpressionTree, RefusesWhatIsNotOneCompleteFormula)
{
  // Besides the grammar's failures: two trees side by side, an unclosed parenthesis and
  // a lone operator or parenthesis are refused when parsed.
  for (const char* text : {"",   "   ",  "-5",        "Q*",     "(Q", "Q)", "Q+*2", "q",    "S1 E", "Q/1000x",
                           "()", "(2)3", "(S1E)(LE)", "S1E(LE", "+",  "(",  ")",    "1E-5", "1.5",  "Q 2"}) {
    TNoticeRecorder notices;
    const TExpressionTree tree = Parse(text);
    EXPECT_TRUE(tree.IsEmpty()) << text;
    EXPECT_EQ(tree.Expression(), "") << text;
    EXPECT_EQ(notices.Messages, std::vector<std::string>{"Ze zadaného výrazu se nepodařilo sestrojit vzorec!"}) << text;
  }
}

TEST(ExpressionTree, TreesDeeperThanTheLimitAreRefusedDeepParenthesesAreNot)
{
  // Parse, check, copy, evaluate and destroy each; a refused formula gives the parser's
  // message, and its empty tree copies as empty and fails to evaluate.
  const auto train = Passenger(300, Route(100));
  const std::size_t limit = kFormulaDepthLimit;
  const struct
  {
    const char* shape;
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"left chain at the limit", LeftChain(limit - 1), limit},
      {"right nesting at the limit", RightNesting(limit - 1), limit},
      {"left chain past the limit", LeftChain(limit), std::nullopt},
      {"right nesting past the limit", RightNesting(limit), std::nullopt},
      {"left chain of 200000 operators", LeftChain(200'000), std::nullopt},
      {"left chain of 1000000 operators", LeftChain(1'000'000), std::nullopt},
      {"right nesting 1000000 deep", RightNesting(1'000'000), std::nullopt},
      {"parentheses 1000000 deep", Parenthesised(1'000'000), 1},
  };
  for (const auto& c : cases) {
    TNoticeRecorder notices;
    const TExpressionTree tree = Parse(c.text);
    const TExpressionTree copy(tree);
    if (c.value) {
      ASSERT_FALSE(tree.IsEmpty()) << c.shape;
      EXPECT_TRUE(notices.Messages.empty()) << c.shape;
      EXPECT_EQ(tree.GetResult(FormulaInputsOf(train, Config2013())), *c.value) << c.shape;
      EXPECT_EQ(copy.GetResult(FormulaInputsOf(train, Config2013())), *c.value) << c.shape;
    } else {
      EXPECT_TRUE(tree.IsEmpty()) << c.shape;
      EXPECT_TRUE(copy.IsEmpty()) << c.shape;
      EXPECT_EQ(notices.Messages, std::vector<std::string>{kFormulaParseFailed}) << c.shape;
      EXPECT_THROW(tree.GetResult(FormulaInputsOf(train, Config2013())), EEvaluationError) << c.shape;
    }
  }
}

TEST(ExpressionTree, WorkedExamplesOfTheBuiltInFormula)
{
  const TExpressionTree& formula = *Config2013().Expression();
  EXPECT_NEAR(formula.GetResult(FormulaInputsOf(Passenger(300, Route(100)), Config2013())), 2056.2, 1e-9);

  auto regional = Passenger(300, Route(100), {.IsForRegion = true});
  EXPECT_NEAR(formula.GetResult(FormulaInputsOf(regional, Config2011())), 1376.2, 1e-9);
  regional.SetFlags({.IsIndependentTraction = true, .IsForRegion = true});
  EXPECT_NEAR(formula.GetResult(FormulaInputsOf(regional, Config2011())), 1376.2, 1e-9);
  // Without the discount the regional train pays the usual prices and E as usual.
  EXPECT_NEAR(formula.GetResult(FormulaInputsOf(regional, Config2013())), 7.56 * 100 + 0.3 * 43.34 * 100 * 1.075, 1e-9);

  auto freight = Freight(1000, Route(10, 20), {.IsIndependentTraction = true, .IsNostalgic = true});
  EXPECT_NEAR(formula.GetResult(FormulaInputsOf(freight, Config2013())), 1543.27875, 1e-9);
}

TEST(ExpressionTree, VariablesNAndE)
{
  const TExpressionTree n = Parse("N");
  const TExpressionTree e = Parse("E");
  auto train = Freight(100, Route(1));
  const struct
  {
    bool traction, euro2;
    double e2012;
  } tractions[] = {{true, true, 1.06}, {true, false, 1.25}, {false, true, 1}, {false, false, 1}};
  for (const auto& c : tractions) {
    train.SetFlags({.IsIndependentTraction = c.traction, .IsEURO2 = c.euro2});
    EXPECT_EQ(e.GetResult(FormulaInputsOf(train, Config2012_1())), c.e2012);
  }
  train.SetFlags({.IsTilting = true});
  EXPECT_EQ(n.GetResult(FormulaInputsOf(train, Config2013())), 1);
  EXPECT_EQ(n.GetResult(FormulaInputsOf(train, Config2011())), 1.25);
  train.SetFlags({});
  EXPECT_EQ(n.GetResult(FormulaInputsOf(train, Config2011())), 1);
}

TEST(ExpressionTree, CoefficientsAfterTheFormulaByKindOfTrain)
{
  // Under "Q" the charge is the weight times the coefficients of the train's flags.
  const TExpressionTree q = Parse("Q");
  const TConfig& config = Config2011();  // individual 0.85, combined 0.6, nostalgic 0.5, charity 0.25, non-standard 2
  const struct
  {
    const char* what;
    TTrainFlags passenger, freight;
    double passengerValue, freightValue;
  } cases[] = {
      {"no flags", {}, {}, 100, 100},
      {"kind flags",
       {.IsCharity = true},
       {.IsIndividualLoads = true, .IsCombinedTransport = true},
       25,
       100 * 0.85 * 0.6},
      {"common flags",
       {.IsNonStandard = true, .IsNostalgic = true},
       {.IsNonStandard = true, .IsNostalgic = true},
       100,
       100},
      {"regional discount keeps them", {.IsNostalgic = true, .IsForRegion = true}, {}, 50, 100},
  };
  for (const auto& c : cases) {
    const auto passenger = Passenger(100, Route(1), c.passenger);
    const auto freight = Freight(100, Route(1), c.freight);
    EXPECT_DOUBLE_EQ(q.GetResult(FormulaInputsOf(passenger, config)), c.passengerValue) << c.what;
    EXPECT_DOUBLE_EQ(q.GetResult(FormulaInputsOf(freight, config)), c.freightValue) << c.what;
  }
}

TEST(ExpressionTree, PricesOfTheRegionalDiscount)
{
  const auto train = Passenger(100, Route(1), {.IsForRegion = true});
  const struct
  {
    const char* variable;
    double with, without;
  } cases[] = {
      {"S1E", 5.20, 7.38},   {"S1C", 5.20, 6.14},   {"S1R", 5.20, 5.20},
      {"S2E", 28.54, 42.37}, {"S2C", 28.54, 33.67}, {"S2R", 28.54, 28.54},
  };
  TConfig withoutDiscount(Config2011());
  withoutDiscount.SetRegionTrainsDiscount(false);
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.variable).GetResult(FormulaInputsOf(train, Config2011())), c.with) << c.variable;
    EXPECT_EQ(Parse(c.variable).GetResult(FormulaInputsOf(train, withoutDiscount)), c.without) << c.variable;
  }
  EXPECT_EQ(Parse("S1E").GetResult(FormulaInputsOf(Freight(1, Route(1)), Config2011())), 42.65);
}

TEST(ExpressionTree, EvaluationFailuresAreReportedAndThrown)
{
  const auto train = Passenger(300, Route(100));
  const auto noRoute = Passenger(300, nullptr);
  const struct
  {
    const char* what;
    const char* formula;
    const TTrain* train;
  } failures[] = {
      {"division by zero", "2/0", &train}, {"zero by zero", "0/0", &train},
      {"overflow", "1E300*1E300", &train}, {"distance without a route", "Q*L", &noRoute},
      {"empty tree", "Q*", &train},
  };
  for (const auto& f : failures) {
    TNoticeRecorder parsing;
    const TExpressionTree tree = Parse(f.formula);
    TNoticeRecorder notices;
    EXPECT_THROW(tree.GetResult(FormulaInputsOf(*f.train, Config2013())), EEvaluationError) << f.what;
    EXPECT_EQ(notices.Messages, std::vector<std::string>{"Výpočetní vzorec nelze spočíst!"}) << f.what;
  }
  // Node values report nothing themselves; a train without a route may still be
  // charged by a formula that reads no distance.
  TNoticeRecorder notices;
  EXPECT_THROW(Parse("2/0").Root()->Evaluate(FormulaInputsOf(train, Config2013())), EEvaluationError);
  EXPECT_TRUE(notices.Messages.empty());
  EXPECT_EQ(Parse("Q*2").GetResult(FormulaInputsOf(noRoute, Config2013())), 600);
  EXPECT_EQ(Parse("1/1E300/1E300").GetResult(FormulaInputsOf(train, Config2013())), 0);  // underflow is no error
}

TEST(ExpressionTree, NodesOwnTheirChildrenAndKeepThemOnceSet)
{
  TExpressionTreeNode node("+");
  EXPECT_TRUE(node.IsLeaf());
  EXPECT_TRUE(node.IsExpressionCorrect());
  node.SetLeftNode(std::make_unique<TExpressionTreeNode>("1"));
  EXPECT_FALSE(node.IsExpressionCorrect());
  auto* left = node.LeftNode();
  node.SetLeftNode(std::make_unique<TExpressionTreeNode>("2"));
  EXPECT_EQ(node.LeftNode(), left);
  node.SetRightNode(std::make_unique<TExpressionTreeNode>("3"));
  EXPECT_TRUE(node.IsExpressionCorrect());
}

// The charges of many route figures at once, as the network prices its segments, are the
// charges one by one, bit for bit, across the blocks they are worked out in; where any one
// fails, none is given and nothing is shown.
TEST(ExpressionTree, ChargesOfManyFiguresAtOnceAreTheChargesOneByOne)
{
  const TPassengerTrain train(1234,
                              TTrainFlags{.IsNonStandard = true,
                                          .IsIndependentTraction = true,
                                          .IsEURO2 = true,
                                          .IsTilting = true,
                                          .IsNostalgic = true,
                                          .IsCharity = true},
                              "Os", Route(1));
  TFormulaInputs inputs = FormulaInputsOf(train, Config2013());
  std::vector<TRouteFigures> figures(150);
  for (std::size_t i = 0; i < figures.size(); ++i)
    AddSegmentToFigures(figures[i], u"ECRX"[i % 4], i % 3 != 0, 0.37 * static_cast<double>(i) + 0.1);
  const struct
  {
    std::string formula;
    bool fails;
  } cases[] = {
      {Config2013().Expression()->Expression(), false},
      {"(S1E*LE-S2C/3)/(Q+N*E)*LEE-LRD", false},
      {RightNesting(100) + "*L", false},  // more values held than the evaluation keeps at hand
      {"LE/(LC-LR)", true},               // a division by zero on one segment of three
      {"L*1E300*1E8", true},              // an overflow on the longer segments only
  };
  for (const auto& c : cases) {
    const TExpressionTree tree = Parse(c.formula);
    std::vector<double> charges(figures.size());
    TNoticeRecorder notices;
    ASSERT_EQ(tree.TryCharges(inputs, figures, charges), !c.fails) << c.formula;
    EXPECT_TRUE(notices.Messages.empty()) << c.formula;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
      inputs.Figures = figures[i];
      try {
        const double charge = tree.GetResult(inputs);
        if (!c.fails) {
          ASSERT_EQ(charges[i], charge) << c.formula << " " << i;
        }
      } catch (const EEvaluationError&) {
        ++failed;
      }
    }
    EXPECT_EQ(failed > 0, c.fails) << c.formula;
    EXPECT_LT(failed, figures.size()) << c.formula;
  }
}
