// rovek-cli: charges trains, reads rule sets and lays routes from the command line.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_TerminalText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_ProgramArguments.h"
#include "platform/qt/Unit_SystemFormatSettings.h"

#include <iostream>
#include <map>

namespace {

const char* const kUsage = R"(rovek-cli – výpočet poplatků za použití dopravní cesty z příkazové řádky

Použití:
  rovek-cli batch [--rules SOUBOR.dat]... VSTUP.csv VYSTUP.csv
      Dávkové zpracování souboru vlaků bez sítě: ke každému řádku vlaku připíše
      jeho cenu podle každé sady nastavení a zapíše jej do souboru VYSTUP.csv.
  rovek-cli batch --db BODY.db --du USEKY.du [--rules SOUBOR.dat]... VSTUP.csv VYSTUP.csv
      Dávkové zpracování souboru vlaků na síti: trasu každého řádku (pole 16 typ
      trasy 0 nejkratší / 1 nejlevnější, od pole 17 body) položí dopravní sítí
      a připíše ceny podle každé sady nastavení.
  rovek-cli charge SOUBOR.rovek [--json]
      Otevře pracovní sadu a vypíše ceny všech jejích vlaků podle všech sad
      nastavení jako tabulky vlaků (s --json jako JSON); co nelze obnovit,
      vypíše na chybový výstup.
  rovek-cli rules [--rules SOUBOR.dat]... [--json] [--save-dir ADRESÁŘ]
      Vypíše sady nastavení jako tabulka nastavení (s --json jako JSON);
      s --save-dir uloží sadu i (od 1) do souboru ADRESÁŘ/i.dat.
  rovek-cli route --db BODY.db --du USEKY.du [--cheapest] [--rules SOUBOR.dat]...
                  [--config I] [--train ŘÁDEK] [--json] BOD BOD...
      Položí trasu dopravní sítí přes zadané body (ČÍSLO-OBVOD, např. 5457-03;
      k-tý bod téhož čísla a obvodu jako 5457-03#k) a vypíše ji s ujetými
      vzdálenostmi; s --train i ceny vlaku.

Sady nastavení jsou čtyři vestavěné, nebo právě soubory zadané volbami --rules
v daném pořadí. Čísla se čtou a píší podle místního nastavení (LC_ALL, LC_NUMERIC,
LANG); soubory sad, sítě a vlaků používají desetinnou čárku.

rovek-cli --version vypíše název a verzi programu.

Návratový kód: 0 úspěch, 1 chyba při práci, 2 chybné zadání příkazu.
)";

}  // namespace

int main(int argc, char** argv)
{
  UseUtf8Console();
  const TTerminalStream terminalErrors(std::cerr);  // messages quote names and texts of files
  SetNoticeHandler([](const std::string& paMessage) { std::cerr << paMessage << '\n'; });
  const TArguments arguments = ProgramArguments(argc, argv);
  if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help") {
    (arguments.empty() ? std::cerr : std::cout) << kUsage;
    return arguments.empty() ? 2 : 0;
  }
  if (arguments[0] == "--version") {
    std::cout << "rovek-cli " ROVEK_VERSION "\n";
    return 0;
  }
  const std::map<std::string, int (*)(const TArguments&, const TFormatSettings&)> commands = {
      {"batch", RunBatch}, {"charge", RunCharge}, {"rules", RunRules}, {"route", RunRoute}};
  const auto command = commands.find(arguments[0]);
  try {
    if (command == commands.end())
      throw EUsageError("Neznámý příkaz " + arguments[0] + ".");
    return command->second(TArguments(arguments.begin() + 1, arguments.end()), ReadSystemFormatSettings());
  } catch (const EUsageError& e) {
    std::cerr << e.what() << "\nNápovědu vypíše rovek-cli --help.\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
