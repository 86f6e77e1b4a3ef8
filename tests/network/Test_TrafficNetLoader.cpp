#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

namespace {
const std::string kTwoPoints = PointLine(5457, 3, "Adamov", -10, 20) + PointLine(300, 300, "Brno", 40, -50);
}

TEST(TrafficNetLoader, ReadsTheFixtureFiles)
{
  // Both files in Windows-1250 with CR LF; names of several words, skipped lines, a
  // segment in the opposite direction and one whose ends are unknown.
  const TTrafficNet net(ROVEK_TEST_DATA "/small.db", ROVEK_TEST_DATA "/small.du", CzechFormatSettings());
  ASSERT_EQ(net.DataPoints().size(), 4u);
  const TDataPoint& first = net.DataPoints()[0];
  EXPECT_EQ(first.Number(), 33015);
  EXPECT_EQ(first.DistrictCode(), 9);
  EXPECT_EQ(first.Name(), "Adamov zastávka");
  EXPECT_EQ(first.XCoordinate(), -5930);
  EXPECT_EQ(first.YCoordinate(), 11501);
  for (std::size_t i = 0; i < net.DataPoints().size(); ++i)
    EXPECT_EQ(net.DataPoints()[i].IndexOfArray(), static_cast<std::int32_t>(i));
  EXPECT_EQ(net.DataPoints()[1].Name(), "Blansko město");
  EXPECT_EQ(net.DataPoints()[2].Name(), "Brno | hlavní");
  EXPECT_EQ(net.DataPoints()[3].Name(), "Říčany");

  ASSERT_EQ(net.DataSegments().size(), 3u);
  const TDataSegment& segment = net.DataSegments()[0];
  EXPECT_EQ(segment.DataPoint1(), &net.DataPoints()[0]);
  EXPECT_EQ(segment.DataPoint2(), &net.DataPoints()[1]);
  EXPECT_DOUBLE_EQ(segment.Length(), 2.123);
  EXPECT_EQ(segment.Category(), u'C');
  EXPECT_FALSE(segment.Electrification());
  for (std::size_t i = 0; i < net.DataSegments().size(); ++i)
    EXPECT_EQ(net.DataSegments()[i].IndexOfArray(), static_cast<std::int32_t>(i));
  EXPECT_EQ(net.DataSegments()[1].DataPoint1(), &net.DataPoints()[2]);
  EXPECT_EQ(net.DataSegments()[1].Category(), u'E');  // 'K' in the file
  EXPECT_TRUE(net.DataSegments()[1].Electrification());

  const auto& incident = net.DataPoints()[1].IncidentDataSegments();
  ASSERT_EQ(incident.size(), 2u);
  EXPECT_EQ(incident[0], &net.DataSegments()[0]);
  EXPECT_EQ(incident[1], &net.DataSegments()[1]);
  EXPECT_EQ(net.MapBoundaries(), (TMapBoundaries{-5930 - 200, 11380 - 200, -5500 + 400, 11501 + 200}));
}

TEST(TrafficNetLoader, CategoryElectrificationAndLength)
{
  const struct
  {
    std::string Length, Category, Electrification;
    double ExpectedLength;
    char16_t ExpectedCategory;
    bool ExpectedElectrification;
  } cases[] = {
      {"12.5", "K", "1", 12.5, u'E', true}, {"12,5", "H", "0", 12.5, u'E', false}, {"7", "E", "A", 7, u'E', true},
      {"0.25", "C", "", 0.25, u'C', false}, {"1", "R", "x", 1, u'R', true},        {"1", "V", "0", 1, u'V', false},
      {"1", "Č", "1", 1, u'Č', true},       {"1", "Cxy", "01", 1, u'C', false},  // only the first character counts
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(kTwoPoints, SegmentLine(5457, 3, 300, 44, c.Length, c.Category, c.Electrification));
    ASSERT_EQ(net->DataSegments().size(), 1u) << c.Length << " " << c.Category;
    const TDataSegment& segment = net->DataSegments()[0];
    EXPECT_DOUBLE_EQ(segment.Length(), c.ExpectedLength);
    EXPECT_EQ(segment.Category(), c.ExpectedCategory) << c.Category;
    EXPECT_EQ(segment.Electrification(), c.ExpectedElectrification) << c.Electrification;
  }
}

TEST(TrafficNetLoader, WhichLinesAndEndsAreUsed)
{
  const std::string points = kTwoPoints + "0056|1|1|Cizina|0|0\r\n" + "54|2|2|Bez nul|0|0\r\n";
  const struct
  {
    std::string Segments;
    std::size_t ExpectedSegments;
  } cases[] = {
      {SegmentLine(5457, 3, 300, 44, "1"), 1},  // district 300 was stored as its low byte, 44
      {SegmentLine(5457, 3, 300, 300, "1"), 0},
      {"54|5457|3|0054|300|44|1|C|1\r\n", 0},  // the code is compared as text
      {"0054|5457|3|0056|300|44|1|C|1\r\n", 0},
      {"0054|5457|3|0054|300|44|1|C|\r\n", 1},         // an empty ninth field
      {"0056|x\r\n", 0},                               // lines of another code are not read at all
      {"0054|5457|3|0054|999|1|not a length\r\n", 0},  // unknown end: nothing else is read
      {"0054|999|bad|0054|300|44\r\n", 0},             // no point has number 999: its district is not read
      {"0054|1|1|0054|300|44|1|C|1\r\n", 0},           // the point of another code was skipped
      {SegmentLine(5457, 3, 5457, 3, "1"), 1},
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(points, c.Segments);
    EXPECT_EQ(net->DataPoints().size(), 2u);
    EXPECT_EQ(net->DataSegments().size(), c.ExpectedSegments) << c.Segments;
  }
}

TEST(TrafficNetLoader, SegmentReturningToItsPointIsListedTwice)
{
  const auto net = LoadNetwork(kTwoPoints, SegmentLine(5457, 3, 5457, 3, "1"));
  const TDataPoint& point = net->DataPoints()[0];
  ASSERT_EQ(point.IncidentDataSegments().size(), 2u);
  EXPECT_EQ(point.IncidentDataSegments()[0], &net->DataSegments()[0]);
  EXPECT_EQ(point.IncidentDataSegments()[1], &net->DataSegments()[0]);
}

TEST(TrafficNetLoader, LineBreaksAndStrayCarriageReturns)
{
  // LF alone ends a line too, the last line needs no break, and a CR inside a line is dropped.
  const auto net = LoadNetwork("0054|1|1|Ad\ramov|0|0\n0054|2|2|Brno|5|5\r\r\n0054|3|3|Cheb|9|9",
                               "0054|1|1|0054|2|2|1|C|1\n0054|2|2|0054|3|3|2|R|0");
  ASSERT_EQ(net->DataPoints().size(), 3u);
  EXPECT_EQ(net->DataPoints()[0].Name(), "Adamov");
  EXPECT_EQ(net->DataPoints()[1].YCoordinate(), 5);
  EXPECT_EQ(net->DataSegments().size(), 2u);
}

TEST(TrafficNetLoader, FieldsAsTheDelimitedTextSplitsThem)
{
  // Spaces stay in the points' fields, control characters part them, quotes and "~~"
  // read as the delimited text's splitting reads them; in the segments file spaces part
  // fields as well.
  const struct
  {
    std::string Point;
    std::string ExpectedName;
  } cases[] = {
      {"0054|1|1|  Adamov  zastávka |0|0", "  Adamov  zastávka "},
      {"\t0054|1|1|\tAdamov\t|0|0\t", "Adamov"},
      {"0054|1|1|Adamov|0|0|", "Adamov"},
      {"0054|1|1|A~~B|0|0", "A B"},
      {"0054|1|1|\"A|\"\"B\"|0|0", "A|\"B"},
      {"0054|1|1||0|0", ""},
  };
  for (const auto& c : cases) {
    const auto net = LoadNetwork(c.Point + "\r\n" + PointLine(2, 2, "B"), " 0054 | 1 | 1 |0054|2|2|1.5 | C |\t1");
    ASSERT_EQ(net->DataPoints().size(), 2u) << c.Point;
    EXPECT_EQ(net->DataPoints()[0].Name(), c.ExpectedName) << c.Point;
    ASSERT_EQ(net->DataSegments().size(), 1u) << c.Point;
    EXPECT_EQ(net->DataSegments()[0].Length(), 1.5);
    EXPECT_TRUE(net->DataSegments()[0].Electrification());
  }
  // A space before the delimiter belongs to the code, which is then not the one used.
  EXPECT_EQ(LoadNetwork("0054 |1|1|A|0|0\r\n" + PointLine(2, 2, "B"), "")->DataPoints().size(), 1u);
}

TEST(TrafficNetLoader, DecimalSeparatorOfTheUser)
{
  const TNetworkFiles files(kTwoPoints, SegmentLine(5457, 3, 300, 44, "12,5"));
  TFormatSettings point = CzechFormatSettings();
  point.DecimalSeparator = ".";
  EXPECT_DOUBLE_EQ(files.Load(point)->DataSegments()[0].Length(), 12.5);

  // A separator that is neither is kept: lengths with a decimal part no longer read.
  TFormatSettings other = CzechFormatSettings();
  other.DecimalSeparator = "·";
  EXPECT_THROW(files.Load(other), EConvertError);
  EXPECT_DOUBLE_EQ(
      TNetworkFiles(kTwoPoints, SegmentLine(5457, 3, 300, 44, "12")).Load(other)->DataSegments()[0].Length(), 12);
}

TEST(TrafficNetLoader, FailuresNameTheFileTheLineAndTheFault)
{
  const std::string goodSegment = SegmentLine(5457, 3, 300, 44, "1");
  const struct
  {
    std::string Points, Segments;
    std::string File;      // which file the message names
    std::string Expected;  // and what it says
  } cases[] = {
      {kTwoPoints + "\r\n", goodSegment, "net.db", "řádek 3: řádek neobsahuje žádné pole"},
      {kTwoPoints, goodSegment + "  \r\n", "net.du", "řádek 2: řádek neobsahuje žádné pole"},
      {"0054|1|2|Jméno|3\r\n", goodSegment, "net.db", "řádek 1: pole 6: chybí"},
      {"0054|1|2\r\n", goodSegment, "net.db", "řádek 1: pole 4: chybí"},
      {"0054|1|2|Jméno|3,5|4\r\n", goodSegment, "net.db", "řádek 1: pole 5: '3,5' není platné celé číslo"},
      {"0054|12 |2|Jméno|3|4\r\n", goodSegment, "net.db", "pole 2: '12 ' není platné celé číslo"},
      {"0054|1|2|Jméno|3|2147483648\r\n", goodSegment, "net.db", "pole 6: '2147483648' není platné"},
      {"0054|1|x|Jméno|3|4\r\n", goodSegment, "net.db", "pole 3: 'x' není platné celé číslo"},
      {kTwoPoints, SegmentLine(5457, 3, 300, 44, "1.234.5"), "net.du", "řádek 1: pole 7: '1.234.5' není platné číslo"},
      {kTwoPoints, SegmentLine(5457, 3, 300, 44, ""), "net.du", "pole 7: '' není platné číslo"},
      // Lengths that no railway has, which would pay a train for its way or overflow a total.
      {kTwoPoints, SegmentLine(5457, 3, 300, 44, "-0,5"), "net.du", "řádek 1: pole 7: délka '-0,5' je záporná"},
      {kTwoPoints, goodSegment + SegmentLine(5457, 3, 300, 44, "2e12"), "net.du", "řádek 2: pole 7: délka '2e12'"},
      {kTwoPoints, SegmentLine(5457, 3, 300, 44, "1e400"), "net.du", "řádek 1: pole 7: "},
      {kTwoPoints, goodSegment + "0054|5457|3|0054|300|44|1||1\r\n", "net.du", "řádek 2: pole 8: chybí kategorie"},
      {kTwoPoints, "0054|5457|3|0054|300|44|1|C\r\n", "net.du", "řádek 1: pole 9: chybí"},
      {kTwoPoints, "0054|5457|3|0054|300\r\n", "net.du", "řádek 1: pole 6: chybí"},
      {kTwoPoints, "0054|5457|3\r\n", "net.du", "řádek 1: pole 4: chybí"},
      {kTwoPoints, "0054|5457|3|0054\r\n", "net.du", "řádek 1: pole 5: chybí"},
      {kTwoPoints, "0054|x|3|0054|300|44|1|C|1\r\n", "net.du", "pole 2: 'x' není platné celé číslo"},
      {kTwoPoints, "0054|5457|y|0054|300|44|1|C|1\r\n", "net.du", "pole 3: 'y' není platné celé číslo"},
      // A points file that yields no point: none of the used code, another delimiter, empty.
      {"0056|1|1|Cizina|0|0\r\n", goodSegment + "0054|x|y|0054\r\n", "net.db", "neobsahuje žádný bod sítě"},
      {"0054;5457;3;Brno;0;0\r\n", goodSegment, "net.db", "neobsahuje žádný bod sítě"},
      {"", goodSegment, "net.db", "neobsahuje žádný bod sítě"},
  };
  for (const auto& c : cases) {
    const TNetworkFiles files(c.Points, c.Segments);
    try {
      files.Load();
      ADD_FAILURE() << "loaded: " << c.Expected;
    } catch (const EConvertError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.File), std::string::npos) << message;
      EXPECT_NE(message.find(c.Expected), std::string::npos) << message;
    }
  }
}

TEST(TrafficNetLoader, MissingFileIsAnInputOutputError)
{
  const TNetworkFiles files(kTwoPoints, "");
  EXPECT_THROW(TTrafficNet(files.PointsFile() + ".none", files.SegmentsFile(), CzechFormatSettings()), EInOutError);
  EXPECT_THROW(TTrafficNet(files.PointsFile(), files.SegmentsFile() + ".none", CzechFormatSettings()), EInOutError);
}

TEST(TrafficNetLoader, AStopRequestedEndsTheLoadWithNothingBuilt)
{
  std::stop_source stop;
  stop.request_stop();
  EXPECT_THROW(
      TTrafficNet(ROVEK_TEST_DATA "/small.db", ROVEK_TEST_DATA "/small.du", CzechFormatSettings(), stop.get_token()),
      ECancelled);
  // A token never requested loads as without one.
  const std::stop_source running;
  EXPECT_EQ(
      TTrafficNet(ROVEK_TEST_DATA "/small.db", ROVEK_TEST_DATA "/small.du", CzechFormatSettings(), running.get_token())
          .DataPoints()
          .size(),
      4u);
}
