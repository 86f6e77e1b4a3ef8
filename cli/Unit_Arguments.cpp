#include "cli/Unit_Arguments.h"

TParsedArguments::TParsedArguments(const TArguments& paArguments, const std::set<std::string>& paValueOptions,
                                   const std::set<std::string>& paSwitches)
{
  for (std::size_t i = 0; i < paArguments.size(); ++i) {
    const std::string& argument = paArguments[i];
    if (!argument.starts_with("--") || argument == "--") {
      aPositional.push_back(argument);
    } else if (paSwitches.count(argument)) {
      aSwitches.insert(argument);
    } else if (paValueOptions.count(argument)) {
      if (i + 1 >= paArguments.size())
        throw EUsageError("Volba " + argument + " potřebuje hodnotu.");
      aValues.emplace(argument, paArguments[++i]);
    } else {
      throw EUsageError("Neznámá volba " + argument + ".");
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
