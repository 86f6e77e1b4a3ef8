#include "platform/qt/Unit_SystemFormatSettings.h"

#ifdef _WIN32
#include <windows.h>

namespace {

// One of the user's regional settings, in UTF-8.
std::string UserLocaleText(LCTYPE paType)
{
  wchar_t text[16] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, paType, text, 16) <= 0)
    return {};
  char utf8[64] = {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8, length > 0 ? length - 1 : 0);
}

}  // namespace

// The separators the user set in Windows' regional settings, as QLocale::system() reads them.
TFormatSettings ReadSystemFormatSettings()
{
  TFormatSettings settings;
  settings.DecimalSeparator = UserLocaleText(LOCALE_SDECIMAL);
  settings.ThousandSeparator = UserLocaleText(LOCALE_STHOUSAND);
  return settings;
}

#else
#include <algorithm>
#include <cstdlib>

namespace {
// The separators of the locale by that name; none when Qt's data has no such locale.
const TLocaleNumbers* Find(const std::string& paName)
{
  const std::vector<TLocaleNumbers>& numbers = LocaleNumbers();
  const auto found = std::ranges::lower_bound(numbers, paName, {}, &TLocaleNumbers::Name);
  return found != numbers.end() && found->Name == paName ? &*found : nullptr;
}
}  // namespace

TFormatSettings LocaleFormatSettings(std::string_view paLocaleName)
{
  const std::string_view name = paLocaleName.substr(0, paLocaleName.find_first_of(".@"));
  const std::size_t split = name.find_first_of("_-");
  std::string language(name.substr(0, split));
  std::string territory(split == std::string_view::npos ? "" : name.substr(split + 1));
  std::ranges::transform(language, language.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  std::ranges::transform(territory, territory.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  const TLocaleNumbers* numbers = Find(language + '_' + territory);
  if (!numbers)
    numbers = Find(language);
  if (!numbers)
    return {".", ","};  // the C locale's, as QLocale::c()
  return {std::string(numbers->DecimalSeparator), std::string(numbers->ThousandSeparator)};
}

TFormatSettings ReadSystemFormatSettings()
{
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = std::getenv(variable); value && *value)
      return LocaleFormatSettings(value);
  return LocaleFormatSettings("C");
}

#endif
