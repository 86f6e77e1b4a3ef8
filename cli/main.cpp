// rovek-cli: charges trains, reads rule sets and lays routes from the command line.
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_ProgramArguments.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "platform/qt/Unit_SystemFormatSettings.h"

#ifdef __GLIBC__
#include <libintl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <clocale>
#include <iostream>
#include <map>

namespace {

const char* const kIntro =
    QT_TRANSLATE_NOOP("Cli", "rovek-cli – výpočet poplatků za použití dopravní cesty z příkazové řádky\n");

const char* const kBatchUsage =
    QT_TRANSLATE_NOOP("Cli", R"(  rovek-cli batch [--rules SOUBOR.dat]... VSTUP.csv VYSTUP.csv
      Dávkové zpracování souboru vlaků bez sítě: ke každému řádku vlaku připíše
      jeho cenu podle každé sady nastavení a zapíše jej do souboru VYSTUP.csv.
  rovek-cli batch --db BODY.db --du USEKY.du [--stations KATEGORIE.txt] [--rules SOUBOR.dat]...
                  VSTUP.csv VYSTUP.csv
      Dávkové zpracování souboru vlaků na síti: trasu každého řádku (pole 17 typ
      trasy 0 nejkratší / 1 nejlevnější, od pole 18 body) položí dopravní sítí
      a připíše ceny podle každé sady nastavení; --stations načte kategorie stanic.
      Místo VSTUP.csv a VYSTUP.csv může stát - pro standardní vstup a výstup.
)");

const char* const kChargeUsage =
    QT_TRANSLATE_NOOP("Cli", R"(  rovek-cli charge SOUBOR.rovek [--stations KATEGORIE.txt] [--json]
      Otevře pracovní sadu a vypíše ceny všech jejích vlaků podle všech sad
      nastavení jako tabulky vlaků (s --json jako JSON); co nelze obnovit,
      vypíše na chybový výstup. --stations načte kategorie stanic místo těch
      z pracovní sady. Místo SOUBOR.rovek může stát - pro standardní vstup.
)");

const char* const kRulesUsage =
    QT_TRANSLATE_NOOP("Cli", R"(  rovek-cli rules [--rules SOUBOR.dat]... [--json] [--save-dir ADRESÁŘ]
      Vypíše sady nastavení jako tabulka nastavení (s --json jako JSON);
      s --save-dir uloží sadu i (od 1) do souboru ADRESÁŘ/i.dat.
)");

const char* const kRouteUsage =
    QT_TRANSLATE_NOOP("Cli", R"(  rovek-cli route --db BODY.db --du USEKY.du [--stations KATEGORIE.txt] [--cheapest]
                  [--rules SOUBOR.dat]... [--config I] [--train ŘÁDEK] [--json] BOD BOD...
      Položí trasu dopravní sítí přes zadané body (ČÍSLO-OBVOD, např. 5457-03;
      k-tý bod téhož čísla a obvodu jako 5457-03#k) a vypíše ji s ujetými
      vzdálenostmi; s --train i ceny vlaku.
)");

const char* const kBudgetUsage = QT_TRANSLATE_NOOP(
    "Cli", R"(  rovek-cli budget SOUBOR.rovek|VLAKY.csv [--db BODY.db --du USEKY.du] [--stations KATEGORIE.txt]
                  [--rules SOUBOR.dat]... [--json]
      Rozpočet jízdního řádu: každý den jízdy vlaku (podle jeho kalendáře; vlak
      bez kalendáře jede jednou) spočte podle sady nastavení platné v ten den
      a vypíše za každý vlak a celkem jízdy, vlakové a hrubé tunové kilometry
      a cenu za rok pro každou skupinu sad (sady s platností podle názvu před
      " ("); pro dvě skupiny i jejich rozdíl v Kč a v procentech. Dny, pro
      které žádná sada neplatí, vypíše na chybový výstup. Soubor vlaků se
      s --db a --du čte jako vlaky na síti; sady nastavení pracovní sady
      nahradí sady zadané volbami --rules.
)");

const char* const kImportTimetableUsage =
    QT_TRANSLATE_NOOP("Cli", R"(  rovek-cli import-timetable VSTUP.xml|ADRESÁŘ|VSTUP.zip --db BODY.db --du USEKY.du
                  [--stations KATEGORIE.txt] [--weight-passenger T] [--weight-freight T] -o SOUBOR.rovek
      Zavede jízdní řád ve formátu CZPTT XML (soubor, soubory *.xml a *.zip
      adresáře nebo archiv ZIP) jako vlaky na síti: trasa přes lokality cesty,
      zastávky, kalendář jízd; hmotnost 300 t osobního a 1000 t nákladního
      vlaku, není-li zadána. Zapíše pracovní sadu SOUBOR.rovek; co nelze
      zavést (lokality v zahraničí a mimo síť, cesty bez trasy), vypíše
      na chybový výstup.
)");

const char* const kFooter = QT_TRANSLATE_NOOP("Cli", R"(
Volbu s hodnotou lze zadat jako --volba HODNOTA i --volba=HODNOTA; -- ukončí volby.
Sady nastavení jsou čtyři vestavěné, nebo právě soubory zadané volbami --rules
v daném pořadí. Čísla se čtou a píší podle místního nastavení (LC_ALL, LC_NUMERIC,
LANG); soubory sad, sítě a vlaků používají desetinnou čárku.
Nápovědu k jednomu příkazu vypíše rovek-cli help PŘÍKAZ nebo rovek-cli PŘÍKAZ --help,
název a verzi programu rovek-cli --version.

Návratový kód: 0 úspěch, 1 chyba při práci, 2 chybné zadání příkazu.
)");

struct TCommand
{
  int (*Run)(const TArguments&, const TFormatSettings&);
  const char* Usage;
};

const std::map<std::string, TCommand> kCommands = {
    {"batch", {RunBatch, kBatchUsage}},    {"budget", {RunBudget, kBudgetUsage}},
    {"charge", {RunCharge, kChargeUsage}}, {"import-timetable", {RunImportTimetable, kImportTimetableUsage}},
    {"rules", {RunRules, kRulesUsage}},    {"route", {RunRoute, kRouteUsage}}};

std::string Usage()
{
  std::string usage = Translate("Cli", kIntro) + "\n" + Translate("Cli", "Použití:") + "\n";
  for (const char* name : {"batch", "charge", "budget", "import-timetable", "rules", "route"})
    usage += Translate("Cli", kCommands.at(name).Usage);
  return usage + Translate("Cli", kFooter);
}

std::string CommandUsage(const std::string& paName)
{
  const auto command = kCommands.find(paName);
  if (command == kCommands.end())
    throw EUsageError(FormatText(Translate("Cli", "Neznámý příkaz %1."), {paName}));
  return Translate("Cli", "Použití:") + "\n" + Translate("Cli", command->second.Usage) + Translate("Cli", kFooter);
}

bool IsHelp(const std::string& paArgument) { return paArgument == "--help" || paArgument == "-h"; }

// Whether the command's arguments ask for its help: --help or -h before a "--".
bool AsksForHelp(const TArguments& paArguments)
{
  const auto optionsEnd = std::find(paArguments.begin(), paArguments.end(), "--");
  return std::any_of(paArguments.begin(), optionsEnd, IsHelp);
}

// Runs the command line's command and returns the exit code.
int Run(const TArguments& paArguments)
{
  if (paArguments.empty() || IsHelp(paArguments[0]) || paArguments == TArguments{"help"}) {
    (paArguments.empty() ? std::cerr : std::cout) << Usage();
    return paArguments.empty() ? 2 : 0;
  }
  if (paArguments[0] == "--version") {
    std::cout << "rovek-cli " ROVEK_VERSION "\n";
    return 0;
  }
  const TArguments rest(paArguments.begin() + 1, paArguments.end());
  try {
    if (paArguments[0] == "help") {
      if (rest.size() != 1)
        throw EUsageError(Translate("Cli", "Příkaz help potřebuje nejvýše jeden název příkazu."));
      std::cout << CommandUsage(rest[0]);
      return 0;
    }
    if (paArguments[0].starts_with('-') && paArguments[0] != "-")
      throw EUsageError(
          FormatText(Translate("Cli", "Volba %1 patří k příkazu: napište ji za jeho název."), {paArguments[0]}));
    const auto command = kCommands.find(paArguments[0]);
    if (command == kCommands.end())
      throw EUsageError(FormatText(Translate("Cli", "Neznámý příkaz %1."), {paArguments[0]}));
    if (AsksForHelp(rest)) {
      std::cout << CommandUsage(paArguments[0]);
      return 0;
    }
    return command->second.Run(rest, ReadSystemFormatSettings());
  } catch (const EUsageError& e) {
    PrintMessage(e.what());
    PrintMessage(Translate("Cli", "Nápovědu vypíše rovek-cli --help."));
    return 2;
  } catch (const std::exception& e) {
    PrintMessage(e.what());
    return 1;
  }
}

// Flushes standard output and tells whether all of it was written: a full disk or a pipe
// closed by its reader loses what a command printed, which is a failure like any other.
bool IsStandardOutputWritten()
{
  errno = 0;
  const bool isWritten = std::cout.flush() && std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!isWritten)
    PrintMessage(FormatText(Translate("TextFile", kStandardOutputFailed), {std::strerror(errno ? errno : EIO)}));
  return isWritten;
}

}  // namespace

int main(int argc, char** argv)
{
  UseUtf8Console();
  ReportFailedWritesAsErrors();
#ifdef LC_MESSAGES
  std::setlocale(LC_MESSAGES, "");  // the system's reasons for a failure in the user's language,
#endif
#ifdef __GLIBC__
  bind_textdomain_codeset("libc", "UTF-8");  // in UTF-8 as all our output (LC_CTYPE stays "C")
#endif
  InstallModelTranslation(ChosenUiLanguage());
  const TTerminalStream terminalErrors(std::cerr);  // messages quote names and texts of files
  SetNoticeHandler(PrintMessage);
  const int exitCode = Run(ProgramArguments(argc, argv));
  return IsStandardOutputWritten() || exitCode != 0 ? exitCode : 1;
}
