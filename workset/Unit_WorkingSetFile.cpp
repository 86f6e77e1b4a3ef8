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

std::string PathRead(const std::string& paPath, const fs::path& paFolder)
{
  const fs::path path = FilePath(paPath);
  return path.is_absolute() ? paPath : FileNameText((paFolder / path).lexically_normal());
}

fs::path FolderOf(const std::string& paFileName)
{
  return fs::absolute(FilePath(paFileName)).lexically_normal().parent_path();
}

std::vector<std::string> StringList(const TJson& paJson)
{
  std::vector<std::string> list;
  for (const TJson& item : paJson)
    list.push_back(item.get<std::string>());
  return list;
}

TStoredTrainOnNet StoredTrainOf(const TJson& paJson)
{
  TStoredTrainOnNet train{paJson.at("train").get<std::string>(), paJson.value("route_type", std::string(kShortest)),
                          StringList(paJson.at("points")), paJson.value("etcs", false)};
  if (paJson.contains("mass_for_stops") && !paJson["mass_for_stops"].is_null())
    train.MassForStops = paJson["mass_for_stops"].get<double>();
  if (paJson.contains("stops"))
    for (const TJson& stop : paJson["stops"])
      train.Stops.push_back(stop.get<bool>());
  train.Calendar = paJson.value("calendar", std::string());
  return train;
}

// A line of a train without the network that says what only version 2 can: the keyed
// fields after fields 0 to 15, which a reader of version 1 would pass over.
bool IsVersion2Line(const std::string& paLine)
{
  return paLine.find(";ETCS=") != std::string::npos || paLine.find(";MPK=") != std::string::npos ||
         paLine.find(";CAL=") != std::string::npos;
}

// Reads each item of the array, leaving out (and noting) one of the wrong type; paWhat is
// the note, with %1 for the item's number.
template <typename TRead>
void ForEachItem(const TJson& paDocument, const char* paKey, const char* paWhat, std::vector<std::string>& paProblems,
                 TRead&& paRead)
{
  if (!paDocument.contains(paKey) || paDocument[paKey].is_null())
    return;
  if (!paDocument[paKey].is_array()) {
    paProblems.push_back(FormatText(Translate("WorkingSet", "Položka %1 není seznam."), {paKey}));
    return;
  }
  int number = 0;
  for (const TJson& item : paDocument[paKey]) {
    ++number;
    try {
      paRead(item);
    } catch (const nlohmann::json::exception&) {
      paProblems.push_back(FormatText(Translate("WorkingSet", paWhat), {std::to_string(number)}));
    }
  }
}

void CheckFormat(const TJson& paDocument, const std::string& paFileName)
{
  if (!paDocument.is_object() || paDocument.value("format", std::string()) != kWorkingSetFormat)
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
    throw EConvertError(
        FormatText(Translate("WorkingSet", "Soubor %1 není pracovní sada programu ROVEK (není to platný JSON: %2)."),
                   {paFileName, e.what()}));
  }
  CheckFormat(document, paFileName);
  const fs::path folder = FilePath(paFolder);
  TWorkingSetFile content;
  const auto part = [&](const char* paWhat, auto&& paRead) {
    try {
      paRead();
    } catch (const nlohmann::json::exception&) {
      paProblems.push_back(FormatText(Translate("WorkingSet", "Položka %1 není zapsána správně."), {paWhat}));
    }
  };
  part("network", [&] {
    if (!document.contains("network") || document["network"].is_null())
      return;
    const TJson& network = document["network"];
    content.PointsFile = PathRead(network.at("points").get<std::string>(), folder);
    content.SegmentsFile = PathRead(network.at("segments").get<std::string>(), folder);
    if (network.contains("stations") && !network["stations"].is_null())
      content.StationCategoriesFile = PathRead(network["stations"].get<std::string>(), folder);
  });
  ForEachItem(document, "rule_sets", QT_TRANSLATE_NOOP("WorkingSet", "Sada nastavení %1 není zapsán(a) správně."),
              paProblems, [&](const TJson& paItem) { content.RuleSets.push_back(StringList(paItem.at("lines"))); });
  part("current_rule_set", [&] { content.CurrentRuleSet = document.value("current_rule_set", 0); });
  part("show_tax", [&] { content.ShowTax = document.value("show_tax", false); });
  ForEachItem(document, "trains_on_network", QT_TRANSLATE_NOOP("WorkingSet", "Vlak na síti %1 není zapsán(a) správně."),
              paProblems, [&](const TJson& paItem) { content.TrainsOnNetwork.push_back(StoredTrainOf(paItem)); });
  ForEachItem(document, "trains_without_network",
              QT_TRANSLATE_NOOP("WorkingSet", "Vlak bez sítě %1 není zapsán(a) správně."), paProblems,
              [&](const TJson& paItem) { content.TrainsWithoutNetwork.push_back(paItem.get<std::string>()); });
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
  if (!paContent.StationCategoriesFile.empty() && document["network"].is_object())
    document["network"]["stations"] = PathToWrite(paContent.StationCategoriesFile, folder);
  document["rule_sets"] = TJson::array();
  for (const auto& lines : paContent.RuleSets)
    document["rule_sets"].push_back({{"lines", lines}});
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
    document["trains_on_network"].push_back(std::move(item));
  }
  document["trains_without_network"] = paContent.TrainsWithoutNetwork;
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
                                                   std::vector<std::string>& paProblems)
{
  if (paFile.PointsFile.empty() && paFile.SegmentsFile.empty())
    return nullptr;
  std::unique_ptr<TTrafficNet> net;
  try {
    net = std::make_unique<TTrafficNet>(paFile.PointsFile, paFile.SegmentsFile, paSettings);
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
