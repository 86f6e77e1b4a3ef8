#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

TEST(TextFile, LineBreaksAsEachFileKindReadsThem)
{
  const std::string bytes = "a\r\nb\nc\rd\r\n";
  EXPECT_EQ(SplitTextLines(bytes, TLineBreaks::AnyBreak), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines(bytes, TLineBreaks::LineFeed), (Lines{"a", "b", "c\rd"}));
  EXPECT_EQ(SplitTextLines("a\r\n\r\n", TLineBreaks::AnyBreak), (Lines{"a", ""}));
  EXPECT_EQ(SplitTextLines("", TLineBreaks::AnyBreak), Lines{});
}

TEST(TextFile, DecodesCodePageAndByteOrderMarks)
{
  const std::string czech = "Příliš žluťoučký kůň";
  const std::string cp1250 = "P\xF8\xED\x6Ci\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2";
  EXPECT_EQ(SplitTextLines(cp1250, TLineBreaks::AnyBreak), Lines{czech});
  EXPECT_EQ(SplitTextLines("\xEF\xBB\xBF" + czech + "\r\nx", TLineBreaks::AnyBreak), (Lines{czech, "x"}));
  const std::string utf16le = std::string("\xFF\xFE", 2) + std::string("\x59\x01\x0D\x00\x0A\x00\x78\x00", 8);
  EXPECT_EQ(SplitTextLines(utf16le, TLineBreaks::AnyBreak), (Lines{"ř", "x"}));
  const std::string utf16be = std::string("\xFE\xFF", 2) + std::string("\x01\x59\x00\x0A\x00\x78", 6);
  EXPECT_EQ(SplitTextLines(utf16be, TLineBreaks::AnyBreak), (Lines{"ř", "x"}));
  EXPECT_EQ(EncodeCp1250(czech), cp1250);
  EXPECT_EQ(DecodeCp1250(cp1250), czech);
  EXPECT_EQ(EncodeCp1250("a€b→c"), "a\x80" "b?c");  // no arrow in the code page
}

TEST(TextFile, ReaderStreamsAcrossBlocks)
{
  TTemporaryFolder folder;
  // Lines that straddle the reader's blocks, a CR LF split between two blocks, and a
  // UTF-16 file whose units straddle them too.
  std::string bytes, utf16 = "\xFF\xFE";
  Lines expected;
  for (int i = 0; i < 20000; ++i) {
    std::string line = "řádek " + std::to_string(i);
    expected.push_back(line);
    bytes += EncodeCp1250(line) + "\r\n";
    for (char c : EncodeCp1250(line) + "\r\n") {
      const char32_t code = c == '\xF8' ? 0x159 : c == '\xE1' ? 0xE1 : static_cast<unsigned char>(c);
      utf16 += static_cast<char>(code & 0xFF);
      utf16 += static_cast<char>(code >> 8);
    }
  }
  for (const auto& [name, content] : {std::pair{"cp.txt", bytes}, std::pair{"u16.txt", utf16}}) {
    WriteBytes(folder.File(name), content);
    TTextReader reader(folder.File(name), TLineBreaks::AnyBreak);
    std::string line;
    Lines lines;
    while (reader.ReadLine(line))
      lines.push_back(line);
    EXPECT_EQ(lines, expected) << name;
    EXPECT_EQ(reader.LineNumber(), 20000);
  }
  EXPECT_THROW(TTextReader(folder.File("missing.txt"), TLineBreaks::AnyBreak), EInOutError);
}

TEST(TextFile, WriterUsesCodePageAndCrLf)
{
  TTemporaryFolder folder;
  const std::string name = folder.File("out.txt");
  {
    TTextWriter writer(name, TWriteMode::Direct);
    writer.WriteLine("Nákladní");
    writer.WriteLine("");
    writer.Commit();
  }
  EXPECT_EQ(ReadBytes(name), "N\xE1kladn\xED\r\n\r\n");
}

TEST(TextFile, ReplaceWhenDoneKeepsTheOldFileUntilCommit)
{
  TTemporaryFolder folder;
  const std::string name = folder.File("rules.dat");
  WriteBytes(name, "old");
  {
    TTextWriter writer(name, TWriteMode::ReplaceWhenDone);
    writer.WriteLine("new");
    EXPECT_EQ(ReadBytes(name), "old");
  }  // abandoned: no commit
  EXPECT_EQ(ReadBytes(name), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(name).parent_path()),
                          std::filesystem::directory_iterator()),
            1);
  {
    TTextWriter writer(name, TWriteMode::ReplaceWhenDone);
    writer.WriteLine("new");
    writer.Commit();
  }
  EXPECT_EQ(ReadBytes(name), "new\r\n");
  EXPECT_THROW(TTextWriter(folder.File("no/such/folder.dat"), TWriteMode::ReplaceWhenDone), EInOutError);
}

TEST(TextFile, SameFileByIdentityNotByName)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("a.csv"), "x");
  EXPECT_TRUE(IsSameFile(folder.File("a.csv"), folder.File("./a.csv")));
  EXPECT_FALSE(IsSameFile(folder.File("a.csv"), folder.File("b.csv")));
}
