#include "platform/Unit_Translation.h"

#include "trains/Unit_TRouteOnNet.h"

#include <gtest/gtest.h>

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
