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

// Ends a batch that failed, the lines written before the failure kept.
int BatchFailed(const std::string& paMessage)
{
  PrintMessage(paMessage);
  return 1;
}
}  // namespace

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
  const std::string& targetName = arguments.Positional()[1];
  const TBatchTarget target = IsStandardStream(targetName) ? TBatchTarget::StandardOutput() : TBatchTarget(targetName);
  if (!target.IsStandardOutput() && IsSourceFile(source.Name(), target.FileName())) {
    return BatchFailed(Translate("TrainFile", kTargetIsSource));
  }
  std::unique_ptr<TTrafficNet> net;
  try {
    if (isOnNet)
      net = LoadNetwork(arguments.Value("--db"), arguments.Value("--du"), arguments.Value("--stations"), paSettings);
  } catch (const ERovekError& e) {
    return BatchFailed(e.what());
  }
  TBatchOutcome outcome;
  try {
    outcome = net ? ProcessTrainOnNetFileInBatch(source.Name(), target, *net, configs, paSettings)
                  : ProcessTrainFileInBatch(source.Name(), target, configs, paSettings);
  } catch (const EChargeFailed& e) {
    const std::string failed = Translate("TrainFile", kTrainFileFailed);
    return BatchFailed(e.IsMessageShown() ? failed : failed + ' ' + e.what());
  } catch (const EBatchOutputError& e) {
    // A failed write to standard output says so itself.
    return BatchFailed(target.IsStandardOutput() ? e.what()
                                                 : FormatText(Translate("Cli", "Výstupní soubor: %1"), {e.what()}));
  } catch (const EInOutError& e) {
    return BatchFailed(FormatText(Translate("Cli", "Vstupní soubor: %1"), {e.what()}));
  } catch (const EConvertError& e) {
    return BatchFailed(e.what());  // it names the file, the line and the field
  } catch (const ERovekError& e) {
    return BatchFailed(Translate("TrainFile", kTrainFileFailed) + ' ' + e.what());
  }
  if (outcome.LinesWritten == 0) {  // every line skipped: not a train file
    return BatchFailed(Translate("Cli", kNoTrainInFile));
  }
  if (IsTerminal(stderr))
    PrintMessage(FormatText(Translate("Cli", "Zpracováno vlaků: %1."), {std::to_string(outcome.LinesWritten)}));
  return 0;
}
