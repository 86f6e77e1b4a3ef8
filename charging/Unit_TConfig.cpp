#include "charging/Unit_TConfig.h"

#include "charging/Unit_RuleSetExtension.h"
#include "platform/Unit_EmbeddedTexts.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kLineCount = 24;
constexpr std::size_t kFormulaLine = 23;

std::string PriceSetAsString(const TPriceSet& paSet, std::string_view paSeparator)
{
  const auto price = [&](const char* paLabel, double paValue) {
    return std::string(paLabel) + " = " + FormatFixedFiveDigits(paValue, 2, paSeparator);
  };
  return price("S1E", paSet.S1E()) + "; " + price("S1C", paSet.S1C()) + "; " + price("S1R", paSet.S1R()) + "; " +
         price("S2E", paSet.S2E()) + "; " + price("S2C", paSet.S2C()) + "; " + price("S2R", paSet.S2R());
}

}  // namespace

TPriceSet::TPriceSet(double paS1E, double paS1C, double paS1R, double paS2E, double paS2C, double paS2R)
    : aS1E(paS1E), aS1C(paS1C), aS1R(paS1R), aS2E(paS2E), aS2C(paS2C), aS2R(paS2R)
{
}

TPrices::TPrices(std::unique_ptr<TPriceSet> paFreight, std::unique_ptr<TPriceSet> paPassenger)
    : aPassenger(std::move(paPassenger)), aFreight(std::move(paFreight))
{
}

TPrices::TPrices(const TPrices& paPrices)
    : aPassenger(std::make_unique<TPriceSet>(*paPrices.aPassenger)),
      aFreight(std::make_unique<TPriceSet>(*paPrices.aFreight))
{
}

std::string TPrices::GetPriceAsString(const TFormatSettings& paSettings) const
{
  return FormatText(Translate("RuleSet", "Osobní vlaky: %1; ; Nákladní vlaky: %2"),
                    {PriceSetAsString(*aPassenger, paSettings.DecimalSeparator),
                     PriceSetAsString(*aFreight, paSettings.DecimalSeparator)});
}

TCoefficients::TCoefficients(double paCoef_IndividualLoads, double paCoef_CombinedTransport,
                             double paCoef_IndependentTractionEURO2, double paCoef_IndependentTractionNotEURO2,
                             double paCoef_Nostalgic, double paCoef_Charity, double paCoef_Tilting,
                             double paCoef_NonStandard)
    : aCoef_IndividualLoads(paCoef_IndividualLoads),
      aCoef_CombinedTransport(paCoef_CombinedTransport),
      aCoef_IndependentTractionEURO2(paCoef_IndependentTractionEURO2),
      aCoef_IndependentTractionNotEURO2(paCoef_IndependentTractionNotEURO2),
      aCoef_Nostalgic(paCoef_Nostalgic),
      aCoef_Charity(paCoef_Charity),
      aCoef_Tilting(paCoef_Tilting),
      aCoef_NonStandard(paCoef_NonStandard)
{
}

std::string TCoefficients::GetCoefAsString(const TFormatSettings& paSettings) const
{
  const std::pair<const char*, double> items[] = {
      {QT_TRANSLATE_NOOP("RuleSet", "Vozové zásilky: "), aCoef_IndividualLoads},
      {QT_TRANSLATE_NOOP("RuleSet", "Kombinovaná doprava: "), aCoef_CombinedTransport},
      {QT_TRANSLATE_NOOP("RuleSet", "Nezávislá trakce splňující EURO2 (E): "), aCoef_IndependentTractionEURO2},
      {QT_TRANSLATE_NOOP("RuleSet", "Nezávislá trakce nesplňující EURO2 (E): "), aCoef_IndependentTractionNotEURO2},
      {QT_TRANSLATE_NOOP("RuleSet", "Nostalgie: "), aCoef_Nostalgic},
      {QT_TRANSLATE_NOOP("RuleSet", "Charita: "), aCoef_Charity},
      {QT_TRANSLATE_NOOP("RuleSet", "Naklápění (N): "), aCoef_Tilting},
      {QT_TRANSLATE_NOOP("RuleSet", "Nestandartní: "), aCoef_NonStandard},
  };
  std::string text;
  for (const auto& [label, value] : items)
    text += Translate("RuleSet", label) + FormatFixedFiveDigits(value, 2, paSettings.DecimalSeparator) + "; ";
  return text;
}

TConfig::TConfig() = default;

TConfig::TConfig(const std::string& paFileName, bool paIsResource, const TFormatSettings& paSettings)
{
  const std::vector<std::string> lines = paIsResource
                                             ? SplitTextLines(FindEmbeddedText(paFileName), TLineBreaks::AnyBreak)
                                             : ReadTextFileLines(paFileName, TLineBreaks::AnyBreak);
  ReadLines(lines, paSettings, paFileName);
}

TConfig::TConfig(const std::vector<std::string>& paLines, const TFormatSettings& paSettings)
{
  ReadLines(paLines, paSettings, paLines.empty() ? std::string() : "„" + paLines[0] + "“");
}

TConfig::TConfig(const TConfig& paConfig)
    : aName(paConfig.aName),
      aPrices(std::make_unique<TPrices>(*paConfig.aPrices)),
      aCoefficients(std::make_unique<TCoefficients>(*paConfig.aCoefficients)),
      aExpression(std::make_unique<TExpressionTree>(*paConfig.aExpression)),
      aRegionTrainsDiscount(paConfig.aRegionTrainsDiscount),
      aValueAddedTaxRate(paConfig.aValueAddedTaxRate),
      aParameters(paConfig.aParameters),
      aParameterValues(paConfig.aParameterValues),
      aValidity(paConfig.aValidity),
      aProductFactors(paConfig.aProductFactors),
      aStopPrices(paConfig.aStopPrices),
      aSource(paConfig.aSource)
{
  for (const TChargePart& part : paConfig.aFurtherParts)
    aFurtherParts.push_back({part.Name, part.Formula ? std::make_unique<TExpressionTree>(*part.Formula) : nullptr});
}

TConfig::~TConfig() = default;

void TConfig::ReadLines(const std::vector<std::string>& paLines, const TFormatSettings& paSettings,
                        const std::string& paOrigin)
{
  const std::string separator = FileDecimalSeparator(paSettings);
  const auto line = [&](std::size_t paIndex) -> const std::string& {
    if (paIndex >= paLines.size())
      throw EConvertError(FormatText(Translate("RuleSet", "Sada nastavení %1 má jen %2 řádků z %3"),
                                     {paOrigin, std::to_string(paLines.size()), std::to_string(kLineCount)}));
    return paLines[paIndex];
  };
  const auto number = [&](std::size_t paIndex) {
    try {
      return StrToFloat(line(paIndex), separator);
    } catch (const EConvertError& e) {
      if (paIndex >= paLines.size())
        throw;
      throw EConvertError(FormatText(Translate("RuleSet", "Sada nastavení %1, řádek %2: %3"),
                                     {paOrigin, std::to_string(paIndex + 1), e.what()}));
    }
  };

  aName = line(0);
  aValueAddedTaxRate = number(1);
  if (line(2) == "1")
    aRegionTrainsDiscount = true;
  else if (line(2) == "0")
    aRegionTrainsDiscount = false;
  double values[20];
  for (std::size_t i = 0; i < 20; ++i)
    values[i] = number(3 + i);
  aPrices = std::make_unique<TPrices>(
      std::make_unique<TPriceSet>(values[0], values[1], values[2], values[3], values[4], values[5]),
      std::make_unique<TPriceSet>(values[6], values[7], values[8], values[9], values[10], values[11]));
  aCoefficients = std::make_unique<TCoefficients>(values[12], values[13], values[14], values[15], values[16],
                                                  values[17], values[18], values[19]);
  // Lines after the 24 that do not begin an extension block are ignored, as they always were.
  if (paLines.size() > kLineCount && IsRuleSetExtensionHeader(paLines[kLineCount])) {
    TRuleSetExtension extension =
        ReadRuleSetExtension(std::span(paLines).subspan(kLineCount), kLineCount + 1, paOrigin, separator);
    if (const std::string problem = ParameterNamesProblem(extension.Parameters); !problem.empty())
      throw EConvertError(FormatText(Translate("RuleSet", "Sada nastavení %1: %2"), {paOrigin, problem}));
    SetParameters(std::move(extension.Parameters));
    aValidity = extension.Validity;
    aProductFactors = std::move(extension.ProductFactors);
    aStopPrices = std::move(extension.StopPrices);
    aSource = std::move(extension.Source);
    for (const auto& [name, formula] : extension.Parts)
      aFurtherParts.push_back(
          {name, std::make_unique<TExpressionTree>(formula, FileFormulaSeparators(paSettings), ParameterNames())});
  }
  aExpression =
      std::make_unique<TExpressionTree>(line(kFormulaLine), FileFormulaSeparators(paSettings), ParameterNames());
}

std::vector<std::string> TConfig::ToLines(const TFormatSettings& paSettings) const
{
  const std::string separator = FileDecimalSeparator(paSettings);
  const auto price = [&](double paValue) { return FormatFixedFiveDigits(paValue, 2, separator); };
  const auto coefficient = [&](double paValue) { return FormatFixedFiveDigits(paValue, 3, separator); };
  const TPriceSet& f = aPrices->Freight();
  const TPriceSet& p = aPrices->Passenger();
  const TCoefficients& c = *aCoefficients;
  // One line per price set, in the file's order.
  // clang-format off
  std::vector<std::string> lines{aName,
          price(aValueAddedTaxRate),
          aRegionTrainsDiscount ? "1" : "0",
          price(f.S1E()), price(f.S1C()), price(f.S1R()), price(f.S2E()), price(f.S2C()), price(f.S2R()),
          price(p.S1E()), price(p.S1C()), price(p.S1R()), price(p.S2E()), price(p.S2C()), price(p.S2R()),
          coefficient(c.Coef_IndividualLoads()),
          coefficient(c.Coef_CombinedTransport()),
          coefficient(c.Coef_IndependentTractionEURO2()),
          coefficient(c.Coef_IndependentTractionNotEURO2()),
          coefficient(c.Coef_Nostalgic()),
          coefficient(c.Coef_Charity()),
          coefficient(c.Coef_Tilting()),
          coefficient(c.Coef_NonStandard()),
          aExpression ? aExpression->Expression() : std::string()};
  // clang-format on
  if (UsesExtensions()) {
    TRuleSetExtension extension{aSource, aValidity, aParameters, aProductFactors, aStopPrices, {}};
    for (const TChargePart& part : aFurtherParts)
      extension.Parts.emplace_back(part.Name, part.Formula ? part.Formula->Expression() : std::string());
    for (std::string& line : WriteRuleSetExtension(extension, separator))
      lines.push_back(std::move(line));
  }
  return lines;
}

void TConfig::SaveConfig(const std::string& paFileName, const TFormatSettings& paSettings) const
{
  const std::vector<std::string> lines = ToLines(paSettings);
  TTextWriter writer(paFileName, TWriteMode::ReplaceWhenDone);
  for (const std::string& line : lines)
    writer.WriteLine(line);
  writer.Commit();
}

std::unique_ptr<TPrices> TConfig::SetPrices(std::unique_ptr<TPrices> paPrices)
{
  return std::exchange(aPrices, std::move(paPrices));
}

std::unique_ptr<TCoefficients> TConfig::SetCoefficients(std::unique_ptr<TCoefficients> paCoefficients)
{
  return std::exchange(aCoefficients, std::move(paCoefficients));
}

std::unique_ptr<TExpressionTree> TConfig::SetExpression(std::unique_ptr<TExpressionTree> paExpression)
{
  return std::exchange(aExpression, std::move(paExpression));
}

void TConfig::SetParameters(std::vector<TRuleParameter> paParameters)
{
  if (const std::string problem = ParameterNamesProblem(paParameters); !problem.empty())
    throw EConvertError(problem);
  aParameters = std::move(paParameters);
  aParameterValues.clear();
  for (const TRuleParameter& parameter : aParameters)
    aParameterValues.push_back(parameter.Value);
  ReparseFormulas();
}

std::vector<std::string> TConfig::ParameterNames() const
{
  std::vector<std::string> names;
  for (const TRuleParameter& parameter : aParameters)
    names.push_back(parameter.Name);
  return names;
}

void TConfig::ReparseFormulas()
{
  // An empty tree stays empty: there is no text to parse.
  const auto reparsed = [&](std::unique_ptr<TExpressionTree>& paTree) {
    if (paTree && !paTree->IsEmpty())
      paTree = std::make_unique<TExpressionTree>(paTree->Expression(), paTree->DecimalSeparators(), ParameterNames());
  };
  reparsed(aExpression);
  for (TChargePart& part : aFurtherParts)
    reparsed(part.Formula);
}

std::optional<double> TConfig::ParameterValue(std::string_view paName) const
{
  for (const TRuleParameter& parameter : aParameters)
    if (parameter.Name == paName)
      return parameter.Value;
  return std::nullopt;
}

double TConfig::ProductFactor(TProductCategory paCategory) const
{
  for (const TProductFactor& factor : aProductFactors)
    if (factor.Category == paCategory)
      return factor.Value;
  return 1;
}

std::optional<double> TConfig::StopPrice(int paCategory) const
{
  for (const TStopPrice& price : aStopPrices)
    if (price.Category == paCategory)
      return price.Value;
  return std::nullopt;
}

bool TConfig::UsesExtensions() const
{
  return !aParameters.empty() || !aValidity.IsAlways() || !aProductFactors.empty() || !aStopPrices.empty() ||
         !aSource.empty() || !aFurtherParts.empty();
}

std::string ParameterNamesProblem(const std::vector<TRuleParameter>& paParameters)
{
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < paParameters.size(); ++i) {
    const std::string& name = paParameters[i].Name;
    const bool isWord = !name.empty() && isLetter(name[0]) && std::all_of(name.begin(), name.end(), [&](char c) {
      return isLetter(c) || isDigit(c) || c == '_';
    });
    if (!isWord)
      return FormatText(Translate("RuleSet",
                                  "Název parametru „%1“ smí obsahovat jen písmena bez diakritiky, "
                                  "číslice a podtržítko a musí začínat písmenem."),
                        {name});
    if (name != "KETCS" && IsFormulaVariable(name))
      return FormatText(Translate("RuleSet", "Název parametru „%1“ je jménem proměnné vzorce."), {name});
    for (std::size_t k = 0; k < i; ++k)
      if (paParameters[k].Name == name)
        return FormatText(Translate("RuleSet", "Parametr „%1“ je uveden dvakrát."), {name});
  }
  return {};
}

std::string ValidityAsString(const TValidity& paValidity)
{
  if (paValidity.From && paValidity.To)
    return DayText(*paValidity.From) + "–" + DayText(*paValidity.To);
  if (paValidity.From)
    return FormatText(Translate("RuleSet", "od %1"), {DayText(*paValidity.From)});
  if (paValidity.To)
    return FormatText(Translate("RuleSet", "do %1"), {DayText(*paValidity.To)});
  return Translate("RuleSet", "bez omezení");
}

void AppendBuiltInConfigs(TConfigList& paConfigs, const TFormatSettings& paSettings)
{
  for (const char* name : kBuiltInRuleSets)
    paConfigs.push_back(std::make_unique<TConfig>(name, true, paSettings));
}

TConfigList BuiltInConfigs(const TFormatSettings& paSettings)
{
  TConfigList configs;
  AppendBuiltInConfigs(configs, paSettings);
  return configs;
}

TConfigList ConfigsOf2011To2013(const TFormatSettings& paSettings)
{
  TConfigList configs;
  for (const char* name : kRuleSetsOf2011To2013)
    configs.push_back(std::make_unique<TConfig>(name, true, paSettings));
  return configs;
}
