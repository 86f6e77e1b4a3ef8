// rovek-cli rules: the rule sets as the settings tab shows them, or as JSON.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"

#include <filesystem>
#include <iostream>

namespace {

std::string PriceSetJson(const TPriceSet& paSet)
{
  return "{\"S1E\": " + JsonNumber(paSet.S1E()) + ", \"S1C\": " + JsonNumber(paSet.S1C()) +
         ", \"S1R\": " + JsonNumber(paSet.S1R()) + ", \"S2E\": " + JsonNumber(paSet.S2E()) +
         ", \"S2C\": " + JsonNumber(paSet.S2C()) + ", \"S2R\": " + JsonNumber(paSet.S2R()) + "}";
}

std::string CoefficientsJson(const TCoefficients& paCoefficients)
{
  const std::pair<const char*, double> items[] = {
      {"Coef_IndividualLoads", paCoefficients.Coef_IndividualLoads()},
      {"Coef_CombinedTransport", paCoefficients.Coef_CombinedTransport()},
      {"Coef_IndependentTractionEURO2", paCoefficients.Coef_IndependentTractionEURO2()},
      {"Coef_IndependentTractionNotEURO2", paCoefficients.Coef_IndependentTractionNotEURO2()},
      {"Coef_Nostalgic", paCoefficients.Coef_Nostalgic()},
      {"Coef_Charity", paCoefficients.Coef_Charity()},
      {"Coef_Tilting", paCoefficients.Coef_Tilting()},
      {"Coef_NonStandard", paCoefficients.Coef_NonStandard()},
  };
  std::string json = "{";
  for (const auto& [name, value] : items)
    json += (json.size() > 1 ? ", " : "") + JsonString(name) + ": " + JsonNumber(value);
  return json + "}";
}

// The document is an array, as it always was: each rule set carries the format version.
std::string ConfigJson(const TConfig& paConfig)
{
  return "{\"name\": " + JsonString(paConfig.Name()) + ", \"tax\": " + JsonNumber(paConfig.ValueAddedTaxRate()) +
         ", \"discount\": " + (paConfig.RegionTrainsDiscount() ? "true" : "false") +
         ", \"passenger\": " + PriceSetJson(paConfig.Prices()->Passenger()) +
         ", \"freight\": " + PriceSetJson(paConfig.Prices()->Freight()) +
         ", \"coefficients\": " + CoefficientsJson(*paConfig.Coefficients()) +
         ", \"formula\": " + JsonString(paConfig.Expression()->Expression()) + ", " + kJsonFormatVersion + "}";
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

}  // namespace

int RunRules(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--rules", "--save-dir"}, {"--json"});
  if (!arguments.Positional().empty())
    throw EUsageError(Translate("Cli", "Příkaz rules nemá další argumenty."));
  const TConfigList configs = ReadRuleSets(arguments.Values("--rules"), paSettings);
  if (arguments.Has("--json")) {
    std::cout << "[";
    for (std::size_t i = 0; i < configs.size(); ++i)
      std::cout << (i ? ",\n " : "") << ConfigJson(*configs[i]);
    std::cout << "]\n";
  } else {
    const TTerminalStream terminal(std::cout);
    PrintGrid(configs, paSettings);
  }
  if (arguments.Has("--save-dir")) {
    const std::filesystem::path folder = FilePath(arguments.Value("--save-dir"));
    for (std::size_t i = 0; i < configs.size(); ++i)
      configs[i]->SaveConfig(FileNameText(folder / (std::to_string(i + 1) + ".dat")), paSettings);
  }
  return 0;
}
