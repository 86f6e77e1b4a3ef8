// The public timetable's paths read from CZPTT texts and imported as trains on a small network.
#include "tests/TestSupport.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "tests/workset/TimetableFixture.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"
#include "workset/Unit_TimetableImport.h"
#include "workset/Unit_WorkingSetState.h"

#include <gtest/gtest.h>

namespace {

std::vector<TTimetableMessage> TestMessages()
{
  std::vector<TTimetableMessage> messages;
  for (const auto& [name, text] : TestTimetableFiles())
    ReadTimetableText(text, name, messages);
  return messages;
}

}  // namespace

TEST(TimetableImport, ReadsTheFieldsByTheirLocalNames)
{
  const std::vector<TTimetableMessage> messages = TestMessages();
  ASSERT_EQ(messages.size(), 6u);
  const TTimetableMessage& path = messages[0];
  EXPECT_FALSE(path.IsCancellation);
  EXPECT_EQ(path.Source, "1.xml");
  EXPECT_EQ(path.Identifiers, (std::vector<TTimetableIdentifier>{{"TR", "1111", "TPA1", "01", "2027"},
                                                                 {"PA", "0054", "PA1", "01", "2027"}}));
  ASSERT_EQ(path.Locations.size(), 3u);
  const TTimetableLocation& first = path.Locations[0];
  EXPECT_EQ(first.CountryCode, "CZ");
  EXPECT_EQ(first.PrimaryCode, "00001");
  EXPECT_EQ(first.Name, "Alfa");
  EXPECT_EQ(first.Departure.Time, "23:50:00.0000000+01:00");
  EXPECT_EQ(first.Arrival.Time, "");
  EXPECT_TRUE(first.IsStop);
  EXPECT_EQ(first.TrainNumber, "1001");
  EXPECT_EQ(first.TrafficType, "11");
  EXPECT_EQ(first.ResponsibleRU, "3110");
  EXPECT_FALSE(path.Locations[1].IsStop);
  EXPECT_EQ(path.Locations[2].Arrival.Time, "00:20:00.0000000+01:00");
  EXPECT_EQ(path.Locations[2].Arrival.Offset, 1);
  EXPECT_EQ(path.Bitmap, "1111111");
  EXPECT_EQ(path.Start, std::chrono::year_month_day(std::chrono::year(2026) / 12 / 13));
  EXPECT_EQ(path.End, std::chrono::year_month_day(std::chrono::year(2026) / 12 / 19));
  EXPECT_TRUE(messages[4].IsCancellation);
  EXPECT_EQ(messages[4].PathIdentifier()->Core, "PA1");
  EXPECT_EQ(messages[5].PathIdentifier()->Core, "PA9");

  std::vector<TTimetableMessage> broken;
  EXPECT_THROW(ReadTimetableText("<CZPTTCISMessage><Identifiers>", "x.xml", broken), EConvertError);
}

TEST(TimetableImport, TrainsStopsCalendarsAndWhatWasLeftOut)
{
  const TNetworkFiles files = RouteNetworkFiles();
  const auto net = files.Load();
  const TTimetableImport imported = ImportTimetable(TestMessages(), TNetworkPoints(*net), {250, 1200});

  // Path 1 runs 13.–19.12. less the 15th and 16th; the freight path from Alfa to Gama has no stop.
  const std::vector<TStoredTrainOnNet> expected = {
      {"1001;1;0;0;0;0;0;0;0;250",
       kShortest,
       {"1-01", "3-01", "5-01"},
       false,
       std::nullopt,
       {true, false, true},
       "20261213:1100111"},
      {"2002;0;0;0;0;0;0;0;0;1200",
       kShortest,
       {"1-01", "3-01"},
       false,
       std::nullopt,
       {false, false},
       "20261213:0110000"},
      {"4004;1;0;0;0;0;0;0;0;250", kShortest, {"1-01", "2-01#1"}, false, std::nullopt, {}, "20261213:1"}};
  EXPECT_EQ(imported.Trains, expected);
  std::vector<std::string> problems;
  for (const auto& [file, problem] : kTestTimetableProblems)
    problems.push_back(file + problem);
  EXPECT_EQ(imported.Problems, problems);

  // Every imported route is laid when the working set opens.
  TWorkingSetFile file;
  file.TrainsOnNetwork = imported.Trains;
  TWorkingState state;
  state.Settings = CzechFormatSettings();
  std::vector<std::string> restoreProblems;
  RestoreWorkingSet(state, file, files.Load(), restoreProblems);
  EXPECT_TRUE(restoreProblems.empty());
  ASSERT_EQ(state.TrainsOnNet.size(), 3u);
  // Alfa - Gama the shortest way, through Beta (15 km against 20), then Epsilon.
  EXPECT_EQ(state.TrainsOnNet[0]->RouteOnNetwork()->CompleteRouteOfPoints().size(), 4u);
  EXPECT_EQ(state.TrainsOnNet[0]->Calendar()->DayCount(), 5u);
  EXPECT_EQ(state.TrainsOnNet[1]->GetTypeOfTrain(), "Nákladní doprava");
}
