#include "network/Unit_TStationCategories.h"

#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "tests/TestSupport.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

TEST(StationCategories, ReadsEntriesByPointOrByNumberAndPutsThemOnTheNetwork)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("kategorie.txt"),
             "# Praha hl.n. 11, Brno hl.n. 12\r\n"
             "1-01;11\r\n"
             "\r\n"
             "  2 ; 13   # every district of number 2\n"
             "2-02;12\n");
  const auto net = LoadNetwork(
      PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(2, 2, "C") + PointLine(1, 2, "D") + PointLine(3, 1, "E"),
      SegmentLine(1, 1, 2, 1, "1"));
  const TStationCategories categories = TStationCategories::Read(folder.File("kategorie.txt"));
  categories.ApplyTo(*net);
  const struct
  {
    const char* point;
    int category;
  } cases[] = {{"A", 11}, {"B", 13}, {"C", 12}, {"D", 0}, {"E", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(PointNamed(*net, c.point)->StationCategory(), c.category) << c.point;
  // Applying others puts those in place, a point not listed without one.
  TStationCategories others;
  others.Add("3;15");
  others.ApplyTo(*net);
  EXPECT_EQ(PointNamed(*net, "A")->StationCategory(), 0);
  EXPECT_EQ(PointNamed(*net, "E")->StationCategory(), 15);
}

TEST(StationCategories, ALineThatIsNotAnEntryIsRefusedWithTheFileAndTheLine)
{
  TTemporaryFolder folder;
  const struct
  {
    const char* line;
    const char* message;
  } cases[] = {
      {"5457-03 11", "není ve tvaru"},
      {"5457-03;10", "kategorie 10 není od 11 do 15"},
      {"5457-03;16", "kategorie 16 není od 11 do 15"},
      {"5457-03;x", "kategorie 'x' není celé číslo"},
      {"a-03;11", "číslo bodu 'a' není celé číslo"},
      {"5457-b;11", "obvod 'b' není celé číslo"},
      {"5457-03;11\n5457-03;12", "bod 5457-03 je uveden podruhé"},
  };
  for (const auto& c : cases) {
    WriteBytes(folder.File("k.txt"), std::string("# header\n") + c.line + "\n");
    try {
      TStationCategories::Read(folder.File("k.txt"));
      ADD_FAILURE() << c.line;
    } catch (const EConvertError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(folder.File("k.txt") + ", řádek "), std::string::npos) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  EXPECT_THROW(TStationCategories::Read(folder.File("none.txt")), EInOutError);
}
