#include "platform/Unit_Translation.h"

#include <utility>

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
