#pragma once
// Reads the user's regional number settings the way the desktop does: as QLocale::system(),
// which reads LC_ALL, LC_NUMERIC and LANG (the first set) and takes the separators of that
// locale from its data; on Windows the user's regional settings, which QLocale reads there
// too. Without Qt at run time: the build puts Qt's data in a table, so that the
// command-line program needs no Qt.
#include "platform/Unit_FormatSettings.h"

#include <string_view>
#include <vector>

TFormatSettings ReadSystemFormatSettings();

#ifndef _WIN32
// The separators of a locale named as in LANG ("cs_CZ.UTF-8", "de_CH", "en"): of its
// language and territory, else of its language, else of the C locale.
TFormatSettings LocaleFormatSettings(std::string_view paLocaleName);

// One locale of Qt's data: "cs_CZ", or "cs" for the language alone.
struct TLocaleNumbers
{
  std::string_view Name, DecimalSeparator, ThousandSeparator;
};

// Every locale of Qt's data, sorted by name; made by the build.
const std::vector<TLocaleNumbers>& LocaleNumbers();
#endif
