<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Uložení do souboru se nepodařilo!</source>
        <translation>The file could not be saved.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Soubor %1 již existuje.
Chcete ho nahradit?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Neznámá chyba.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>LoadNetCommand</name>
    <message>
        <source>Načíst dopravní síť</source>
        <translation>Load Network</translation>
    </message>
    <message>
        <source>Načítá se dopravní síť...</source>
        <translation>Loading the network...</translation>
    </message>
    <message>
        <source>Nepodařilo se načíst dopravní síť!</source>
        <translation>The network could not be loaded!</translation>
    </message>
    <message>
        <source>Trasy těchto vlaků nelze na načtené síti položit:%1</source>
        <translation>The routes of these trains cannot be laid on the loaded network:%1</translation>
    </message>
    <message>
        <source>Kategorie stanic ze souboru %1 nelze načíst: %2

Síť se načte bez kategorií stanic; zastávky v ní nelze zpoplatnit.</source>
        <translation>The station categories of the file %1 cannot be read: %2

The network loads without station categories; stops on it cannot be charged.</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Neukládat</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TChargeReportBuilder</name>
    <message>
        <source>d. M. yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Uživatelský název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh dopravy</source>
        <translation>Type of transport</translation>
    </message>
    <message>
        <source>Hmotnost</source>
        <translation>Gross weight (t)</translation>
    </message>
    <message>
        <source>Trasa</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Cena pro %1</source>
        <translation>Charge under %1</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Součty nezahrnují ceny, které nelze spočíst.</source>
        <translation>The totals leave out charges that cannot be computed.</translation>
    </message>
    <message>
        <source>Příznaky</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 t</source>
        <translation>%1 t</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Typ trasy</source>
        <translation>Route type</translation>
    </message>
    <message>
        <source>Nejlevnější</source>
        <translation>Cheapest</translation>
    </message>
    <message>
        <source>Nejkratší</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>Evropské tratě</source>
        <translation>European lines</translation>
    </message>
    <message>
        <source>Celostátní tratě</source>
        <translation>National lines</translation>
    </message>
    <message>
        <source>Regionální tratě</source>
        <translation>Regional lines</translation>
    </message>
    <message>
        <source>Elektrifikované</source>
        <translation>Electrified</translation>
    </message>
    <message>
        <source>Neelektrifikované</source>
        <translation>Non-electrified</translation>
    </message>
    <message>
        <source>Rozpis po úsecích (sada nastavení %1)</source>
        <translation>Breakdown by segment (rule set %1)</translation>
    </message>
    <message>
        <source>Součet cen úseků se rovná ceně trasy jen u vzorce, který je v délkách lineární (takové jsou vestavěné vzorce). Celková cena je spočtena z celé trasy.</source>
        <translation>The segments&apos; charges add up to the route&apos;s charge only for a formula that is linear in the distances (the built-in formulas are). The total is computed from the whole route.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Délka v km</source>
        <translation>Length in km</translation>
    </message>
    <message>
        <source>Kategorie tratě</source>
        <translation>Line category</translation>
    </message>
    <message>
        <source>Elektrifikováno</source>
        <translation>Electrified</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>A</source>
        <comment>electrified</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <comment>not electrified</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Zdroj: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Platnost: %1 až %2</source>
        <translation>Valid: %1 to %2</translation>
    </message>
    <message>
        <source>Platnost: od %1</source>
        <translation>Valid: from %1</translation>
    </message>
    <message>
        <source>Platnost: do %1</source>
        <translation>Valid: until %1</translation>
    </message>
</context>
<context>
    <name>TCurrentTrainBar</name>
    <message>
        <source>Aktuální vlak:</source>
        <translation>Current train:</translation>
    </message>
    <message>
        <source>Trasa</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Nejkratší</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>Nejlevnější</source>
        <translation>Cheapest</translation>
    </message>
    <message>
        <source>Aktuální nastavení:</source>
        <translation>Current rule set:</translation>
    </message>
</context>
<context>
    <name>TDlgImportTimetable</name>
    <message>
        <source>Importovat jízdní řád</source>
        <translation>Import timetable</translation>
    </message>
    <message>
        <source>&amp;Procházet...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Jízdní řád CZPTT (soubor XML, archiv ZIP nebo adresář):</source>
        <translation>CZPTT &amp;timetable (XML file, ZIP archive or folder):</translation>
    </message>
    <message>
        <source>Hmotnost &amp;osobního vlaku (t):</source>
        <translation>&amp;Passenger train weight (t):</translation>
    </message>
    <message>
        <source>Hmotnost &amp;nákladního vlaku (t):</source>
        <translation>&amp;Freight train weight (t):</translation>
    </message>
    <message>
        <source>Hmotnosti vlaků jízdní řád neuvádí; po importu je lze u každého vlaku změnit.</source>
        <translation>The timetable does not give the trains' weights; each train's weight can be changed after the import.</translation>
    </message>
    <message>
        <source>Jízdní řád CZPTT (*.xml *.zip);;Všechny soubory (*)</source>
        <translation>CZPTT timetable (*.xml *.zip);;All files (*)</translation>
    </message>
    <message>
        <source>Zadaný soubor ani adresář neexistuje!</source>
        <translation>The file or folder given does not exist!</translation>
    </message>
</context>
<context>
    <name>TDlgLoadNet</name>
    <message>
        <source>Načíst dopravní síť</source>
        <translation>Load Network</translation>
    </message>
    <message>
        <source>Soubor datových bodů (*.db)</source>
        <translation>Data points file (*.db)</translation>
    </message>
    <message>
        <source>Soubor datových úseků (*.du)</source>
        <translation>Data segments file (*.du)</translation>
    </message>
    <message>
        <source>Procházet...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Výměnný soubor IS VELT (*.db)</source>
        <translation>IS VELT exchange file (*.db)</translation>
    </message>
    <message>
        <source>Výměnný soubor IS VELT (*.du)</source>
        <translation>IS VELT exchange file (*.du)</translation>
    </message>
    <message>
        <source>Zadaný soubor neexistuje!</source>
        <translation>The file given does not exist.</translation>
    </message>
    <message>
        <source>Kategorie stanic (nepovinné)</source>
        <translation>Station categories (optional)</translation>
    </message>
    <message>
        <source>Kategorie stanic (*.txt *.csv);;Všechny soubory (*)</source>
        <translation>Station categories (*.txt *.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>TDlgTrain</name>
    <message>
        <source>Nastavení parametrů vlaku</source>
        <translation>Train Parameters</translation>
    </message>
    <message>
        <source>Trasa:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>Nejkratší</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>Nejlevnější</source>
        <translation>Cheapest</translation>
    </message>
    <message>
        <source>Naklápěcí</source>
        <translation>Tilting</translation>
    </message>
    <message>
        <source>Nezávislá trakce</source>
        <translation>Independent traction</translation>
    </message>
    <message>
        <source>Splňuje EURO2 normu</source>
        <translation>Meets the EURO2 standard</translation>
    </message>
    <message>
        <source>Nostalgický</source>
        <translation>Heritage</translation>
    </message>
    <message>
        <source>Nestandardní</source>
        <translation>Non-standard</translation>
    </message>
    <message>
        <source>Uživatelský název: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Hmotnost (t) :</source>
        <translation>Weight (t):</translation>
    </message>
    <message>
        <source>Dopravní obslužnost kraje</source>
        <translation>Regional public service (PSO)</translation>
    </message>
    <message>
        <source>Charitativní</source>
        <translation>Charity</translation>
    </message>
    <message>
        <source>Osobní vlak</source>
        <translation>Passenger train</translation>
    </message>
    <message>
        <source>Vozové zásilky</source>
        <translation>Single wagonloads</translation>
    </message>
    <message>
        <source>Kombinovaná doprava</source>
        <translation>Combined transport</translation>
    </message>
    <message>
        <source>Nákladní vlak</source>
        <translation>Freight train</translation>
    </message>
    <message>
        <source>Hmotnost musí být celé kladné číslo!</source>
        <translation>The weight must be a positive whole number.</translation>
    </message>
    <message>
        <source>Název nemůže zůstat nevyplněný!</source>
        <translation>The name must not be left empty.</translation>
    </message>
    <message>
        <source>Osobní</source>
        <translation>Passenger</translation>
    </message>
    <message>
        <source>Ostatní nákladní</source>
        <translation>Other freight</translation>
    </message>
    <message>
        <source>ETCS na palubě</source>
        <translation>ETCS on board</translation>
    </message>
    <message>
        <source>jako hmotnost</source>
        <translation>as the weight</translation>
    </message>
    <message>
        <source>Hmotnost vlaku bez hnacích vozidel, která nepřepravují cestující; prázdné pole: hmotnost vlaku.</source>
        <translation>The train&apos;s mass less the traction vehicles that carry no passengers; an empty field: the train&apos;s weight.</translation>
    </message>
    <message>
        <source>Hmotnost pro zastávky (t):</source>
        <translation>Mass for stops (t):</translation>
    </message>
    <message>
        <source>Plyne z druhu vlaku a příznaků; u nákladního vlaku má přednost Nestandardní, pak Kombinovaná doprava, pak Vozové zásilky.</source>
        <translation>Follows from the kind of train and its flags; for a freight train Non-standard wins, then Combined transport, then Single wagonloads.</translation>
    </message>
    <message>
        <source>Kategorie produktu:</source>
        <translation>Product category:</translation>
    </message>
    <message>
        <source>Hmotnost pro zastávky musí být kladné číslo s nejvýše jedním desetinným místem, nebo zůstat prázdná!</source>
        <translation>The mass for stops must be a positive number with at most one decimal, or stay empty.</translation>
    </message>
    <message>
        <source>Kalendář jízd:</source>
        <translation>Running days:</translation>
    </message>
    <message>
        <source>bez kalendáře (jedna jízda)</source>
        <translation>no calendar (one run)</translation>
    </message>
    <message>
        <source>Jede:</source>
        <translation>Runs:</translation>
    </message>
    <message>
        <source>podle jízdního řádu:</source>
        <translation>from the timetable:</translation>
    </message>
    <message>
        <source>d.m.rrrr</source>
        <translation>d.m.yyyy</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Data ve tvaru d.m.rrrr oddělená čárkami</source>
        <translation>Dates as d.m.yyyy separated by commas</translation>
    </message>
    <message>
        <source>Jede také:</source>
        <translation>Also runs on:</translation>
    </message>
    <message>
        <source>Nejede:</source>
        <translation>Does not run on:</translation>
    </message>
    <message>
        <source>dnů jízdy: %1</source>
        <translation>running days: %1</translation>
    </message>
    <message>
        <source>Kalendář: „%1“ není datum ve tvaru d.m.rrrr!</source>
        <translation>Calendar: “%1” is no date of the form d.m.yyyy.</translation>
    </message>
    <message>
        <source>Kalendář: chybí první nebo poslední den!</source>
        <translation>Calendar: the first or the last day is missing.</translation>
    </message>
    <message>
        <source>Kalendář: poslední den je před prvním!</source>
        <translation>Calendar: the last day is before the first.</translation>
    </message>
    <message>
        <source>Kalendář: vyberte aspoň jeden den v týdnu nebo přidejte data!</source>
        <translation>Calendar: choose at least one day of the week or add dates.</translation>
    </message>
    <message>
        <source>Po,Út,St,Čt,Pá,So,Ne</source>
        <translation>Mo,Tu,We,Th,Fr,Sa,Su</translation>
    </message>
</context>
<context>
    <name>TDlg_Coefficients</name>
    <message>
        <source>Vlak přepravující vozové zásilky :</source>
        <translation>Train carrying single wagonloads:</translation>
    </message>
    <message>
        <source>Ucelený vlak kombinované dopravy :</source>
        <translation>Combined transport block train:</translation>
    </message>
    <message>
        <source>Vlak nezávislé trakce splňující EURO2 normu :</source>
        <translation>Independent traction train meeting EURO2:</translation>
    </message>
    <message>
        <source>Vlak nezávislé trakce nesplňující EURO2 normu :</source>
        <translation>Independent traction train not meeting EURO2:</translation>
    </message>
    <message>
        <source>Nostalgický vlak :</source>
        <translation>Heritage train:</translation>
    </message>
    <message>
        <source>Charitativní vlak :</source>
        <translation>Charity train:</translation>
    </message>
    <message>
        <source>Naklápěcí vlak :</source>
        <translation>Tilting train:</translation>
    </message>
    <message>
        <source>Nestandardní vlak :</source>
        <translation>Non-standard train:</translation>
    </message>
    <message>
        <source>Nastavení koeficientů</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Koeficienty pro různé vlaky a přepravy:</source>
        <translation>Coefficients for particular trains and traffic:</translation>
    </message>
</context>
<context>
    <name>TDlg_Config</name>
    <message>
        <source>Správa pravidel a nastavení</source>
        <translation>Rule Set</translation>
    </message>
    <message>
        <source>Použít slevu pro vlaky ZDO</source>
        <translation>Apply the discount for PSO trains</translation>
    </message>
    <message>
        <source>Ceny</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Koeficienty</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Výpočetní vzorec</source>
        <translation>Charging formula</translation>
    </message>
    <message>
        <source>Uživatelský název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Výše DPH v %:</source>
        <translation>VAT rate in %:</translation>
    </message>
    <message>
        <source>Výše daně musí být číselná hodnota!</source>
        <translation>The VAT rate must be a number.</translation>
    </message>
    <message>
        <source>Nebyly stanoveny ceny!</source>
        <translation>No prices have been set.</translation>
    </message>
    <message>
        <source>Nebyly stanoveny koeficienty!</source>
        <translation>No coefficients have been set.</translation>
    </message>
    <message>
        <source>Nebyl stanoven výpočetní vzorec!</source>
        <translation>No charging formula has been set.</translation>
    </message>
    <message>
        <source>Výše daně musí být od 0 do 100 %!</source>
        <translation>The tax rate must be from 0 to 100 %!</translation>
    </message>
    <message>
        <source>Parametry, tabulky a zdroj...</source>
        <translation>Parameters, tables and source...</translation>
    </message>
</context>
<context>
    <name>TDlg_Expression</name>
    <message>
        <source>Nastavení výpočetního vzorce</source>
        <translation>Charging Formula</translation>
    </message>
    <message>
        <source>Aktuálně používaný vzorec:</source>
        <translation>Formula in use:</translation>
    </message>
    <message>
        <source>Zadání vlastního vzorce</source>
        <translation>Enter Your Own Formula</translation>
    </message>
    <message>
        <source>Detail vypočítané ceny</source>
        <translation>Charge Details</translation>
    </message>
    <message>
        <source>Vzorec není vyplněn!</source>
        <translation>The formula is empty.</translation>
    </message>
    <message>
        <source>Lze zadat operátory   +   -   *   /<byte value="xd"/><byte value="xd"/>Jako operandy lze zadat číselné hodnoty<byte value="xd"/>nebo tyto proměnné:<byte value="xd"/><byte value="xd"/>Ceny  S1E  S2E  S1C  S2C  S1R  S2R<byte value="xd"/>Koeficienty  N  E<byte value="xd"/>Hmotnost vlaku  Q<byte value="xd"/>Vzdálenosti  LEE  LED  LE  LCE  LCD  LC<byte value="xd"/>Vzdálenosti  LRE  LRD  LR  L_E  L_D  L<byte value="xd"/>Vlak  M  MPK  PX  KETCS  ZST  DNY<byte value="xd"/>a parametry sady pravidel jejich jmény.<byte value="xd"/><byte value="xd"/>Mohou se neomezeně vnořovat závorky.<byte value="xd"/><byte value="xd"/>Dále záporné znaménko (-L), exponent (1E-5),<byte value="xd"/>porovnání   &lt;   &lt;=   &gt;   &gt;=   ==   !=   (1 nebo 0)<byte value="xd"/>a funkce  min(a; b)  max(a; b)  round(x; n)  if(c; a; b);<byte value="xd"/>argumenty odděluje středník nebo čárka s mezerou.<byte value="xd"/></source>
        <translation>Operators allowed:   +   -   *   /<byte value="xd"/><byte value="xd"/>Operands may be numbers<byte value="xd"/>or these variables:<byte value="xd"/><byte value="xd"/>Prices  S1E  S2E  S1C  S2C  S1R  S2R<byte value="xd"/>Coefficients  N  E<byte value="xd"/>Train weight  Q<byte value="xd"/>Distances  LEE  LED  LE  LCE  LCD  LC<byte value="xd"/>Distances  LRE  LRD  LR  L_E  L_D  L<byte value="xd"/>Train  M  MPK  PX  KETCS  ZST  DNY<byte value="xd"/>and the rule set&apos;s parameters by their names.<byte value="xd"/><byte value="xd"/>Brackets may be nested to any depth.<byte value="xd"/><byte value="xd"/>Also a minus sign (-L), an exponent (1E-5),<byte value="xd"/>comparisons   &lt;   &lt;=   &gt;   &gt;=   ==   !=   (1 or 0)<byte value="xd"/>and the functions  min(a; b)  max(a; b)  round(x; n)  if(c; a; b);<byte value="xd"/>arguments are separated by a semicolon or a comma with a blank.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Vlak %1 podle sady %2</source>
        <translation>Train %1 under rule set %2</translation>
    </message>
    <message>
        <source>S1E: cena za vlakový km na evropských tratích</source>
        <translation>S1E: price per train-km on European lines</translation>
    </message>
    <message>
        <source>S2E: cena za 1000 hrubých tunokm na evropských tratích</source>
        <translation>S2E: price per 1000 gross tonne-km on European lines</translation>
    </message>
    <message>
        <source>S1C: cena za vlakový km na celostátních tratích</source>
        <translation>S1C: price per train-km on national lines</translation>
    </message>
    <message>
        <source>S2C: cena za 1000 hrubých tunokm na celostátních tratích</source>
        <translation>S2C: price per 1000 gross tonne-km on national lines</translation>
    </message>
    <message>
        <source>S1R: cena za vlakový km na regionálních tratích</source>
        <translation>S1R: price per train-km on regional lines</translation>
    </message>
    <message>
        <source>S2R: cena za 1000 hrubých tunokm na regionálních tratích</source>
        <translation>S2R: price per 1000 gross tonne-km on regional lines</translation>
    </message>
    <message>
        <source>LEE: km po evropských elektrizovaných tratích</source>
        <translation>LEE: km on electrified European lines</translation>
    </message>
    <message>
        <source>LED: km po evropských neelektrizovaných tratích</source>
        <translation>LED: km on non-electrified European lines</translation>
    </message>
    <message>
        <source>LE: km po evropských tratích</source>
        <translation>LE: km on European lines</translation>
    </message>
    <message>
        <source>LCE: km po celostátních elektrizovaných tratích</source>
        <translation>LCE: km on electrified national lines</translation>
    </message>
    <message>
        <source>LCD: km po celostátních neelektrizovaných tratích</source>
        <translation>LCD: km on non-electrified national lines</translation>
    </message>
    <message>
        <source>LC: km po celostátních tratích</source>
        <translation>LC: km on national lines</translation>
    </message>
    <message>
        <source>LRE: km po regionálních elektrizovaných tratích</source>
        <translation>LRE: km on electrified regional lines</translation>
    </message>
    <message>
        <source>LRD: km po regionálních neelektrizovaných tratích</source>
        <translation>LRD: km on non-electrified regional lines</translation>
    </message>
    <message>
        <source>LR: km po regionálních tratích</source>
        <translation>LR: km on regional lines</translation>
    </message>
    <message>
        <source>L_E: km po elektrizovaných tratích</source>
        <translation>L_E: km on electrified lines</translation>
    </message>
    <message>
        <source>L_D: km po neelektrizovaných tratích</source>
        <translation>L_D: km on non-electrified lines</translation>
    </message>
    <message>
        <source>L: km celkem</source>
        <translation>L: km in all</translation>
    </message>
    <message>
        <source>Q: hmotnost vlaku v tunách</source>
        <translation>Q: the train&apos;s weight in tonnes</translation>
    </message>
    <message>
        <source>N: koeficient pro naklápěcí vlaky</source>
        <translation>N: coefficient for tilting trains</translation>
    </message>
    <message>
        <source>E: koeficient nezávislé trakce</source>
        <translation>E: coefficient for independent traction</translation>
    </message>
    <message>
        <source>M: hrubá hmotnost vlaku v tunách</source>
        <translation>M: the train&apos;s gross weight in tonnes</translation>
    </message>
    <message>
        <source>MPK: hmotnost pro zastávky v tunách</source>
        <translation>MPK: mass for stops in tonnes</translation>
    </message>
    <message>
        <source>PX: faktor kategorie produktu</source>
        <translation>PX: product category factor</translation>
    </message>
    <message>
        <source>KETCS: koeficient ETCS</source>
        <translation>KETCS: ETCS coefficient</translation>
    </message>
    <message>
        <source>ZST: cena za zastavení ve stanicích</source>
        <translation>ZST: charge for the stops at stations</translation>
    </message>
    <message>
        <source>DNY: dny platnosti trasy</source>
        <translation>DNY: days of the path&apos;s validity</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TDlg_Prices</name>
    <message>
        <source>Nastavení cen za použití dopravní cesty</source>
        <translation>Infrastructure Charge Prices</translation>
    </message>
    <message>
        <source>Nákladní vlaky</source>
        <translation>Freight trains</translation>
    </message>
    <message>
        <source>Osobní vlaky</source>
        <translation>Passenger trains</translation>
    </message>
    <message>
        <source>Provozování dopravní cesty (řízení provozu) :</source>
        <translation>Infrastructure operation (traffic control):</translation>
    </message>
    <message>
        <source>Zajištění provozuschopnosti dopravní cesty :</source>
        <translation>Infrastructure maintenance:</translation>
    </message>
    <message>
        <source>Kč / vlkm</source>
        <translation>CZK / train-km</translation>
    </message>
    <message>
        <source>Kč / 1000 hrtkm</source>
        <translation>CZK / 1000 gross tonne-km</translation>
    </message>
</context>
<context>
    <name>TDlg_RouteWithoutNet</name>
    <message>
        <source>Ujeté vzdálenosti vlaku</source>
        <translation>Distances Run by the Train</translation>
    </message>
    <message>
        <source>Elektrifikované:</source>
        <translation>Electrified:</translation>
    </message>
    <message>
        <source>Neelektrifikované:</source>
        <translation>Non-electrified:</translation>
    </message>
    <message>
        <source>Celkem:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Evropské tratě:</source>
        <translation>European lines:</translation>
    </message>
    <message>
        <source>Celostátní tratě:</source>
        <translation>National lines:</translation>
    </message>
    <message>
        <source>Regionální tratě:</source>
        <translation>Regional lines:</translation>
    </message>
    <message>
        <source>Vzdálenost musí být nezáporné číslo!</source>
        <translation>The distance must be a non-negative number.</translation>
    </message>
</context>
<context>
    <name>TDlg_RuleSetTerms</name>
    <message>
        <source>neznámá</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Parametry, tabulky a zdroj sady nastavení</source>
        <translation>Parameters, tables and source of the rule set</translation>
    </message>
    <message>
        <source>Název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Hodnota je</source>
        <translation>Value is</translation>
    </message>
    <message>
        <source>Kategorie produktu</source>
        <translation>Product category</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Kategorie stanice</source>
        <translation>Station category</translation>
    </message>
    <message>
        <source>Kč za zastávku a tunu</source>
        <translation>CZK per stop and tonne</translation>
    </message>
    <message>
        <source>Vzorec</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>&amp;Zdroj:</source>
        <translation>&amp;Source:</translation>
    </message>
    <message>
        <source>Platí &amp;od (d.m.rrrr):</source>
        <translation>Valid &amp;from (d.m.yyyy):</translation>
    </message>
    <message>
        <source>Platí &amp;do (d.m.rrrr):</source>
        <translation>Valid &amp;to (d.m.yyyy):</translation>
    </message>
    <message>
        <source>Faktory produktu (prázdné: 1)</source>
        <translation>Product factors (empty: 1)</translation>
    </message>
    <message>
        <source>Ceny zastávek (prázdné: nestanovena)</source>
        <translation>Stop prices (empty: none)</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Přidat parametr</source>
        <translation>Add parameter</translation>
    </message>
    <message>
        <source>Odebrat parametr</source>
        <translation>Remove parameter</translation>
    </message>
    <message>
        <source>Další části poplatku (bez koeficientů vlaku)</source>
        <translation>Further parts of the charge (without the train&apos;s coefficients)</translation>
    </message>
    <message>
        <source>Přidat část</source>
        <translation>Add part</translation>
    </message>
    <message>
        <source>Odebrat část</source>
        <translation>Remove part</translation>
    </message>
    <message>
        <source>„%1“ není číslo.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>„%1“ není den ve tvaru d.m.rrrr.</source>
        <translation>“%1” is not a day in the form d.m.yyyy.</translation>
    </message>
    <message>
        <source>Poslední den platnosti je před prvním.</source>
        <translation>The last day of validity is before the first.</translation>
    </message>
    <message>
        <source>Část poplatku musí mít název.</source>
        <translation>A part of the charge must have a name.</translation>
    </message>
    <message>
        <source>Ze vzorce části „%1“ se nepodařilo sestrojit vzorec.</source>
        <translation>The formula of the part “%1” could not be built.</translation>
    </message>
    <message>
        <source>Výpočetní vzorec čte parametr, který v sadě už není.</source>
        <translation>The charge formula reads a parameter that the rule set no longer has.</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Zobrazit ceny s daní</source>
        <translation>Show charges with VAT</translation>
    </message>
    <message>
        <source>Soubor *.csv (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Soubor *.xlsx (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Vlaky na síti</source>
        <translation>Trains on Network</translation>
    </message>
    <message>
        <source>Vlaky bez sítě</source>
        <translation>Trains without Network</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Rule sets</translation>
    </message>
    <message>
        <source>Vlaky</source>
        <translation>Trains</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Trasa</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Není načtena dopravní síť!</source>
        <translation>No network loaded!</translation>
    </message>
    <message>
        <source>Přidat vlak...</source>
        <translation>Add Train...</translation>
    </message>
    <message>
        <source>Odebrat vlak</source>
        <translation>Remove Train</translation>
    </message>
    <message>
        <source>Změnit parametry...</source>
        <translation>Edit Parameters...</translation>
    </message>
    <message>
        <source>Změnit trasu</source>
        <translation>Edit Route</translation>
    </message>
    <message>
        <source>Detail ceny...</source>
        <translation>Charge Details...</translation>
    </message>
    <message>
        <source>Export do xls...</source>
        <translation>Export to xlsx...</translation>
    </message>
    <message>
        <source>Export do csv...</source>
        <translation>Export to csv...</translation>
    </message>
    <message>
        <source>Načíst...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Uložit vlaky...</source>
        <translation>Save Trains...</translation>
    </message>
    <message>
        <source>Zpracovat dávkově...</source>
        <translation>Batch Processing...</translation>
    </message>
    <message>
        <source>Načíst, bez zobrazení dat spočítat ceny na síti a uložit s cenami do nového souboru</source>
        <translation>Load a file, compute the charges on the network without showing the trains, and save them with their charges to a new file</translation>
    </message>
    <message>
        <source>Načíst, bez zobrazení dat spočítat ceny a uložit s cenami do nového souboru</source>
        <translation>Load a file, compute the charges without showing the trains, and save them with their charges to a new file</translation>
    </message>
    <message>
        <source>Ujeté vzdálenosti</source>
        <translation>Distances travelled</translation>
    </message>
    <message>
        <source>Pracovní sada ROVEK (*.rovek)</source>
        <translation>ROVEK working set (*.rovek)</translation>
    </message>
    <message>
        <source>Uložit změny?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Pracovní sadu se nepodařilo uložit; soubor zůstal, jak byl.
%1</source>
        <translation>The working set could not be saved; the file was left as it was.
%1</translation>
    </message>
    <message>
        <source>Pracovní sadu nelze obnovit celou:
%1</source>
        <translation>The working set cannot be restored in full:
%1</translation>
    </message>
    <message>
        <source>Otevřít pracovní sadu</source>
        <translation>Open Working Set</translation>
    </message>
    <message>
        <source>Otevírá se pracovní sada...</source>
        <translation>Opening the working set...</translation>
    </message>
    <message>
        <source>Změnit vzdálenosti...</source>
        <translation>Edit Distances...</translation>
    </message>
    <message>
        <source>Tisk...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Vytisknout sestavu cen vybraného vlaku</source>
        <translation>Print the charge report of the selected train</translation>
    </message>
    <message>
        <source>Export do PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Uložit sestavu cen vybraného vlaku do souboru PDF</source>
        <translation>Save the charge report of the selected train as a PDF file</translation>
    </message>
    <message>
        <source>Export všech do PDF...</source>
        <translation>Export all to PDF...</translation>
    </message>
    <message>
        <source>Uložit přehled a sestavy cen všech vlaků do souboru PDF</source>
        <translation>Save the summary and the charge reports of all trains as a PDF file</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Otevřít...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložit &amp;jako...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Na&amp;posledy otevřené</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Uživatelská příručka</source>
        <translation>User &amp;Guide</translation>
    </message>
    <message>
        <source>&amp;Klávesové zkratky</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About ROVEK</translation>
    </message>
    <message>
        <source>ROVEK %1
Výpočet poplatků za použití železniční dopravní cesty.

Licence: proprietární software, všechna práva vyhrazena.

Zdroje údajů: ceny a pravidla zabudovaných sad nastavení jsou z prohlášení o dráze provozovatele celostátních a regionálních drah (SŽDC, Správa železnic); dopravní síť je z výměnných souborů *.db a *.du, které uživatel načte.</source>
        <translation>ROVEK %1
Charges for the use of railway infrastructure.

Licence: proprietary software, all rights reserved.

Sources of the data: the prices and rules of the built-in rule sets are from the network statements of the manager of the national and regional lines (SŽDC, Správa železnic); the network is from the exchange files *.db and *.du the user loads.</translation>
    </message>
    <message>
        <source>Zdroje sad nastavení:</source>
        <translation>Sources of the rule sets:</translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Z&amp;novu</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Zpět: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>Z&amp;novu: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>Přidat vlak</source>
        <translation>Add Train</translation>
    </message>
    <message>
        <source>Změnit parametry vlaku</source>
        <translation>Edit Train Parameters</translation>
    </message>
    <message>
        <source>Změnit vzdálenosti</source>
        <translation>Edit Distances</translation>
    </message>
    <message>
        <source>Načíst vlaky</source>
        <translation>Load Trains</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>&amp;Importovat jízdní řád...</source>
        <translation>&amp;Import timetable...</translation>
    </message>
    <message>
        <source>Importovat jízdní řád</source>
        <translation>Import timetable</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Nápověda – ROVEK v2.0</source>
        <translation>Help – ROVEK v2.0</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <source>Odebrat bod</source>
        <translation>Remove Point</translation>
    </message>
    <message>
        <source>Dopravní síť není načtena.
Načtěte ji tlačítkem vlevo nahoře nebo klávesami Ctrl+O, nebo otevřete pracovní soubor (Ctrl+Shift+O).</source>
        <translation>No traffic network is loaded.
Load one with the button at the top left or with Ctrl+O, or open a working set (Ctrl+Shift+O).</translation>
    </message>
</context>
<context>
    <name>TMaskEdit</name>
    <message>
        <source>Špatně zadaná číselná hodnota!
Použijte klávesu ESC k navrácení do původního stavu.</source>
        <translation>Invalid number.
Press Esc to restore the previous value.</translation>
    </message>
</context>
<context>
    <name>TReportCommands</name>
    <message>
        <source>Soubor *.pdf (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>Vytvářím sestavu vlaků...</source>
        <translation>Making the trains&apos; report...</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export do PDF</source>
        <translation>Export to PDF</translation>
    </message>
</context>
<context>
    <name>TReportLayout</name>
    <message>
        <source>Strana %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Vytvořeno %1 programem ROVEK %2</source>
        <translation>Made on %1 by ROVEK %2</translation>
    </message>
    <message>
        <source>Sady nastavení: %1</source>
        <translation>Rule sets: %1</translation>
    </message>
    <message>
        <source>Přehled vlaků</source>
        <translation>Summary of trains</translation>
    </message>
    <message>
        <source>Vlak</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Trasa</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Vzdálenosti v km</source>
        <translation>Distances in km</translation>
    </message>
    <message>
        <source>Ceny</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Sada nastavení</source>
        <translation>Rule set</translation>
    </message>
    <message>
        <source>Cena bez daně</source>
        <translation>Charge without VAT</translation>
    </message>
    <message>
        <source>Cena s daní</source>
        <translation>Charge with VAT</translation>
    </message>
    <message>
        <source>Výpočet ceny pro %1</source>
        <translation>Computation of the charge for %1</translation>
    </message>
    <message>
        <source>Vzorec: %1</source>
        <translation>Formula: %1</translation>
    </message>
    <message>
        <source>Sestavu nelze vytvořit.</source>
        <translation>The report cannot be made.</translation>
    </message>
    <message>
        <source>ROVEK %1</source>
        <translation>ROVEK %1</translation>
    </message>
    <message>
        <source>Jízdní řád za rok</source>
        <translation>Timetable year</translation>
    </message>
</context>
<context>
    <name>TTabSheetConfigs</name>
    <message>
        <source>Soubor *.dat (*.dat)</source>
        <translation>Rule set file (*.dat)</translation>
    </message>
    <message>
        <source>Uživatelský název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sleva na vlaky ZDO</source>
        <translation>PSO discount</translation>
    </message>
    <message>
        <source>Výše DPH</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>Ceny</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Koeficienty</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Výpočetní vzorec</source>
        <translation>Charging formula</translation>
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
        <source>Přidat novou sadu nastavení...</source>
        <translation>Add New Rule Set...</translation>
    </message>
    <message>
        <source>Přidat odvozenou sadu nastavení...</source>
        <translation>Add Derived Rule Set...</translation>
    </message>
    <message>
        <source>Načíst sadu nastavení...</source>
        <translation>Load Rule Set...</translation>
    </message>
    <message>
        <source>Uložit sadu nastavení...</source>
        <translation>Save Rule Set...</translation>
    </message>
    <message>
        <source>Odebrat sadu nastavení</source>
        <translation>Remove Rule Set</translation>
    </message>
    <message>
        <source>Změnit sadu nastavení...</source>
        <translation>Edit Rule Set...</translation>
    </message>
    <message>
        <source>Změnit ceny...</source>
        <translation>Edit Prices...</translation>
    </message>
    <message>
        <source>Změnit koeficienty...</source>
        <translation>Edit Coefficients...</translation>
    </message>
    <message>
        <source>Změnit vzorec...</source>
        <translation>Edit Formula...</translation>
    </message>
    <message>
        <source>Nelze odstranit jedinou sadu nastavení!</source>
        <translation>The only rule set cannot be removed.</translation>
    </message>
    <message>
        <source>Platnost: %1</source>
        <translation>Validity: %1</translation>
    </message>
    <message>
        <source>Zdroj: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Přidat sadu nastavení</source>
        <translation>Add Rule Set</translation>
    </message>
    <message>
        <source>Odvodit sadu nastavení</source>
        <translation>Derive Rule Set</translation>
    </message>
    <message>
        <source>Načíst sadu nastavení</source>
        <translation>Load Rule Set</translation>
    </message>
    <message>
        <source>Změnit sadu nastavení</source>
        <translation>Edit Rule Set</translation>
    </message>
    <message>
        <source>Změnit ceny</source>
        <translation>Edit Prices</translation>
    </message>
    <message>
        <source>Změnit koeficienty</source>
        <translation>Edit Coefficients</translation>
    </message>
    <message>
        <source>Změnit vzorec</source>
        <translation>Edit Formula</translation>
    </message>
</context>
<context>
    <name>TTabSheetMap</name>
    <message>
        <source>Zoom: %1x</source>
        <translation>Zoom: %1x</translation>
    </message>
    <message>
        <source>Načíst dopravní síť (Ctrl + O)</source>
        <translation>Load network (Ctrl + O)</translation>
    </message>
    <message>
        <source>Zmenšit zobrazení</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zvětšit zobrazení</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Select area</translation>
    </message>
    <message>
        <source>Popisky bodů</source>
        <translation>Point labels</translation>
    </message>
    <message>
        <source>Uložit obrázek...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Viditelný výřez...</source>
        <translation>Visible window...</translation>
    </message>
    <message>
        <source>Celá síť v tomto zvětšení...</source>
        <translation>Whole network at this zoom...</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png);;Obrázek SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Obrázek mapy lze uložit jen jako PNG (.png) nebo SVG (.svg).</source>
        <translation>The map can be saved only as a PNG (.png) or SVG (.svg) picture.</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Ukládá se obrázek mapy...</source>
        <translation>Saving the map picture...</translation>
    </message>
    <message>
        <source>Celá síť (%1)</source>
        <translation>Whole network (%1)</translation>
    </message>
</context>
<context>
    <name>TTabSheetRoute</name>
    <message>
        <source>Číslo bodu z</source>
        <translation>From point no.</translation>
    </message>
    <message>
        <source>Název bodu z</source>
        <translation>From point</translation>
    </message>
    <message>
        <source>Číslo bodu do</source>
        <translation>To point no.</translation>
    </message>
    <message>
        <source>Název bodu do</source>
        <translation>To point</translation>
    </message>
    <message>
        <source>Délka v km</source>
        <translation>Length in km</translation>
    </message>
    <message>
        <source>Kategorie tratě</source>
        <translation>Line category</translation>
    </message>
    <message>
        <source>Elektrifikováno</source>
        <translation>Electrified</translation>
    </message>
    <message>
        <source>Body řadit podle:</source>
        <translation>Sort points by:</translation>
    </message>
    <message>
        <source>jména</source>
        <translation>name</translation>
    </message>
    <message>
        <source>čísla z SR70</source>
        <translation>SR70 number</translation>
    </message>
    <message>
        <source>Přidat jako výchozí</source>
        <translation>Add as Origin</translation>
    </message>
    <message>
        <source>Přidat jako koncový</source>
        <translation>Add as Destination</translation>
    </message>
    <message>
        <source>Přidat před</source>
        <translation>Insert Before</translation>
    </message>
    <message>
        <source>Přidat za</source>
        <translation>Insert After</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nahradit</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Posunout nahoru</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Posunout dolů</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Elektrifikované:</source>
        <translation>Electrified:</translation>
    </message>
    <message>
        <source>Neelektrifikované:</source>
        <translation>Non-electrified:</translation>
    </message>
    <message>
        <source>Celkem:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Evropské tratě:</source>
        <translation>European lines:</translation>
    </message>
    <message>
        <source>Celostátní tratě:</source>
        <translation>National lines:</translation>
    </message>
    <message>
        <source>Regionální tratě:</source>
        <translation>Regional lines:</translation>
    </message>
    <message>
        <source>A</source>
        <comment>electrified</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <comment>not electrified</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Úplná trasa</source>
        <translation>Complete route</translation>
    </message>
    <message>
        <source>Rozpis po úsecích</source>
        <translation>Breakdown by segment</translation>
    </message>
    <message>
        <source>Tisk...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Export do PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Export všech do PDF...</source>
        <translation>Export all to PDF...</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Charge without VAT</translation>
    </message>
    <message>
        <source>Cena každého úseku je cena vlaku s trasou jen přes tento úsek. Součet cen úseků se rovná ceně celé trasy jen u vzorce, který je lineární v délkách (vestavěné vzorce takové jsou).</source>
        <translation>Each segment&apos;s charge is the train&apos;s charge for a route over that segment alone. The segments&apos; charges add up to the whole route&apos;s charge only for a formula that is linear in the distances (the built-in formulas are).</translation>
    </message>
    <message>
        <source>Cena bez DPH pro %1</source>
        <translation>Charge without VAT under %1</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Zaškrtnuté body jsou zastávky vlaku. Mezerník nebo tlačítko Zastávka zastávku vybraného bodu přepíná.</source>
        <translation>The checked points are the train&apos;s stops. Space or the Stop button toggles the stop at the selected point.</translation>
    </message>
    <message>
        <source>Zastávka</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Hledat bod podle jména nebo čísla</source>
        <translation>Search for a point by name or number</translation>
    </message>
    <message>
        <source>Rozpis ceny vlaku %1 podle sady %2</source>
        <translation>Charge breakdown of train %1 under rule set %2</translation>
    </message>
    <message>
        <source>Body sítě</source>
        <translation>Network points</translation>
    </message>
    <message>
        <source>Řadí se body sítě...</source>
        <translation>Sorting the network points...</translation>
    </message>
</context>
<context>
    <name>TTabSheetYear</name>
    <message>
        <source>Bez skupin</source>
        <translation>No groups</translation>
    </message>
    <message>
        <source>Podle druhu vlaku</source>
        <translation>By type of transport</translation>
    </message>
    <message>
        <source>Podle kategorie produktu</source>
        <translation>By product category</translation>
    </message>
    <message>
        <source>Podle předpony názvu</source>
        <translation>By name prefix</translation>
    </message>
    <message>
        <source>Skupiny:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Porovnat:</source>
        <translation>Compare:</translation>
    </message>
    <message>
        <source>s:</source>
        <translation>with:</translation>
    </message>
    <message>
        <source>Export do xls...</source>
        <translation>Export to xlsx...</translation>
    </message>
    <message>
        <source>Export do csv...</source>
        <translation>Export to csv...</translation>
    </message>
    <message>
        <source>Soubor *.xlsx (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>Soubor *.csv (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>TUndoHistory</name>
    <message>
        <source>Změnit trasu</source>
        <translation>Edit Route</translation>
    </message>
</context>
<context>
    <name>TimetableImportCommand</name>
    <message>
        <source>Importovat jízdní řád</source>
        <translation>Import timetable</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nezavedeno (%1):</source>
        <translation>Not imported (%1):</translation>
    </message>
    <message>
        <source>Importuje se jízdní řád...</source>
        <translation>Importing the timetable...</translation>
    </message>
    <message>
        <source>Jízdní řád nelze načíst.</source>
        <translation>The timetable cannot be read.</translation>
    </message>
    <message>
        <source>Zavedeno vlaků: %1 z %2 cest.</source>
        <translation>Trains imported: %1 of %2 paths.</translation>
    </message>
</context>
<context>
    <name>TrainFileCommands</name>
    <message>
        <source>Soubor *.csv (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Zpracování bylo přerušeno. Soubor „%1“ obsahuje úplných řádků: %2.</source>
        <translation>Processing was cancelled. The file “%1” holds %2 complete lines.</translation>
    </message>
    <message>
        <source>Zpracováno vlaků: %1. Ceny jsou uloženy v souboru „%2“.</source>
        <translation>Trains processed: %1. The charges are saved in the file “%2”.</translation>
    </message>
    <message>
        <source>Zpracovávám soubor vlaků...</source>
        <translation>Processing the train file...</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zpracovat dávkově</source>
        <translation>Batch Processing</translation>
    </message>
    <message>
        <source>Není načtena dopravní síť!</source>
        <translation>No network loaded!</translation>
    </message>
    <message>
        <source>Soubor neobsahuje žádný vlak.</source>
        <translation>The file contains no train.</translation>
    </message>
</context>
<context>
    <name>TrainsGrid</name>
    <message>
        <source>Uživatelský název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh dopravy</source>
        <translation>Type of transport</translation>
    </message>
    <message>
        <source>Příznaky</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Hmotnost</source>
        <translation>Gross weight (t)</translation>
    </message>
    <message>
        <source>Cena pro %1</source>
        <translation>Charge under %1</translation>
    </message>
    <message>
        <source>Vlak „%1“, sada nastavení „%2“</source>
        <translation>Train “%1”, rule set “%2”</translation>
    </message>
    <message>
        <source>a %1 dalších</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Nelze spočíst...</source>
        <translation>Cannot be computed...</translation>
    </message>
    <message>
        <source>Cena s DPH pro %1</source>
        <translation>Charge with VAT under %1</translation>
    </message>
</context>
<context>
    <name>YearTable</name>
    <message>
        <source>Dnů jízdy bez platné sady nastavení: %1 (první %2).</source>
        <translation>Running days without a valid rule set: %1 (the first %2).</translation>
    </message>
    <message>
        <source>Cenu jízdy nelze spočíst: %1</source>
        <translation>The charge of a run cannot be computed: %1</translation>
    </message>
    <message>
        <source>(bez předpony)</source>
        <translation>(no prefix)</translation>
    </message>
    <message>
        <source>Uživatelský název</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Type</translation>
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
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ROVEK: výpočet poplatků za použití železniční dopravní cesty</source>
        <translation>ROVEK: calculator of railway infrastructure charges</translation>
    </message>
    <message>
        <source>pracovní sada, která se otevře při spuštění</source>
        <translation>the working set to open at start</translation>
    </message>
    <message>
        <source>Došlo k chybě: %1</source>
        <translation>An error occurred: %1</translation>
    </message>
    <message>
        <source>Vypíše název a verzi programu.</source>
        <translation>Displays version information.</translation>
    </message>
</context>
</TS>
