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

// The document is an array, as it always was: each rule set carries the format version.
TJson ConfigJson(const TConfig& paConfig)
{
  return {{"name", paConfig.Name()},
          {"tax", JsonNumber(paConfig.ValueAddedTaxRate())},
          {"discount", paConfig.RegionTrainsDiscount()},
          {"passenger", PriceSetJson(paConfig.Prices()->Passenger())},
          {"freight", PriceSetJson(paConfig.Prices()->Freight())},
          {"coefficients", CoefficientsJson(*paConfig.Coefficients())},
          {"formula", paConfig.Expression()->Expression()},
          {"format_version", kJsonFormatVersion}};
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
    TJson document = TJson::array();
    for (const auto& config : configs)
      document.push_back(ConfigJson(*config));
    std::cout << JsonText(document);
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
