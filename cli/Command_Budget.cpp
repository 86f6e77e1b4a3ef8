// rovek-cli budget: the timetable year of every train, each running day charged under the
// rule set valid on it, for every family of rule sets, with the totals and, for two
// families, their difference.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "charging/Unit_RuleSetExtension.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TrainFile.h"
#include "trains/Unit_YearCharge.h"
#include "workset/Unit_WorkingSetState.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>

namespace {

std::string WhyNoCharge(const TTrainCharge& paRun)
{
  switch (paRun.Failure) {
    case TChargeFailure::NoCompleteRoute: return Translate("Cli", "vlak nemá úplnou trasu");
    case TChargeFailure::NoFormula: return Translate("Cli", "sada nastavení nemá vzorec, ceny nebo koeficienty");
    case TChargeFailure::EvaluationFailed: return Translate("Formula", kFormulaEvaluationFailed);
    case TChargeFailure::InputMissing: break;
  }
  return paRun.Reason;
}

// "2027-12-12"
std::string IsoDay(std::chrono::year_month_day paDay)
{
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(paDay.year()),
                static_cast<unsigned>(paDay.month()), static_cast<unsigned>(paDay.day()));
  return text;
}

// Tells on standard error why the train's year under the family has no charge.
void TellProblems(const std::string& paTrain, const TRuleSetFamily& paFamily, const TYearCharge& paYear)
{
  if (paYear.UncoveredDays > 0)
    PrintMessage(
        FormatText(Translate("Cli", "Vlak %1: dnů jízdy bez platné sady nastavení v %2: %3 (první %4)."),
                   {paTrain, paFamily.Name, std::to_string(paYear.UncoveredDays), DayText(*paYear.FirstUncoveredDay)}));
  if (const TYearWindow* failed = paYear.FailedWindow())
    PrintMessage(FormatText(Translate("Cli", "Vlak %1: cenu jízdy podle %2 nelze spočíst: %3"),
                            {paTrain, failed->RuleSet->Name(), WhyNoCharge(failed->Run)}));
}

TJson OptionalNumber(const std::optional<double>& paValue) { return paValue ? JsonNumber(*paValue) : TJson(); }

TJson ChargeTextJson(const std::optional<double>& paValue, const TFormatSettings& paSettings)
{
  return paValue ? FormatNumberStyle(*paValue, paSettings) : Translate("Cli", kNoCharge);
}

TJson YearJson(std::size_t paFamily, const TYearTotal& paYear, const TFormatSettings& paSettings)
{
  return {{"family", paFamily},
          {"train_km", JsonNumber(paYear.TrainKm)},
          {"gross_tonne_km", JsonNumber(paYear.GrossTonneKm)},
          {"charge", OptionalNumber(paYear.Value)},
          {"text", ChargeTextJson(paYear.Value, paSettings)}};
}

// A train's year under a family in JSON, with its windows and what is missing.
TJson TrainYearJson(std::size_t paFamily, const TYearCharge& paYear, const TFormatSettings& paSettings)
{
  TYearTotal total;
  total.Add(paYear);
  TJson json = YearJson(paFamily, total, paSettings);
  TJson& windows = json["windows"] = TJson::array();
  for (const TYearWindow& window : paYear.Windows)
    windows.push_back({{"rule_set", window.RuleSet->Name()},
                       {"days", window.Days},
                       {"charge_of_run", OptionalNumber(window.Run.Value)}});
  json["uncovered_days"] = paYear.UncoveredDays;
  json["first_uncovered_day"] = paYear.FirstUncoveredDay ? TJson(IsoDay(*paYear.FirstUncoveredDay)) : TJson();
  if (const TYearWindow* failed = paYear.FailedWindow())
    json["reason"] = WhyNoCharge(failed->Run);
  return json;
}

TJson DifferenceJson(const std::vector<TYearTotal>& paYears)
{
  if (paYears.size() != 2)
    return nullptr;
  const TYearDifference difference = DifferenceOf(paYears[0], paYears[1]);
  return {{"charge", OptionalNumber(difference.Value)}, {"percent", OptionalNumber(difference.Percent)}};
}

std::string NumberText(const std::optional<double>& paValue, const TFormatSettings& paSettings)
{
  return paValue ? FormatNumberStyle(*paValue, paSettings) : Translate("Cli", kNoCharge);
}

void PrintRow(const TBudgetRow& paRow, const TFormatSettings& paSettings)
{
  std::cout << paRow.Name << '\t' << paRow.Runs;
  for (const TYearTotal& year : paRow.Years)
    std::cout << '\t' << FormatNumberStyle(year.TrainKm, paSettings) << '\t'
              << FormatNumberStyle(year.GrossTonneKm, paSettings) << '\t' << NumberText(year.Value, paSettings);
  if (paRow.Years.size() == 2) {
    const TYearDifference difference = DifferenceOf(paRow.Years[0], paRow.Years[1]);
    std::cout << '\t' << NumberText(difference.Value, paSettings) << '\t' << NumberText(difference.Percent, paSettings);
  }
  std::cout << '\n';
}

void PrintTable(const std::vector<TRuleSetFamily>& paFamilies, const std::vector<TBudgetRow>& paRows,
                const TBudgetRow& paTotal, const TFormatSettings& paSettings)
{
  std::cout << Translate("Cli", "Uživatelský název") << '\t' << Translate("Cli", "Jízdy");
  for (const TRuleSetFamily& family : paFamilies)
    std::cout << '\t' << FormatText(Translate("Cli", "Vlkm (%1)"), {family.Name}) << '\t'
              << FormatText(Translate("Cli", "Hrtkm (%1)"), {family.Name}) << '\t'
              << FormatText(Translate("Cli", "Cena za rok (%1)"), {family.Name});
  if (paFamilies.size() == 2)
    std::cout << '\t' << Translate("Cli", "Rozdíl (Kč)") << '\t' << Translate("Cli", "Rozdíl (%)");
  std::cout << '\n';
  for (const TBudgetRow& row : paRows)
    PrintRow(row, paSettings);
  PrintRow(paTotal, paSettings);
}

TJson FamiliesJson(const std::vector<TRuleSetFamily>& paFamilies)
{
  TJson json = TJson::array();
  for (std::size_t i = 0; i < paFamilies.size(); ++i) {
    TJson ruleSets = TJson::array();
    for (const TConfig* config : paFamilies[i].RuleSets)
      ruleSets.push_back({{"name", config->Name()},
                          {"from", config->Validity().From ? TJson(IsoDay(*config->Validity().From)) : TJson()},
                          {"to", config->Validity().To ? TJson(IsoDay(*config->Validity().To)) : TJson()}});
    json.push_back({{"index", i}, {"name", paFamilies[i].Name}, {"rule_sets", std::move(ruleSets)}});
  }
  return json;
}

bool IsWorkingSetName(const std::string& paName)
{
  std::string ending = paName.size() >= 6 ? paName.substr(paName.size() - 6) : "";
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  return ending == ".rovek";
}

// The trains and rule sets of the working set, its problems told; --stations stands for
// its own station categories.
void OpenWorkingSet(const TParsedArguments& paArguments, TWorkingState& paState)
{
  std::vector<std::string> problems;
  const std::string& name = paArguments.Positional()[0];
  RequireRegularFile(name);
  TWorkingSetFile file = ReadWorkingSetFile(name, problems);
  if (paArguments.Has("--stations"))
    file.StationCategoriesFile = paArguments.Value("--stations");
  RestoreWorkingSet(paState, file, LoadWorkingSetNetwork(file, paState.Settings, problems), problems);
  for (const std::string& problem : problems)
    PrintMessage(problem);
}

// The trains of a train file, on the network of --db and --du where they are given.
void OpenTrainFile(const TParsedArguments& paArguments, TWorkingState& paState)
{
  const std::string& name = paArguments.Positional()[0];
  RequireRegularFile(name);
  if (!paArguments.Has("--db")) {
    LoadTrainFile(name, paState.TrainsWithoutNet, paState.Settings);
    return;
  }
  paState.TrafficNet = LoadNetwork(paArguments.Value("--db"), paArguments.Value("--du"),
                                   paArguments.Value("--stations"), paState.Settings);
  LoadTrainOnNetFile(name, paState.TrainsOnNet, TNetworkPoints(*paState.TrafficNet), paState.Settings);
}

}  // namespace

int RunBudget(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--rules", "--db", "--du", "--stations"}, {"--json"});
  if (arguments.Positional().size() != 1)
    throw EUsageError(Translate("Cli", "Příkaz budget potřebuje právě jeden soubor pracovní sady nebo vlaků."));
  const bool isWorkingSet = IsWorkingSetName(arguments.Positional()[0]);
  if (arguments.Has("--db") != arguments.Has("--du"))
    throw EUsageError(Translate("Cli", "Vlaky na síti potřebují oba soubory sítě --db a --du."));
  if (isWorkingSet && arguments.Has("--db"))
    throw EUsageError(Translate("Cli", "Pracovní sada má svou dopravní síť: --db a --du patří k souboru vlaků."));
  if (!isWorkingSet && arguments.Has("--stations") && !arguments.Has("--db"))
    throw EUsageError(Translate("Cli", "Kategorie stanic (--stations) patří k dopravní síti (--db a --du)."));
  TWorkingState state;
  state.Settings = paSettings;
  try {
    if (isWorkingSet)
      OpenWorkingSet(arguments, state);
    else
      OpenTrainFile(arguments, state);
    if (!isWorkingSet || arguments.Has("--rules"))
      state.Configs = ReadRuleSets(arguments.Values("--rules"), paSettings);
  } catch (const ERovekError& e) {
    PrintMessage(e.what());
    return 1;
  }

  const std::vector<TRuleSetFamily> families = FamiliesOf(state.Configs);
  TBudgetRow total{Translate("Cli", "Celkem"), 0, std::vector<TYearTotal>(families.size())};
  std::vector<TBudgetRow> rows;
  TJson trainsJson = TJson::array();
  for (auto* trains : {&state.TrainsOnNet, &state.TrainsWithoutNet})
    for (const auto& train : *trains) {
      TBudgetRow& row = rows.emplace_back(TBudgetRow{train->Name(), 0, std::vector<TYearTotal>(families.size())});
      TJson years = TJson::array();
      for (std::size_t i = 0; i < families.size(); ++i) {
        const TYearCharge year = YearChargeOf(*train, families[i], state.TrafficNet.get());
        row.Runs = year.Runs;
        row.Years[i].Add(year);
        total.Years[i].Add(year);
        TellProblems(train->Name(), families[i], year);
        years.push_back(TrainYearJson(i, year, paSettings));
      }
      total.Runs += row.Runs;
      trainsJson.push_back({{"name", train->Name()},
                            {"on_network", trains == &state.TrainsOnNet},
                            {"runs", row.Runs},
                            {"years", std::move(years)},
                            {"difference", DifferenceJson(row.Years)}});
    }
  if (arguments.Has("--json")) {
    TJson totalYears = TJson::array();
    for (std::size_t i = 0; i < families.size(); ++i)
      totalYears.push_back(YearJson(i, total.Years[i], paSettings));
    std::cout << JsonText(
        {{"families", FamiliesJson(families)},
         {"trains", std::move(trainsJson)},
         {"totals",
          {{"runs", total.Runs}, {"years", std::move(totalYears)}, {"difference", DifferenceJson(total.Years)}}},
         {"format_version", kJsonFormatVersion}});
  } else {
    const TTerminalStream terminal(std::cout);
    PrintTable(families, rows, total, paSettings);
  }
  return 0;
}
