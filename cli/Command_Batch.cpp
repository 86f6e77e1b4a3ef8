// rovek-cli batch: the batch processing of a train file, without the network or on it.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_StandardStreamFile.h"
#include "cli/Unit_TerminalText.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TrainCharge.h"
#include "trains/Unit_TrainFile.h"

#include <iostream>

namespace {
const char* const kNoTrainInFile = QT_TRANSLATE_NOOP("Cli", "Soubor neobsahuje žádný vlak.");

// Ends a batch that failed: the lines written before the failure, as a file keeps them,
// and the reason unless it has been told.
int BatchFailed(const TStandardStreamFile& paTarget, const char* paReason)
{
  paTarget.Deliver();
  std::cerr << Translate("TrainFile", kTrainFileFailed) << '\n';
  if (paReason)
    std::cerr << paReason << '\n';
  return 1;
}
}

int RunBatch(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--rules", "--db", "--du", "--stations"}, {});
  if (arguments.Positional().size() != 2)
    throw EUsageError(Translate("Cli", "Příkaz batch potřebuje vstupní a výstupní soubor."));
  const bool isOnNet = arguments.Has("--db") || arguments.Has("--du");
  if (isOnNet && !(arguments.Has("--db") && arguments.Has("--du")))
    throw EUsageError(Translate("Cli", "Dávka na síti potřebuje oba soubory sítě --db a --du."));
  if (arguments.Has("--stations") && !isOnNet)
    throw EUsageError(Translate("Cli", "Kategorie stanic (--stations) patří k dopravní síti (--db a --du)."));
  const TConfigList configs = ReadRuleSets(arguments.Values("--rules"), paSettings);
  const TStandardStreamFile source = TStandardStreamFile::Input(arguments.Positional()[0]);
  const TStandardStreamFile target = TStandardStreamFile::Output(arguments.Positional()[1]);
  if (IsSourceFile(source.Name(), target.Name())) {
    std::cerr << Translate("TrainFile", kTargetIsSource) << '\n';
    return 1;
  }
  std::unique_ptr<TTrafficNet> net;
  try {
    if (isOnNet)
      net = LoadNetwork(arguments.Value("--db"), arguments.Value("--du"), arguments.Value("--stations"), paSettings);
  } catch (const ERovekError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  TBatchOutcome outcome;
  try {
    outcome = net ? ProcessTrainOnNetFileInBatch(source.Name(), target.Name(), *net, configs, paSettings)
                  : ProcessTrainFileInBatch(source.Name(), target.Name(), configs, paSettings);
  } catch (const EChargeFailed& e) {
    return BatchFailed(target, e.IsMessageShown() ? nullptr : e.what());
  } catch (const ERovekError& e) {
    return BatchFailed(target, e.what());
  }
  target.Deliver();
  if (outcome.LinesWritten == 0) {  // every line skipped: not a train file
    std::cerr << Translate("Cli", kNoTrainInFile) << '\n';
    return 1;
  }
  if (IsTerminal(stderr))
    std::cerr << FormatText(Translate("Cli", "Zpracováno vlaků: %1."), {std::to_string(outcome.LinesWritten)}) << '\n';
  return 0;
}
