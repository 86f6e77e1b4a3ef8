<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Calendar</name>
    <message>
        <source>kalendář %1 není platný</source>
        <translation>calendar %1 is not valid</translation>
    </message>
</context>
<context>
    <name>Charge</name>
    <message>
        <source>Zastávka %1 nemá kategorii stanice.</source>
        <translation>Stop %1 has no station category.</translation>
    </message>
    <message>
        <source>Pro kategorii stanice %1 (zastávka %2) sada nestanoví cenu.</source>
        <translation>The rule set sets no price for station category %1 (stop %2).</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Soubor neobsahuje žádný vlak.</source>
        <translation>The file contains no train.</translation>
    </message>
    <message>
        <source>Příkaz batch potřebuje vstupní a výstupní soubor.</source>
        <translation>The batch command needs an input and an output file.</translation>
    </message>
    <message>
        <source>Dávka na síti potřebuje oba soubory sítě --db a --du.</source>
        <translation>A batch on the network needs both network files, --db and --du.</translation>
    </message>
    <message>
        <source>Zpracováno vlaků: %1.</source>
        <translation>Trains charged: %1.</translation>
    </message>
    <message>
        <source>Cena pro %1</source>
        <translation>Charge under %1</translation>
    </message>
    <message>
        <source>Příkaz charge potřebuje právě jeden soubor pracovní sady.</source>
        <translation>The charge command needs exactly one working set file.</translation>
    </message>
    <message>
        <source>Vlaky na síti:</source>
        <translation>Trains on the network:</translation>
    </message>
    <message>
        <source>Trasa</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Vlaky bez sítě:</source>
        <translation>Trains without the network:</translation>
    </message>
    <message>
        <source>Ujeté vzdálenosti</source>
        <translation>Distances travelled</translation>
    </message>
    <message>
        <source>Úplná trasa (* zadané body):</source>
        <translation>Complete route (* the points given):</translation>
    </message>
    <message>
        <source>Úseky (z, do, délka v km, kategorie, elektrifikováno):</source>
        <translation>Segments (from, to, length in km, category, electrified):</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Vzdálenosti v km:</source>
        <translation>Distances in km:</translation>
    </message>
    <message>
        <source>Ceny bez DPH:</source>
        <translation>Charges excluding VAT:</translation>
    </message>
    <message>
        <source>Příkaz route potřebuje soubory sítě --db a --du.</source>
        <translation>The route command needs the network files --db and --du.</translation>
    </message>
    <message>
        <source>Nejlevnější trasa potřebuje vlak (--train).</source>
        <translation>The cheapest route needs a train (--train).</translation>
    </message>
    <message>
        <source>Sada nastavení %1 neexistuje.</source>
        <translation>Rule set %1 does not exist.</translation>
    </message>
    <message>
        <source>Řádek --train nepopisuje vlak (druh musí být 1 nebo 0).</source>
        <translation>The --train line does not describe a train (the kind must be 1 or 0).</translation>
    </message>
    <message>
        <source>Uživatelský název	Sleva na vlaky ZDO	Výše DPH	Ceny	Koeficienty	Výpočetní vzorec</source>
        <translation>Name	PSO discount	VAT rate	Prices	Coefficients	Charge formula</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Příkaz rules nemá další argumenty.</source>
        <translation>The rules command takes no further arguments.</translation>
    </message>
    <message>
        <source>Volba %1 nemá hodnotu.</source>
        <translation>Option %1 takes no value.</translation>
    </message>
    <message>
        <source>Volba %1 potřebuje hodnotu.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>Neznámá volba %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Nepodařilo se načíst dopravní síť!</source>
        <translation>The network could not be loaded!</translation>
    </message>
    <message>
        <source>Nelze spočíst...</source>
        <translation>Cannot be computed...</translation>
    </message>
    <message>
        <source>Standardní vstup nelze uložit do dočasného souboru %1.</source>
        <translation>Standard input cannot be saved to the temporary file %1.</translation>
    </message>
    <message>
        <source>rovek-cli – výpočet poplatků za použití dopravní cesty z příkazové řádky
</source>
        <translation>rovek-cli – railway infrastructure charges from the command line
</translation>
    </message>
    <message>
        <source>  rovek-cli rules [--rules SOUBOR.dat]... [--json] [--save-dir ADRESÁŘ]
      Vypíše sady nastavení jako tabulka nastavení (s --json jako JSON);
      s --save-dir uloží sadu i (od 1) do souboru ADRESÁŘ/i.dat.
</source>
        <translation>  rovek-cli rules [--rules FILE.dat]... [--json] [--save-dir FOLDER]
      Prints the rule sets as the rule set table (with --json as JSON);
      with --save-dir saves rule set i (from 1) to the file FOLDER/i.dat.
</translation>
    </message>
    <message>
        <source>
Volbu s hodnotou lze zadat jako --volba HODNOTA i --volba=HODNOTA; -- ukončí volby.
Sady nastavení jsou čtyři vestavěné, nebo právě soubory zadané volbami --rules
v daném pořadí. Čísla se čtou a píší podle místního nastavení (LC_ALL, LC_NUMERIC,
LANG); soubory sad, sítě a vlaků používají desetinnou čárku.
Nápovědu k jednomu příkazu vypíše rovek-cli help PŘÍKAZ nebo rovek-cli PŘÍKAZ --help,
název a verzi programu rovek-cli --version.

Návratový kód: 0 úspěch, 1 chyba při práci, 2 chybné zadání příkazu.
</source>
        <translation>
An option with a value may be given as --option VALUE or --option=VALUE; -- ends the options.
The rule sets are the four built-in ones, or exactly the files given with --rules,
in that order. Numbers are read and written in the locale&apos;s format (LC_ALL,
LC_NUMERIC, LANG); rule set, network and train files use the decimal comma.
Help on one command: rovek-cli help COMMAND or rovek-cli COMMAND --help;
the program&apos;s name and version: rovek-cli --version.

Exit status: 0 success, 1 failure while working, 2 invalid command line.
</translation>
    </message>
    <message>
        <source>Použití:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Neznámý příkaz %1.</source>
        <translation>Unknown command %1.</translation>
    </message>
    <message>
        <source>Příkaz help potřebuje nejvýše jeden název příkazu.</source>
        <translation>The help command takes at most one command name.</translation>
    </message>
    <message>
        <source>Nápovědu vypíše rovek-cli --help.</source>
        <translation>For help, run rovek-cli --help.</translation>
    </message>
    <message>
        <source>Uživatelský název	Druh dopravy	Příznaky	Hmotnost</source>
        <translation>Name	Type of transport	Attributes	Gross weight (t)</translation>
    </message>
    <message>
        <source>Výstupní soubor: %1</source>
        <translation>Output file: %1</translation>
    </message>
    <message>
        <source>Vstupní soubor: %1</source>
        <translation>Input file: %1</translation>
    </message>
    <message>
        <source>Příkaz route potřebuje alespoň dva body.</source>
        <translation>The route command needs at least two points.</translation>
    </message>
    <message>
        <source>Volba %1 patří k příkazu: napište ji za jeho název.</source>
        <translation>Option %1 belongs to a command: write it after the command&apos;s name.</translation>
    </message>
    <message>
        <source>Kategorie stanic (--stations) patří k dopravní síti (--db a --du).</source>
        <translation>Station categories (--stations) belong to a network (--db and --du).</translation>
    </message>
    <message>
        <source>  rovek-cli batch [--rules SOUBOR.dat]... VSTUP.csv VYSTUP.csv
      Dávkové zpracování souboru vlaků bez sítě: ke každému řádku vlaku připíše
      jeho cenu podle každé sady nastavení a zapíše jej do souboru VYSTUP.csv.
  rovek-cli batch --db BODY.db --du USEKY.du [--stations KATEGORIE.txt] [--rules SOUBOR.dat]...
                  VSTUP.csv VYSTUP.csv
      Dávkové zpracování souboru vlaků na síti: trasu každého řádku (pole 17 typ
      trasy 0 nejkratší / 1 nejlevnější, od pole 18 body) položí dopravní sítí
      a připíše ceny podle každé sady nastavení; --stations načte kategorie stanic.
      Místo VSTUP.csv a VYSTUP.csv může stát - pro standardní vstup a výstup.
</source>
        <translation>  rovek-cli batch [--rules FILE.dat]... INPUT.csv OUTPUT.csv
      Batch processing of a train file without the network: appends to each
      train line its charge under each rule set and writes it to OUTPUT.csv.
  rovek-cli batch --db POINTS.db --du SEGMENTS.du [--stations CATEGORIES.txt] [--rules FILE.dat]...
                  INPUT.csv OUTPUT.csv
      Batch processing of a train file on the network: lays each line&apos;s route
      (field 17 the route type, 0 shortest / 1 cheapest, the points from field 18)
      through the network and appends the charges under each rule set; --stations
      reads the station categories.
      INPUT.csv and OUTPUT.csv may be - for standard input and output.
</translation>
    </message>
    <message>
        <source>  rovek-cli charge SOUBOR.rovek [--stations KATEGORIE.txt] [--json]
      Otevře pracovní sadu a vypíše ceny všech jejích vlaků podle všech sad
      nastavení jako tabulky vlaků (s --json jako JSON); co nelze obnovit,
      vypíše na chybový výstup. --stations načte kategorie stanic místo těch
      z pracovní sady. Místo SOUBOR.rovek může stát - pro standardní vstup.
</source>
        <translation>  rovek-cli charge FILE.rovek [--stations CATEGORIES.txt] [--json]
      Opens a working set and prints the charges of all its trains under all
      rule sets as trains tables (with --json as JSON); what cannot be restored
      goes to standard error. --stations reads the station categories in place of
      the working set&apos;s own. FILE.rovek may be - for standard input.
</translation>
    </message>
    <message>
        <source>  rovek-cli route --db BODY.db --du USEKY.du [--stations KATEGORIE.txt] [--cheapest]
                  [--rules SOUBOR.dat]... [--config I] [--train ŘÁDEK] [--json] BOD BOD...
      Položí trasu dopravní sítí přes zadané body (ČÍSLO-OBVOD, např. 5457-03;
      k-tý bod téhož čísla a obvodu jako 5457-03#k) a vypíše ji s ujetými
      vzdálenostmi; s --train i ceny vlaku.
</source>
        <translation>  rovek-cli route --db POINTS.db --du SEGMENTS.du [--stations CATEGORIES.txt] [--cheapest]
                  [--rules FILE.dat]... [--config I] [--train LINE] [--json] POINT POINT...
      Lays a route through the network via the points given (NUMBER-DISTRICT,
      e.g. 5457-03; the k-th point of the same number and district as 5457-03#k)
      and prints it with the distances travelled; with --train the train&apos;s
      charges too.
</translation>
    </message>
    <message>
        <source>neznámá hodnota</source>
        <translation>unknown value</translation>
    </message>
    <message>
        <source>Platnost:</source>
        <translation>Validity:</translation>
    </message>
    <message>
        <source>Zdroj:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Parametry:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Faktory produktu:</source>
        <translation>Product factors:</translation>
    </message>
    <message>
        <source>Ceny zastávek (Kč za zastávku a tunu):</source>
        <translation>Stop prices (CZK per stop and tonne):</translation>
    </message>
    <message>
        <source>kategorie %1</source>
        <translation>category %1</translation>
    </message>
    <message>
        <source>Další části poplatku:</source>
        <translation>Further parts of the charge:</translation>
    </message>
    <message>
        <source>Vlak %1: %2.</source>
        <translation>Train %1: %2.</translation>
    </message>
    <message>
        <source>Pracovní sada nemá žádnou sadu nastavení (rule_sets), current_rule_set %1 se nepoužije: platí vestavěné sady a první z nich.</source>
        <translation>The working set has no rule set (rule_sets), so current_rule_set %1 is not used: the built-in rule sets apply, the first of them current.</translation>
    </message>
    <message>
        <source>Nejlevnější trasa podle sady nastavení %1 (%2)</source>
        <translation>Cheapest route under rule set %1 (%2)</translation>
    </message>
    <message>
        <source>vede jinudy:</source>
        <translation>takes another way:</translation>
    </message>
    <message>
        <source>vlak nemá úplnou trasu</source>
        <translation>the train has no complete route</translation>
    </message>
    <message>
        <source>sada nastavení nemá vzorec, ceny nebo koeficienty</source>
        <translation>the rule set has no formula, prices or coefficients</translation>
    </message>
    <message>
        <source>Vlak %1: dnů jízdy bez platné sady nastavení v %2: %3 (první %4).</source>
        <translation>Train %1: running days without a valid rule set in %2: %3 (the first %4).</translation>
    </message>
    <message>
        <source>Vlak %1: cenu jízdy podle %2 nelze spočíst: %3</source>
        <translation>Train %1: the run cannot be charged under %2: %3</translation>
    </message>
    <message>
        <source>Uživatelský název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Jízdy</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Vlkm (%1)</source>
        <translation>Train-km (%1)</translation>
    </message>
    <message>
        <source>Hrtkm (%1)</source>
        <translation>Gross tonne-km (%1)</translation>
    </message>
    <message>
        <source>Cena za rok (%1)</source>
        <translation>Charge for the year (%1)</translation>
    </message>
    <message>
        <source>Rozdíl (Kč)</source>
        <translation>Difference (CZK)</translation>
    </message>
    <message>
        <source>Rozdíl (%)</source>
        <translation>Difference (%)</translation>
    </message>
    <message>
        <source>Příkaz budget potřebuje právě jeden soubor pracovní sady nebo vlaků.</source>
        <translation>The budget command needs exactly one working-set or train file.</translation>
    </message>
    <message>
        <source>Vlaky na síti potřebují oba soubory sítě --db a --du.</source>
        <translation>Trains on the network need both network files --db and --du.</translation>
    </message>
    <message>
        <source>Pracovní sada má svou dopravní síť: --db a --du patří k souboru vlaků.</source>
        <translation>A working set has its own network: --db and --du belong to a train file.</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>  rovek-cli budget SOUBOR.rovek|VLAKY.csv [--db BODY.db --du USEKY.du] [--stations KATEGORIE.txt]
                  [--rules SOUBOR.dat]... [--json]
      Rozpočet jízdního řádu: každý den jízdy vlaku (podle jeho kalendáře; vlak
      bez kalendáře jede jednou) spočte podle sady nastavení platné v ten den
      a vypíše za každý vlak a celkem jízdy, vlakové a hrubé tunové kilometry
      a cenu za rok pro každou skupinu sad (sady s platností podle názvu před
      &quot; (&quot;); pro dvě skupiny i jejich rozdíl v Kč a v procentech. Dny, pro
      které žádná sada neplatí, vypíše na chybový výstup. Soubor vlaků se
      s --db a --du čte jako vlaky na síti; sady nastavení pracovní sady
      nahradí sady zadané volbami --rules.
</source>
        <translation>  rovek-cli budget FILE.rovek|TRAINS.csv [--db POINTS.db --du SEGMENTS.du] [--stations CATEGORIES.txt]
                  [--rules FILE.dat]... [--json]
      Budget of a timetable year: charges every running day of a train (by its
      calendar; a train without one runs once) under the rule set valid on that
      day and prints per train and in total the runs, train-km, gross tonne-km
      and the year&apos;s charge for every family of rule sets (rule sets with a
      validity by their name before &quot; (&quot;); for two families also their
      difference in CZK and per cent. Days no rule set covers are told on
      standard error. With --db and --du a train file is read as trains on the
      network; --rules replaces the working set&apos;s rule sets.
</translation>
    </message>
    <message>
        <source>Volba %1 potřebuje hmotnost v celých tunách větší než nula.</source>
        <translation>Option %1 needs a mass in whole tonnes greater than zero.</translation>
    </message>
    <message>
        <source>Příkaz import-timetable potřebuje právě jeden soubor XML, adresář nebo archiv ZIP.</source>
        <translation>The import-timetable command needs exactly one XML file, folder or ZIP archive.</translation>
    </message>
    <message>
        <source>Příkaz import-timetable potřebuje oba soubory sítě --db a --du.</source>
        <translation>The import-timetable command needs both network files --db and --du.</translation>
    </message>
    <message>
        <source>Příkaz import-timetable potřebuje soubor pracovní sady -o SOUBOR.rovek.</source>
        <translation>The import-timetable command needs a working-set file -o FILE.rovek.</translation>
    </message>
    <message>
        <source>Zavedeno vlaků: %1 z %2 cest.</source>
        <translation>Trains imported: %1 of %2 paths.</translation>
    </message>
    <message>
        <source>Tato verze programu jízdní řád nezavádí.</source>
        <translation>This version of the program does not import timetables.</translation>
    </message>
    <message>
        <source>  rovek-cli import-timetable VSTUP.xml|ADRESÁŘ|VSTUP.zip --db BODY.db --du USEKY.du
                  [--stations KATEGORIE.txt] [--weight-passenger T] [--weight-freight T] -o SOUBOR.rovek
      Zavede jízdní řád ve formátu CZPTT XML (soubor, soubory *.xml a *.zip
      adresáře nebo archiv ZIP) jako vlaky na síti: trasa přes lokality cesty,
      zastávky, kalendář jízd; hmotnost 300 t osobního a 1000 t nákladního
      vlaku, není-li zadána. Zapíše pracovní sadu SOUBOR.rovek; co nelze
      zavést (lokality v zahraničí a mimo síť, cesty bez trasy), vypíše
      na chybový výstup.
</source>
        <translation>  rovek-cli import-timetable IN.xml|FOLDER|IN.zip --db POINTS.db --du SEGMENTS.du
                  [--stations CATEGORIES.txt] [--weight-passenger T] [--weight-freight T] -o FILE.rovek
      Imports a timetable in the CZPTT XML form (a file, the *.xml and *.zip
      files of a folder, or a ZIP archive) as trains on the network: the route
      through the path&apos;s locations, the stops, the calendar of runs; a mass of
      300 t for a passenger and 1000 t for a freight train unless given.
      Writes the working set FILE.rovek; what cannot be imported (locations
      abroad and off the network, paths without a route) is printed on
      standard error.
</translation>
    </message>
</context>
<context>
    <name>EmbeddedText</name>
    <message>
        <source>Prostředek %1 nebyl nalezen</source>
        <translation>Resource %1 was not found</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ze zadaného výrazu se nepodařilo sestrojit vzorec!</source>
        <translation>No formula could be built from the expression given!</translation>
    </message>
    <message>
        <source>Výpočetní vzorec nelze spočíst!</source>
        <translation>The charge formula cannot be evaluated!</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>řádek neobsahuje žádné pole</source>
        <translation>the line has no field</translation>
    </message>
    <message>
        <source>pole %1: %2</source>
        <translation>field %1: %2</translation>
    </message>
    <message>
        <source>Soubor %1, řádek %2: %3</source>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje žádný bod sítě.</source>
        <translation>File %1 contains no network point.</translation>
    </message>
    <message>
        <source>chybí kategorie tratě</source>
        <translation>the line category is missing</translation>
    </message>
    <message>
        <source>délka &apos;%1&apos; je záporná nebo větší než 10^12 km</source>
        <translation>length &apos;%1&apos; is negative or greater than 10^12 km</translation>
    </message>
    <message>
        <source>chybí</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>Načítání sítě bylo zrušeno.</source>
        <translation>Loading the network was cancelled.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>&apos;%1&apos; není platné celé číslo</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné číslo</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
</context>
<context>
    <name>Route</name>
    <message>
        <source>Bod %1 není zadán jako ČÍSLO-OBVOD.</source>
        <translation>Point %1 is not given as NUMBER-DISTRICT.</translation>
    </message>
    <message>
        <source>Bod %1 v síti není.</source>
        <translation>Point %1 is not in the network.</translation>
    </message>
    <message>
        <source>Bod nemůže být v trase zadán dvakrát za sebou!</source>
        <translation>A route cannot have the same point twice in a row!</translation>
    </message>
    <message>
        <source>Do zadaného bodu nelze vytvořit přímou trasu!</source>
        <translation>No direct route can be laid to the point given!</translation>
    </message>
    <message>
        <source>Žádná trasa</source>
        <translation>No route</translation>
    </message>
    <message>
        <source>Neúplná trasa</source>
        <translation>Incomplete route</translation>
    </message>
    <message>
        <source>Nejlevnější: %1</source>
        <translation>Cheapest: %1</translation>
    </message>
    <message>
        <source>Nejkratší: %1</source>
        <translation>Shortest: %1</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>Osobní vlaky: %1; ; Nákladní vlaky: %2</source>
        <translation>Passenger trains: %1; ; Freight trains: %2</translation>
    </message>
    <message>
        <source>Vozové zásilky: </source>
        <translation>Single wagonloads: </translation>
    </message>
    <message>
        <source>Kombinovaná doprava: </source>
        <translation>Combined transport: </translation>
    </message>
    <message>
        <source>Nezávislá trakce splňující EURO2 (E): </source>
        <translation>Independent traction meeting EURO2 (E): </translation>
    </message>
    <message>
        <source>Nezávislá trakce nesplňující EURO2 (E): </source>
        <translation>Independent traction not meeting EURO2 (E): </translation>
    </message>
    <message>
        <source>Nostalgie: </source>
        <translation>Heritage: </translation>
    </message>
    <message>
        <source>Charita: </source>
        <translation>Charity: </translation>
    </message>
    <message>
        <source>Naklápění (N): </source>
        <translation>Tilting (N): </translation>
    </message>
    <message>
        <source>Nestandartní: </source>
        <translation>Non-standard: </translation>
    </message>
    <message>
        <source>má %1 polí místo %2</source>
        <translation>has %1 fields instead of %2</translation>
    </message>
    <message>
        <source>„%1“ není celé číslo od %2 do %3</source>
        <translation>“%1” is no whole number from %2 to %3</translation>
    </message>
    <message>
        <source>„%1“ není den ve tvaru d.m.rrrr</source>
        <translation>“%1” is not a day in the form d.m.yyyy</translation>
    </message>
    <message>
        <source>„%1“ není kategorie produktu</source>
        <translation>“%1” is no product category</translation>
    </message>
    <message>
        <source>poslední den platnosti je před prvním</source>
        <translation>the last day of validity is before the first</translation>
    </message>
    <message>
        <source>neznámá položka „%1“</source>
        <translation>unknown item “%1”</translation>
    </message>
    <message>
        <source>Sada nastavení %1, řádek %2: %3.</source>
        <translation>Rule set %1, line %2: %3.</translation>
    </message>
    <message>
        <source>chybná hlavička rozšíření</source>
        <translation>malformed extension header</translation>
    </message>
    <message>
        <source>Sada nastavení %1 je ve verzi %2, kterou tento program nezná. Otevřete ji novějším programem.</source>
        <translation>Rule set %1 is in version %2, which this program does not know. Open it with a newer program.</translation>
    </message>
    <message>
        <source>chybí znak „=“</source>
        <translation>the character “=” is missing</translation>
    </message>
    <message>
        <source>osobní doprava</source>
        <translation>passenger transport</translation>
    </message>
    <message>
        <source>vozové zásilky</source>
        <translation>single wagonloads</translation>
    </message>
    <message>
        <source>kombinovaná doprava</source>
        <translation>combined transport</translation>
    </message>
    <message>
        <source>nestandardní zásilky</source>
        <translation>non-standard consignments</translation>
    </message>
    <message>
        <source>nespecifikovaná nákladní doprava</source>
        <translation>non-specific freight transport</translation>
    </message>
    <message>
        <source>Sada nastavení %1: %2</source>
        <translation>Rule set %1: %2</translation>
    </message>
    <message>
        <source>Název parametru „%1“ smí obsahovat jen písmena bez diakritiky, číslice a podtržítko a musí začínat písmenem.</source>
        <translation>The parameter name “%1” may hold only letters without diacritics, digits and the underscore, and must begin with a letter.</translation>
    </message>
    <message>
        <source>Název parametru „%1“ je jménem proměnné vzorce.</source>
        <translation>The parameter name “%1” is the name of a formula variable.</translation>
    </message>
    <message>
        <source>Parametr „%1“ je uveden dvakrát.</source>
        <translation>The parameter “%1” is given twice.</translation>
    </message>
    <message>
        <source>od %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>do %1</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>bez omezení</source>
        <translation>without limit</translation>
    </message>
    <message>
        <source>Sada nastavení %1 má jen %2 řádků z %3</source>
        <translation>Rule set %1 has only %2 of %3 lines</translation>
    </message>
    <message>
        <source>Sada nastavení %1, řádek %2: %3</source>
        <translation>Rule set %1, line %2: %3</translation>
    </message>
</context>
<context>
    <name>StationCategories</name>
    <message>
        <source>Soubor %1, řádek %2: %3</source>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>řádek není ve tvaru ČÍSLO-OBVOD;KATEGORIE ani ČÍSLO;KATEGORIE</source>
        <translation>the line is neither NUMBER-DISTRICT;CATEGORY nor NUMBER;CATEGORY</translation>
    </message>
    <message>
        <source>kategorie &apos;%1&apos; není celé číslo</source>
        <translation>category &apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>kategorie %1 není od %2 do %3</source>
        <translation>category %1 is not from %2 to %3</translation>
    </message>
    <message>
        <source>číslo bodu &apos;%1&apos; není celé číslo</source>
        <translation>point number &apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>obvod &apos;%1&apos; není celé číslo</source>
        <translation>district &apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>bod %1 je uveden podruhé</source>
        <translation>point %1 is listed a second time</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Soubor %1 nelze otevřít: %2</source>
        <translation>File %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze číst: %2</source>
        <translation>File %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit: %2</source>
        <translation>File %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze vytvořit: %2</source>
        <translation>File %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Do souboru %1 nelze zapisovat: %2</source>
        <translation>File %1 cannot be written to: %2</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>zápis na standardní výstup se nezdařil: %1</source>
        <translation>writing to standard output failed: %1</translation>
    </message>
</context>
<context>
    <name>Timetable</name>
    <message>
        <source>Archiv %1 nelze přečíst (%2).</source>
        <translation>The archive %1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>%1: vlak %2 (cesta %3)</source>
        <translation>%1: train %2 (path %3)</translation>
    </message>
    <message>
        <source>cesta nemá číslo vlaku (OperationalTrainNumber), nezavedena</source>
        <translation>the path has no train number (OperationalTrainNumber), not imported</translation>
    </message>
    <message>
        <source>kalendář (PlannedCalendar) chybí nebo nesouhlasí s obdobím, nezavedena</source>
        <translation>the calendar (PlannedCalendar) is missing or does not match its period, not imported</translation>
    </message>
    <message>
        <source>v dopravní síti leží méně než dva body cesty, trasu nelze položit</source>
        <translation>fewer than two points of the path lie on the network, the route cannot be laid</translation>
    </message>
    <message>
        <source>druh dopravy (TrafficType) &quot;%1&quot; není osobní ani nákladní, zaveden jako osobní</source>
        <translation>traffic type (TrafficType) &quot;%1&quot; is neither passenger nor freight, imported as passenger</translation>
    </message>
    <message>
        <source>lokalita %1 leží v zahraničí (%2), trasa vede bez ní</source>
        <translation>location %1 lies abroad (%2), the route goes without it</translation>
    </message>
    <message>
        <source>lokalita %1 není v dopravní síti, trasa vede bez ní</source>
        <translation>location %1 is not on the network, the route goes without it</translation>
    </message>
    <message>
        <source>lokalita %1 není v síti spojena s předchozími body, trasu nelze položit</source>
        <translation>location %1 is not joined to the points before it on the network, the route cannot be laid</translation>
    </message>
    <message>
        <source>lokalitě %1 odpovídá v síti %2 spojených bodů, zvolen %3</source>
        <translation>location %1 matches %2 joined points of the network, %3 taken</translation>
    </message>
    <message>
        <source>Soubor %1 není XML (řádek %2: %3).</source>
        <translation>The file %1 is not XML (line %2: %3).</translation>
    </message>
    <message>
        <source>%1: zrušení cesty %2 se netýká žádné načtené cesty</source>
        <translation>%1: the cancellation of path %2 concerns no path read</translation>
    </message>
    <message>
        <source>Import jízdního řádu byl přerušen.</source>
        <translation>The import of the timetable was cancelled.</translation>
    </message>
</context>
<context>
    <name>Train</name>
    <message>
        <source>nestandardní</source>
        <translation>non-standard</translation>
    </message>
    <message>
        <source>nezávislá trakce</source>
        <translation>independent traction</translation>
    </message>
    <message>
        <source>splňuje EURO 2</source>
        <translation>meets EURO 2</translation>
    </message>
    <message>
        <source>nesplňuje EURO 2</source>
        <translation>does not meet EURO 2</translation>
    </message>
    <message>
        <source>naklápěcí</source>
        <translation>tilting</translation>
    </message>
    <message>
        <source>nostalgický</source>
        <translation>heritage</translation>
    </message>
    <message>
        <source>Osobní doprava</source>
        <translation>Passenger transport</translation>
    </message>
    <message>
        <source>dopravní obslužnost kraje</source>
        <translation>regional public service</translation>
    </message>
    <message>
        <source>charitativní</source>
        <translation>charity</translation>
    </message>
    <message>
        <source>Nákladní doprava</source>
        <translation>Freight transport</translation>
    </message>
    <message>
        <source>vozové zásilky</source>
        <translation>single wagonloads</translation>
    </message>
    <message>
        <source>kombinovaná doprava</source>
        <translation>combined transport</translation>
    </message>
</context>
<context>
    <name>TrainCharge</name>
    <message>
        <source>Jízda vlaku</source>
        <translation>Train run</translation>
    </message>
</context>
<context>
    <name>TrainFile</name>
    <message>
        <source>řádek má jen %1 polí, vlak jich potřebuje %2</source>
        <translation>the line has only %1 fields, a train needs %2</translation>
    </message>
    <message>
        <source>trasa vlaku potřebuje alespoň dva body</source>
        <translation>a train&apos;s route needs at least two points</translation>
    </message>
    <message>
        <source>Nelze ukládat do zdrojového souboru!</source>
        <translation>Cannot save into the source file!</translation>
    </message>
    <message>
        <source>Načtení souboru se nezdařilo!</source>
        <translation>The file could not be loaded!</translation>
    </message>
    <message>
        <source>pole %1%2 není platné</source>
        <translation>field %1%2 is not valid</translation>
    </message>
    <message>
        <source>pole %1 (%2): %3</source>
        <translation>field %1 (%2): %3</translation>
    </message>
    <message>
        <source>hmotnost</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>typ trasy</source>
        <translation>route type</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není 0 ani 1</source>
        <translation>&apos;%1&apos; is neither 0 nor 1</translation>
    </message>
</context>
<context>
    <name>WorkingSet</name>
    <message>
        <source>druh vlaku musí být 1 nebo 0</source>
        <translation>the train kind must be 1 or 0</translation>
    </message>
    <message>
        <source>Soubor %1 není pracovní sada programu ROVEK (chybí &quot;format&quot;: &quot;%2&quot;).</source>
        <translation>File %1 is not a ROVEK working set (&quot;format&quot;: &quot;%2&quot; is missing).</translation>
    </message>
    <message>
        <source>Pracovní sada %1 nemá platné číslo verze.</source>
        <translation>Working set %1 has no valid version number.</translation>
    </message>
    <message>
        <source>Pracovní sadu %1 uložila novější verze programu (verze souboru %2); tato verze umí otevřít jen verzi %3.</source>
        <translation>Working set %1 was saved by a newer version of the program (file version %2); this version can open version %3 only.</translation>
    </message>
    <message>
        <source>typ trasy %1 není &quot;shortest&quot; ani &quot;cheapest&quot;</source>
        <translation>route type %1 is neither &quot;shortest&quot; nor &quot;cheapest&quot;</translation>
    </message>
    <message>
        <source>Sadu nastavení %1 nelze načíst: %2</source>
        <translation>Rule set %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Sadu nastavení %1 (%2) nelze načíst: %3</source>
        <translation>Rule set %1 (%2) cannot be loaded: %3</translation>
    </message>
    <message>
        <source>Vlaky na síti (%1) nelze spočíst bez dopravní sítě.</source>
        <translation>Trains on the network (%1) cannot be charged without the network.</translation>
    </message>
    <message>
        <source>Vlak %1 (%2) nelze obnovit: %3</source>
        <translation>Train %1 (%2) cannot be restored: %3</translation>
    </message>
    <message>
        <source>Vlak %1 (%2) bez sítě nelze obnovit: %3</source>
        <translation>Train %1 (%2) without the network cannot be restored: %3</translation>
    </message>
    <message>
        <source>Sada nastavení %1 není zapsán(a) správně.</source>
        <translation>Rule set %1 is not written correctly.</translation>
    </message>
    <message>
        <source>Vlak na síti %1 není zapsán(a) správně.</source>
        <translation>Train on the network %1 is not written correctly.</translation>
    </message>
    <message>
        <source>Vlak bez sítě %1 není zapsán(a) správně.</source>
        <translation>Train without the network %1 is not written correctly.</translation>
    </message>
    <message>
        <source>Dopravní síť nelze načíst: %1</source>
        <translation>The network cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Kategorie stanic nelze načíst: %1</source>
        <translation>The station categories cannot be read: %1</translation>
    </message>
    <message>
        <source>zastávek (stops) je jiný počet než bodů trasy</source>
        <translation>the number of stops differs from the number of route points</translation>
    </message>
    <message>
        <source>Vlak %1 (%2): %3</source>
        <translation>Train %1 (%2): %3</translation>
    </message>
    <message>
        <source>neprázdný text (cesta k souboru)</source>
        <translation>a non-empty text (a file path)</translation>
    </message>
    <message>
        <source>objekt s položkami points a segments</source>
        <translation>an object with the members points and segments</translation>
    </message>
    <message>
        <source>celé číslo od 0 do 2147483647</source>
        <translation>a whole number from 0 to 2147483647</translation>
    </message>
    <message>
        <source>true nebo false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>seznam</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>Pracovní sadu %1 nelze otevřít: položka %2 musí být %3.</source>
        <translation>Working set %1 cannot be opened: %2 must be %3.</translation>
    </message>
    <message>
        <source>Pracovní sadu %1 nelze otevřít: seznamy a objekty jsou v ní vnořeny hlouběji než %2.</source>
        <translation>Working set %1 cannot be opened: its lists and objects are nested deeper than %2.</translation>
    </message>
    <message>
        <source>Pracovní sadu %1 nelze otevřít: obsahuje číslo mimo rozsah.</source>
        <translation>Working set %1 cannot be opened: it holds a number out of range.</translation>
    </message>
    <message>
        <source>Pracovní sadu %1 nelze otevřít: položka %2 má číslo mimo rozsah.</source>
        <translation>Working set %1 cannot be opened: %2 holds a number out of range.</translation>
    </message>
    <message>
        <source>položku %1 tato verze programu nezná</source>
        <translation>this version of the program does not know the member %1</translation>
    </message>
    <message>
        <source>Soubor %1 není pracovní sada programu ROVEK (není to platný JSON: řádek %2, sloupec %3).</source>
        <translation>File %1 is not a ROVEK working set (it is not valid JSON: line %2, column %3).</translation>
    </message>
</context>
</TS>
