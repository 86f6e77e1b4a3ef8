#include "platform/Unit_EmbeddedTexts.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

TEST(EmbeddedTexts, FoundByNameIgnoringCase)
{
  EXPECT_TRUE(FindEmbeddedText("rules_and_prices_2013").starts_with("Poplatky 2013\r\n21\r\n"));
  EXPECT_EQ(FindEmbeddedText("RULES_AND_PRICES_2011"), FindEmbeddedText("rules_and_prices_2011"));
  EXPECT_FALSE(FindEmbeddedText("rules_and_prices_2011").ends_with("\n"));
  EXPECT_THROW(FindEmbeddedText("rules_and_prices_2014"), EResNotFound);
}

TEST(Notice, GoesToTheInstalledHandler)
{
  TNoticeRecorder recorder;
  ShowNotice("Výpočetní vzorec nelze spočíst!");
  EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Výpočetní vzorec nelze spočíst!"});
}
