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

// "operator (operands, ...)" of a tree, leaves as their text.
std::string Shape(const TExpressionTreeNode* paNode)
{
  if (paNode->IsLeaf())
    return paNode->Expression();
  std::string shape = paNode->Expression() + "(";
  for (const auto& child : paNode->Children())
    shape += (&child == &paNode->Children().front() ? "" : ", ") + Shape(child.get());
  return shape + ")";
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
  for (const char* text : {"", "   ", "Q*", "(Q", "Q)", "Q+*2", "q", "S1 E", "Q/1000x", "()", "(2)3", "(S1E)(LE)",
                           "S1E(LE", "+", "(", ")", "1.5", "Q 2"}) {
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

TEST(ExpressionTree, NodesAreCorrectWithAsManyOperandsAsTheirTextNeeds)
{
  const struct
  {
    const char* text;
    std::size_t operands;
    bool isCorrect;
  } cases[] = {
      {"+", 0, true},  // a node without operands is a leaf
      {"+", 1, false},  {"+", 2, true},    {"+", 3, false},  {"-", 1, true},  {"*", 1, false},
      {"min", 2, true}, {"min", 3, false}, {"if", 2, false}, {"if", 3, true}, {"sum", 2, false},
  };
  for (const auto& c : cases) {
    TExpressionTreeNode node(c.text);
    for (std::size_t i = 0; i < c.operands; ++i)
      node.AddChild(std::make_unique<TExpressionTreeNode>("1"));
    EXPECT_EQ(node.IsLeaf(), c.operands == 0) << c.text << c.operands;
    EXPECT_EQ(node.Children().size(), c.operands) << c.text << c.operands;
    EXPECT_EQ(node.IsExpressionCorrect(), c.isCorrect) << c.text << c.operands;
  }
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
      {"if(L>5; min(L; 20)*S1E; -round(LE*1,5; 2))+(LE<=LC)*2E-1+(LR!=0)-(L==LEE)", false},
      {"max(LEE, LED) - -L*-if(LC; 1; 2)", false},
      {"round(L; LC)", true},  // decimals that are not whole on the lines of one category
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

namespace {
const double kManyTrainsParameters[] = {0.25, 3};
}

// The charges of trains each with inputs of its own, as a batch charges its lines, are the
// charges one by one, bit for bit, across the blocks they are worked out in; where any one
// fails, none is given and nothing is shown.
TEST(ExpressionTree, ChargesOfManyTrainsAtOnceAreTheChargesOneByOne)
{
  std::vector<TFormulaInputs> inputs;
  for (int i = 0; i < 150; ++i) {
    const TTrainFlags flags{.IsNonStandard = i % 5 == 0, .IsIndependentTraction = i % 3 == 0, .IsTilting = i % 7 == 0};
    inputs.push_back(i % 2 == 0 ? FormulaInputsOf(Passenger(100 + 37 * i, Route(0.5 + i), flags), Config2013())
                                : FormulaInputsOf(Freight(100 + 37 * i, Route(0.5 + i), flags), Config2013()));
    inputs.back().Parameters = kManyTrainsParameters;
  }
  const struct
  {
    std::string formula;
    bool fails;
  } cases[] = {
      {Config2013().Expression()->Expression(), false},
      {"if(Q>2000; min(Q; 4000)*S1E; -round(LE*1,5; 2))+(N!=1)*ZI-E*K1", false},
      {"S2E*L/(Q-2135)", true},  // a division by zero for one train of the 150
      {"L*Q*1E303", true},       // an overflow for the heavier trains only
  };
  for (const auto& c : cases) {
    const TExpressionTree tree(c.formula, UserFormulaSeparators(CzechFormatSettings()), {"ZI", "K1"});
    std::vector<double> charges(inputs.size());
    TNoticeRecorder notices;
    ASSERT_EQ(tree.TryCharges(inputs, charges), !c.fails) << c.formula;
    EXPECT_TRUE(notices.Messages.empty()) << c.formula;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      try {
        const double charge = tree.ComputeCharge(inputs[i]);
        if (!c.fails) {
          ASSERT_EQ(charges[i], charge) << c.formula << " " << i;
        }
      } catch (const EEvaluationError&) {
        ++failed;
      }
    }
    EXPECT_EQ(failed > 0, c.fails) << c.formula;
    EXPECT_LT(failed, inputs.size()) << c.formula;
  }
}

namespace {
// The inputs of a passenger train of 380 t with a route of 100 km on electrified main
// lines, and the values of a rule set's three parameters.
const double kParameters[] = {0.07956, 2, 0.5};
const std::vector<std::string> kParameterNames{"ZI", "K1", "KETCS"};

TFormulaInputs NewModelInputs()
{
  TFormulaInputs inputs = FormulaInputsOf(Passenger(380, Route(100)), Config2013());
  inputs.M = 380, inputs.MPK = 380, inputs.PX = 1, inputs.KETCS = 1, inputs.ZST = 0.08;
  inputs.Parameters = kParameters;
  return inputs;
}

TExpressionTree ParseWithParameters(const std::string& paText)
{
  return TExpressionTree(paText, UserFormulaSeparators(kCzech), kParameterNames);
}
}  // namespace

// Each construct beyond the four operators: its tree, its value node by node, by the
// formula's steps and over route figures at once, all the same bit for bit.
TEST(ExpressionTree, NegationFunctionsComparisonsAndExponents)
{
  TNoticeRecorder notices;
  const struct
  {
    const char* text;
    const char* shape;
    double value;
  } cases[] = {
      {"-S1E*L", "*(-(S1E), L)", -756},
      {"2*-3", "*(2, -(3))", -6},
      {"-(2+3)", "-(+(2, 3))", -5},
      {"-5", "-(5)", -5},
      {"2--3", "-(2, -(3))", 5},
      {"--Q", "-(-(Q))", 380},
      {"-2-3", "-(-(2), 3)", -5},
      {"1E-5", "1E-5", 1e-5},
      {"2,5e+3", "2,5e+3", 2500},
      {",5E-1*4", "*(,5E-1, 4)", 0.2},
      {"LE-5", "-(LE, 5)", 95},  // a sign after a variable is no exponent's
      {"1+2<4", "<(+(1, 2), 4)", 1},
      {"3<=2", "<=(3, 2)", 0},
      {"3>2>0", ">(>(3, 2), 0)", 1},
      {"3>=3", ">=(3, 3)", 1},
      {"Q==380", "==(Q, 380)", 1},
      {"Q!=380", "!=(Q, 380)", 0},
      {"min(3; 4)", "min(3, 4)", 3},
      {"max(3, 4)", "max(3, 4)", 4},
      {"max(1,5, 1,25)", "max(1,5, 1,25)", 1.5},  // a comma before a digit is a decimal comma
      {"min(Q;1000)*2", "*(min(Q, 1000), 2)", 760},
      {"round(2,675; 2)", "round(2,675, 2)", 2.68},  // halves as written, away from zero
      {"round(1,005; 2)", "round(1,005, 2)", 1.01},
      {"round(-2,5; 0)", "round(-(2,5), 0)", -3},
      {"round(0,004; 2)", "round(0,004, 2)", 0},
      {"round(1234,5678; 9)", "round(1234,5678, 9)", 1234.5678},
      {"round(L*0,123456; 3)", "round(*(L, 0,123456), 3)", 12.346},
      {"if(Q>100; 1; 2)", "if(>(Q, 100), 1, 2)", 1},
      {"if(0; 1; -2)", "if(0, 1, -(2))", -2},
      {"max(min(Q; 500); 400)", "max(min(Q, 500), 400)", 400},
      {"L*ZI*M*PX*KETCS", "*(*(*(*(L, ZI), M), PX), KETCS)", 3023.28},
      {"K1 +ZST*MPK", "+(K1, *(ZST, MPK))", 2 + 0.08 * 380},
  };
  TFormulaInputs inputs = NewModelInputs();
  for (const auto& c : cases) {
    const TExpressionTree tree = ParseWithParameters(c.text);
    ASSERT_FALSE(tree.IsEmpty()) << c.text;
    EXPECT_EQ(Shape(tree.Root()), c.shape) << c.text;
    const double value = tree.GetResult(inputs);
    EXPECT_NEAR(value, c.value, 1e-9) << c.text;
    EXPECT_EQ(tree.Root()->Evaluate(inputs), value) << c.text;
    double charge = 0;
    ASSERT_TRUE(tree.TryCharges(inputs, std::span(&inputs.Figures, 1), std::span(&charge, 1))) << c.text;
    EXPECT_EQ(charge, value) << c.text;
    EXPECT_EQ(TExpressionTree(tree).GetResult(inputs), value) << c.text;
  }
  EXPECT_TRUE(notices.Messages.empty());
}

// A formula that does not parse tells where it goes wrong: the token at which that shows,
// or the end of the text.
TEST(ExpressionTree, RefusedFormulasTellWhereTheyGoWrong)
{
  const struct
  {
    const char* text;
    std::size_t position;
  } cases[] = {
      {"", 0},         {"Q*", 2},         {"Q+*2", 2},     {"(2)3", 3},     {"Q)", 1},      {"(Q", 2},
      {"min(1)", 5},   {"min(1;2;3)", 9}, {"if(1; 2)", 7}, {"round(1)", 7}, {"foo(1)", 0},  {"min 1", 0},
      {"min(1,2)", 7}, {"min(;1)", 4},    {"min(1;)", 6},  {"(1;2)", 2},    {"1;2", 1},     {"1, 2", 1},
      {"1=2", 1},      {"!1", 0},         {"1<>2", 2},     {"Q*-", 3},      {"-", 1},       {"1E-", 0},
      {"ZJ*2", 0},     {"min(1; 2", 8},   {"1E - 5", 0},   {"q", 0},        {"Q/1000x", 2}, {"MIN(1; 2)", 0},
  };
  for (const auto& c : cases) {
    TNoticeRecorder notices;
    const TExpressionTree tree = ParseWithParameters(c.text);
    EXPECT_TRUE(tree.IsEmpty()) << c.text;
    EXPECT_EQ(tree.ErrorPosition(), c.position) << c.text;
    EXPECT_EQ(notices.Messages, std::vector<std::string>{kFormulaParseFailed}) << c.text;
  }
}

TEST(ExpressionTree, NewConstructsFailToEvaluateWhereTheyCannotBeComputed)
{
  const struct
  {
    const char* text;
  } cases[] = {{"round(1,5; 1,5)"}, {"round(1; 10)"}, {"round(1; -1)"}, {"if(1; 2; 1/0)"}, {"-(1E300*1E300)"}};
  TFormulaInputs inputs = NewModelInputs();
  for (const auto& c : cases) {
    const TExpressionTree tree = ParseWithParameters(c.text);
    ASSERT_FALSE(tree.IsEmpty()) << c.text;
    TNoticeRecorder notices;
    EXPECT_THROW(tree.GetResult(inputs), EEvaluationError) << c.text;
    EXPECT_THROW(tree.Root()->Evaluate(inputs), EEvaluationError) << c.text;
    double charge = 0;
    EXPECT_FALSE(tree.TryCharges(inputs, std::span(&inputs.Figures, 1), std::span(&charge, 1))) << c.text;
  }
}

TEST(ExpressionTree, ParametersByNameAfterTheBuiltInVariables)
{
  TFormulaInputs inputs = NewModelInputs();
  inputs.KETCS = 0.9;  // the variable, which a parameter of the same name does not hide
  const TExpressionTree tree = ParseWithParameters("L*ZI*M*PX*KETCS");
  EXPECT_TRUE(tree.Reads(TOperand::Parameter));
  EXPECT_TRUE(tree.Reads(TOperand::KETCS));
  EXPECT_EQ(tree.ParameterNames(), kParameterNames);
  EXPECT_NEAR(tree.GetResult(inputs), 3023.28 * 0.9, 1e-9);
  inputs.KETCS = 1;
  EXPECT_NEAR(tree.GetResult(inputs), 3023.28, 1e-9);  // the worked check of 13-31 Dec 2026
  // Inputs holding fewer parameters than the formula reads cannot be computed.
  inputs.Parameters = {};
  TNoticeRecorder notices;
  EXPECT_THROW(tree.GetResult(inputs), EEvaluationError);
  EXPECT_THROW(tree.Root()->Children()[0]->Children()[0]->Children()[0]->Children()[1]->Evaluate(inputs),
               EEvaluationError);
  // Without the rule set's names the name is unknown.
  EXPECT_TRUE(Parse("L*ZI").IsEmpty());
}

// The built-in formula gives the charge its arithmetic gives, bit for bit, under each of
// the four built-in rule sets.
TEST(ExpressionTree, BuiltInFormulaValuesAsBefore)
{
  auto route = std::make_unique<TRouteWithoutNet>(12.345, 6.5, 7.25, 3.125, 9.75, 1.5);
  const TFreightTrain train(1234, TTrainFlags{.IsIndependentTraction = true, .IsTilting = true}, "Nex",
                            std::move(route));
  for (const char* name : std::span(kBuiltInRuleSets).first(4)) {  // those of the built-in formula
    const TConfig& config = RuleSet(name);
    const TFormulaInputs i = FormulaInputsOf(train, config);
    const TRouteFigures& f = i.Figures;
    const double expected = (i.S1E * f.LE + i.S1C * f.LC + i.S1R * f.LR) +
                            ((i.Q / 1000 * (i.S2E * f.LEE + i.S2C * f.LCE + i.S2R * f.LRE) * i.N * i.E) +
                             (i.Q / 1000 * (i.S2E * f.LED + i.S2C * f.LCD + i.S2R * f.LRD) * i.N));
    EXPECT_EQ(config.Expression()->GetResult(i), expected) << name;
  }
}
