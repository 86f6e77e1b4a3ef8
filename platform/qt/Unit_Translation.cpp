#include "platform/qt/Unit_Translation.h"

#include "platform/Unit_Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString ChosenUiLanguage()
{
  const QString chosen = qEnvironmentVariable("ROVEK_LANG");
  if (chosen == "cs" || chosen == "en")
    return chosen;
  const QStringList languages = QLocale::system().uiLanguages();
  const QString first = languages.isEmpty() ? QString() : languages.first();
  const bool isEnglish = first == "en" || first.startsWith("en-") || first.startsWith("en_");
  return isEnglish ? "en" : "cs";
}

bool LoadModelTranslation(QTranslator& paTranslator, const QString& paLanguage)
{
  return paLanguage != "cs" && paTranslator.load(":/translations/rovek_model_" + paLanguage + ".qm");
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
