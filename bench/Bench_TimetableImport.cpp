// The public timetable's scale: 10,000 generated CZPTT paths on the national network, each
// a walk of about twenty stations with a calendar of the timetable year. Imported (the XML
// read and the paths turned into trains), laid (the working set opened, every route laid
// under the rule set of 2027) and budgeted (every running day charged under the rule set
// valid on it), each timed; the import against reading the same XML texts alone.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_YearCharge.h"
#include "workset/Unit_TimetableImport.h"
#include "workset/Unit_WorkingSetState.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPaths = 10000;
constexpr int kLocations = 20;
constexpr int kDays = 364;  // 13.12.2026 to 11.12.2027

// The name as XML text.
std::string Escaped(std::string_view paText)
{
  std::string text;
  for (char c : paText)
    text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return text;
}

// The XML of a path through the stations: every other path a freight train. The national
// network comes without station categories, which stops are charged by, so the passenger
// trains stop nowhere (every other station marked with another activity).
std::string PathXml(int paNumber, const std::vector<const TDataPoint*>& paStations, const std::string& paBitmap)
{
  const bool isFreight = paNumber % 2 == 1;
  const std::string number = std::to_string(paNumber);
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CZPTTCISMessage>\n <Identifiers>\n"
      "  <PlannedTransportIdentifiers><ObjectType>PA</ObjectType><Company>0054</Company><Core>P" +
      number + "</Core><Variant>01</Variant><TimetableYear>2027</TimetableYear>" +
      "</PlannedTransportIdentifiers>\n </Identifiers>\n <CZPTTInformation>\n";
  for (std::size_t i = 0; i < paStations.size(); ++i) {
    xml += "  <CZPTTLocation>\n   <Location><CountryCodeISO>CZ</CountryCodeISO><LocationPrimaryCode>" +
           std::to_string(paStations[i]->Number()) + "</LocationPrimaryCode><PrimaryLocationName>" +
           Escaped(paStations[i]->Name()) + "</PrimaryLocationName></Location>\n" +
           "   <TimingAtLocation><Timing TimingQualifierCode=\"ALD\"><Time>08:00:00.0000000+01:00</Time>"
           "<Offset>0</Offset></Timing></TimingAtLocation>\n   <ResponsibleRU>1111</ResponsibleRU><TrafficType>" +
           (isFreight ? "C6" : "11") + "</TrafficType>\n";
    if (!isFreight && i % 2 == 0)
      xml += "   <TrainActivity><TrainActivityType>0002</TrainActivityType></TrainActivity>\n";
    xml += "   <OperationalTrainNumber>" + number + "</OperationalTrainNumber>\n  </CZPTTLocation>\n";
  }
  return xml + "  <PlannedCalendar><BitmapDays>" + paBitmap +
         "</BitmapDays><ValidityPeriod><StartDateTime>2026-12-13T00:00:00</StartDateTime>"
         "<EndDateTime>2027-12-11T00:00:00</EndDateTime></ValidityPeriod></PlannedCalendar>\n"
         " </CZPTTInformation>\n</CZPTTCISMessage>\n";
}

// Walks of the national network from points spread over it, with weekday calendars.
const std::vector<std::string>& Texts()
{
  static const std::vector<std::string> texts = [] {
    const TTrafficNet& net = NationalNetwork();
    std::mt19937 random(2027);
    std::vector<std::string> list;
    for (int i = 0; i < kPaths; ++i) {
      const TDataPoint* point = nullptr;
      while (!point || point->IncidentDataSegments().empty())  // a path leaves its first station
        point = &net.DataPoints()[random() % net.DataPoints().size()];
      std::vector<const TDataPoint*> stations{point};
      for (int step = 0; step < 4 * kLocations && static_cast<int>(stations.size()) < kLocations; ++step) {
        point = point->IncidentDataSegments()[random() % point->IncidentDataSegments().size()]->OtherEnd(point);
        if (point != stations.back())
          stations.push_back(point);
      }
      std::string bitmap(kDays, '0');
      for (int day = 0; day < kDays; ++day)
        bitmap[day] = (day + 6) % 7 < 5 ? '1' : '0';  // 13.12.2026 is a Sunday
      list.push_back(PathXml(i, stations, bitmap));
    }
    return list;
  }();
  return texts;
}

TTimetableImport Import()
{
  std::vector<TTimetableMessage> messages;
  for (std::size_t i = 0; i < Texts().size(); ++i)
    ReadTimetableText(Texts()[i], std::to_string(i), messages);
  return ImportTimetable(messages, TNetworkPoints(NationalNetwork()), {});
}

// The working set of the import under the rule sets of 2027, opened: every route laid.
std::unique_ptr<TWorkingState> Laid(const TTimetableImport& paImport)
{
  TWorkingSetFile file;
  file.TrainsOnNetwork = paImport.Trains;
  for (const char* name : kRuleSets2027) {
    const auto lines = TConfig(name, true, CzechFormatSettings()).ToLines(CzechFormatSettings());
    file.RuleSets.emplace_back(lines.begin(), lines.end());
  }
  auto state = std::make_unique<TWorkingState>();
  state->Settings = CzechFormatSettings();
  std::vector<std::string> problems;
  RestoreWorkingSet(*state, file,
                    std::make_unique<TTrafficNet>(NationalNetworkFiles().Points, NationalNetworkFiles().Segments,
                                                  CzechFormatSettings()),
                    problems);
  RequireSame(problems.empty(), "every imported route laid");
  return state;
}

double Budget(TWorkingState& paState)
{
  const TRuleSetFamily family = FamiliesOf(paState.Configs).front();
  double sum = 0;
  for (const auto& train : paState.TrainsOnNet)
    sum += YearChargeOf(*train, family, paState.TrafficNet.get()).Value.value_or(NAN);
  return sum;
}

void XmlRead(benchmark::State& paState)
{
  Texts();  // generated before the clock runs
  for (auto _ : paState)
    for (const std::string& text : Texts()) {
      const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
      benchmark::DoNotOptimize(XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE));
    }
}

void TimetableImport(benchmark::State& paState)
{
  Texts();
  for (auto _ : paState) {
    const TTimetableImport imported = Import();
    RequireSame(imported.Trains.size() == kPaths,
                "every generated path imported" + (imported.Problems.empty() ? "" : ": " + imported.Problems[0]));
  }
}

void TimetableLay(benchmark::State& paState)
{
  const TTimetableImport imported = Import();
  for (auto _ : paState)
    benchmark::DoNotOptimize(Laid(imported));
}

void TimetableBudget(benchmark::State& paState)
{
  const auto state = Laid(Import());
  double sum = 0;
  for (auto _ : paState)
    benchmark::DoNotOptimize(sum = Budget(*state));
  RequireSame(std::isfinite(sum) && sum > 0, "a charge for every train of the year");
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("timetable/xml-read/10000", XmlRead)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("timetable/import/10000", TimetableImport)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("timetable/lay/10000", TimetableLay)->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("timetable/budget/10000", TimetableBudget)->Unit(benchmark::kMillisecond)->Iterations(1);
  CompareBenchmarks("the import of 10,000 CZPTT paths on the national network (against reading their XML alone)",
                    "timetable/import/10000", "timetable/xml-read/10000");
  ReportBenchmarkTime("timetable lay, 10,000 paths", "timetable/lay/10000", "(every route laid, 2027 rule set)");
  ReportBenchmarkTime("timetable budget, 10,000 paths", "timetable/budget/10000",
                      "(every running day under the rule set valid on it)");
  return true;
}();

}  // namespace
