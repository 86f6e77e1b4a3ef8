#include "cli/Unit_CliSupport.h"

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
