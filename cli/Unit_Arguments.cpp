#include "cli/Unit_Arguments.h"

#include "platform/Unit_Translation.h"

TParsedArguments::TParsedArguments(const TArguments& paArguments, const std::set<std::string>& paValueOptions,
                                   const std::set<std::string>& paSwitches)
{
  bool isOptionsEnd = false;  // after "--" every argument is positional, "-" (standard input or output) always
  for (std::size_t i = 0; i < paArguments.size(); ++i) {
    const std::string& argument = paArguments[i];
    const std::size_t equals = argument.find('=');
    // A word of one dash is taken for a mistyped option rather than for a file or a point
    // (which "--" lets begin with a dash).
    const std::string option = argument.starts_with("--") ? argument.substr(0, equals) : argument;
    if (isOptionsEnd || argument == "-" || !argument.starts_with('-')) {
      aPositional.push_back(argument);
    } else if (argument == "--") {
      isOptionsEnd = true;
    } else if (paSwitches.count(option)) {
      if (equals != std::string::npos)
        throw EUsageError(FormatText(Translate("Cli", "Volba %1 nemá hodnotu."), {option}));
      aSwitches.insert(option);
    } else if (paValueOptions.count(option)) {
      if (equals != std::string::npos)
        aValues.emplace(option, argument.substr(equals + 1));  // --option=value
      else if (i + 1 >= paArguments.size())
        throw EUsageError(FormatText(Translate("Cli", "Volba %1 potřebuje hodnotu."), {argument}));
      else
        aValues.emplace(option, paArguments[++i]);
    } else {
      throw EUsageError(FormatText(Translate("Cli", "Neznámá volba %1."), {option}));
    }
  }
}

std::vector<std::string> TParsedArguments::Values(const std::string& paOption) const
{
  std::vector<std::string> values;
  const auto [first, last] = aValues.equal_range(paOption);
  for (auto it = first; it != last; ++it)
    values.push_back(it->second);
  return values;
}

std::string TParsedArguments::Value(const std::string& paOption, const std::string& paDefault) const
{
  const std::vector<std::string> values = Values(paOption);
  return values.empty() ? paDefault : values.back();
}
