// rovek-cli reads the number settings without Qt, and as the desktop reads them through QLocale.
#include "platform/qt/Unit_SystemFormatSettings.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {
TFormatSettings QtFormatSettings(const char* paLocaleName)
{
  const QLocale locale(QString::fromLatin1(paLocaleName));
  return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
}  // namespace

TEST(SystemFormatSettings, EachLocaleHasQtsSeparators)
{
  ASSERT_GT(LocaleNumbers().size(), 100u);
  for (const TLocaleNumbers& numbers : LocaleNumbers()) {
    const std::string name(numbers.Name);
    EXPECT_EQ(LocaleFormatSettings(name), QtFormatSettings(name.c_str())) << name;
  }
}

TEST(SystemFormatSettings, ReadsALocaleNameAsQtDoes)
{
  for (const char* name : {"cs_CZ.UTF-8", "en_US", "en_GB.UTF-8", "de_DE.UTF-8@euro", "de_CH.UTF-8", "fr_CA", "de",
                           "EN_us", "en-US", "en_XX", "xx_YY", "C", "C.UTF-8", "POSIX", ""})
    EXPECT_EQ(LocaleFormatSettings(name), QtFormatSettings(name)) << name;
  EXPECT_EQ(LocaleFormatSettings("cs_CZ.UTF-8"), CzechFormatSettings());  // not the C library's narrow space
}
