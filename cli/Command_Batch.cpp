// rovek-cli batch: the batch processing of a train file, without the network or on it.
#include "charging/Unit_TExpressionTree.h"
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "trains/Unit_TrainFile.h"

#include <iostream>

int RunBatch(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--rules", "--db", "--du"}, {});
  if (arguments.Positional().size() != 2)
    throw EUsageError("Příkaz batch potřebuje vstupní a výstupní soubor.");
  const std::string& source = arguments.Positional()[0];
  const std::string& target = arguments.Positional()[1];
  const bool isOnNet = arguments.Has("--db") || arguments.Has("--du");
  if (isOnNet && !(arguments.Has("--db") && arguments.Has("--du")))
    throw EUsageError("Dávka na síti potřebuje oba soubory sítě --db a --du.");
  const TConfigList configs = ReadRuleSets(arguments.Values("--rules"), paSettings);
  if (IsSourceFile(source, target)) {
    std::cerr << kTargetIsSource << '\n';
    return 1;
  }
  std::unique_ptr<TTrafficNet> net;
  try {
    if (isOnNet)
      net = LoadNetwork(arguments.Value("--db"), arguments.Value("--du"), paSettings);
  } catch (const ERovekError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  try {
    if (net)
      ProcessTrainOnNetFileInBatch(source, target, *net, configs, paSettings);
    else
      ProcessTrainFileInBatch(source, target, configs, paSettings);
  } catch (const ERovekError& e) {
    std::cerr << kTrainFileFailed << '\n';
    if (std::string(e.what()) != kFormulaEvaluationFailed)  // the evaluator has said it already
      std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
