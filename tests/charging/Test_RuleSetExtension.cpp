#include "charging/Unit_RuleSetExtension.h"
#include "charging/Unit_TConfig.h"
#include "platform/Unit_EmbeddedTexts.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

const TFormatSettings kCzech = CzechFormatSettings();

std::string Join(const std::vector<std::string>& paLines)
{
  std::string text;
  for (const auto& line : paLines)
    text += line + "\r\n";
  return text;
}

std::vector<std::string> LinesOf(const std::string& paFileName)
{
  return ReadTextFileLines(paFileName, TLineBreaks::AnyBreak);
}

// The 2013 rule set with every item beyond the 24 lines. The formulas read known names
// only, so this holds whether or not the parser resolves the parameters yet.
std::unique_ptr<TConfig> FullRuleSet()
{
  auto config = std::make_unique<TConfig>("rules_and_prices_2013", true, kCzech);
  config->SetParameters({{"ZI", 0.07956, 5, "Kč/hrtkm", "Cena; s \\ a středníkem", false},
                         {"K1", 0, 2, "Kč", "Pevná část\nna dva řádky", true},
                         {"Big_2", 1234.5, 1, "", "", false},
                         {"KETCS", 0.123456789, 2, "", "víc desetinných míst než se píše", true}});
  config->SetValidity({year(2027) / 1 / 1, std::nullopt});
  config->SetProductFactors({{TProductCategory::Passenger, 1, false}, {TProductCategory::Combined, 0.875, true}});
  config->SetStopPrices({{11, 0.08, false}, {15, 0.05, true}});
  config->SetSource("Správa železnic, Prohlášení o dráze 2027, příloha C");
  std::vector<TChargePart> parts;
  parts.push_back({"Přístup k zastávkám", std::make_unique<TExpressionTree>("ZST*MPK", FileFormulaSeparators(kCzech))});
  parts.push_back({"Pevná; část", std::make_unique<TExpressionTree>("1,5+L", FileFormulaSeparators(kCzech))});
  config->SetFurtherParts(std::move(parts));
  return config;
}

void ExpectSameExtension(const TConfig& paActual, const TConfig& paExpected)
{
  EXPECT_EQ(paActual.Parameters(), paExpected.Parameters());
  EXPECT_EQ(std::vector<double>(paActual.ParameterValues().begin(), paActual.ParameterValues().end()),
            std::vector<double>(paExpected.ParameterValues().begin(), paExpected.ParameterValues().end()));
  EXPECT_EQ(paActual.Validity(), paExpected.Validity());
  EXPECT_EQ(paActual.ProductFactors(), paExpected.ProductFactors());
  EXPECT_EQ(paActual.StopPrices(), paExpected.StopPrices());
  EXPECT_EQ(paActual.Source(), paExpected.Source());
  ASSERT_EQ(paActual.FurtherParts().size(), paExpected.FurtherParts().size());
  for (std::size_t i = 0; i < paActual.FurtherParts().size(); ++i) {
    EXPECT_EQ(paActual.FurtherParts()[i].Name, paExpected.FurtherParts()[i].Name);
    EXPECT_EQ(paActual.FurtherParts()[i].Formula->Expression(), paExpected.FurtherParts()[i].Formula->Expression());
  }
}

}  // namespace

TEST(RuleSetExtension, FilesOfTodayReadAndWriteBackByteForByte)
{
  TTemporaryFolder folder;
  for (std::size_t i = 0; i < kRuleSetsOf2011To2013.size(); ++i) {
    SCOPED_TRACE(kRuleSetsOf2011To2013[i]);
    const TConfig builtIn(kRuleSetsOf2011To2013[i], true, kCzech);
    EXPECT_FALSE(builtIn.UsesExtensions());
    builtIn.SaveConfig(folder.File("first.dat"), kCzech);
    const TConfig read(folder.File("first.dat"), false, kCzech);
    read.SaveConfig(folder.File("second.dat"), kCzech);
    EXPECT_EQ(LinesOf(folder.File("first.dat")).size(), 24u);
    EXPECT_EQ(ReadBytes(folder.File("second.dat")), ReadBytes(folder.File("first.dat")));
  }
}

TEST(RuleSetExtension, EveryItemRoundTripsAfterTheLinesOfToday)
{
  TTemporaryFolder folder;
  const auto config = FullRuleSet();
  ASSERT_TRUE(config->UsesExtensions());
  config->SaveConfig(folder.File("full.dat"), kCzech);
  const std::vector<std::string> lines = LinesOf(folder.File("full.dat"));
  // A reader of the 24 lines sees the rule set it always saw.
  const TConfig plain("rules_and_prices_2013", true, kCzech);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 24), plain.ToLines(kCzech));
  EXPECT_EQ(lines[24], "[ROVEK 2 rozšíření 1]");
  EXPECT_EQ(lines[27], "parameter=ZI;0,07956;5;Kč/hrtkm;Cena\\; s \\\\ a středníkem;0");

  TNoticeRecorder notices;
  const TConfig read(folder.File("full.dat"), false, kCzech);
  EXPECT_TRUE(notices.Messages.empty());
  ExpectSameExtension(read, *config);
  EXPECT_EQ(read.ToLines(kCzech), lines);
  read.SaveConfig(folder.File("again.dat"), kCzech);
  EXPECT_EQ(ReadBytes(folder.File("again.dat")), ReadBytes(folder.File("full.dat")));
  // The lines alone (as the working set keeps a rule set) hold the same.
  ExpectSameExtension(TConfig(config->ToLines(kCzech), kCzech), *config);
}

TEST(RuleSetExtension, CopyCopiesEveryItem)
{
  const auto source = FullRuleSet();
  const TConfig copy(*source);
  ExpectSameExtension(copy, *source);
  EXPECT_NE(copy.FurtherParts()[0].Formula.get(), source->FurtherParts()[0].Formula.get());
  EXPECT_EQ(copy.ParameterValue("ZI"), 0.07956);
}

TEST(RuleSetExtension, NewerVersionIsRefusedNamingFileAndVersion)
{
  TTemporaryFolder folder;
  std::vector<std::string> lines = FullRuleSet()->ToLines(kCzech);
  lines[24] = "[ROVEK 2 rozšíření 2]";
  lines.push_back("future=whatever");
  const std::string file = folder.File("newer.dat");
  WriteBytes(file, EncodeCp1250(Join(lines)));
  try {
    TConfig config(file, false, kCzech);
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(),
              "Sada nastavení " + file + " je ve verzi 2, kterou tento program nezná. Otevřete ji novějším programem.");
  }
}

TEST(RuleSetExtension, MalformedLinesAreNamed)
{
  TTemporaryFolder folder;
  const struct
  {
    std::string line;
    std::string message;  // what the error says after "řádek 26: "
  } cases[] = {
      {"parameter=ZI;0,1;5;Kč;popis", "má 5 polí místo 6"},
      {"parameter=ZI;0.1;5;Kč;popis;0", "'0.1' není platné číslo"},
      {"parameter=ZI;0,1;16;Kč;popis;0", "„16“ není celé číslo od 0 do 15"},
      {"parameter=1ZI;0,1;5;Kč;popis;0", ""},  // a name that is none: refused, see below
      {"product_factor=cargo;1,00;0", "„cargo“ není kategorie produktu"},
      {"stop_price=11;0,08;ano", "„ano“ není celé číslo od 0 do 1"},
      {"validity=31.12.2026;13.12.2026", "poslední den platnosti je před prvním"},
      {"validity=30.2.2027;", "„30.2.2027“ není den ve tvaru d.m.rrrr"},
      {"colour=red", "neznámá položka „colour“"},
      {"source", "chybí znak „=“"},
  };
  const TConfig plain("rules_and_prices_2013", true, kCzech);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = plain.ToLines(kCzech);
    lines.push_back("[ROVEK 2 rozšíření 1]");
    lines.push_back("source=zdroj");
    lines.push_back(c.line);
    const std::string file = folder.File("bad.dat");
    WriteBytes(file, EncodeCp1250(Join(lines)));
    try {
      TConfig config(file, false, kCzech);
      FAIL();
    } catch (const EConvertError& error) {
      const std::string expected = c.message.empty() ? "Sada nastavení " + file + ": Název parametru „1ZI“"
                                                     : "Sada nastavení " + file + ", řádek 27: " + c.message + ".";
      EXPECT_TRUE(std::string(error.what()).starts_with(expected)) << error.what();
    }
  }
}

TEST(RuleSetExtension, LinesAfterTheFormulaThatBeginNoBlockAreIgnoredAsEver)
{
  std::vector<std::string> lines = TConfig("rules_and_prices_2013", true, kCzech).ToLines(kCzech);
  lines.push_back("poznámka");
  lines.push_back("parameter=ZI;0,1;5;Kč;popis;0");
  const TConfig config(lines, kCzech);
  EXPECT_FALSE(config.UsesExtensions());
}

TEST(RuleSetExtension, ParameterNames)
{
  const struct
  {
    std::vector<std::string> names;
    std::string problem;
  } cases[] = {
      {{"ZI", "ZRP", "K1", "k_2", "KETCS"}, ""},
      {{"_A"},
       "Název parametru „_A“ smí obsahovat jen písmena bez diakritiky, číslice a podtržítko a musí "
       "začínat písmenem."},
      {{"2A"},
       "Název parametru „2A“ smí obsahovat jen písmena bez diakritiky, číslice a podtržítko a musí "
       "začínat písmenem."},
      {{"Cena"}, ""},
      {{"Čas"},
       "Název parametru „Čas“ smí obsahovat jen písmena bez diakritiky, číslice a podtržítko a musí "
       "začínat písmenem."},
      {{""},
       "Název parametru „“ smí obsahovat jen písmena bez diakritiky, číslice a podtržítko a musí začínat "
       "písmenem."},
      {{"ZI", "K1", "ZI"}, "Parametr „ZI“ je uveden dvakrát."},
      {{"MPK"}, "Název parametru „MPK“ je jménem proměnné vzorce."},
      {{"S1E"}, "Název parametru „S1E“ je jménem proměnné vzorce."},
  };
  for (const auto& c : cases) {
    std::vector<TRuleParameter> parameters;
    for (const std::string& name : c.names)
      parameters.push_back({name, 1, 2, "", "", false});
    EXPECT_EQ(ParameterNamesProblem(parameters), c.problem) << c.names[0];
    TConfig config("rules_and_prices_2013", true, kCzech);
    if (c.problem.empty())
      EXPECT_NO_THROW(config.SetParameters(parameters));
    else {
      EXPECT_THROW(config.SetParameters(parameters), EConvertError);
      EXPECT_TRUE(config.Parameters().empty());
    }
  }
}

TEST(RuleSetExtension, NumbersAndDays)
{
  EXPECT_EQ(ExactNumberText(0.07956, 5, ","), "0,07956");
  EXPECT_EQ(ExactNumberText(1, 2, ","), "1,00");
  EXPECT_EQ(ExactNumberText(0.08, 2, ","), "0,08");
  EXPECT_EQ(ExactNumberText(-2.5, 0, ","), "-2,5");
  EXPECT_EQ(ExactNumberText(0.123456789, 2, ","), "0,123456789");
  EXPECT_EQ(ExactNumberText(1e-7, 2, ","), "1e-07");
  EXPECT_EQ(ParseDay(" 13.12.2026 "), year(2026) / 12 / 13);
  EXPECT_EQ(DayText(year(2027) / 1 / 1), "1.1.2027");
  for (const char* text : {"29.2.2027", "1.13.2027", "1.1.", "1.1.2027x", "0.1.2027", "1,1,2027", ""})
    EXPECT_FALSE(ParseDay(text)) << text;
  EXPECT_EQ(ParseDay("29.2.2028"), year(2028) / 2 / 29);
  EXPECT_EQ(ValidityAsString({}), "bez omezení");
  EXPECT_EQ(ValidityAsString({year(2026) / 12 / 13, year(2026) / 12 / 31}), "13.12.2026–31.12.2026");
  EXPECT_EQ(ValidityAsString({year(2027) / 1 / 1, std::nullopt}), "od 1.1.2027");
  EXPECT_EQ(ValidityAsString({std::nullopt, year(2027) / 12 / 11}), "do 11.12.2027");
}

TEST(RuleSetExtension, ShippedRuleSetsOf2027)
{
  const struct
  {
    const char* resource;
    const char* name;
    double zi;
    TValidity validity;
  } cases[] = {
      {"rules_and_prices_2027_1",
       "Prohlášení o dráze 2027 (13.–31. 12. 2026)",
       0.07956,
       {year(2026) / 12 / 13, year(2026) / 12 / 31}},
      {"rules_and_prices_2027_2",
       "Prohlášení o dráze 2027 (1. 1.–11. 12. 2027)",
       0.08163,
       {year(2027) / 1 / 1, year(2027) / 12 / 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    TNoticeRecorder notices;  // until the formula reads parameters, the shipped ones do not parse
    const TConfig config(c.resource, true, kCzech);
    EXPECT_EQ(config.Name(), c.name);
    EXPECT_EQ(config.ValueAddedTaxRate(), 21);
    EXPECT_EQ(config.Validity(), c.validity);
    EXPECT_EQ(config.Source(), "Správa železnic, Prohlášení o dráze 2027, příloha C");
    EXPECT_EQ(config.Coefficients()->Coef_NonStandard(), 1);
    EXPECT_EQ(config.Prices()->Freight().S2E(), 0);
    const std::pair<const char*, TRuleParameter> parameters[] = {
        {"ZI", {"ZI", c.zi, 5, "Kč/hrtkm", "", false}}, {"ZRP", {"ZRP", 0, 5, "Kč/vlkm", "", false}},
        {"K1", {"K1", 0, 2, "Kč", "", true}},           {"K2", {"K2", 0, 2, "Kč/vlkm", "", true}},
        {"K3", {"K3", 0, 2, "Kč/den", "", true}},       {"KETCS", {"KETCS", 1, 2, "", "", true}},
    };
    ASSERT_EQ(config.Parameters().size(), std::size(parameters));
    for (std::size_t i = 0; i < std::size(parameters); ++i) {
      TRuleParameter actual = config.Parameters()[i];
      EXPECT_FALSE(actual.Description.empty());
      actual.Description.clear();
      EXPECT_EQ(actual, parameters[i].second) << parameters[i].first;
    }
    ASSERT_EQ(config.ProductFactors().size(), kProductCategoryCount);
    for (const TProductFactor& factor : config.ProductFactors())
      EXPECT_EQ(factor, (TProductFactor{factor.Category, 1, factor.Category != TProductCategory::Passenger}));
    ASSERT_EQ(config.StopPrices().size(), 5u);
    for (int category = 11; category <= 15; ++category)
      EXPECT_EQ(config.StopPrices()[category - 11], (TStopPrice{category, 0, true}));
    ASSERT_EQ(config.FurtherParts().size(), 2u);
    EXPECT_EQ(config.FurtherParts()[0].Name, "Přístup k zastávkám");
    EXPECT_EQ(config.FurtherParts()[1].Name, "Přidělení kapacity");
  }
}

TEST(RuleSetExtension, ShippedRuleSetsOf2027ReadTheirParametersByName)
{
  for (const char* resource : kRuleSets2027) {
    SCOPED_TRACE(resource);
    TNoticeRecorder notices;
    const TConfig config(resource, true, kCzech);
    EXPECT_TRUE(notices.Messages.empty());
    EXPECT_EQ(config.Expression()->Expression(), "L*ZI*M*PX*KETCS");
    EXPECT_EQ(config.FurtherParts()[0].Formula->Expression(), "ZST*MPK");
    EXPECT_EQ(config.FurtherParts()[1].Formula->Expression(), "K1+K2*L+K3*DNY");
    // The resource is what the program writes, less the break after the last line.
    const std::vector<std::string> lines = config.ToLines(kCzech);
    std::string text = EncodeCp1250(Join(lines));
    text.resize(text.size() - 2);
    EXPECT_EQ(text, std::string(FindEmbeddedText(resource)));
  }
}
