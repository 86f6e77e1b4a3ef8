#include "cli/Unit_CliSupport.h"

#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_TRouteOnNet.h"

#include <charconv>
#include <cmath>
#include <cstdio>

TConfigList ReadRuleSets(const std::vector<std::string>& paFileNames, const TFormatSettings& paSettings)
{
  if (paFileNames.empty())
    return BuiltInConfigs(paSettings);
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
                                         const TFormatSettings& paSettings)
{
  try {
    return std::make_unique<TTrafficNet>(paPathDB, paPathDU, paSettings);
  } catch (const ERovekError& e) {
    throw ERovekError(Translate("Cli", kNetworkFailed) + "\n" + e.what());
  }
}

std::vector<TCharge> Charges(TTrain& paTrain, TTrafficNet* paNet, const TConfigList& paConfigs)
{
  std::vector<TCharge> charges;
  const auto* route = dynamic_cast<const TRouteOnNet*>(paTrain.Route());
  const bool isComplete = !route || route->UserDefinedDataPointsOfRoute().size() >= 2;
  for (const auto& config : paConfigs) {
    TCharge charge{config->Name(), std::nullopt};
    if (!isComplete) {  // as the grid: no charge for a route of fewer than two points
      charges.push_back(charge);
      continue;
    }
    try {
      RecalculateRoute(paTrain, *config, paNet);
      charge.Value = config->Expression()->GetResult(paTrain, *config);
    } catch (const EEvaluationError&) {
      // the evaluator has shown its message; the charge stays empty
    }
    charges.push_back(charge);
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
    return "{\"index\": " + std::to_string(i) + ", \"name\": " + JsonString(charge.Name) +
           ", \"charge\": " + (charge.Value ? JsonNumber(*charge.Value) : "null") + ", \"text\": " +
           JsonString(charge.Value ? FormatNumberStyle(*charge.Value, paSettings) : Translate("Cli", kNoCharge)) + "}";
  });
}
