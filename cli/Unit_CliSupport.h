#pragma once
// What the subcommands share: the rule sets they work under, the network, charges and
// JSON texts.
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TTrain.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class TTrafficNet;

// The rule-set files given, in order, or the four built-in rule sets when none is given.
TConfigList ReadRuleSets(const std::vector<std::string>& paFileNames, const TFormatSettings& paSettings);

// The version of the shapes of the JSON documents rovek-cli prints (docs/cli-json.md):
// raised when a key changes its meaning or goes, not when one is added.
inline constexpr int kJsonFormatVersion = 1;

// A JSON document of rovek-cli, its keys in the order they are set.
using TJson = nlohmann::ordered_json;
// The document's text as rovek-cli prints it: indented by two, bytes that are not UTF-8
// replaced by U+FFFD, a line feed at the end.
std::string JsonText(const TJson& paDocument);
// A number that reads back as the same double, without a fraction where it is whole (as
// "20" for a tax of 20 %); null where it is not finite.
TJson JsonNumber(double paValue);

// Every message of rovek-cli to standard error begins with the program's name.
inline const char* const kProgramPrefix = "rovek-cli: ";
// Writes "rovek-cli: MESSAGE" as one line on standard error.
void PrintMessage(const std::string& paMessage);

inline const char* const kNetworkFailed = QT_TRANSLATE_NOOP("Cli", "Nepodařilo se načíst dopravní síť!");
inline const char* const kNoCharge = QT_TRANSLATE_NOOP("Cli", "Nelze spočíst...");

// The network of the two files with the station categories of the third (none when
// empty). Throws ERovekError with kNetworkFailed and the reason.
std::unique_ptr<TTrafficNet> LoadNetwork(const std::string& paPathDB, const std::string& paPathDU,
                                         const std::string& paStationsFile, const TFormatSettings& paSettings);

struct TCharge
{
  std::string Name;
  std::optional<double> Value;  // none when the formula cannot be evaluated
  bool IsMessageShown = false;  // why not has been told
  // Under a rule set with further parts: the run, then each part, named.
  std::vector<std::pair<std::string, double>> Parts = {};
  std::string Reason = {};  // what is missing, for a charge that cannot be computed for it
};

// Each rule set's charge as the trains grid works it out (ChargeOf, the evaluator's
// message shown), on the network, which may be none.
std::vector<TCharge> Charges(TTrain& paTrain, TTrafficNet* paNet, const TConfigList& paConfigs);

// The twelve figures by name, in the order of the route interface.
inline const std::pair<const char*, double TRouteFigures::*> kFigures[] = {
    {"LEE", &TRouteFigures::LEE}, {"LED", &TRouteFigures::LED}, {"LCE", &TRouteFigures::LCE},
    {"LCD", &TRouteFigures::LCD}, {"LRE", &TRouteFigures::LRE}, {"LRD", &TRouteFigures::LRD},
    {"LE", &TRouteFigures::LE},   {"LC", &TRouteFigures::LC},   {"LR", &TRouteFigures::LR},
    {"L_E", &TRouteFigures::L_E}, {"L_D", &TRouteFigures::L_D}, {"L", &TRouteFigures::L}};

// {"LEE": ..., "L": ...}: the twelve figures.
TJson FiguresJson(const TRouteFigures& paFigures);
// [{"index": 0, "name": ..., "charge": ... or null, "text": ..., and "parts": [{"name":
// ..., "charge": ..., "text": ...}, ...] where there are parts, "reason": ... where there
// is one}, ...]
TJson ChargesJson(const std::vector<TCharge>& paCharges, const TFormatSettings& paSettings);
