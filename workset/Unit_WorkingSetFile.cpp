#include "workset/Unit_WorkingSetFile.h"

#include "network/Unit_TStationCategories.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TRouteOnNet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

std::string ReadFileBytes(const std::string& paFileName)
{
  std::ifstream file(FilePath(paFileName), std::ios::binary);
  if (!file)
    throw EInOutError(
        FormatText(Translate("TextFile", "Soubor %1 nelze otevřít: %2"), {paFileName, std::strerror(errno)}));
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad())
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze přečíst."), {paFileName}));
  return bytes;
}

// A network file's path as written: relative to the working set's folder where it lies in
// it or below, else full.
std::string PathToWrite(const std::string& paPath, const fs::path& paFolder)
{
  if (paPath.empty())
    return paPath;
  const fs::path full = fs::absolute(FilePath(paPath)).lexically_normal();
  const fs::path relative = full.lexically_relative(paFolder);
  if (relative.empty() || *relative.begin() == "..")
    return FileNameText(full.generic_u8string());
  return FileNameText(relative.generic_u8string());
}

// A full path as the writer writes it, so that a save does not change it.
std::string PathRead(const std::string& paPath, const fs::path& paFolder)
{
  const fs::path path = FilePath(paPath);
  return path.is_absolute() ? FileNameText(path.lexically_normal().generic_u8string())
                            : FileNameText((paFolder / path).lexically_normal());
}

fs::path FolderOf(const std::string& paFileName)
{
  return fs::absolute(FilePath(paFileName)).lexically_normal().parent_path();
}

// The members each object of the file has in this version.
const std::string_view kDocumentKeys[] = {
    "format",           "version",  "network",           "rule_sets",
    "current_rule_set", "show_tax", "trains_on_network", "trains_without_network"};
const std::string_view kNetworkKeys[] = {"points", "segments", "stations"};
const std::string_view kRuleSetKeys[] = {"lines"};
const std::string_view kTrainKeys[] = {"train", "route_type", "points", "etcs", "mass_for_stops", "stops", "calendar"};

// What a member of the document or of its network must be, where it is not.
const char* const kPathExpected = QT_TRANSLATE_NOOP("WorkingSet", "neprázdný text (cesta k souboru)");
const char* const kNetworkExpected = QT_TRANSLATE_NOOP("WorkingSet", "objekt s položkami points a segments");
const char* const kIndexExpected = QT_TRANSLATE_NOOP("WorkingSet", "celé číslo od 0 do 2147483647");
const char* const kBooleanExpected = QT_TRANSLATE_NOOP("WorkingSet", "true nebo false");
const char* const kListExpected = QT_TRANSLATE_NOOP("WorkingSet", "seznam");

// Lists and objects nested deeper than this are refused: the writer walks them recursively.
constexpr int kDeepestNesting = 64;

std::string JsonText(const TJson& paValue)
{
  return paValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A member of the object, or none where it is absent or null.
const TJson* Member(const TJson& paObject, const char* paKey)
{
  const auto found = paObject.find(paKey);
  return found == paObject.end() || found->is_null() ? nullptr : &*found;
}

TOtherMembers OtherMembers(const TJson& paObject, std::span<const std::string_view> paKnown)
{
  TOtherMembers others;
  for (const auto& [key, value] : paObject.items())
    if (std::find(paKnown.begin(), paKnown.end(), key) == paKnown.end())
      others.emplace_back(key, JsonText(value));
  return others;
}

void PutOtherMembers(TJson& paObject, const TOtherMembers& paMembers)
{
  for (const auto& [key, text] : paMembers)
    paObject[key] = TJson::parse(text);
}

[[noreturn]] void Refuse(const std::string& paFileName, const std::string& paKey, const char* paExpected)
{
  throw EConvertError(FormatText(Translate("WorkingSet", "Pracovní sadu %1 nelze otevřít: položka %2 musí být %3."),
                                 {paFileName, paKey, Translate("WorkingSet", paExpected)}));
}

// The key of the innermost object around the number that is out of range (found by
// reading the text again, as it is read only for this message), or none.
std::string KeyOfNumberOutOfRange(const std::string& paText)
{
  std::vector<std::string> keys;
  const TJson::parser_callback_t follow = [&](int, nlohmann::json::parse_event_t paEvent, TJson& paParsed) {
    using TEvent = nlohmann::json::parse_event_t;
    if (paEvent == TEvent::object_start)
      keys.emplace_back();
    else if (paEvent == TEvent::array_start)
      keys.push_back(keys.empty() ? std::string() : keys.back());
    else if (paEvent == TEvent::key)
      keys.back() = paParsed.get<std::string>();
    else if (paEvent == TEvent::object_end || paEvent == TEvent::array_end)
      keys.pop_back();
    return true;  // kept, so that every end is told
  };
  try {
    [[maybe_unused]] const TJson read = TJson::parse(paText, follow);
  } catch (const nlohmann::json::out_of_range&) {
  }
  return keys.empty() ? std::string() : keys.back();
}

bool IsNestedDeeperThan(const TJson& paValue, int paLimit)
{
  std::vector<std::pair<const TJson*, int>> pending{{&paValue, 0}};
  while (!pending.empty()) {
    const auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured())
      continue;
    if (depth == paLimit)
      return true;
    for (const TJson& item : *value)
      pending.emplace_back(&item, depth + 1);
  }
  return false;
}

std::vector<std::string> StringList(const TJson& paJson)
{
  if (!paJson.is_array())
    throw nlohmann::json::type_error::create(302, "not a list", &paJson);
  std::vector<std::string> list;
  for (const TJson& item : paJson)
    list.push_back(item.get<std::string>());
  return list;
}

// A train on the network, or none where the item is not of the shape this version reads
// (a member it does not know is kept with the train).
std::optional<TStoredTrainOnNet> StoredTrainOf(const TJson& paJson)
{
  TStoredTrainOnNet train{paJson.at("train").get<std::string>(), paJson.value("route_type", std::string(kShortest)),
                          StringList(paJson.at("points")), paJson.value("etcs", false)};
  if (const TJson* mass = Member(paJson, "mass_for_stops")) {
    if (!mass->is_number())
      return std::nullopt;
    train.MassForStops = mass->get<double>();
  }
  if (const TJson* stops = Member(paJson, "stops")) {
    if (!stops->is_array())
      return std::nullopt;
    for (const TJson& stop : *stops)
      train.Stops.push_back(stop.get<bool>());
  }
  if (const TJson* calendar = Member(paJson, "calendar")) {
    if (!calendar->is_string())
      return std::nullopt;
    train.Calendar = calendar->get<std::string>();
  }
  train.OtherMembers = OtherMembers(paJson, kTrainKeys);
  return train;
}

// The lines of a rule set, or none where the item is not of the shape this version reads.
std::optional<std::vector<std::string>> RuleSetOf(const TJson& paJson)
{
  std::vector<std::string> lines = StringList(paJson.at("lines"));
  if (!OtherMembers(paJson, kRuleSetKeys).empty())
    return std::nullopt;
  return lines;
}

// A line of a train without the network that says what only version 2 can: the keyed
// fields after fields 0 to 15, which a reader of version 1 would pass over.
bool IsVersion2Line(const std::string& paLine)
{
  return paLine.find(";ETCS=") != std::string::npos || paLine.find(";MPK=") != std::string::npos ||
         paLine.find(";CAL=") != std::string::npos;
}

// Reads each item of the list: paRead gives what it holds, or none for an item of
// another shape, which is kept in paUnread as read and noted; paWhat is the note, with %1
// for the item's number.
template <typename TItem>
void ReadItems(const TJson& paDocument, const char* paKey, const std::string& paFileName, const char* paWhat,
               std::optional<TItem> (*paRead)(const TJson&), std::vector<TItem>& paItems,
               std::vector<std::string>& paUnread, std::vector<std::string>& paProblems)
{
  const TJson* list = Member(paDocument, paKey);
  if (!list)
    return;
  if (!list->is_array())
    Refuse(paFileName, paKey, kListExpected);
  int number = 0;
  for (const TJson& item : *list) {
    ++number;
    std::optional<TItem> read;
    try {
      read = paRead(item);
    } catch (const nlohmann::json::exception&) {
    }
    if (read) {
      paItems.push_back(std::move(*read));
    } else {
      paUnread.push_back(JsonText(item));
      paProblems.push_back(FormatText(Translate("WorkingSet", paWhat), {std::to_string(number)}));
    }
  }
}

std::optional<std::string> TrainLineOf(const TJson& paJson)
{
  return paJson.is_string() ? std::optional(paJson.get<std::string>()) : std::nullopt;
}

void CheckFormat(const TJson& paDocument, const std::string& paFileName)
{
  const TJson* format = paDocument.is_object() ? Member(paDocument, "format") : nullptr;
  if (!format || *format != kWorkingSetFormat)
    throw EConvertError(
        FormatText(Translate("WorkingSet", "Soubor %1 není pracovní sada programu ROVEK (chybí \"format\": \"%2\")."),
                   {paFileName, kWorkingSetFormat}));
  const TJson& version = paDocument.contains("version") ? paDocument["version"] : TJson();
  if (!version.is_number_integer() || version.get<long long>() < 1)
    throw EConvertError(FormatText(Translate("WorkingSet", "Pracovní sada %1 nemá platné číslo verze."), {paFileName}));
  if (version.get<long long>() > kWorkingSetVersion)
    throw EConvertError(
        FormatText(Translate("WorkingSet",
                             "Pracovní sadu %1 uložila novější verze programu (verze "
                             "souboru %2); tato verze umí otevřít jen verzi %3."),
                   {paFileName, std::to_string(version.get<long long>()), std::to_string(kWorkingSetVersion)}));
  if (IsNestedDeeperThan(paDocument, kDeepestNesting))
    throw EConvertError(FormatText(
        Translate("WorkingSet", "Pracovní sadu %1 nelze otevřít: seznamy a objekty jsou v ní vnořeny hlouběji než %2."),
        {paFileName, std::to_string(kDeepestNesting)}));
}

void ReadNetwork(const TJson& paDocument, const std::string& paFileName, const fs::path& paFolder,
                 TWorkingSetFile& paContent)
{
  const TJson* network = Member(paDocument, "network");
  if (!network)
    return;
  if (!network->is_object())
    Refuse(paFileName, "network", kNetworkExpected);
  const auto path = [&](const char* paKey) {
    const TJson* value = Member(*network, paKey);
    if (!value || !value->is_string() || value->get_ref<const std::string&>().empty())
      Refuse(paFileName, std::string("network.") + paKey, kPathExpected);
    return PathRead(value->get<std::string>(), paFolder);
  };
  paContent.PointsFile = path("points");
  paContent.SegmentsFile = path("segments");
  if (Member(*network, "stations"))
    paContent.StationCategoriesFile = path("stations");
  paContent.Unread.NetworkMembers = OtherMembers(*network, kNetworkKeys);
}

void ReadSettings(const TJson& paDocument, const std::string& paFileName, TWorkingSetFile& paContent)
{
  if (const TJson* current = Member(paDocument, "current_rule_set")) {
    if (!current->is_number_integer() || current->get<std::int64_t>() < 0 ||
        current->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      Refuse(paFileName, "current_rule_set", kIndexExpected);
    paContent.CurrentRuleSet = current->get<int>();
  }
  if (const TJson* tax = Member(paDocument, "show_tax")) {
    if (!tax->is_boolean())
      Refuse(paFileName, "show_tax", kBooleanExpected);
    paContent.ShowTax = tax->get<bool>();
  }
}

}  // namespace

TWorkingSetFile ReadWorkingSetFile(const std::string& paFileName, std::vector<std::string>& paProblems)
{
  return ReadWorkingSetText(ReadFileBytes(paFileName), paFileName, FileNameText(FolderOf(paFileName)), paProblems);
}

TWorkingSetFile ReadWorkingSetText(const std::string& paText, const std::string& paFileName,
                                   const std::string& paFolder, std::vector<std::string>& paProblems)
{
  TJson document;
  try {
    document = TJson::parse(paText);
  } catch (const nlohmann::json::parse_error& e) {
    // Where the reader stopped, as a user counts lines and columns; the library's own text
    // is not for users.
    const std::size_t end = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, paText.size());
    const std::size_t lineStart = paText.rfind('\n', end == 0 ? 0 : end - 1);
    const auto line = 1 + std::count(paText.begin(), paText.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    const std::size_t column = end - (lineStart == std::string::npos || end == 0 ? 0 : lineStart + 1) + 1;
    throw EConvertError(FormatText(
        Translate("WorkingSet",
                  "Soubor %1 není pracovní sada programu ROVEK (není to platný JSON: řádek %2, sloupec %3)."),
        {paFileName, std::to_string(line), std::to_string(column)}));
  } catch (const nlohmann::json::out_of_range&) {
    // A number beyond the range of a double, which no member of a working set holds.
    const std::string key = KeyOfNumberOutOfRange(paText);
    throw EConvertError(
        key.empty()
            ? FormatText(Translate("WorkingSet", "Pracovní sadu %1 nelze otevřít: obsahuje číslo mimo rozsah."),
                         {paFileName})
            : FormatText(Translate("WorkingSet", "Pracovní sadu %1 nelze otevřít: položka %2 má číslo mimo rozsah."),
                         {paFileName, key}));
  }
  CheckFormat(document, paFileName);
  TWorkingSetFile content;
  ReadNetwork(document, paFileName, FilePath(paFolder), content);
  ReadItems(document, "rule_sets", paFileName,
            QT_TRANSLATE_NOOP("WorkingSet", "Sada nastavení %1 není zapsán(a) správně."), RuleSetOf, content.RuleSets,
            content.Unread.RuleSets, paProblems);
  ReadSettings(document, paFileName, content);
  ReadItems(document, "trains_on_network", paFileName,
            QT_TRANSLATE_NOOP("WorkingSet", "Vlak na síti %1 není zapsán(a) správně."), StoredTrainOf,
            content.TrainsOnNetwork, content.Unread.TrainsOnNetwork, paProblems);
  ReadItems(document, "trains_without_network", paFileName,
            QT_TRANSLATE_NOOP("WorkingSet", "Vlak bez sítě %1 není zapsán(a) správně."), TrainLineOf,
            content.TrainsWithoutNetwork, content.Unread.TrainsWithoutNetwork, paProblems);
  content.Unread.Members = OtherMembers(document, kDocumentKeys);
  return content;
}

void WriteWorkingSetFile(const std::string& paFileName, const TWorkingSetFile& paContent)
{
  const fs::path folder = FolderOf(paFileName);
  TJson document;
  document["format"] = kWorkingSetFormat;
  document["version"] = paContent.Version();
  if (paContent.PointsFile.empty() && paContent.SegmentsFile.empty())
    document["network"] = nullptr;
  else
    document["network"] = {{"points", PathToWrite(paContent.PointsFile, folder)},
                           {"segments", PathToWrite(paContent.SegmentsFile, folder)}};
  if (document["network"].is_object()) {
    if (!paContent.StationCategoriesFile.empty())
      document["network"]["stations"] = PathToWrite(paContent.StationCategoriesFile, folder);
    PutOtherMembers(document["network"], paContent.Unread.NetworkMembers);
  }
  document["rule_sets"] = TJson::array();
  for (const auto& lines : paContent.RuleSets)
    document["rule_sets"].push_back({{"lines", lines}});
  // What was not understood goes after the rest, as it was read.
  for (const std::string& item : paContent.Unread.RuleSets)
    document["rule_sets"].push_back(TJson::parse(item));
  document["current_rule_set"] = paContent.CurrentRuleSet;
  document["show_tax"] = paContent.ShowTax;
  document["trains_on_network"] = TJson::array();
  for (const TStoredTrainOnNet& train : paContent.TrainsOnNetwork) {
    TJson item = {{"train", train.Train}, {"route_type", train.RouteType}, {"points", train.Points}};
    // Written only where they say something, so that a file of version 1 stays as it was.
    if (train.IsEtcsEquipped)
      item["etcs"] = true;
    if (train.MassForStops)
      item["mass_for_stops"] = *train.MassForStops;
    if (!train.Stops.empty())
      item["stops"] = train.Stops;
    if (!train.Calendar.empty())
      item["calendar"] = train.Calendar;
    PutOtherMembers(item, train.OtherMembers);
    document["trains_on_network"].push_back(std::move(item));
  }
  for (const std::string& item : paContent.Unread.TrainsOnNetwork)
    document["trains_on_network"].push_back(TJson::parse(item));
  document["trains_without_network"] = paContent.TrainsWithoutNetwork;
  for (const std::string& item : paContent.Unread.TrainsWithoutNetwork)
    document["trains_without_network"].push_back(TJson::parse(item));
  PutOtherMembers(document, paContent.Unread.Members);
  SaveFileBytes(paFileName, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

int TWorkingSetFile::Version() const
{
  const bool usesVersion2 = !StationCategoriesFile.empty() ||
                            std::any_of(TrainsOnNetwork.begin(), TrainsOnNetwork.end(),
                                        [](const TStoredTrainOnNet& paTrain) { return paTrain.UsesVersion2(); }) ||
                            std::any_of(TrainsWithoutNetwork.begin(), TrainsWithoutNetwork.end(), IsVersion2Line);
  return usesVersion2 ? 2 : 1;
}

std::unique_ptr<TTrafficNet> LoadWorkingSetNetwork(const TWorkingSetFile& paFile, const TFormatSettings& paSettings,
                                                   std::vector<std::string>& paProblems, std::stop_token paStop)
{
  if (paFile.PointsFile.empty() && paFile.SegmentsFile.empty())
    return nullptr;
  std::unique_ptr<TTrafficNet> net;
  try {
    net = std::make_unique<TTrafficNet>(paFile.PointsFile, paFile.SegmentsFile, paSettings, paStop);
  } catch (const ECancelled&) {
    throw;  // no problem of the file's: the user stopped the open
  } catch (const ERovekError& e) {
    paProblems.push_back(FormatText(Translate("WorkingSet", "Dopravní síť nelze načíst: %1"), {e.what()}));
    return nullptr;
  }
  if (!paFile.StationCategoriesFile.empty()) {
    try {
      TStationCategories::Read(paFile.StationCategoriesFile).ApplyTo(*net);
    } catch (const ERovekError& e) {
      paProblems.push_back(FormatText(Translate("WorkingSet", "Kategorie stanic nelze načíst: %1"), {e.what()}));
    }
  }
  return net;
}

std::string StoredRouteText(const TStoredTrainOnNet& paTrain)
{
  return RouteText(paTrain.RouteType == kCheapest ? TRouteType::Cheapest : TRouteType::Shortest, paTrain.Points);
}
