#pragma once
// The user's regional number settings, read once at start and passed to every conversion.
#include <string>

struct TFormatSettings
{
  std::string DecimalSeparator = ",";        // UTF-8
  std::string ThousandSeparator = "\u00A0";  // UTF-8; may be empty

  bool operator==(const TFormatSettings&) const = default;
};

// Czech settings: decimal comma, no-break space between thousands.
inline TFormatSettings CzechFormatSettings() { return {}; }

// Rule-set, network and train files carry decimal commas: a full stop of the user's
// settings is replaced by a comma, any other separator stays.
inline std::string FileDecimalSeparator(const TFormatSettings& paSettings)
{
  return paSettings.DecimalSeparator == "." ? std::string(",") : paSettings.DecimalSeparator;
}

// The settings with which the program reads and writes such a file.
inline TFormatSettings FileFormatSettings(const TFormatSettings& paSettings)
{
  TFormatSettings result = paSettings;
  result.DecimalSeparator = FileDecimalSeparator(paSettings);
  return result;
}
