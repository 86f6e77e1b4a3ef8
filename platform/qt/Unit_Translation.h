#pragma once
// The language of the user interface, and Qt's translations for the model's texts
// (platform/Unit_Translation.h). Czech is the source language and needs no translation.
#include <QString>

class QTranslator;

// "en" or "cs": ROVEK_LANG when it is one of them; else English when the user's first
// interface language (QLocale::system().uiLanguages()) is English, Czech otherwise.
QString ChosenUiLanguage();

// Loads the model's translation into paLanguage, built into the programs; false for Czech
// and for a language without one.
bool LoadModelTranslation(QTranslator& paTranslator, const QString& paLanguage);

// Makes the model's hook ask QCoreApplication::translate, and so the application's
// installed translators.
void InstallModelTranslationHook();

// For a program without a QCoreApplication (rovek-cli): the model's texts in paLanguage.
void InstallModelTranslation(const QString& paLanguage);
