#include "platform/Unit_CNumericLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

#ifdef _WIN32
const char* const kCzechLocale = "Czech";
#else
const char* const kCzechLocale = "cs_CZ.UTF-8";
#endif

std::string Formatted(double paValue)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", paValue);
  return text;
}

}  // namespace

TEST(CNumericLocale, FullStopWhileItLivesTheLocalesOwnSeparatorBeforeAndAfter)
{
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, kCzechLocale))
    GTEST_SKIP() << "no locale " << kCzechLocale;
  EXPECT_EQ(Formatted(0.7), "0,7");
  {
    const TCNumericLocale cNumbers;
    EXPECT_EQ(Formatted(0.7), "0.7");
  }
  EXPECT_EQ(Formatted(0.7), "0,7");
  std::setlocale(LC_NUMERIC, previous.c_str());
}
