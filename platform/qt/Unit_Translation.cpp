#include "platform/qt/Unit_Translation.h"

#include "platform/Unit_Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>

namespace {
// Built into the programs as resources by the build.
const char* const kOwnCatalogues = ":/translations";

// True when the catalogue is there and installed.
bool Install(QCoreApplication& paApplication, const QString& paName, const QString& paFolder)
{
  auto* translator = new QTranslator(&paApplication);
  if (!translator->load(paName, paFolder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}
}

QString UiLanguageFor(const QString& paRequested, const QStringList& paUiLanguages)
{
  if (paRequested == "cs" || paRequested == "en")
    return paRequested;
  const bool isEnglish = !paUiLanguages.isEmpty() && QLocale(paUiLanguages.first()).language() == QLocale::English;
  return isEnglish ? "en" : "cs";
}

QString ChosenUiLanguage()
{
  return UiLanguageFor(qEnvironmentVariable("ROVEK_LANG"), QLocale::system().uiLanguages());
}

void InstallTranslations(QCoreApplication& paApplication)
{
  const QString language = ChosenUiLanguage();
  if (language == "en") {
    Install(paApplication, "rovek_gui_en", kOwnCatalogues);
    Install(paApplication, "rovek_model_en", kOwnCatalogues);
  }
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!Install(paApplication, "qtbase_" + language, folder))
    std::cerr << "Qt translations qtbase_" << language.toStdString() << " not found in " << folder.toStdString()
              << "\n";
  InstallModelTranslationHook();
}

bool LoadModelTranslation(QTranslator& paTranslator, const QString& paLanguage)
{
  return paLanguage != "cs" && paTranslator.load(QString(kOwnCatalogues) + "/rovek_model_" + paLanguage + ".qm");
}

void InstallModelTranslationHook()
{
  SetTranslationHandler([](const char* paContext, const char* paSourceText) {
    return QCoreApplication::translate(paContext, paSourceText).toStdString();
  });
}

void InstallModelTranslation(const QString& paLanguage)
{
  static QTranslator translator;  // lives as long as the hook uses it
  if (!LoadModelTranslation(translator, paLanguage))
    return;
  SetTranslationHandler([](const char* paContext, const char* paSourceText) {
    const QString text = translator.translate(paContext, paSourceText);
    return text.isEmpty() ? std::string(paSourceText) : text.toStdString();
  });
}
