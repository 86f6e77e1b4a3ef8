#pragma once
// Reads the user's regional number settings the way the desktop does (QLocale::system(),
// which reads LC_ALL, LC_NUMERIC and LANG).
#include "platform/Unit_FormatSettings.h"

TFormatSettings ReadSystemFormatSettings();
