#include "workset/Unit_TimetableImport.h"

#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TrainFile.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace {

using namespace std::chrono;

const char* const kPathMessage = "CZPTTCISMessage";
const char* const kCancellationMessage = "CZCanceledPTTMessage";

// "ns:Name" and "Name" alike: the publication's prefixes are its own choice.
std::string_view LocalName(const char* paName)
{
  const std::string_view name(paName);
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string Trimmed(const std::string& paText)
{
  const char* const blanks = " \t\r\n";
  const std::size_t first = paText.find_first_not_of(blanks);
  return first == std::string::npos ? std::string() : paText.substr(first, paText.find_last_not_of(blanks) - first + 1);
}

// The day of "2026-12-13" or "2026-12-13T00:00:00"; an unset day for another text.
year_month_day DayOf(const std::string& paText)
{
  int parts[3] = {};
  const char* at = paText.data();
  const char* const end = at + paText.size();
  for (int i = 0; i < 3; ++i) {
    const auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc() || (i < 2 && (next == end || *next != '-')))
      return {};
    at = next + 1;
  }
  return year_month_day(year(parts[0]), month(parts[1]), day(parts[2]));
}

// Reads the elements of the messages as the parser meets them. Each element's text is
// what stands between its start and its end (the texts of the fields read have no
// children); the names open are kept so that a field is known by its parent.
class TMessageReader
{
public:
  TMessageReader(std::vector<TTimetableMessage>& paMessages, const std::string& paSource)
      : aMessages(paMessages), aSource(paSource)
  {
  }

  void Start(const char* paName, const char** paAttributes)
  {
    const std::string_view name = LocalName(paName);
    aNames.emplace_back(name);
    aText.clear();
    if (name == kPathMessage || name == kCancellationMessage) {
      aMessages.push_back({aSource, name == kCancellationMessage});
      aMessageDepth = aNames.size();
    }
    if (!aMessageDepth)
      return;
    TTimetableMessage& message = aMessages.back();
    if (name == "PlannedTransportIdentifiers")
      message.Identifiers.emplace_back();
    else if (name == "CZPTTLocation")
      message.Locations.emplace_back();
    else if (name == "Timing") {
      aTiming = {};
      aQualifier.clear();
      for (const char** attribute = paAttributes; *attribute; attribute += 2)
        if (LocalName(attribute[0]) == "TimingQualifierCode")
          aQualifier = attribute[1];
    }
  }

  void End()
  {
    const std::string text = Trimmed(aText);
    aText.clear();
    if (aMessageDepth && aNames.size() > aMessageDepth)
      Field(aNames.back(), aNames[aNames.size() - 2], text);
    if (aNames.size() == aMessageDepth)
      aMessageDepth = 0;
    aNames.pop_back();
  }

  void Characters(const char* paText, int paLength)
  {
    if (aMessageDepth)
      aText.append(paText, paLength);
  }

private:
  void Field(const std::string& paName, const std::string& paParent, const std::string& paText)
  {
    TTimetableMessage& message = aMessages.back();
    if (paParent == "PlannedTransportIdentifiers" && !message.Identifiers.empty()) {
      TTimetableIdentifier& identifier = message.Identifiers.back();
      for (auto [field, member] : {std::pair{"ObjectType", &TTimetableIdentifier::ObjectType},
                                   {"Company", &TTimetableIdentifier::Company},
                                   {"Core", &TTimetableIdentifier::Core},
                                   {"Variant", &TTimetableIdentifier::Variant},
                                   {"TimetableYear", &TTimetableIdentifier::TimetableYear}})
        if (paName == field)
          identifier.*member = paText;
    } else if (paParent == "PlannedCalendar" && paName == "BitmapDays")
      message.Bitmap = paText;
    else if (paParent == "ValidityPeriod" && paName == "StartDateTime")
      message.Start = DayOf(paText);
    else if (paParent == "ValidityPeriod" && paName == "EndDateTime")
      message.End = DayOf(paText);
    else if (!message.Locations.empty())
      LocationField(message.Locations.back(), paName, paParent, paText);
  }

  void LocationField(TTimetableLocation& paLocation, const std::string& paName, const std::string& paParent,
                     const std::string& paText)
  {
    if (paParent == "Location") {
      if (paName == "CountryCodeISO")
        paLocation.CountryCode = paText;
      else if (paName == "LocationPrimaryCode")
        paLocation.PrimaryCode = paText;
      else if (paName == "PrimaryLocationName")
        paLocation.Name = paText;
    } else if (paParent == "Timing") {
      if (paName == "TimingQualifierCode")
        aQualifier = paText;
      else if (paName == "Time")
        aTiming.Time = paText;
      else if (paName == "Offset")
        std::from_chars(paText.data(), paText.data() + paText.size(), aTiming.Offset);
    } else if (paName == "Timing") {
      if (aQualifier == "ALA")
        paLocation.Arrival = aTiming;
      else if (aQualifier == "ALD")
        paLocation.Departure = aTiming;
    } else if (paParent == "TrainActivity" && paName == "TrainActivityType")
      paLocation.IsStop = paLocation.IsStop || paText == "0001";
    else if (paParent == "CZPTTLocation") {
      if (paName == "OperationalTrainNumber")
        paLocation.TrainNumber = paText;
      else if (paName == "TrafficType")
        paLocation.TrafficType = paText;
      else if (paName == "ResponsibleRU")
        paLocation.ResponsibleRU = paText;
    }
  }

  std::vector<TTimetableMessage>& aMessages;
  const std::string& aSource;
  std::vector<std::string> aNames;
  std::size_t aMessageDepth = 0;  // of the message open; 0: none
  std::string aText;
  TTimetableTiming aTiming;  // of the Timing open
  std::string aQualifier;
};

bool EndsWith(const std::string& paName, const char* paEnding)
{
  const std::string_view ending(paEnding);
  return paName.size() >= ending.size() &&
         std::equal(ending.begin(), ending.end(), paName.end() - ending.size(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

std::string FileText(const std::string& paFileName)
{
  std::ifstream file(FilePath(paFileName), std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (!file && !file.eof())
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze přečíst."), {paFileName}));
  return text;
}

void ForEachZipMember(const std::string& paFileName,
                      const std::function<void(const std::string&, const std::string&)>& paRead)
{
  const auto fail = [&paFileName](const std::string& paMember) {
    throw EInOutError(FormatText(Translate("Timetable", "Archiv %1 nelze přečíst (%2)."), {paFileName, paMember}));
  };
  const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(paFileName.c_str()), unzClose);
  if (!zip)
    fail("");
  for (int status = unzGoToFirstFile(zip.get()); status != UNZ_END_OF_LIST_OF_FILE;
       status = unzGoToNextFile(zip.get())) {
    unz_file_info64 info;
    char name[1024];
    if (status != UNZ_OK || unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0))
      fail("");
    if (!EndsWith(name, ".xml"))
      continue;
    std::string text(info.uncompressed_size, '\0');
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK ||
        unzReadCurrentFile(zip.get(), text.data(), static_cast<unsigned>(text.size())) !=
            static_cast<int>(text.size()) ||
        unzCloseCurrentFile(zip.get()) != UNZ_OK)
      fail(name);
    paRead(paFileName + "/" + name, text);
  }
}

void ForEachFileText(const std::string& paFileName,
                     const std::function<void(const std::string&, const std::string&)>& paRead)
{
  if (EndsWith(paFileName, ".zip"))
    ForEachZipMember(paFileName, paRead);
  else
    paRead(paFileName, FileText(paFileName));
}

// The problems of one path, each line naming it.
class TPathProblems
{
public:
  TPathProblems(const TTimetableMessage& paPath, const std::string& paTrainNumber, std::vector<std::string>& paProblems)
      : aProblems(paProblems)
  {
    const TTimetableIdentifier* identifier = paPath.PathIdentifier();
    aLabel = FormatText(Translate("Timetable", "%1: vlak %2 (cesta %3)"),
                        {paPath.Source, paTrainNumber, identifier ? identifier->Core : ""});
  }
  void Add(const std::string& paProblem) { aProblems.push_back(aLabel + ": " + paProblem); }

private:
  std::vector<std::string>& aProblems;
  std::string aLabel;
};

std::string LocationText(const TTimetableLocation& paLocation)
{
  return paLocation.PrimaryCode + " " + paLocation.Name;
}

// The points of the network by their number.
using TPointsByNumber = std::unordered_map<std::int32_t, std::vector<const TDataPoint*>>;

// The traffic types of the timetable's code list that are freight trains: Nex, Pn, Mn, Vlec.
bool IsFreight(const std::string& paTrafficType)
{
  return paTrafficType == "C5" || paTrafficType == "C6" || paTrafficType == "C7" || paTrafficType == "C9";
}
// Those of passenger trains: Os, Ex, R, Sp, Sv.
bool IsPassenger(const std::string& paTrafficType)
{
  return paTrafficType == "11" || paTrafficType == "C1" || paTrafficType == "C2" || paTrafficType == "C3" ||
         paTrafficType == "C4";
}

class TPathImport
{
public:
  TPathImport(const TNetworkPoints& paPoints, const TPointsByNumber& paByNumber, const TTimetableMasses& paMasses)
      : aPoints(paPoints), aByNumber(paByNumber), aMasses(paMasses)
  {
  }

  // The train of the path with its calendar's marks, or none (told why in paProblems).
  std::optional<TStoredTrainOnNet> Train(const TTimetableMessage& paPath, const std::string& paBitmap,
                                         std::vector<std::string>& paProblems) const
  {
    const auto& locations = paPath.Locations;
    const auto numbered = std::find_if(locations.begin(), locations.end(), [](const TTimetableLocation& paLocation) {
      return !paLocation.TrainNumber.empty();
    });
    const std::string number = numbered == locations.end() ? "" : numbered->TrainNumber;
    TPathProblems problems(paPath, number, paProblems);
    if (number.empty()) {
      problems.Add(Translate("Timetable", "cesta nemá číslo vlaku (OperationalTrainNumber), nezavedena"));
      return std::nullopt;
    }
    if (paBitmap.empty() || !paPath.Start.ok() ||
        (paPath.End.ok() && sys_days(paPath.End) - sys_days(paPath.Start) != days(paBitmap.size() - 1))) {
      problems.Add(Translate("Timetable", "kalendář (PlannedCalendar) chybí nebo nesouhlasí s obdobím, nezavedena"));
      return std::nullopt;
    }
    std::vector<const TDataPoint*> route;
    std::vector<bool> stops;
    for (std::size_t i = 0; i < locations.size(); ++i) {
      const TTimetableLocation& location = locations[i];
      const TDataPoint* point = PointOf(locations, i, route.empty() ? nullptr : route.back(), problems);
      if (!point) {
        if (location.CountryCode == "CZ" && aByNumber.count(NumberOf(location)))
          return std::nullopt;  // on the network, but not joined to the points before it
        continue;
      }
      if (!route.empty() && route.back() == point) {
        stops.back() = stops.back() || location.IsStop;
        continue;
      }
      route.push_back(point);
      stops.push_back(location.IsStop);
    }
    if (route.size() < 2) {
      problems.Add(Translate("Timetable", "v dopravní síti leží méně než dva body cesty, trasu nelze položit"));
      return std::nullopt;
    }
    const std::string trafficType = TrafficTypeOf(locations);
    const bool isFreight = IsFreight(trafficType);
    if (!isFreight && !IsPassenger(trafficType))
      problems.Add(FormatText(
          Translate("Timetable", "druh dopravy (TrafficType) \"%1\" není osobní ani nákladní, zaveden jako osobní"),
          {trafficType}));
    std::unique_ptr<TTrain> train;
    if (isFreight)
      train = std::make_unique<TFreightTrain>(aMasses.Freight, TTrainFlags{}, number, nullptr);
    else
      train = std::make_unique<TPassengerTrain>(aMasses.Passenger, TTrainFlags{}, number, nullptr);
    TStoredTrainOnNet stored{FormatTrainFields(*train), kShortest, {}};
    for (const TDataPoint* point : route)
      stored.Points.push_back(aPoints.ReferenceTo(*point));
    if (std::find(stops.begin(), stops.end(), false) != stops.end())
      stored.Stops = stops;
    stored.Calendar = CalendarText(TCalendar::OfBitmap(paPath.Start, paBitmap));
    return stored;
  }

private:
  static std::int32_t NumberOf(const TTimetableLocation& paLocation)
  {
    std::int32_t number = 0;
    const char* const end = paLocation.PrimaryCode.data() + paLocation.PrimaryCode.size();
    const auto [at, error] = std::from_chars(paLocation.PrimaryCode.data(), end, number);
    return error == std::errc() && at == end ? number : 0;
  }

  // The first traffic type given along the path.
  static std::string TrafficTypeOf(const std::vector<TTimetableLocation>& paLocations)
  {
    for (const TTimetableLocation& location : paLocations)
      if (!location.TrafficType.empty())
        return location.TrafficType;
    return {};
  }

  // The points of the network that the location at paIndex may be: those of its number
  // joined to the point before (none: to a point of the next location on the network).
  std::vector<const TDataPoint*> Candidates(const std::vector<TTimetableLocation>& paLocations, std::size_t paIndex,
                                            const TDataPoint* paBefore) const
  {
    const std::vector<const TDataPoint*>& all = aByNumber.at(NumberOf(paLocations[paIndex]));
    if (all.size() == 1 && !paBefore)
      return all;
    std::vector<const TDataPoint*> joined;
    for (const TDataPoint* point : all) {
      bool isJoined = !paBefore;
      if (paBefore)
        isJoined = aPoints.AreJoined(*paBefore, *point);
      else
        for (std::size_t next = paIndex + 1; next < paLocations.size(); ++next) {
          const auto found = aByNumber.find(NumberOf(paLocations[next]));
          if (paLocations[next].CountryCode != "CZ" || found == aByNumber.end())
            continue;
          isJoined = std::any_of(found->second.begin(), found->second.end(),
                                 [&](const TDataPoint* paNext) { return aPoints.AreJoined(*point, *paNext); });
          break;
        }
      if (isJoined)
        joined.push_back(point);
    }
    return joined;
  }

  // The point of the location, or none: abroad, unknown to the network or not joined to
  // paBefore (each told).
  const TDataPoint* PointOf(const std::vector<TTimetableLocation>& paLocations, std::size_t paIndex,
                            const TDataPoint* paBefore, TPathProblems& paProblems) const
  {
    const TTimetableLocation& location = paLocations[paIndex];
    if (location.CountryCode != "CZ") {
      paProblems.Add(FormatText(Translate("Timetable", "lokalita %1 leží v zahraničí (%2), trasa vede bez ní"),
                                {LocationText(location), location.CountryCode}));
      return nullptr;
    }
    if (!aByNumber.count(NumberOf(location))) {
      paProblems.Add(FormatText(Translate("Timetable", "lokalita %1 není v dopravní síti, trasa vede bez ní"),
                                {LocationText(location)}));
      return nullptr;
    }
    const std::vector<const TDataPoint*> candidates = Candidates(paLocations, paIndex, paBefore);
    if (candidates.empty()) {
      paProblems.Add(
          FormatText(Translate("Timetable", "lokalita %1 není v síti spojena s předchozími body, trasu nelze položit"),
                     {LocationText(location)}));
      return nullptr;
    }
    if (candidates.size() > 1)
      paProblems.Add(FormatText(
          Translate("Timetable", "lokalitě %1 odpovídá v síti %2 spojených bodů, zvolen %3"),
          {LocationText(location), std::to_string(candidates.size()), aPoints.ReferenceTo(*candidates.front())}));
    return candidates.front();
  }

  const TNetworkPoints& aPoints;
  const TPointsByNumber& aByNumber;
  const TTimetableMasses& aMasses;
};

std::string PathKey(const TTimetableIdentifier& paIdentifier)
{
  return paIdentifier.Company + '\n' + paIdentifier.Core + '\n' + paIdentifier.Variant + '\n' +
         paIdentifier.TimetableYear;
}

// Takes the days the cancellation marks out of the path's marks.
void Cancel(const TTimetableMessage& paCancellation, const TTimetableMessage& paPath, std::string& paBitmap)
{
  if (!paCancellation.Start.ok() || !paPath.Start.ok())
    return;
  const auto shift = (sys_days(paCancellation.Start) - sys_days(paPath.Start)).count();
  for (std::size_t i = 0; i < paCancellation.Bitmap.size(); ++i) {
    const auto day = shift + static_cast<long long>(i);
    if (paCancellation.Bitmap[i] == '1' && day >= 0 && day < static_cast<long long>(paBitmap.size()))
      paBitmap[day] = '0';
  }
}

}  // namespace

const TTimetableIdentifier* TTimetableMessage::PathIdentifier() const
{
  const auto found = std::find_if(Identifiers.begin(), Identifiers.end(), [](const TTimetableIdentifier& paIdentifier) {
    return paIdentifier.ObjectType == "PA";
  });
  return found == Identifiers.end() ? nullptr : &*found;
}

void ReadTimetableText(const std::string& paText, const std::string& paSource,
                       std::vector<TTimetableMessage>& paMessages)
{
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  TMessageReader reader(paMessages, paSource);
  XML_SetUserData(parser.get(), &reader);
  XML_SetElementHandler(
      parser.get(),
      [](void* paReader, const XML_Char* paName, const XML_Char** paAttributes) {
        static_cast<TMessageReader*>(paReader)->Start(paName, paAttributes);
      },
      [](void* paReader, const XML_Char*) { static_cast<TMessageReader*>(paReader)->End(); });
  XML_SetCharacterDataHandler(parser.get(), [](void* paReader, const XML_Char* paText, int paLength) {
    static_cast<TMessageReader*>(paReader)->Characters(paText, paLength);
  });
  if (XML_Parse(parser.get(), paText.data(), static_cast<int>(paText.size()), XML_TRUE) != XML_STATUS_OK)
    throw EConvertError(FormatText(Translate("Timetable", "Soubor %1 není XML (řádek %2: %3)."),
                                   {paSource, std::to_string(XML_GetCurrentLineNumber(parser.get())),
                                    XML_ErrorString(XML_GetErrorCode(parser.get()))}));
}

void ForEachTimetableText(const std::string& paPath,
                          const std::function<void(const std::string& paSource, const std::string& paText)>& paRead)
{
  std::error_code error;
  if (!std::filesystem::is_directory(FilePath(paPath), error)) {
    ForEachFileText(paPath, paRead);
    return;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FilePath(paPath))) {
    const std::string name = FileNameText(entry.path());
    if (entry.is_regular_file() && (EndsWith(name, ".xml") || EndsWith(name, ".zip")))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    ForEachFileText(name, paRead);
}

TTimetableImport ImportTimetable(const std::vector<TTimetableMessage>& paMessages, const TNetworkPoints& paPoints,
                                 const TTimetableMasses& paMasses)
{
  TTimetableImport result;
  TPointsByNumber byNumber;
  for (const auto& point : paPoints.Net().DataPoints())
    byNumber[point.Number()].push_back(&point);

  std::vector<const TTimetableMessage*> paths;
  std::vector<std::string> bitmaps;
  std::map<std::string, std::size_t> pathByKey;
  for (const TTimetableMessage& message : paMessages)
    if (!message.IsCancellation) {
      if (const TTimetableIdentifier* identifier = message.PathIdentifier())
        pathByKey.emplace(PathKey(*identifier), paths.size());
      paths.push_back(&message);
      bitmaps.push_back(message.Bitmap);
    }
  for (const TTimetableMessage& message : paMessages) {
    if (!message.IsCancellation)
      continue;
    const TTimetableIdentifier* identifier = message.PathIdentifier();
    const auto path = identifier ? pathByKey.find(PathKey(*identifier)) : pathByKey.end();
    if (path == pathByKey.end())
      result.Problems.push_back(FormatText(Translate("Timetable", "%1: zrušení cesty %2 se netýká žádné načtené cesty"),
                                           {message.Source, identifier ? identifier->Core : ""}));
    else
      Cancel(message, *paths[path->second], bitmaps[path->second]);
  }

  const TPathImport import(paPoints, byNumber, paMasses);
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (auto train = import.Train(*paths[i], bitmaps[i], result.Problems))
      result.Trains.push_back(std::move(*train));
  result.Paths = paths.size();
  return result;
}

TTimetableImport ImportTimetableFiles(const std::string& paPath, const TNetworkPoints& paPoints,
                                      const TTimetableMasses& paMasses, std::stop_token paStop)
{
  std::vector<TTimetableMessage> messages;
  std::vector<std::string> unread;
  ForEachTimetableText(paPath, [&](const std::string& paSource, const std::string& paText) {
    if (paStop.stop_requested())
      throw ECancelled(Translate("Timetable", "Import jízdního řádu byl přerušen."));
    try {
      ReadTimetableText(paText, paSource, messages);
    } catch (const EConvertError& e) {
      unread.push_back(e.what());
    }
  });
  TTimetableImport result = ImportTimetable(messages, paPoints, paMasses);
  result.Problems.insert(result.Problems.begin(), unread.begin(), unread.end());
  return result;
}
