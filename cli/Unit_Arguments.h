#pragma once
// A small reader of command-line options: "--name VALUE" or "--name=VALUE" options
// (repeatable), "--flag" switches and positional arguments; "--" ends the options. "-"
// is positional; any other word that begins with a dash is an option.
#include "cli/Commands.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// A usage error: the command prints it with the usage and ends with exit code 2.
class EUsageError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

class TParsedArguments
{
public:
  // Throws EUsageError for an unknown option or an option without its value.
  TParsedArguments(const TArguments& paArguments, const std::set<std::string>& paValueOptions,
                   const std::set<std::string>& paSwitches);

  bool Has(const std::string& paOption) const { return aValues.count(paOption) > 0 || aSwitches.count(paOption) > 0; }
  // Every value given for the option, in order.
  std::vector<std::string> Values(const std::string& paOption) const;
  // The last value given, or paDefault.
  std::string Value(const std::string& paOption, const std::string& paDefault = {}) const;
  const std::vector<std::string>& Positional() const { return aPositional; }

private:
  std::multimap<std::string, std::string> aValues;
  std::set<std::string> aSwitches;
  std::vector<std::string> aPositional;
};
