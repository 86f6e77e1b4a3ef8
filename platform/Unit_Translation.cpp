#include "platform/Unit_Translation.h"

#include <cstdlib>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
TTranslationHandler& Handler()
{
  static TTranslationHandler handler;
  return handler;
}
}  // namespace

TTranslationHandler SetTranslationHandler(TTranslationHandler paHandler)
{
  return std::exchange(Handler(), std::move(paHandler));
}

namespace {
// The environment variable's value; empty when it is not set.
std::string_view Environment(const char* paName)
{
  const char* value = std::getenv(paName);
  return value ? value : "";
}

// The user's interface language as a locale name.
std::string InterfaceLanguage()
{
#ifdef _WIN32
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) <= 0)
    return {};
  return std::string(name, std::find(name, std::end(name), L'\0'));  // ASCII: a language tag
#else
  const std::string_view languages = Environment("LANGUAGE");
  if (const std::string_view first = languages.substr(0, languages.find(':')); !first.empty())
    return std::string(first);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (!Environment(name).empty())
      return std::string(Environment(name));
  return {};
#endif
}
}  // namespace

std::string UiLanguageFor(std::string_view paRequested, std::string_view paInterfaceLanguage)
{
  if (paRequested == "cs" || paRequested == "en")
    return std::string(paRequested);
  // The language code ends where a territory, a code set or a modifier begins; letter case
  // does not count ("EN_US" is English).
  const std::string_view code = paInterfaceLanguage.substr(0, paInterfaceLanguage.find_first_of("_-.@"));
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const bool isEnglish = code.size() == 2 && lower(code[0]) == 'e' && lower(code[1]) == 'n';
  return isEnglish ? "en" : "cs";
}

std::string ChosenUiLanguage() { return UiLanguageFor(Environment("ROVEK_LANG"), InterfaceLanguage()); }

const TTranslatedText* FindEnglishText(std::string_view paContext, std::string_view paSourceText)
{
  const std::span<const TTranslatedText> texts = EnglishTexts();
  const auto key = [](const TTranslatedText& paText) { return std::tie(paText.Context, paText.Source); };
  const auto found = std::ranges::lower_bound(texts, std::tie(paContext, paSourceText), {}, key);
  return found != texts.end() && key(*found) == std::tie(paContext, paSourceText) ? &*found : nullptr;
}

void InstallModelTranslation(std::string_view paLanguage)
{
  if (paLanguage != "en")
    return;
  SetTranslationHandler([](const char* paContext, const char* paSourceText) {
    const TTranslatedText* text = FindEnglishText(paContext, paSourceText);
    return std::string(text ? text->Translation : paSourceText);
  });
}

std::string Translate(const char* paContext, const char* paSourceText)
{
  return Handler() ? Handler()(paContext, paSourceText) : std::string(paSourceText);
}

std::string FormatText(std::string_view paPattern, std::initializer_list<std::string_view> paArguments)
{
  std::string text;
  for (std::size_t i = 0; i < paPattern.size(); ++i) {
    const char next = i + 1 < paPattern.size() ? paPattern[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (paPattern[i] == '%' && next >= '1' && next <= '9' && index < paArguments.size()) {
      text += paArguments.begin()[index];
      ++i;
    } else {
      text += paPattern[i];
    }
  }
  return text;
}
