// The command line's option reader: words separated by NUL bytes, read with the options
// of each command. A reading either fails as a usage error or gives options and
// positional arguments that, written again in their plain form ("--name=value", the
// switches, "--" and the positional ones), read back as the same.
#include "cli/Unit_Arguments.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct TCommandOptions
{
  std::set<std::string> Values, Switches;
};

// The options of batch, charge, rules and route.
const TCommandOptions kCommands[] = {{{"--rules", "--db", "--du"}, {}},
                                     {{}, {"--json"}},
                                     {{"--rules", "--save-dir"}, {"--json"}},
                                     {{"--db", "--du", "--rules", "--config", "--train"}, {"--cheapest", "--json"}}};

TArguments Words(std::string_view paInput)
{
  TArguments words;
  for (std::size_t start = 0; start <= paInput.size();) {
    const std::size_t end = std::min(paInput.find('\0', start), paInput.size());
    words.emplace_back(paInput.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

TArguments PlainForm(const TParsedArguments& paParsed, const TCommandOptions& paOptions)
{
  TArguments words;
  for (const std::string& option : paOptions.Values)
    for (const std::string& value : paParsed.Values(option))
      words.push_back(option + "=" + value);
  for (const std::string& option : paOptions.Switches)
    if (paParsed.Has(option))
      words.push_back(option);
  words.push_back("--");
  words.insert(words.end(), paParsed.Positional().begin(), paParsed.Positional().end());
  return words;
}

bool IsSame(const TParsedArguments& paFirst, const TParsedArguments& paSecond, const TCommandOptions& paOptions)
{
  for (const std::string& option : paOptions.Values)
    if (paFirst.Values(option) != paSecond.Values(option))
      return false;
  for (const std::string& option : paOptions.Switches)
    if (paFirst.Has(option) != paSecond.Has(option))
      return false;
  return paFirst.Positional() == paSecond.Positional();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const TArguments words = Words(AsBytes(paData, paSize));
  for (const TCommandOptions& options : kCommands) {
    try {
      const TParsedArguments parsed(words, options.Values, options.Switches);
      const TParsedArguments again(PlainForm(parsed, options), options.Values, options.Switches);
      Check(IsSame(parsed, again, options), "the plain form of a reading reads back as the same");
    } catch (const EUsageError&) {
    }
  }
  return 0;
}
