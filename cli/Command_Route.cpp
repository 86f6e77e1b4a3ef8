// rovek-cli route: placeholder until the network model lands (being written now);
// the network engineer replaces this file.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"

int RunRoute(const TArguments&, const TFormatSettings&)
{
  throw EUsageError("Příkaz route zatím není k dispozici.");
}
