#include "cli/Unit_CliSupport.h"

#include "network/Unit_TStationCategories.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TrainCharge.h"

#include <charconv>
#include <cmath>
#include <cstdio>

TConfigList ReadRuleSets(const std::vector<std::string>& paFileNames, const TFormatSettings& paSettings)
{
  if (paFileNames.empty())
    return ConfigsOf2011To2013(paSettings);
  TConfigList configs;
  for (const std::string& fileName : paFileNames)
    configs.push_back(std::make_unique<TConfig>(fileName, false, paSettings));
  return configs;
}

std::string JsonString(const std::string& paText)
{
  std::string json = "\"";
  for (char c : paText) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

std::string JsonNumber(double paValue)
{
  if (!std::isfinite(paValue))
    return "null";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, paValue);
  return std::string(buffer, end);
}

std::unique_ptr<TTrafficNet> LoadNetwork(const std::string& paPathDB, const std::string& paPathDU,
                                         const std::string& paStationsFile, const TFormatSettings& paSettings)
{
  try {
    auto net = std::make_unique<TTrafficNet>(paPathDB, paPathDU, paSettings);
    if (!paStationsFile.empty())
      TStationCategories::Read(paStationsFile).ApplyTo(*net);
    return net;
  } catch (const ERovekError& e) {
    throw ERovekError(Translate("Cli", kNetworkFailed) + "\n" + e.what());
  }
}

std::vector<TCharge> Charges(TTrain& paTrain, TTrafficNet* paNet, const TConfigList& paConfigs)
{
  std::vector<TCharge> charges;
  for (const auto& config : paConfigs) {
    const TTrainCharge charge = ChargeOf(paTrain, *config, paNet, TChargeNotice::Shown);
    TCharge& shown = charges.emplace_back(TCharge{config->Name(), charge.Value, charge.IsMessageShown});
    for (std::size_t i = 0; i < charge.Parts.size(); ++i)
      shown.Parts.emplace_back(i == 0 ? Translate("Cli", kRunPart) : config->FurtherParts()[i - 1].Name,
                               charge.Parts[i]);
    shown.Reason = charge.Reason;
  }
  return charges;
}

std::string FiguresJson(const TRouteFigures& paFigures)
{
  std::string json = "{";
  for (std::size_t i = 0; i < std::size(kFigures); ++i)
    json += (i ? ", " : "") + JsonString(kFigures[i].first) + ": " + JsonNumber(paFigures.*kFigures[i].second);
  return json + "}";
}

std::string ChargesJson(const std::vector<TCharge>& paCharges, const TFormatSettings& paSettings)
{
  return JsonArray(paCharges, [&](std::size_t i) {
    const TCharge& charge = paCharges[i];
    std::string json =
        "{\"index\": " + std::to_string(i) + ", \"name\": " + JsonString(charge.Name) +
        ", \"charge\": " + (charge.Value ? JsonNumber(*charge.Value) : "null") + ", \"text\": " +
        JsonString(charge.Value ? FormatNumberStyle(*charge.Value, paSettings) : Translate("Cli", kNoCharge));
    if (!charge.Parts.empty())
      json += ", \"parts\": " + JsonArray(charge.Parts, [&](std::size_t k) {
                const auto& [name, value] = charge.Parts[k];
                return "{\"name\": " + JsonString(name) + ", \"charge\": " + JsonNumber(value) +
                       ", \"text\": " + JsonString(FormatNumberStyle(value, paSettings)) + "}";
              });
    if (!charge.Reason.empty())
      json += ", \"reason\": " + JsonString(charge.Reason);
    return json + "}";
  });
}
