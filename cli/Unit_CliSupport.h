#pragma once
// What the subcommands share: the rule sets they work under and JSON texts.
#include "charging/Unit_TConfig.h"

#include <memory>
#include <string>
#include <vector>

// The rule-set files given, in order, or the four built-in rule sets when none is given.
TConfigList ReadRuleSets(const std::vector<std::string>& paFileNames, const TFormatSettings& paSettings);

// A JSON string literal of the UTF-8 text.
std::string JsonString(const std::string& paText);
// A JSON number that reads back as the same double.
std::string JsonNumber(double paValue);
