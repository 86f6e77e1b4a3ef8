#include "workset/Unit_WorkingSetFile.h"

#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

const char* const kShortest = "shortest";
const char* const kCheapest = "cheapest";
// Why a stored line of a kind other than "1" or "0" (which a train file skips) is no train.
const char* const kNotATrain = QT_TRANSLATE_NOOP("WorkingSet", "druh vlaku musí být 1 nebo 0");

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
  return {paJson.at("train").get<std::string>(), paJson.value("route_type", std::string(kShortest)),
          StringList(paJson.at("points"))};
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

TRouteType RouteTypeOf(const std::string& paText)
{
  if (paText == kShortest)
    return TRouteType::Shortest;
  if (paText == kCheapest)
    return TRouteType::Cheapest;
  throw EConvertError(FormatText(Translate("WorkingSet", "typ trasy %1 není \"shortest\" ani \"cheapest\""), {paText}));
}

// "Vlak %1 (%2) ...": the train's number in the working set and its name, then the reason.
std::string TrainProblem(const char* paPattern, int paNumber, const std::string& paTrain, const char* paReason)
{
  return FormatText(Translate("WorkingSet", paPattern),
                    {std::to_string(paNumber), paTrain.substr(0, paTrain.find(';')), paReason});
}

void RestoreRuleSets(const TWorkingSetFile& paFile, const TFormatSettings& paSettings, TOpenedWorkingSet& paSet)
{
  if (paFile.RuleSets.empty()) {
    AppendBuiltInConfigs(paSet.Configs, paSettings);
    return;
  }
  paSet.ActualConfigIndex = 0;
  for (std::size_t i = 0; i < paFile.RuleSets.size(); ++i) {
    try {
      paSet.Configs.push_back(std::make_unique<TConfig>(paFile.RuleSets[i], paSettings));
      if (static_cast<int>(i) == paFile.CurrentRuleSet)
        paSet.ActualConfigIndex = static_cast<int>(paSet.Configs.size()) - 1;
    } catch (const ERovekError& e) {
      const std::string number = std::to_string(i + 1);
      paSet.Problems.push_back(
          paFile.RuleSets[i].empty()
              ? FormatText(Translate("WorkingSet", "Sadu nastavení %1 nelze načíst: %2"), {number, e.what()})
              : FormatText(Translate("WorkingSet", "Sadu nastavení %1 (%2) nelze načíst: %3"),
                           {number, paFile.RuleSets[i][0], e.what()}));
    }
  }
}

void RestoreTrainsOnNet(const TWorkingSetFile& paFile, TTrafficNet* paNet, const TFormatSettings& paSettings,
                        TOpenedWorkingSet& paSet)
{
  if (!paNet && !paFile.TrainsOnNetwork.empty())
    paSet.Problems.push_back(FormatText(Translate("WorkingSet", "Vlaky na síti (%1) nelze spočíst bez dopravní sítě."),
                                        {std::to_string(paFile.TrainsOnNetwork.size())}));
  const std::unique_ptr<TNetworkPoints> points = paNet ? std::make_unique<TNetworkPoints>(*paNet) : nullptr;
  const TConfig* config = paSet.Configs.empty() ? nullptr : paSet.Configs[paSet.ActualConfigIndex].get();
  int number = 0;
  for (const TStoredTrainOnNet& stored : paFile.TrainsOnNetwork) {
    TOpenedTrainOnNet& opened = paSet.TrainsOnNet.emplace_back(TOpenedTrainOnNet{nullptr, stored});
    ++number;
    if (!points)
      continue;
    try {
      auto train = ParseTrainFields(stored.Train, paSettings);
      if (!train)
        throw EConvertError(Translate("WorkingSet", kNotATrain));
      train->SetRoute(points->MakeRoute(RouteTypeOf(stored.RouteType), stored.Points));
      auto& route = static_cast<TRouteOnNet&>(*train->Route());
      if (config)
        RecalculateRoute(*train, *config, paNet);
      else
        route.CalculateRoute(*paNet);
      opened.Train = std::move(train);
    } catch (const ERovekError& e) {
      paSet.Problems.push_back(TrainProblem(QT_TRANSLATE_NOOP("WorkingSet", "Vlak %1 (%2) nelze obnovit: %3"), number,
                                            stored.Train, e.what()));
    }
  }
}

void RestoreTrainsWithoutNet(const TWorkingSetFile& paFile, const TFormatSettings& paSettings, TOpenedWorkingSet& paSet)
{
  int number = 0;
  for (const std::string& line : paFile.TrainsWithoutNetwork) {
    ++number;
    try {
      auto train = ParseTrainLine(line, paSettings);
      if (!train)
        throw EConvertError(Translate("WorkingSet", kNotATrain));
      paSet.TrainsWithoutNet.push_back(std::move(train));
    } catch (const ERovekError& e) {
      paSet.UnreadTrainsWithoutNet.push_back(line);
      paSet.Problems.push_back(TrainProblem(QT_TRANSLATE_NOOP("WorkingSet", "Vlak %1 (%2) bez sítě nelze obnovit: %3"),
                                            number, line, e.what()));
    }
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
  document["version"] = kWorkingSetVersion;
  if (paContent.PointsFile.empty() && paContent.SegmentsFile.empty())
    document["network"] = nullptr;
  else
    document["network"] = {{"points", PathToWrite(paContent.PointsFile, folder)},
                           {"segments", PathToWrite(paContent.SegmentsFile, folder)}};
  document["rule_sets"] = TJson::array();
  for (const auto& lines : paContent.RuleSets)
    document["rule_sets"].push_back({{"lines", lines}});
  document["current_rule_set"] = paContent.CurrentRuleSet;
  document["show_tax"] = paContent.ShowTax;
  document["trains_on_network"] = TJson::array();
  for (const TStoredTrainOnNet& train : paContent.TrainsOnNetwork)
    document["trains_on_network"].push_back(
        {{"train", train.Train}, {"route_type", train.RouteType}, {"points", train.Points}});
  document["trains_without_network"] = paContent.TrainsWithoutNetwork;
  SaveFileBytes(paFileName, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

std::unique_ptr<TTrafficNet> LoadWorkingSetNetwork(const TWorkingSetFile& paFile, const TFormatSettings& paSettings,
                                                   std::vector<std::string>& paProblems)
{
  if (paFile.PointsFile.empty() && paFile.SegmentsFile.empty())
    return nullptr;
  try {
    return std::make_unique<TTrafficNet>(paFile.PointsFile, paFile.SegmentsFile, paSettings);
  } catch (const ERovekError& e) {
    paProblems.push_back(FormatText(Translate("WorkingSet", "Dopravní síť nelze načíst: %1"), {e.what()}));
    return nullptr;
  }
}

TOpenedWorkingSet RestoreWorkingSet(const TWorkingSetFile& paFile, TTrafficNet* paNet,
                                    const TFormatSettings& paSettings, std::vector<std::string> paProblems)
{
  TOpenedWorkingSet set;
  set.Problems = std::move(paProblems);
  set.PointsFile = paFile.PointsFile;
  set.SegmentsFile = paFile.SegmentsFile;
  set.ShowTax = paFile.ShowTax;
  RestoreRuleSets(paFile, paSettings, set);
  RestoreTrainsOnNet(paFile, paNet, paSettings, set);
  RestoreTrainsWithoutNet(paFile, paSettings, set);
  return set;
}

TStoredTrainOnNet StoreTrainOnNet(const TTrain& paTrain, const TNetworkPoints* paPoints)
{
  const auto& route = dynamic_cast<const TRouteOnNet&>(*paTrain.Route());
  TStoredTrainOnNet stored{
      FormatTrainFields(paTrain), route.RouteType() == TRouteType::Cheapest ? kCheapest : kShortest, {}};
  for (const TDataPoint* point : route.UserDefinedDataPointsOfRoute())
    stored.Points.push_back(paPoints->ReferenceTo(*point));
  return stored;
}

void StoreRuleSets(const TConfigList& paConfigs, int paActualConfigIndex, const TFormatSettings& paSettings,
                   TWorkingSetFile& paFile)
{
  for (const auto& config : paConfigs) {
    const auto lines = config->ToLines(paSettings);
    paFile.RuleSets.emplace_back(lines.begin(), lines.end());
  }
  paFile.CurrentRuleSet = paActualConfigIndex;
}

void StoreTrainsWithoutNet(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                           const std::vector<std::string>& paUnreadLines, const TFormatSettings& paSettings,
                           TWorkingSetFile& paFile)
{
  for (const auto& train : paTrains)
    paFile.TrainsWithoutNetwork.push_back(FormatTrainLine(*train, paSettings));
  paFile.TrainsWithoutNetwork.insert(paFile.TrainsWithoutNetwork.end(), paUnreadLines.begin(), paUnreadLines.end());
}

TWorkingSetFile StoreWorkingSet(const TOpenedWorkingSet& paSet, const TTrafficNet* paNet,
                                const TFormatSettings& paSettings)
{
  TWorkingSetFile file;
  file.PointsFile = paSet.PointsFile;
  file.SegmentsFile = paSet.SegmentsFile;
  StoreRuleSets(paSet.Configs, paSet.ActualConfigIndex, paSettings, file);
  file.ShowTax = paSet.ShowTax;
  const std::unique_ptr<TNetworkPoints> points = paNet ? std::make_unique<TNetworkPoints>(*paNet) : nullptr;
  for (const TOpenedTrainOnNet& train : paSet.TrainsOnNet)
    file.TrainsOnNetwork.push_back(train.Train ? StoreTrainOnNet(*train.Train, points.get()) : train.Stored);
  StoreTrainsWithoutNet(paSet.TrainsWithoutNet, paSet.UnreadTrainsWithoutNet, paSettings, file);
  return file;
}

std::string StoredRouteText(const TStoredTrainOnNet& paTrain)
{
  return RouteText(paTrain.RouteType == kCheapest ? TRouteType::Cheapest : TRouteType::Shortest, paTrain.Points);
}
