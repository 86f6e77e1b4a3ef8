// A working set keeps its trains' calendars in version 2, and one of version 1 opens as
// it always did.
#include "platform/Unit_FilePath.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "tests/workset/WorkingSetFixture.h"
#include "trains/Unit_TrainFile.h"
#include "workset/Unit_WorkingSetState.h"

#include <gtest/gtest.h>

namespace {
const char* const kWeekdays2027 = "20261213..20271211/12345";
}  // namespace

TEST(WorkingSetCalendar, Version1OpensAndTheCalendarsAreKeptInVersion2)
{
  const TNetworkFiles net = RouteNetworkFiles();
  const std::string fileName = FileBeside(net, "rok.rovek");
  // The network's files by their names alone: they lie beside the working set (and a
  // Windows path would need its backslashes escaped).
  const auto name = [](const std::string& paFile) { return FileNameText(FilePath(paFile).filename()); };
  WriteBytes(fileName, R"({"format": "rovek-workspace", "version": 1,
    "network": {"points": ")" +
                           name(net.PointsFile()) + R"(", "segments": ")" + name(net.SegmentsFile()) + R"("},
    "trains_on_network": [{"train": "Os 1;1;0;0;0;0;0;0;0;120", "route_type": "shortest", "points": ["1-01", "3-01"]}],
    "trains_without_network": ["R 2;1;0;0;0;0;0;0;0;300;0;0;20;0;0;0"]})");
  std::vector<std::string> problems;
  const TWorkingSetFile version1 = ReadWorkingSetFile(fileName, problems);
  TWorkingState state = Opened(version1, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(state.TrainsOnNet.size(), 1u);
  ASSERT_EQ(state.TrainsWithoutNet.size(), 1u);
  EXPECT_FALSE(state.TrainsOnNet[0]->Calendar());
  EXPECT_EQ(StoreWorkingState(state, false).Version(), 1);

  state.TrainsOnNet[0]->SetCalendar(ParseCalendar(kWeekdays2027));
  state.TrainsWithoutNet[0]->SetCalendar(ParseCalendar("20261213:01"));
  const TWorkingSetFile stored = StoreWorkingState(state, false);
  EXPECT_EQ(stored.Version(), 2);
  EXPECT_EQ(stored.TrainsOnNetwork[0].Calendar, kWeekdays2027);
  EXPECT_EQ(stored.TrainsWithoutNetwork[0], "R 2;1;0;0;0;0;0;0;0;300;0;0;20;0;0;0;;;CAL=20261213:01");
  WriteWorkingSetFile(fileName, stored);
  EXPECT_NE(ReadBytes(fileName).find("\"calendar\": \"20261213..20271211/12345\""), std::string::npos);
  const TWorkingSetFile read = ReadWorkingSetFile(fileName, problems);
  EXPECT_EQ(read, stored);
  const TWorkingState reopened = Opened(read, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(reopened.TrainsOnNet[0]->Calendar(), ParseCalendar(kWeekdays2027));
  EXPECT_EQ(reopened.TrainsWithoutNet[0]->Calendar()->DayCount(), 1u);

  // A calendar that is not one keeps the train as it was read, and says why.
  TWorkingSetFile broken = stored;
  broken.TrainsOnNetwork[0].Calendar = "20261213..";
  const TWorkingState kept = Opened(broken, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("20261213.."), std::string::npos) << problems[0];
  EXPECT_EQ(StoreWorkingState(kept, false).TrainsOnNetwork[0], broken.TrainsOnNetwork[0]);
}
