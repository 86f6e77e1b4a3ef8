#include "platform/Unit_Translation.h"

#include "trains/Unit_TRouteOnNet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

TEST(FormatText, FillsEachNumberedArgumentOnce)
{
  const struct
  {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"Soubor %1, řádek %2.", "Soubor a.db, řádek %1."},  // an argument's "%1" is not filled in again
      {"%2 before %1", "%1 before a.db"},                  // a translation may reorder them
      {"%1 and %1", "a.db and a.db"},
      {"%3 of %1", "%3 of a.db"},  // a number without its argument stays
      {"100 % a %0", "100 % a %0"},
      {"ends with %", "ends with %"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatText(c.pattern, {"a.db", "%1"}), c.text) << c.pattern;
}

// The model asks the hook for a text's translation before it fills in the arguments.
TEST(Translate, TheHookTranslatesTheModelsTextsBeforeTheirArgumentsAreFilled)
{
  EXPECT_EQ(RouteText(TRouteType::Shortest, {"A", "B"}), "Nejkratší: A - B");  // no hook: the Czech source
  TTranslationHandler previous = SetTranslationHandler([](const char* paContext, const char* paSourceText) {
    return std::string(paContext) == "Route" && std::string(paSourceText) == "Nejkratší: %1" ? "Shortest: %1"
                                                                                             : paSourceText;
  });
  EXPECT_EQ(RouteText(TRouteType::Shortest, {"A", "B"}), "Shortest: A - B");
  EXPECT_EQ(RouteText(TRouteType::Cheapest, {"A", "B"}), "Nejlevnější: A - B");  // a text without translation
  SetTranslationHandler(std::move(previous));
  EXPECT_EQ(RouteText(TRouteType::Shortest, {"A"}), "Nejkratší: A");
}

TEST(UiLanguage, ChoosesByRequestElseByTheInterfaceLanguage)
{
  const struct
  {
    const char *requested, *interfaceLanguage, *chosen;
  } cases[] = {
      {"", "en_GB.UTF-8", "en"},
      {"", "en-US", "en"},
      {"", "EN_us", "en"},
      {"", "en", "en"},
      {"", "en@euro", "en"},
      {"", "cs_CZ.UTF-8", "cs"},
      {"", "de_DE.UTF-8", "cs"},
      {"", "C.UTF-8", "cs"},
      {"", "C", "cs"},
      {"", "", "cs"},
      {"", "english", "cs"},
      {"cs", "en_US", "cs"},
      {"en", "cs_CZ", "en"},
      {"de", "en_GB", "en"},
      {"de", "cs_CZ.UTF-8", "cs"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UiLanguageFor(c.requested, c.interfaceLanguage), c.chosen) << c.requested << " " << c.interfaceLanguage;
}

#ifndef _WIN32
// The interface language is LANGUAGE's first, else the first set of LC_ALL, LC_MESSAGES and
// LANG; the numbers' LC_NUMERIC has no say.
TEST(UiLanguage, ReadsTheInterfaceLanguageFromTheEnvironment)
{
  const struct
  {
    const char *language, *all, *messages, *lang, *numeric;
    const char* chosen;
  } cases[] = {
      {"", "", "", "en_US.UTF-8", "", "en"},
      {"", "", "", "cs_CZ.UTF-8", "en_US.UTF-8", "cs"},
      {"", "", "en_GB.UTF-8", "cs_CZ.UTF-8", "", "en"},
      {"", "cs_CZ.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", "", "cs"},
      {"en:cs", "", "", "cs_CZ.UTF-8", "", "en"},
      {"cs", "en_US.UTF-8", "", "", "", "cs"},
      {"en", "", "", "C", "", "en"},
      {"", "", "", "", "", "cs"},
  };
  const char* const names[] = {"ROVEK_LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* name : names)
    saved.emplace_back(name, std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
  const auto set = [](const char* paName, const char* paValue) {
    if (*paValue)
      setenv(paName, paValue, 1);
    else
      unsetenv(paName);
  };
  for (const auto& c : cases) {
    set("ROVEK_LANG", "");
    set("LANGUAGE", c.language);
    set("LC_ALL", c.all);
    set("LC_MESSAGES", c.messages);
    set("LANG", c.lang);
    set("LC_NUMERIC", c.numeric);
    EXPECT_EQ(ChosenUiLanguage(), c.chosen) << c.language << "|" << c.all << "|" << c.messages << "|" << c.lang;
    set("ROVEK_LANG", "en");
    EXPECT_EQ(ChosenUiLanguage(), "en");
  }
  for (const auto& [name, value] : saved)
    set(name.c_str(), value ? value->c_str() : "");
}
#endif
