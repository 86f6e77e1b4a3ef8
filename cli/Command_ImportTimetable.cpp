// rovek-cli import-timetable: the public timetable's train paths as trains on the network,
// written as a working set; what cannot be imported is told on standard error. A build
// without the import's libraries (the one for Windows) has the command, which says so.
#include "charging/Unit_TConfig.h"
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RoutePoints.h"

#ifdef ROVEK_TIMETABLE_IMPORT
#include "workset/Unit_TimetableImport.h"

#include <iostream>

namespace {

// The mass of the option in whole tonnes, or paDefault without the option.
std::int32_t MassOption(const TParsedArguments& paArguments, const std::string& paOption, std::int32_t paDefault)
{
  if (!paArguments.Has(paOption))
    return paDefault;
  std::int32_t mass = 0;
  if (!TryStrToInt(paArguments.Value(paOption), mass) || mass <= 0)
    throw EUsageError(
        FormatText(Translate("Cli", "Volba %1 potřebuje hmotnost v celých tunách větší než nula."), {paOption}));
  return mass;
}

}  // namespace

int RunImportTimetable(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments,
                                   {"--db", "--du", "--stations", "--weight-passenger", "--weight-freight", "-o"}, {});
  if (arguments.Positional().size() != 1)
    throw EUsageError(
        Translate("Cli", "Příkaz import-timetable potřebuje právě jeden soubor XML, adresář nebo archiv ZIP."));
  if (!arguments.Has("--db") || !arguments.Has("--du"))
    throw EUsageError(Translate("Cli", "Příkaz import-timetable potřebuje oba soubory sítě --db a --du."));
  if (!arguments.Has("-o"))
    throw EUsageError(Translate("Cli", "Příkaz import-timetable potřebuje soubor pracovní sady -o SOUBOR.rovek."));
  const TTimetableMasses masses{MassOption(arguments, "--weight-passenger", TTimetableMasses().Passenger),
                                MassOption(arguments, "--weight-freight", TTimetableMasses().Freight)};

  TWorkingSetFile file;
  file.PointsFile = arguments.Value("--db");
  file.SegmentsFile = arguments.Value("--du");
  file.StationCategoriesFile = arguments.Value("--stations");
  TTimetableImport imported;
  try {
    const auto net = LoadNetwork(file.PointsFile, file.SegmentsFile, file.StationCategoriesFile, paSettings);
    imported = ImportTimetableFiles(arguments.Positional()[0], TNetworkPoints(*net), masses);
    file.TrainsOnNetwork = std::move(imported.Trains);
    for (const auto& config : BuiltInConfigs(paSettings)) {
      const auto lines = config->ToLines(paSettings);
      file.RuleSets.emplace_back(lines.begin(), lines.end());
    }
    WriteWorkingSetFile(arguments.Value("-o"), file);
  } catch (const ERovekError& e) {
    PrintMessage(e.what());
    return 1;
  }
  for (const std::string& problem : imported.Problems)
    PrintMessage(problem);
  std::cout << FormatText(Translate("Cli", "Zavedeno vlaků: %1 z %2 cest."),
                          {std::to_string(file.TrainsOnNetwork.size()), std::to_string(imported.Paths)})
            << '\n';
  return 0;
}

#else

int RunImportTimetable(const TArguments&, const TFormatSettings&)
{
  PrintMessage(Translate("Cli", "Tato verze programu jízdní řád nezavádí."));
  return 1;
}

#endif
