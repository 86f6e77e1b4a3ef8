#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
const TFormatSettings kCzech = CzechFormatSettings();
const TFormatSettings kEnglish{".", ","};
}

TEST(NumberStyle, RoundsHalvesAwayFromZeroAndGroupsThousands)
{
  const struct
  {
    double value;
    const char* czech;
  } cases[] = {
      {0, "0,00"},
      {2056.2, "2\u00A0056,20"},
      {1543.27875, "1\u00A0543,28"},
      {2.675, "2,68"},  // the half the user sees, not the binary 2.67499...
      {-2.675, "-2,68"},
      {-0.001, "0,00"},
      {0.005, "0,01"},
      {999.995, "1\u00A0000,00"},
      {1234567.891, "1\u00A0234\u00A0567,89"},
      {123456789012345.0, "123\u00A0456\u00A0789\u00A0012\u00A0000,00"},  // 12 significant digits
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumberStyle(c.value, kCzech), c.czech) << c.value;
  EXPECT_EQ(FormatNumberStyle(1234.5, kEnglish), "1,234.50");
  EXPECT_EQ(FormatNumberStyle(1234.5, TFormatSettings{",", ""}), "1234,50");
  // Separators of several bytes, as long as a user may set them.
  EXPECT_EQ(FormatNumberStyle(-1234567.5, TFormatSettings{"\u066B", "\u202F"}), "-1\u202F234\u202F567\u066B50");
  EXPECT_EQ(FormatNumberStyle(-1234567.5, TFormatSettings{"<dec>", "<thousand>"}),
            "-1<thousand>234<thousand>567<dec>50");
}

TEST(NumberStyle, RoundsFloatingNoiseAtTwelveDigitsFirst)
{
  // 0.3 * 43.34 * 100 and friends carry noise in the last bits; a charge that is meant
  // to end in a half cent rounds as the half it stands for.
  EXPECT_EQ(FormatNumberStyle(2.1249999999999996, kCzech), "2,13");
  // Noise within the twelve digits next to a half cent, and numbers whose twelve digits
  // reach the cents or stop before them.
  const struct
  {
    double value;
    const char* czech;
  } cases[] = {
      {0.014999999999957147, "0,02"},
      {0.0149999999, "0,01"},
      {9187.3749999951779, "9\u00A0187,38"},
      {-9187.3749999951779, "-9\u00A0187,38"},
      {99999999.995, "100\u00A0000\u00A0000,00"},
      {99999999.994, "99\u00A0999\u00A0999,99"},
      {123456789.125, "123\u00A0456\u00A0789,13"},
      {1234567890.125, "1\u00A0234\u00A0567\u00A0890,13"},
      {-0.0, "0,00"},
      {-0.004999, "0,00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumberStyle(c.value, kCzech), c.czech) << c.value;
}

TEST(GeneralFormat, ShortestFormUpToFifteenDigits)
{
  const struct
  {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {12.5, "12,5"},
      {100, "100"},
      {-3.25, "-3,25"},
      {0.1 + 0.2, "0,3"},
      {1e20, "1E20"},
      {1.5e-7, "1,5E-7"},
      {0.00001, "0,00001"},
      {123456789012345678.0, "1,23456789012346E17"},
      {1234567.0, "1234567"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatGeneral(c.value, kCzech), c.text) << c.value;
}

TEST(FixedFiveDigits, RuleSetFileForms)
{
  const struct
  {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {20, 2, "20,00"},          {42.65, 2, "42,65"},          {7.5, 2, "7,50"},
      {0.6, 3, "0,600"},         {1.075, 3, "1,075"},          {2, 3, "2,000"},
      {12.3456, 2, "12,35"},     {12345.678, 2, "12346,00"},   {1.23456, 3, "1,235"},
      {99999.5, 2, "100000,00"}, {123456.789, 2, "123456,79"}, {123456.789, 3, "123456,79"},
      {-0.5, 2, "-0,50"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixedFiveDigits(c.value, c.decimals, ","), c.text) << c.value;
  EXPECT_EQ(FormatFixedFiveDigits(42.65, 2, "."), "42.65");
}

TEST(StrToFloat, StrictSyntax)
{
  const struct
  {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"42,65", true, 42.65},  {" 42,65 ", true, 42.65}, {"-1,5", true, -1.5}, {"+2", true, 2},     {"1E3", true, 1000},
      {"1,5e-2", true, 0.015}, {"5,", true, 5},          {",5", true, 0.5},    {"1e-400", true, 0}, {"42.65", false, 0},
      {"", false, 0},          {"  ", false, 0},         {",", false, 0},      {"1 000", false, 0}, {"1e", false, 0},
      {"1e+", false, 0},       {"abc", false, 0},        {"1,2,3", false, 0},  {"1e999", false, 0}, {"--1", false, 0},
  };
  for (const auto& c : cases) {
    double value = -99;
    EXPECT_EQ(TryStrToFloat(c.text, ",", value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  double value = 0;
  EXPECT_TRUE(TryStrToFloat("42.65", ".", value));
  EXPECT_THROW(StrToFloat("42.65", ","), EConvertError);
  try {
    StrToFloat("x1", ",");
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("'x1'"), std::string::npos);
  }
}

// Exactly the double nearest to the decimal number, however many digits it has.
TEST(StrToFloat, GivesTheNearestDouble)
{
  const struct
  {
    const char* text;
    double value;
  } cases[] = {
      {"0,1", 0.1},
      {"4,35", 4.35},
      {"2,5E-1", 0.25},
      {"9007199254740992", 9007199254740992.0},
      {"9007199254740993", 9007199254740993.0},
      {"9007199254740995", 9007199254740995.0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0,1234567890123456789", 0.1234567890123456789},
      {"1E22", 1e22},
      {"1E23", 1e23},
      {"3E-22", 3e-22},
      {"3E-23", 3e-23},
      {"0,000000000000000000000001", 1e-24},
      {"1E0022", 1e22},
      {"2,2250738585072014E-308", 2.2250738585072014e-308},
      {"1,7976931348623157e308", 1.7976931348623157e308},
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_TRUE(TryStrToFloat(c.text, ",", value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double zero = 0;
  EXPECT_TRUE(TryStrToFloat("-0,0", ",", zero));
  EXPECT_TRUE(std::signbit(zero));
}

TEST(StrToInt, DecimalWithOptionalSign)
{
  const struct
  {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {"0054", true, 54},
      {"  12", true, 12},
      {"-7", true, -7},
      {"+7", true, 7},
      {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", false, 0},
      {"12 ", false, 0},
      {"", false, 0},
      {"1.0", false, 0},
      {"+-1", false, 0},
      {"$1F", false, 0},
      {"-", false, 0},
  };
  for (const auto& c : cases) {
    std::int32_t value = -99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_THROW(StrToInt("x"), EConvertError);
}
