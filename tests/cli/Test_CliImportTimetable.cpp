// rovek-cli import-timetable: the test timetable packed in a zip, imported as a working set
// on the small network, and the budget of what it imported.
#include "tests/cli/CliRun.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "tests/workset/TimetableFixture.h"

#include <minizip/zip.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A zip of the files, deflated, as a publication packs them.
void WriteZip(const std::string& paFileName, const std::vector<std::pair<std::string, std::string>>& paFiles)
{
  zipFile zip = zipOpen64(paFileName.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, text] : paFiles) {
    ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

}  // namespace

TEST(CliImportTimetable, ZipImportedWithTheReportAndBudgeted)
{
  TTemporaryFolder folder;
  const TNetworkFiles net = RouteNetworkFiles();
  const std::string zip = folder.File("jr.zip");
  WriteZip(zip, TestTimetableFiles());
  const std::string workingSet = folder.File("jr.rovek");
  const std::string stations = folder.File("stanice.txt");  // the stops' categories, which passenger trains pay by
  WriteBytes(stations, "1;11\r\n2;12\r\n3;13\r\n5;14\r\n");
  const TRun run = Cli({"import-timetable", zip, "--db", net.PointsFile(), "--du", net.SegmentsFile(), "--stations",
                        stations, "--weight-passenger", "250", "-o", workingSet});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Zavedeno vlaků: 3 z 4 cest.\n");
  std::string report;
  for (const auto& [file, problem] : kTestTimetableProblems)
    report += "rovek-cli: " + zip + "/" + file + problem + "\n";
  EXPECT_EQ(run.err, report);

  // Each train's year is its runs times the charge of one run under each rule set (none is
  // bounded in time but those of 2027, which cover December 2026 alike), and the totals
  // their sums.
  const TRun budget = Cli({"budget", workingSet, "--json"});
  ASSERT_EQ(budget.exitCode, 0) << budget.err;
  const TJson document = Json(budget);
  const std::vector<std::pair<std::string, int>> runs = {{"1001", 5}, {"2002", 2}, {"4004", 1}};
  ASSERT_EQ(document["trains"].size(), runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(document["trains"][i]["name"], runs[i].first);
    EXPECT_EQ(document["trains"][i]["runs"], runs[i].second);
  }
  EXPECT_EQ(document["totals"]["runs"], 8);
  for (std::size_t family = 0; family < document["families"].size(); ++family) {
    double sum = 0;
    for (const TJson& train : document["trains"]) {
      const TJson& year = train["years"][family];
      double trainSum = 0;
      for (const TJson& window : year["windows"])
        trainSum += window["days"].get<double>() * window["charge_of_run"].get<double>();
      EXPECT_NEAR(year["charge"].get<double>(), trainSum, 1e-6) << train["name"] << " " << family;
      sum += trainSum;
    }
    EXPECT_NEAR(document["totals"]["years"][family]["charge"].get<double>(), sum, 1e-6) << family;
  }
}

TEST(CliImportTimetable, UsageErrors)
{
  const TNetworkFiles net = RouteNetworkFiles();
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"import-timetable", "a.xml", "--db", net.PointsFile(), "-o", "a.rovek"},
        {"import-timetable", "a.xml", "--db", net.PointsFile(), "--du", net.SegmentsFile()},
        {"import-timetable", "--db", net.PointsFile(), "--du", net.SegmentsFile(), "-o", "a.rovek"},
        {"import-timetable", "a.xml", "--db", net.PointsFile(), "--du", net.SegmentsFile(), "--weight-freight", "0",
         "-o", "a.rovek"}})
    EXPECT_EQ(Cli(arguments).exitCode, 2) << arguments.back();
}
