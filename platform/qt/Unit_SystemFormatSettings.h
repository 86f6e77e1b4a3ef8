#pragma once
// Reads the user's regional number settings the way the desktop does: QLocale::system(),
// which reads LC_ALL, LC_NUMERIC and LANG; on Windows the user's regional settings, which
// QLocale reads there too, so that the command-line program needs no Qt.
#include "platform/Unit_FormatSettings.h"

TFormatSettings ReadSystemFormatSettings();
