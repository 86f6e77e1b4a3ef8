#pragma once
// Small timetable files in the public CZPTT form, on the network of RouteNetworkFiles:
// a passenger path Alfa - Gama - Epsilon (prefixed names, timings) with days of it
// cancelled, a freight path from abroad through a station the network lacks, a path to
// Delta (which no segment reaches), a path to Beta (two joined points of one number)
// and the cancellation of a path not given.
#include <string>
#include <utility>
#include <vector>

struct TTestLocation
{
  std::string Country, Code, Name;
  bool IsStop = false;
};

inline std::string TestIdentifiers(const std::string& paCore)
{
  return "<PlannedTransportIdentifiers><ObjectType>TR</ObjectType><Company>1111</Company><Core>T" + paCore +
         "</Core><Variant>01</Variant><TimetableYear>2027</TimetableYear></PlannedTransportIdentifiers>\n"
         "<PlannedTransportIdentifiers><ObjectType>PA</ObjectType><Company>0054</Company><Core>" +
         paCore + "</Core><Variant>01</Variant><TimetableYear>2027</TimetableYear></PlannedTransportIdentifiers>\n";
}

inline std::string TestCalendar(const std::string& paStart, const std::string& paEnd, const std::string& paBitmap)
{
  return "<PlannedCalendar>\n  <BitmapDays>" + paBitmap + "</BitmapDays>\n  <ValidityPeriod><StartDateTime>" + paStart +
         "T00:00:00</StartDateTime><EndDateTime>" + paEnd +
         "T00:00:00</EndDateTime></ValidityPeriod>\n</PlannedCalendar>\n";
}

inline std::string TestPath(const std::string& paCore, const std::string& paNumber, const std::string& paTrafficType,
                            const std::vector<TTestLocation>& paLocations, const std::string& paEnd,
                            const std::string& paBitmap)
{
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CZPTTCISMessage>\n<Identifiers>" +
                    TestIdentifiers(paCore) + "</Identifiers>\n<CZPTTInformation>\n";
  for (const TTestLocation& location : paLocations) {
    xml += "  <CZPTTLocation JourneyLocationTypeCode=\"02\">\n    <Location><CountryCodeISO>" + location.Country +
           "</CountryCodeISO><LocationPrimaryCode>" + location.Code + "</LocationPrimaryCode><PrimaryLocationName>" +
           location.Name + "</PrimaryLocationName></Location>\n    <ResponsibleRU>1111</ResponsibleRU>\n";
    xml += "    <TrafficType>" + paTrafficType + "</TrafficType>\n";
    if (location.IsStop)
      xml += "    <TrainActivity><TrainActivityType>0001</TrainActivityType></TrainActivity>\n";
    xml += "    <OperationalTrainNumber>" + paNumber + "</OperationalTrainNumber>\n  </CZPTTLocation>\n";
  }
  return xml + TestCalendar("2026-12-13", paEnd, paBitmap) + "</CZPTTInformation>\n</CZPTTCISMessage>\n";
}

// The files by name, in the order of their names.
inline std::vector<std::pair<std::string, std::string>> TestTimetableFiles()
{
  return {
      {"1.xml",
       "<?xml version=\"1.0\"?>\n<c:CZPTTCISMessage xmlns:c=\"http://example.org/czptt\">\n"
       " <c:Identifiers>\n" +
           TestIdentifiers("PA1") +
           " </c:Identifiers>\n <c:CZPTTInformation>\n"
           "  <c:CZPTTLocation>\n   <c:Location>\n    <c:CountryCodeISO> CZ </c:CountryCodeISO>\n"
           "    <c:LocationPrimaryCode>00001</c:LocationPrimaryCode>\n"
           "    <c:PrimaryLocationName>Alfa</c:PrimaryLocationName>\n   </c:Location>\n"
           "   <c:TimingAtLocation><c:Timing TimingQualifierCode=\"ALD\"><c:Time>23:50:00.0000000+01:00</c:Time>"
           "<c:Offset>0</c:Offset></c:Timing></c:TimingAtLocation>\n"
           "   <c:ResponsibleRU>3110</c:ResponsibleRU><c:TrafficType>11</c:TrafficType>\n"
           "   <c:TrainActivity><c:TrainActivityType>0001</c:TrainActivityType></c:TrainActivity>\n"
           "   <c:OperationalTrainNumber>1001</c:OperationalTrainNumber>\n  </c:CZPTTLocation>\n"
           "  <c:CZPTTLocation><c:Location><c:CountryCodeISO>CZ</c:CountryCodeISO>"
           "<c:LocationPrimaryCode>3</c:LocationPrimaryCode><c:PrimaryLocationName>Gama</c:PrimaryLocationName>"
           "</c:Location><c:TrainActivity><c:TrainActivityType>0002</c:TrainActivityType></c:TrainActivity>"
           "</c:CZPTTLocation>\n"
           "  <c:CZPTTLocation><c:Location><c:CountryCodeISO>CZ</c:CountryCodeISO>"
           "<c:LocationPrimaryCode>5</c:LocationPrimaryCode><c:PrimaryLocationName>Epsilon</c:PrimaryLocationName>"
           "</c:Location><c:TimingAtLocation><c:Timing TimingQualifierCode=\"ALA\"><c:Time>00:20:00.0000000+01:00"
           "</c:Time><c:Offset>1</c:Offset></c:Timing></c:TimingAtLocation>"
           "<c:TrainActivity><c:TrainActivityType>0001</c:TrainActivityType></c:TrainActivity></c:CZPTTLocation>\n"
           "  <c:PlannedCalendar><c:BitmapDays>1111111</c:BitmapDays><c:ValidityPeriod>"
           "<c:StartDateTime>2026-12-13T00:00:00</c:StartDateTime><c:EndDateTime>2026-12-19T00:00:00</c:EndDateTime>"
           "</c:ValidityPeriod></c:PlannedCalendar>\n </c:CZPTTInformation>\n</c:CZPTTCISMessage>\n"},
      {"2.xml",
       TestPath("PA2", "2002", "C6",
                {{"AT", "81000", "Wien"}, {"CZ", "1", "Alfa"}, {"CZ", "77777", "Neznámá"}, {"CZ", "3", "Gama"}},
                "2026-12-19", "0110000")},
      {"3.xml",
       TestPath("PA3", "3003", "C2", {{"CZ", "1", "Alfa", true}, {"CZ", "9", "Delta", true}}, "2026-12-19", "1111111")},
      {"4.xml",
       TestPath("PA4", "4004", "C3", {{"CZ", "1", "Alfa", true}, {"CZ", "2", "Beta", true}}, "2026-12-13", "1")},
      {"zruseni.xml", "<Cancellations>\n<CZCanceledPTTMessage>\n" + TestIdentifiers("PA1") +
                          TestCalendar("2026-12-15", "2026-12-16", "11") +
                          "</CZCanceledPTTMessage>\n<CZCanceledPTTMessage>\n" + TestIdentifiers("PA9") +
                          TestCalendar("2026-12-15", "2026-12-15", "1") +
                          "</CZCanceledPTTMessage>\n</Cancellations>\n"},
  };
}

// What the import tells of them, after the name of the file.
inline const std::vector<std::pair<std::string, std::string>> kTestTimetableProblems = {
    {"zruseni.xml", ": zrušení cesty PA9 se netýká žádné načtené cesty"},
    {"2.xml", ": vlak 2002 (cesta PA2): lokalita 81000 Wien leží v zahraničí (AT), trasa vede bez ní"},
    {"2.xml", ": vlak 2002 (cesta PA2): lokalita 77777 Neznámá není v dopravní síti, trasa vede bez ní"},
    {"3.xml", ": vlak 3003 (cesta PA3): lokalita 9 Delta není v síti spojena s předchozími body, trasu nelze položit"},
    {"4.xml", ": vlak 4004 (cesta PA4): lokalitě 2 Beta odpovídá v síti 2 spojených bodů, zvolen 2-01#1"},
};
