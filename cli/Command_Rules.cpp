// rovek-cli rules: the rule sets as the settings tab shows them, or as JSON.
#include "charging/Unit_RuleSetExtension.h"
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

TJson PriceSetJson(const TPriceSet& paSet)
{
  return {{"S1E", JsonNumber(paSet.S1E())}, {"S1C", JsonNumber(paSet.S1C())}, {"S1R", JsonNumber(paSet.S1R())},
          {"S2E", JsonNumber(paSet.S2E())}, {"S2C", JsonNumber(paSet.S2C())}, {"S2R", JsonNumber(paSet.S2R())}};
}

TJson CoefficientsJson(const TCoefficients& paCoefficients)
{
  return {{"Coef_IndividualLoads", JsonNumber(paCoefficients.Coef_IndividualLoads())},
          {"Coef_CombinedTransport", JsonNumber(paCoefficients.Coef_CombinedTransport())},
          {"Coef_IndependentTractionEURO2", JsonNumber(paCoefficients.Coef_IndependentTractionEURO2())},
          {"Coef_IndependentTractionNotEURO2", JsonNumber(paCoefficients.Coef_IndependentTractionNotEURO2())},
          {"Coef_Nostalgic", JsonNumber(paCoefficients.Coef_Nostalgic())},
          {"Coef_Charity", JsonNumber(paCoefficients.Coef_Charity())},
          {"Coef_Tilting", JsonNumber(paCoefficients.Coef_Tilting())},
          {"Coef_NonStandard", JsonNumber(paCoefficients.Coef_NonStandard())}};
}

TJson JsonDay(const std::optional<std::chrono::year_month_day>& paDay)
{
  if (!paDay)
    return nullptr;
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(paDay->year()),
                static_cast<unsigned>(paDay->month()), static_cast<unsigned>(paDay->day()));
  return text;
}

// What a rule set holds beyond the 24 lines; the keys come only with a rule set that uses them.
void AddExtensionJson(TJson& paJson, const TConfig& paConfig)
{
  paJson["validity"] = {{"from", JsonDay(paConfig.Validity().From)}, {"to", JsonDay(paConfig.Validity().To)}};
  paJson["source"] = paConfig.Source();
  TJson& parameters = paJson["parameters"] = TJson::array();
  for (const TRuleParameter& item : paConfig.Parameters())
    parameters.push_back({{"name", item.Name},
                          {"value", JsonNumber(item.Value)},
                          {"decimals", item.Decimals},
                          {"unit", item.Unit},
                          {"description", item.Description},
                          {"unknown", item.IsUnknown}});
  TJson& factors = paJson["product_factors"] = TJson::array();
  for (const TProductFactor& item : paConfig.ProductFactors())
    factors.push_back({{"category", std::string(ProductCategoryKey(item.Category))},
                       {"value", JsonNumber(item.Value)},
                       {"unknown", item.IsUnknown}});
  TJson& stops = paJson["stop_prices"] = TJson::array();
  for (const TStopPrice& item : paConfig.StopPrices())
    stops.push_back({{"category", item.Category}, {"value", JsonNumber(item.Value)}, {"unknown", item.IsUnknown}});
  TJson& parts = paJson["parts"] = TJson::array();
  for (const TChargePart& item : paConfig.FurtherParts())
    parts.push_back({{"name", item.Name}, {"formula", item.Formula ? item.Formula->Expression() : std::string()}});
}

// The document is an array, as it always was: each rule set carries the format version.
TJson ConfigJson(const TConfig& paConfig)
{
  TJson json = {{"name", paConfig.Name()},
                {"tax", JsonNumber(paConfig.ValueAddedTaxRate())},
                {"discount", paConfig.RegionTrainsDiscount()},
                {"passenger", PriceSetJson(paConfig.Prices()->Passenger())},
                {"freight", PriceSetJson(paConfig.Prices()->Freight())},
                {"coefficients", CoefficientsJson(*paConfig.Coefficients())},
                {"formula", paConfig.Expression()->Expression()}};
  if (paConfig.UsesExtensions())
    AddExtensionJson(json, paConfig);
  json["format_version"] = kJsonFormatVersion;
  return json;
}

// One line per rule set with the columns of the settings grid, separated by tabs.
void PrintGrid(const TConfigList& paConfigs, const TFormatSettings& paSettings)
{
  std::cout << Translate("Cli", "Uživatelský název\tSleva na vlaky ZDO\tVýše DPH\tCeny\tKoeficienty\tVýpočetní vzorec")
            << '\n';
  for (const auto& config : paConfigs)
    std::cout << config->Name() << '\t'
              << (config->RegionTrainsDiscount() ? Translate("Cli", "Ano") : Translate("Cli", "Ne")) << '\t'
              << FormatGeneral(config->ValueAddedTaxRate(), paSettings) << " %\t"
              << config->Prices()->GetPriceAsString(paSettings) << '\t'
              << config->Coefficients()->GetCoefAsString(paSettings) << '\t' << config->Expression()->Expression()
              << '\n';
}

// What a rule set holds beyond the grid's columns, one item a line; nothing for a rule set
// that holds nothing more.
void PrintExtension(const TConfig& paConfig, const TFormatSettings& paSettings)
{
  const auto number = [&](double paValue, int paDecimals) {
    return ExactNumberText(paValue, paDecimals, paSettings.DecimalSeparator);
  };
  const auto unknown = [](bool paIsUnknown) {
    return paIsUnknown ? " (" + Translate("Cli", "neznámá hodnota") + ")" : std::string();
  };
  std::cout << '\n' << paConfig.Name() << '\n';
  std::cout << "  " << Translate("Cli", "Platnost:") << ' ' << ValidityAsString(paConfig.Validity()) << '\n';
  if (!paConfig.Source().empty())
    std::cout << "  " << Translate("Cli", "Zdroj:") << ' ' << paConfig.Source() << '\n';
  if (!paConfig.Parameters().empty())
    std::cout << "  " << Translate("Cli", "Parametry:") << '\n';
  for (const TRuleParameter& parameter : paConfig.Parameters())
    std::cout << "    " << parameter.Name << " = " << number(parameter.Value, parameter.Decimals)
              << (parameter.Unit.empty() ? "" : " ") << parameter.Unit << unknown(parameter.IsUnknown)
              << (parameter.Description.empty() ? "" : ": ") << parameter.Description << '\n';
  if (!paConfig.ProductFactors().empty())
    std::cout << "  " << Translate("Cli", "Faktory produktu:") << '\n';
  for (const TProductFactor& factor : paConfig.ProductFactors())
    std::cout << "    " << Translate("RuleSet", ProductCategoryLabel(factor.Category)) << ": "
              << number(factor.Value, 2) << unknown(factor.IsUnknown) << '\n';
  if (!paConfig.StopPrices().empty())
    std::cout << "  " << Translate("Cli", "Ceny zastávek (Kč za zastávku a tunu):") << '\n';
  for (const TStopPrice& price : paConfig.StopPrices())
    std::cout << "    " << FormatText(Translate("Cli", "kategorie %1"), {std::to_string(price.Category)}) << ": "
              << number(price.Value, 2) << unknown(price.IsUnknown) << '\n';
  if (!paConfig.FurtherParts().empty())
    std::cout << "  " << Translate("Cli", "Další části poplatku:") << '\n';
  for (const TChargePart& part : paConfig.FurtherParts())
    std::cout << "    " << part.Name << ": " << (part.Formula ? part.Formula->Expression() : std::string()) << '\n';
}

}  // namespace

int RunRules(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--rules", "--save-dir"}, {"--json"});
  if (!arguments.Positional().empty())
    throw EUsageError(Translate("Cli", "Příkaz rules nemá další argumenty."));
  const TConfigList configs = ReadRuleSets(arguments.Values("--rules"), paSettings);
  if (arguments.Has("--json")) {
    TJson document = TJson::array();
    for (const auto& config : configs)
      document.push_back(ConfigJson(*config));
    std::cout << JsonText(document);
  } else {
    const TTerminalStream terminal(std::cout);
    PrintGrid(configs, paSettings);
    for (const auto& config : configs)
      if (config->UsesExtensions())
        PrintExtension(*config, paSettings);
  }
  if (arguments.Has("--save-dir")) {
    const std::filesystem::path folder = FilePath(arguments.Value("--save-dir"));
    for (std::size_t i = 0; i < configs.size(); ++i)
      configs[i]->SaveConfig(FileNameText(folder / (std::to_string(i + 1) + ".dat")), paSettings);
  }
  return 0;
}
