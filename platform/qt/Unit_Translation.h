#pragma once
// The language the programs speak: Czech, the language of our texts, or English from our
// catalogues; Qt's own dialogs and buttons speak the same, and the model's texts
// (platform/Unit_Translation.h) follow through its hook.
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// "en" or "cs": ROVEK_LANG=en or ROVEK_LANG=cs when set so; else English for a user whose
// first interface language (QLocale::system().uiLanguages()) is English, Czech for anyone else.
QString ChosenUiLanguage();
// The same choice from the given ROVEK_LANG and interface languages of the locale.
QString UiLanguageFor(const QString& paRequested, const QStringList& paUiLanguages);

// For English our catalogues and Qt's English; for Czech Qt's Czech catalogue (our texts are
// Czech already). A missing Qt catalogue is reported on stderr and the program goes on in
// Qt's English. Then the model's messages follow the same language.
void InstallTranslations(QCoreApplication& paApplication);

// Loads the model's translation into paLanguage, built into the programs; false for Czech
// and for a language without one.
bool LoadModelTranslation(QTranslator& paTranslator, const QString& paLanguage);

// Makes the model's hook ask QCoreApplication::translate, and so the application's
// installed translators.
void InstallModelTranslationHook();

// For a program without a QCoreApplication (rovek-cli): the model's texts in paLanguage.
void InstallModelTranslation(const QString& paLanguage);
