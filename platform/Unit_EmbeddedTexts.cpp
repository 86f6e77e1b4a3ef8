#include "platform/Unit_EmbeddedTexts.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <cctype>

namespace {
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}

std::string_view FindEmbeddedText(std::string_view paName)
{
  for (const TEmbeddedText& text : EmbeddedTexts())
    if (EqualIgnoringCase(text.Name, paName))
      return text.Content;
  throw EResNotFound(FormatText(Translate("EmbeddedText", "Prostředek %1 nebyl nalezen"), {paName}));
}
