#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "tests/charging/DeepFormulas.h"

#include <gtest/gtest.h>

namespace {

const TFormatSettings kCzech = CzechFormatSettings();
const TFormatSettings kFullStop{".", ","};
const std::string kFormula =
    "(S1E*LE+S1C*LC+S1R*LR)+((Q/1000*(S2E*LEE+S2C*LCE+S2R*LRE)*N*E)+(Q/1000*(S2E*LED+S2C*LCD+S2R*LRD)*N))";

// The lines of a rule-set file like the built-in 2013 one.
std::vector<std::string> RuleSetLines()
{
  return {"Poplatky 2013", "21",   "0",     "43,63", "39,66", "35,69", "57,81", "48,17",
          "36,13",         "7,56", "6,28",  "5,32",  "43,34", "34,45", "29,20", "0,55",
          "0,55",          "1",    "1,075", "0,5",   "0,25",  "1",     "2",     kFormula};
}

std::string Join(const std::vector<std::string>& paLines, const std::string& paBreak = "\r\n")
{
  std::string text;
  for (const auto& line : paLines)
    text += line + paBreak;
  return text;
}

// UTF-16 bytes of a UTF-8 text (code points below U+10000).
std::string Utf16(const std::string& paUtf8, bool paBigEndian)
{
  std::string bytes;
  for (std::size_t i = 0; i < paUtf8.size();) {
    const auto lead = static_cast<unsigned char>(paUtf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(paUtf8[i + k]) & 0x3F);
    i += length;
    const char high = static_cast<char>(code >> 8), low = static_cast<char>(code & 0xFF);
    bytes += paBigEndian ? high : low;
    bytes += paBigEndian ? low : high;
  }
  return bytes;
}

struct TBuiltIn
{
  const char* resource;
  const char* name;
  double tax;
  bool discount;
  TPriceSet freight, passenger;
  TCoefficients coefficients;
};

const TBuiltIn kBuiltIns[] = {
    {"rules_and_prices_2011",
     "Poplatky 2011",
     20,
     true,
     {42.65, 38.77, 34.89, 56.50, 47.09, 35.32},
     {7.38, 6.14, 5.20, 42.37, 33.67, 28.54},
     {0.85, 0.6, 1, 1.075, 0.5, 0.25, 1.25, 2}},
    {"rules_and_prices_2012_1",
     "Poplatky 2012-1.pol.",
     20,
     true,
     {43.63, 39.66, 35.69, 57.81, 48.17, 36.13},
     {7.56, 6.28, 5.32, 43.34, 34.45, 29.20},
     {0.55, 0.55, 1.06, 1.25, 0.5, 0.25, 1.25, 2}},
    {"rules_and_prices_2012_2",
     "Poplatky 2012-2.pol.",
     20,
     false,
     {43.63, 39.66, 35.69, 57.81, 48.17, 36.13},
     {7.56, 6.28, 5.32, 43.34, 34.45, 29.20},
     {0.55, 0.55, 1.06, 1.25, 0.5, 0.25, 1.25, 2}},
    {"rules_and_prices_2013",
     "Poplatky 2013",
     21,
     false,
     {43.63, 39.66, 35.69, 57.81, 48.17, 36.13},
     {7.56, 6.28, 5.32, 43.34, 34.45, 29.20},
     {0.55, 0.55, 1, 1.075, 0.5, 0.25, 1, 2}},
};

void ExpectSameFields(const TConfig& paActual, const TConfig& paExpected)
{
  EXPECT_EQ(paActual.Name(), paExpected.Name());
  EXPECT_EQ(paActual.ValueAddedTaxRate(), paExpected.ValueAddedTaxRate());
  EXPECT_EQ(paActual.RegionTrainsDiscount(), paExpected.RegionTrainsDiscount());
  EXPECT_EQ(paActual.Prices()->Freight(), paExpected.Prices()->Freight());
  EXPECT_EQ(paActual.Prices()->Passenger(), paExpected.Prices()->Passenger());
  EXPECT_EQ(*paActual.Coefficients(), *paExpected.Coefficients());
  EXPECT_EQ(paActual.Expression()->Expression(), paExpected.Expression()->Expression());
}

}  // namespace

TEST(TConfig, BuiltInRuleSetsHoldTheirTables)
{
  for (const TBuiltIn& expected : kBuiltIns) {
    const TConfig config(expected.resource, true, kCzech);
    SCOPED_TRACE(expected.resource);
    EXPECT_EQ(config.Name(), expected.name);
    EXPECT_EQ(config.ValueAddedTaxRate(), expected.tax);
    EXPECT_EQ(config.RegionTrainsDiscount(), expected.discount);
    EXPECT_EQ(config.Prices()->Freight(), expected.freight);
    EXPECT_EQ(config.Prices()->Passenger(), expected.passenger);
    EXPECT_EQ(*config.Coefficients(), expected.coefficients);
    EXPECT_EQ(config.Expression()->Expression(), kFormula);
    EXPECT_FALSE(config.Expression()->IsEmpty());
  }
  EXPECT_NO_THROW(TConfig("RULES_AND_PRICES_2013", true, kCzech));
  EXPECT_THROW(TConfig("rules_and_prices_2099", true, kCzech), EResNotFound);
}

TEST(TConfig, SavesTheFixedFormsAndReadsBackEqual)
{
  TTemporaryFolder folder;
  for (const TFormatSettings& settings : {kCzech, kFullStop}) {
    const TConfig config("rules_and_prices_2011", true, settings);
    const std::string file = folder.File("2011.dat");
    config.SaveConfig(file, settings);
    EXPECT_EQ(ReadBytes(file), Join({"Poplatky 2011", "20,00", "1",     "42,65", "38,77", "34,89", "56,50", "47,09",
                                     "35,32",         "7,38",  "6,14",  "5,20",  "42,37", "33,67", "28,54", "0,850",
                                     "0,600",         "1,000", "1,075", "0,500", "0,250", "1,250", "2,000", kFormula}));
    ExpectSameFields(TConfig(file, false, settings), config);
  }
}

TEST(TConfig, ReadsCzechNamesInEveryEncoding)
{
  TTemporaryFolder folder;
  std::vector<std::string> lines = RuleSetLines();
  lines[0] = "Poplatky → úsek Děčín";  // the arrow is not in the code page
  const std::string name = "Poplatky ? úsek Děčín";
  const struct
  {
    const char* file;
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"cp1250.dat", EncodeCp1250(Join(lines)), name},
      {"utf8.dat", "\xEF\xBB\xBF" + Join(lines), lines[0]},
      {"utf8-without-mark.dat", Join(lines), lines[0]},
      {"utf16le.dat", "\xFF\xFE" + Utf16(Join(lines), false), lines[0]},
      {"utf16be.dat", "\xFE\xFF" + Utf16(Join(lines), true), lines[0]},
  };
  for (const auto& c : cases) {
    WriteBytes(folder.File(c.file), c.bytes);
    EXPECT_EQ(TConfig(folder.File(c.file), false, kCzech).Name(), c.expected) << c.file;
  }
  // A saved Czech name comes back as it was.
  TConfig config(folder.File("utf8.dat"), false, kCzech);
  config.SetName("Nákladní – Ústí →");
  config.SaveConfig(folder.File("saved.dat"), kCzech);
  EXPECT_EQ(TConfig(folder.File("saved.dat"), false, kCzech).Name(), "Nákladní – Ústí ?");
}

TEST(TConfig, InvalidUtf8InANameSavesAsOneLine)
{
  TTemporaryFolder folder;
  // Overlong forms of LF, CR and ';' in a UTF-8 name.
  std::vector<std::string> lines = RuleSetLines();
  lines[0] = "Poplatky \xC0\x8A\xC0\x8D\xC0\xBB Děčín";
  WriteBytes(folder.File("read.dat"), "\xEF\xBB\xBF" + Join(lines));
  TConfig config(folder.File("read.dat"), false, kCzech);
  EXPECT_EQ(config.Name(), "Poplatky \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD Děčín");
  config.SaveConfig(folder.File("saved.dat"), kCzech);
  // The code page lacks U+FFFD, which becomes '?' as any such character does.
  config.SetName("Poplatky ?????? Děčín");
  ExpectSameFields(TConfig(folder.File("saved.dat"), false, kCzech), config);
}

TEST(TConfig, NamesThatBeginLikeAByteOrderMarkReadBackAsSaved)
{
  TTemporaryFolder folder;
  const std::string file = folder.File("saved.dat");
  TConfig config("rules_and_prices_2013", true, kCzech);
  // In Windows-1250: FF FE, FE FF and EF BB BF.
  for (const char* name : {"˙ţPoplatky", "ţ˙Poplatky", "ď»żPoplatky"}) {
    config.SetName(name);
    config.SaveConfig(file, kCzech);
    ExpectSameFields(TConfig(file, false, kCzech), config);
  }
}

TEST(TConfig, LinesThatReadAndLinesThatFail)
{
  TTemporaryFolder folder;
  const std::string file = folder.File("rules.dat");
  const auto read = [&](const std::vector<std::string>& paLines, const TFormatSettings& paSettings) {
    WriteBytes(file, Join(paLines, "\n"));
    return TConfig(file, false, paSettings);
  };
  for (const char* discount : {"ano", "1 ", ""}) {
    auto lines = RuleSetLines();
    lines[2] = discount;
    EXPECT_FALSE(read(lines, kCzech).RegionTrainsDiscount()) << discount;
  }
  auto longer = RuleSetLines();
  longer.push_back("anything");
  EXPECT_EQ(read(longer, kCzech).Name(), "Poplatky 2013");
  auto blanks = RuleSetLines();
  blanks[3] = "  43,63 ";
  EXPECT_EQ(read(blanks, kCzech).Prices()->Freight().S1E(), 43.63);

  auto shorter = RuleSetLines();
  shorter.pop_back();
  EXPECT_THROW(read(shorter, kCzech), EConvertError);
  for (const TFormatSettings& settings : {kCzech, kFullStop}) {
    auto point = RuleSetLines();
    point[3] = "42.65";
    EXPECT_THROW(read(point, settings), EConvertError);
  }
  auto word = RuleSetLines();
  word[22] = "dva";
  try {
    read(word, kCzech);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("'dva'"), std::string::npos);
  }
  EXPECT_THROW(TConfig(folder.File("missing.dat"), false, kCzech), EInOutError);
}

TEST(TConfig, FormulaThatDoesNotParseGivesAnEmptyTree)
{
  TTemporaryFolder folder;
  auto lines = RuleSetLines();
  lines[23] = "Q*";
  WriteBytes(folder.File("bad.dat"), Join(lines));
  TNoticeRecorder notices;
  const TConfig config(folder.File("bad.dat"), false, kCzech);
  EXPECT_EQ(notices.Messages, std::vector<std::string>{"Ze zadaného výrazu se nepodařilo sestrojit vzorec!"});
  EXPECT_TRUE(config.Expression()->IsEmpty());
  EXPECT_EQ(config.Expression()->Expression(), "");
  config.SaveConfig(folder.File("saved.dat"), kCzech);
  EXPECT_TRUE(ReadBytes(folder.File("saved.dat")).ends_with("2,000\r\n\r\n"));
  // A copy keeps the empty formula without saying so again.
  EXPECT_TRUE(TConfig(config).Expression()->IsEmpty());
  EXPECT_EQ(notices.Messages.size(), 1u);
}

TEST(TConfig, DeepFormulaLinesRead)
{
  // A tree deeper than the parser takes reads as any formula that does not parse; deep
  // parentheses around one operand are a formula.
  TTemporaryFolder folder;
  const struct
  {
    const char* shape;
    std::string formula;
    bool parses;
  } cases[] = {
      {"left chain", LeftChain(200'000), false},
      {"right nesting", RightNesting(1'000'000), false},
      {"parentheses", Parenthesised(1'000'000), true},
  };
  for (const auto& c : cases) {
    auto lines = RuleSetLines();
    lines[23] = c.formula;
    WriteBytes(folder.File("deep.dat"), Join(lines));
    TNoticeRecorder notices;
    const TConfig config(folder.File("deep.dat"), false, kCzech);
    const TConfig copy(config);
    EXPECT_EQ(config.Expression()->Expression(), c.parses ? c.formula : "") << c.shape;
    EXPECT_EQ(copy.Expression()->IsEmpty(), !c.parses) << c.shape;
    EXPECT_EQ(notices.Messages.size(), c.parses ? 0u : 1u) << c.shape;
  }
}

TEST(TConfig, FormulaNumbersReadBackWhateverTheSystemSeparator)
{
  // A formula typed on a system with a decimal point is saved as typed; a file's formula
  // accepts both the comma and the full stop, so it reads back on any system.
  TTemporaryFolder folder;
  TConfig config("rules_and_prices_2013", true, kFullStop);
  config.SetExpression(std::make_unique<TExpressionTree>("Q*1.5", UserFormulaSeparators(kFullStop)));
  ASSERT_FALSE(config.Expression()->IsEmpty());
  config.SaveConfig(folder.File("point.dat"), kFullStop);
  for (const TFormatSettings& settings : {kFullStop, kCzech}) {
    TNoticeRecorder notices;
    const TConfig read(folder.File("point.dat"), false, settings);
    EXPECT_EQ(read.Expression()->Expression(), "Q*1.5");
    EXPECT_TRUE(notices.Messages.empty());
    // The copy parses with the same separators as its source.
    EXPECT_FALSE(TConfig(read).Expression()->IsEmpty());
  }
  // The formula dialog accepts the user's separator only.
  TNoticeRecorder notices;
  EXPECT_TRUE(TExpressionTree("Q*1,5", UserFormulaSeparators(kFullStop)).IsEmpty());
  EXPECT_FALSE(TExpressionTree("Q*1,5", UserFormulaSeparators(kCzech)).IsEmpty());
}

TEST(TConfig, CopyIsIndependent)
{
  const TConfig source("rules_and_prices_2013", true, kCzech);
  TConfig copy(source);
  ExpectSameFields(copy, source);
  copy.Prices()->Freight().SetS1E(1);
  copy.Coefficients()->SetCoef_Tilting(9);
  copy.SetExpression(std::make_unique<TExpressionTree>("Q", UserFormulaSeparators(kCzech)));
  EXPECT_EQ(source.Prices()->Freight().S1E(), 43.63);
  EXPECT_EQ(source.Coefficients()->Coef_Tilting(), 1);
  EXPECT_EQ(source.Expression()->Expression(), kFormula);
  EXPECT_NE(copy.Expression()->Root(), source.Expression()->Root());
}

TEST(TConfig, TextFormsOfPricesAndCoefficients)
{
  const TConfig config("rules_and_prices_2013", true, kCzech);
  EXPECT_EQ(config.Prices()->GetPriceAsString(kCzech),
            "Osobní vlaky: S1E = 7,56; S1C = 6,28; S1R = 5,32; S2E = 43,34; S2C = 34,45; S2R = 29,20; ; "
            "Nákladní vlaky: S1E = 43,63; S1C = 39,66; S1R = 35,69; S2E = 57,81; S2C = 48,17; S2R = 36,13");
  EXPECT_EQ(config.Coefficients()->GetCoefAsString(kCzech),
            "Vozové zásilky: 0,55; Kombinovaná doprava: 0,55; Nezávislá trakce splňující EURO2 (E): 1,00; "
            "Nezávislá trakce nesplňující EURO2 (E): 1,08; Nostalgie: 0,50; Charita: 0,25; Naklápění (N): 1,00; "
            "Nestandartní: 2,00; ");
  EXPECT_TRUE(config.Prices()->GetPriceAsString(kFullStop).starts_with("Osobní vlaky: S1E = 7.56; "));
}
