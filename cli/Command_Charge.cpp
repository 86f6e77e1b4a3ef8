// rovek-cli charge: every train of a working set charged under every rule set, as the
// trains grids show them.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TrainCharge.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_TrainFile.h"
#include "trains/Unit_TRouteOnNet.h"
#include "workset/Unit_WorkingSetState.h"

#include <iostream>
#include <iterator>

namespace {

// One row of a trains grid.
struct TTrainRow
{
  TTrainFields Fields;
  std::optional<TRouteFigures> Figures;  // none for a train that could not be restored
  std::vector<TCharge> Charges;
  const char* RouteType = nullptr;  // kShortest or kCheapest on the network; none without it
};

const char* RouteTypeName(TRouteType paRouteType)
{
  return paRouteType == TRouteType::Cheapest ? kCheapest : kShortest;
}

// No charge under any of the rule sets.
std::vector<TCharge> NoCharges(const TConfigList& paConfigs)
{
  std::vector<TCharge> charges;
  for (const auto& config : paConfigs)
    charges.push_back({config->Name(), std::nullopt});
  return charges;
}

// The figures as route --json gives them: of the route laid under the current rule set. A
// train kept as it was read shows what its line tells, and no charge; so does a train
// whose route has fewer than two points, which the batch refuses too.
TTrainRow RowOf(TTrain& paTrain, const TWorkingState& paState)
{
  const TRouteOnNet* onNet = paTrain.RouteOnNetwork();
  const bool isKept = paTrain.Route() && paTrain.Route()->IsStored();
  const bool isTooShort = onNet && onNet->UserDefinedDataPointsOfRoute().size() < 2;
  if (isTooShort)
    PrintMessage(
        FormatText(Translate("Cli", "Vlak %1: %2."), {paTrain.Name(), Translate("TrainFile", kRouteNeedsTwoPoints)}));
  const bool isCharged = !isKept && !isTooShort;
  TTrainRow row{FieldsOf(paTrain, paState.Settings), std::nullopt,
                isCharged ? Charges(paTrain, paState.TrafficNet.get(), paState.Configs) : NoCharges(paState.Configs)};
  if (const auto* stored = dynamic_cast<const TStoredRoute*>(paTrain.Route()))
    row.RouteType = stored->Stored().RouteType == kCheapest ? kCheapest : kShortest;
  else if (onNet)
    row.RouteType = RouteTypeName(onNet->RouteType());
  if (!isCharged)
    return row;
  try {
    if (const TConfig* config = paState.ActualConfig())
      RecalculateRoute(paTrain, *config, paState.TrafficNet.get());
  } catch (const EEvaluationError&) {
    // the charges have said it; the figures are those of the last rule set
  }
  row.Figures = paTrain.Route() ? paTrain.Route()->Figures() : TRouteFigures();
  return row;
}

// A stored train whose line makes no train: its name as far as the line tells, and no charge.
TTrainRow UnreadRow(const TStoredTrainOnNet& paStored, const TConfigList& paConfigs)
{
  return {{paStored.Train.substr(0, paStored.Train.find(';')), "", "", "", StoredRouteText(paStored)},
          std::nullopt,
          NoCharges(paConfigs),
          paStored.RouteType == kCheapest ? kCheapest : kShortest};
}

std::string ChargeText(const TCharge& paCharge, const TConfig& paConfig, bool paIsWithTax,
                       const TFormatSettings& paSettings)
{
  if (!paCharge.Value)
    return Translate("Cli", kNoCharge);
  return FormatNumberStyle(paIsWithTax ? paConfig.WithTax(*paCharge.Value) : *paCharge.Value, paSettings);
}

void PrintTable(const char* paTitle, const char* paRouteHeader, const std::vector<TTrainRow>& paRows,
                const TWorkingState& paState, bool paShowTax)
{
  std::cout << Translate("Cli", paTitle) << '\n'
            << Translate("Cli", "Uživatelský název\tDruh dopravy\tPříznaky\tHmotnost") << '\t'
            << Translate("Cli", paRouteHeader);
  for (const auto& config : paState.Configs)
    std::cout << '\t' << FormatText(Translate("Cli", "Cena pro %1"), {config->Name()});
  std::cout << '\n';
  for (const TTrainRow& row : paRows) {
    const TTrainFields& fields = row.Fields;
    std::cout << fields.Name << '\t' << fields.Kind << '\t' << fields.Flags << '\t' << fields.Weight << '\t'
              << fields.Route;
    for (std::size_t i = 0; i < row.Charges.size(); ++i)
      std::cout << '\t' << ChargeText(row.Charges[i], *paState.Configs[i], paShowTax, paState.Settings);
    std::cout << '\n';
  }
}

TJson RowsJson(const std::vector<TTrainRow>& paRows, const TFormatSettings& paSettings)
{
  TJson json = TJson::array();
  for (const TTrainRow& row : paRows)
    json.push_back({{"name", row.Fields.Name},
                    {"route", row.Fields.Route},
                    {"route_type", row.RouteType ? TJson(row.RouteType) : TJson()},
                    {"figures", row.Figures ? FiguresJson(*row.Figures) : TJson()},
                    {"charges", ChargesJson(row.Charges, paSettings)}});
  return json;
}

}  // namespace

int RunCharge(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--stations"}, {"--json"});
  if (arguments.Positional().size() != 1)
    throw EUsageError(Translate("Cli", "Příkaz charge potřebuje právě jeden soubor pracovní sady."));
  std::vector<std::string> problems;
  TWorkingSetFile file;
  try {
    const std::string& name = arguments.Positional()[0];
    if (name != "-")
      RequireRegularFile(name);  // a FIFO or a device would be read without end
    // From standard input, the network's relative paths are taken from the current folder.
    file = name == "-"
               ? ReadWorkingSetText(std::string(std::istreambuf_iterator<char>(std::cin), {}), "-", ".", problems)
               : ReadWorkingSetFile(name, problems);
  } catch (const ERovekError& e) {
    PrintMessage(e.what());
    return 1;
  }
  if (file.RuleSets.empty() && file.CurrentRuleSet != 0)
    PrintMessage(FormatText(Translate("Cli",
                                      "Pracovní sada nemá žádnou sadu nastavení (rule_sets), "
                                      "current_rule_set %1 se nepoužije: platí vestavěné sady a první z nich."),
                            {std::to_string(file.CurrentRuleSet)}));
  if (arguments.Has("--stations"))  // in place of the working set's own
    file.StationCategoriesFile = arguments.Value("--stations");
  TWorkingState state;
  state.Settings = paSettings;
  RestoreWorkingSet(state, file, LoadWorkingSetNetwork(file, paSettings, problems), problems);
  for (const std::string& problem : problems)
    PrintMessage(problem);

  std::vector<TTrainRow> onNet, withoutNet;
  for (const auto& train : state.TrainsOnNet)
    onNet.push_back(RowOf(*train, state));
  for (const TStoredTrainOnNet& stored : state.UnreadTrainsOnNet)
    onNet.push_back(UnreadRow(stored, state.Configs));
  for (const auto& train : state.TrainsWithoutNet)
    withoutNet.push_back(RowOf(*train, state));
  if (arguments.Has("--json")) {
    std::cout << JsonText({{"trains_on_network", RowsJson(onNet, paSettings)},
                           {"trains_without_network", RowsJson(withoutNet, paSettings)},
                           {"format_version", kJsonFormatVersion}});
  } else {
    const TTerminalStream terminal(std::cout);
    PrintTable(QT_TRANSLATE_NOOP("Cli", "Vlaky na síti:"), QT_TRANSLATE_NOOP("Cli", "Trasa"), onNet, state,
               file.ShowTax);
    std::cout << '\n';
    PrintTable(QT_TRANSLATE_NOOP("Cli", "Vlaky bez sítě:"), QT_TRANSLATE_NOOP("Cli", "Ujeté vzdálenosti"), withoutNet,
               state, file.ShowTax);
  }
  return 0;
}
