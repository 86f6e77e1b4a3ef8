// Run by the build: prints the C++ table of each locale's decimal and thousands separators
// from Qt's locale data (Unicode CLDR), so that rovek-cli reads the user's number settings as
// the desktop does, through QLocale, without linking Qt (platform/qt/Unit_SystemFormatSettings.cpp).
#include <QLocale>

#include <iostream>
#include <map>
#include <string>

namespace {
// The text as a C++ string literal; the separators are short and need no escapes but these.
std::string Literal(const QString& paText)
{
  std::string literal = "\"";
  for (char c : paText.toStdString())
    literal += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
  return literal + '"';
}
}  // namespace

int main()
{
  // "cs_CZ", and "cs" for the language alone, sorted; each as QLocale reads its name, which
  // for a language of several scripts is the likeliest script's locale.
  std::map<std::string, QLocale> locales;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (locale.language() == QLocale::C)
      continue;
    const QString language = QLocale::languageToCode(locale.language());
    for (const QString& name : {language + '_' + QLocale::territoryToCode(locale.territory()), language})
      locales.emplace(name.toStdString(), QLocale(name));
  }
  std::cout << "// Made by the build from Qt's locale data (platform/qt/Tool_LocaleNumbers.cpp).\n"
               "#include \"platform/qt/Unit_SystemFormatSettings.h\"\n\n"
               "const std::vector<TLocaleNumbers>& LocaleNumbers()\n{\n"
               "  static const std::vector<TLocaleNumbers> numbers = {\n";
  for (const auto& [name, locale] : locales)
    std::cout << "      {\"" << name << "\", " << Literal(locale.decimalPoint()) << ", "
              << Literal(locale.groupSeparator()) << "},\n";
  std::cout << "  };\n  return numbers;\n}\n";
}
