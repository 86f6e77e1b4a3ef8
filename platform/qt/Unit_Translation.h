#pragma once
// The language the desktop speaks: Czech, the language of our texts, or English from our
// catalogues; Qt's own dialogs and buttons speak the same, and the model's texts
// (platform/Unit_Translation.h) follow. The language is chosen as rovek-cli chooses it,
// by ChosenUiLanguage.
#include "platform/Unit_Translation.h"

class QCoreApplication;

// For English the window's catalogue, the model's built-in English (for the model's hook
// and for the window's own lookups of the model's texts) and Qt's English; for Czech Qt's
// Czech catalogue (our texts are Czech already). A missing Qt catalogue is reported on
// stderr and the program goes on in Qt's English.
void InstallTranslations(QCoreApplication& paApplication);
