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
#include <QLocale>

TFormatSettings ReadSystemFormatSettings()
{
  const QLocale locale = QLocale::system();
  TFormatSettings settings;
  settings.DecimalSeparator = locale.decimalPoint().toStdString();
  settings.ThousandSeparator = locale.groupSeparator().toStdString();
  return settings;
}

#endif
