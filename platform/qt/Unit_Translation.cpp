#include "platform/qt/Unit_Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <iostream>

namespace {
// Built into the programs as resources by the build.
const char* const kOwnCatalogues = ":/translations";

// The model's built-in English for the window's QCoreApplication::translate of the model's
// texts (a message box that shows one), so that both find it in the one table.
class TModelTranslator : public QTranslator
{
public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* paContext, const char* paSourceText, const char* /*paDisambiguation*/,
                    int /*paCount*/) const override
  {
    const TTranslatedText* text = paContext && paSourceText ? FindEnglishText(paContext, paSourceText) : nullptr;
    return text ? QString::fromUtf8(text->Translation.data(), text->Translation.size()) : QString();
  }
};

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
}  // namespace

void InstallTranslations(QCoreApplication& paApplication)
{
  const std::string language = ChosenUiLanguage();
  if (language == "en") {
    Install(paApplication, "rovek_gui_en", kOwnCatalogues);
    QCoreApplication::installTranslator(new TModelTranslator(&paApplication));
    InstallModelTranslation(language);
  }
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!Install(paApplication, QString::fromStdString("qtbase_" + language), folder))
    std::cerr << "Qt translations qtbase_" << language << " not found in " << folder.toStdString() << "\n";
}
