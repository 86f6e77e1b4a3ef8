#pragma once
// The model's texts for the user, in the user's language. Czech is the source language: the
// model writes its texts in Czech and asks the hook for each one's translation; without a
// hook (the tests) the texts stay Czech. The English is built into the programs as a table
// made from translations/rovek_model_en.ts, so that it needs no Qt: rovek-cli and its
// Windows build speak English as the desktop does (platform/qt/Unit_Translation.h).
//
// lupdate finds the texts in Translate("Context", "text") calls (told so by
// -tr-function-alias translate+=Translate) and in QT_TRANSLATE_NOOP("Context", "text"),
// for texts kept in constants and translated where they are shown.
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x  // as Qt's: marks the text for lupdate, and is the text
#endif

// The translation of the UTF-8 source text in its context; the source text when there is none.
using TTranslationHandler = std::function<std::string(const char* paContext, const char* paSourceText)>;

// Installs a handler and returns the previous one.
TTranslationHandler SetTranslationHandler(TTranslationHandler paHandler);
std::string Translate(const char* paContext, const char* paSourceText);

// The pattern with %1 to %9 replaced by the arguments, in one pass, so that a "%2" inside an
// argument stays as it is. Translations may order the arguments differently.
std::string FormatText(std::string_view paPattern, std::initializer_list<std::string_view> paArguments);

// "en" or "cs": ROVEK_LANG=en or ROVEK_LANG=cs when set so; else English for a user whose
// interface language is English, Czech for anyone else. The interface language is the first
// of LANGUAGE's list, else LC_ALL, LC_MESSAGES or LANG, the first set (as Qt reads it for the
// desktop); on Windows the user's display language.
std::string ChosenUiLanguage();
// The same choice from the given ROVEK_LANG and interface language ("en_GB.UTF-8", "en-US").
std::string UiLanguageFor(std::string_view paRequested, std::string_view paInterfaceLanguage);

// For English, points the hook at the built-in English; for any other language leaves it.
void InstallModelTranslation(std::string_view paLanguage);

// One translation of the built-in English.
struct TTranslatedText
{
  std::string_view Context, Source, Translation;
};

// The built-in English sorted by context and source (for a binary search); made by the build.
std::span<const TTranslatedText> EnglishTexts();

// The built-in English of the source text in its context; null when it has none.
const TTranslatedText* FindEnglishText(std::string_view paContext, std::string_view paSourceText);

// The table in the order FindEnglishText searches it, sorted when the program is compiled.
template <std::size_t N>
constexpr std::array<TTranslatedText, N> SortedTexts(std::array<TTranslatedText, N> paTexts)
{
  std::ranges::sort(paTexts, {}, [](const TTranslatedText& paText) { return std::tie(paText.Context, paText.Source); });
  return paTexts;
}
