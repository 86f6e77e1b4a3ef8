// Where a batch writes: the old file stays as it was until the batch ends, then the new
// one takes its place with its rights; and the numbers' separators a file can hold.
#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "trains/Unit_TrainFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
const TFormatSettings kCzech = CzechFormatSettings();
const std::string kLine = "Pn;0;0;1;1;0;0;1;1;1500;0;0;100;20;0;0";
}  // namespace

TEST(BatchTarget, OldFileStaysUntilTheBatchEnds)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), kLine + "\r\n" + kLine + "\r\n" + kLine + ";bad\r\nPn;0;x\r\n");
  WriteBytes(folder.File("out.csv"), "old\r\n");
  namespace fs = std::filesystem;
  fs::permissions(FilePath(folder.File("out.csv")),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int calls = 0;
  const auto progress = [&](std::uint64_t, std::uint64_t) {
    ++calls;
    EXPECT_EQ(ReadBytes(folder.File("out.csv")), "old\r\n");  // as a batch killed now leaves it
    return true;
  };
  EXPECT_THROW(ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech),
                                       kCzech, progress),
               EConvertError);
  EXPECT_EQ(calls, 3);
  // The failed batch has put the lines before the failure in place, as it always kept them.
  EXPECT_EQ(ReadTextFileLines(folder.File("out.csv"), TLineBreaks::LineFeed).size(), 3u);
#ifndef _WIN32
  EXPECT_EQ(fs::status(FilePath(folder.File("out.csv"))).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
  EXPECT_EQ(std::distance(fs::directory_iterator(FilePath(folder.File(""))), fs::directory_iterator()), 2);
}

TEST(BatchTarget, ThousandsSeparatorTheFileCannotHoldBecomesANoBreakSpace)
{
  TTemporaryFolder folder;
  const struct
  {
    std::string Separator;
    std::string Source;    // a Windows-1250 line, or one in UTF-8 with its mark
    std::string Expected;  // the thousands separator in the output's bytes
  } cases[] = {
      {"\u202F", kLine, "\xA0"},                     // the narrow no-break space is not in the code page
      {"\u202F", "\xEF\xBB\xBF" + kLine, "\u202F"},  // UTF-8 holds it
      {" ", kLine, " "},                             // a plain space stays
      {",", kLine, "\xA0"},                          // as the decimal comma would be ambiguous
  };
  for (const auto& c : cases) {
    WriteBytes(folder.File("in.csv"), c.Source + "\r\n");
    TFormatSettings settings = kCzech;
    settings.ThousandSeparator = c.Separator;
    ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), settings);
    EXPECT_NE(ReadBytes(folder.File("out.csv")).find(";6" + c.Expected + "695,59;"), std::string::npos)
        << ReadBytes(folder.File("out.csv"));
  }
}
