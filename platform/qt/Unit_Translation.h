#pragma once
// The language the programs speak: Czech, the language of our texts, or English from our
// catalogues. Qt's own dialogs and buttons speak the same.
#include <QString>
#include <QStringList>

class QCoreApplication;

// "en" or "cs": ROVEK_LANG=en or ROVEK_LANG=cs when set so; else English for a user whose
// first interface language is English, Czech for anyone else.
QString ChosenUiLanguage();
// The same choice from the given ROVEK_LANG and interface languages of the locale.
QString UiLanguageFor(const QString& paRequested, const QStringList& paUiLanguages);

// For English our catalogues and Qt's English; for Czech Qt's Czech catalogue (our texts are
// Czech already). A missing Qt catalogue is reported on stderr and the program goes on in
// Qt's English. Then the model's messages follow the same language.
void InstallTranslations(QCoreApplication& paApplication);

// Points the model's messages at the installed catalogues.
void InstallModelTranslationHook();
