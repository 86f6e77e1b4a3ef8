#pragma once
// The subcommands of rovek-cli. Each gets the arguments after its name and returns the
// exit code: 0 success, 1 a failure of the work, 2 a usage error.
#include "platform/Unit_FormatSettings.h"

#include <string>
#include <vector>

using TArguments = std::vector<std::string>;

int RunBatch(const TArguments& paArguments, const TFormatSettings& paSettings);
int RunRules(const TArguments& paArguments, const TFormatSettings& paSettings);
int RunCharge(const TArguments& paArguments, const TFormatSettings& paSettings);
int RunBudget(const TArguments& paArguments, const TFormatSettings& paSettings);
int RunRoute(const TArguments& paArguments, const TFormatSettings& paSettings);
int RunImportTimetable(const TArguments& paArguments, const TFormatSettings& paSettings);
