#pragma once
// The model's texts for the user, in the user's language. Czech is the source language: the
// model writes its texts in Czech and asks the hook for each one's translation; without a
// hook (the tests, the Windows build) the texts stay Czech. The desktop and rovek-cli point
// the hook at Qt's translations (platform/qt/Unit_Translation.h).
//
// lupdate finds the texts in Translate("Context", "text") calls (told so by
// -tr-function-alias translate+=Translate) and in QT_TRANSLATE_NOOP("Context", "text"),
// for texts kept in constants and translated where they are shown.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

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
