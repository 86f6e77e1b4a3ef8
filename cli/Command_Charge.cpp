// rovek-cli charge: every train of a working set charged under every rule set, as the
// trains grids show them.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_TrainFile.h"
#include "workset/Unit_WorkingSetFile.h"

#include <iostream>
#include <iterator>

namespace {

// One row of a trains grid.
struct TTrainRow
{
  std::string Name, Kind, Flags, Weight, Route;
  std::optional<TRouteFigures> Figures;  // none for a train that could not be restored
  std::vector<TCharge> Charges;
};

// The figures as route --json gives them: of the route laid under the current rule set.
TTrainRow RowOf(TTrain& paTrain, TTrafficNet* paNet, const TOpenedWorkingSet& paSet, const TFormatSettings& paSettings)
{
  std::vector<TCharge> charges = Charges(paTrain, paNet, paSet.Configs);
  try {
    if (!paSet.Configs.empty())
      RecalculateRoute(paTrain, *paSet.Configs[paSet.ActualConfigIndex], paNet);
  } catch (const EEvaluationError&) {
    // the charges have said it; the figures are those of the last rule set
  }
  return {paTrain.Name(),
          paTrain.GetTypeOfTrain(),
          paTrain.GetTrainAsString(),
          std::to_string(paTrain.Weight()),
          paTrain.GetRouteAsString(paSettings),
          paTrain.Route() ? paTrain.Route()->Figures() : TRouteFigures(),
          std::move(charges)};
}

// A train kept as it was read: what its line tells, and no charge.
TTrainRow UnrestoredRow(const TStoredTrainOnNet& paStored, const TConfigList& paConfigs,
                        const TFormatSettings& paSettings)
{
  TTrainRow row{
      paStored.Train.substr(0, paStored.Train.find(';')), "", "", "", StoredRouteText(paStored), std::nullopt, {}};
  try {
    if (const auto train = ParseTrainFields(paStored.Train, paSettings))
      row = {train->Name(),
             train->GetTypeOfTrain(),
             train->GetTrainAsString(),
             std::to_string(train->Weight()),
             row.Route,
             std::nullopt,
             {}};
  } catch (const ERovekError&) {
    // the line is shown as far as it goes
  }
  for (const auto& config : paConfigs)
    row.Charges.push_back({config->Name(), std::nullopt});
  return row;
}

std::string ChargeText(const TCharge& paCharge, const TConfig& paConfig, bool paIsWithTax,
                       const TFormatSettings& paSettings)
{
  if (!paCharge.Value)
    return Translate("Cli", kNoCharge);
  return FormatNumberStyle(paIsWithTax ? paConfig.WithTax(*paCharge.Value) : *paCharge.Value, paSettings);
}

void PrintTable(const char* paTitle, const char* paRouteHeader, const std::vector<TTrainRow>& paRows,
                const TOpenedWorkingSet& paSet, const TFormatSettings& paSettings)
{
  std::cout << Translate("Cli", paTitle) << '\n'
            << Translate("Cli", "Uživatelský název\tDruh dopravy\tPříznaky\tHmotnost") << '\t'
            << Translate("Cli", paRouteHeader);
  for (const auto& config : paSet.Configs)
    std::cout << '\t' << FormatText(Translate("Cli", "Cena pro %1"), {config->Name()});
  std::cout << '\n';
  for (const TTrainRow& row : paRows) {
    std::cout << row.Name << '\t' << row.Kind << '\t' << row.Flags << '\t' << row.Weight << '\t' << row.Route;
    for (std::size_t i = 0; i < row.Charges.size(); ++i)
      std::cout << '\t' << ChargeText(row.Charges[i], *paSet.Configs[i], paSet.ShowTax, paSettings);
    std::cout << '\n';
  }
}

std::string RowsJson(const std::vector<TTrainRow>& paRows, const TFormatSettings& paSettings)
{
  return JsonArray(paRows, [&](std::size_t i) {
    const TTrainRow& row = paRows[i];
    return "{\"name\": " + JsonString(row.Name) + ", \"route\": " + JsonString(row.Route) +
           ", \"figures\": " + (row.Figures ? FiguresJson(*row.Figures) : "null") +
           ", \"charges\": " + ChargesJson(row.Charges, paSettings) + "}";
  });
}

}  // namespace

int RunCharge(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {}, {"--json"});
  if (arguments.Positional().size() != 1)
    throw EUsageError(Translate("Cli", "Příkaz charge potřebuje právě jeden soubor pracovní sady."));
  std::vector<std::string> problems;
  TWorkingSetFile file;
  try {
    const std::string& name = arguments.Positional()[0];
    // From standard input, the network's relative paths are taken from the current folder.
    file = name == "-"
               ? ReadWorkingSetText(std::string(std::istreambuf_iterator<char>(std::cin), {}), "-", ".", problems)
               : ReadWorkingSetFile(name, problems);
  } catch (const ERovekError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  const auto net = LoadWorkingSetNetwork(file, paSettings, problems);
  TOpenedWorkingSet set = RestoreWorkingSet(file, net.get(), paSettings, std::move(problems));
  for (const std::string& problem : set.Problems)
    std::cerr << problem << '\n';

  std::vector<TTrainRow> onNet, withoutNet;
  for (TOpenedTrainOnNet& train : set.TrainsOnNet)
    onNet.push_back(train.Train ? RowOf(*train.Train, net.get(), set, paSettings)
                                : UnrestoredRow(train.Stored, set.Configs, paSettings));
  for (const auto& train : set.TrainsWithoutNet)
    withoutNet.push_back(RowOf(*train, nullptr, set, paSettings));
  if (arguments.Has("--json")) {
    std::cout << "{\"trains_on_network\": " << RowsJson(onNet, paSettings)
              << ",\n \"trains_without_network\": " << RowsJson(withoutNet, paSettings) << ",\n " << kJsonFormatVersion
              << "}\n";
  } else {
    const TTerminalStream terminal(std::cout);
    PrintTable(QT_TRANSLATE_NOOP("Cli", "Vlaky na síti:"), QT_TRANSLATE_NOOP("Cli", "Trasa"), onNet, set, paSettings);
    std::cout << '\n';
    PrintTable(QT_TRANSLATE_NOOP("Cli", "Vlaky bez sítě:"), QT_TRANSLATE_NOOP("Cli", "Ujeté vzdálenosti"), withoutNet,
               set, paSettings);
  }
  return 0;
}
