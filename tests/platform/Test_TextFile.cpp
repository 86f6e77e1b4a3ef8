#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

#ifndef _WIN32
#include <iconv.h>
#endif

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
  EXPECT_EQ(EncodeCp1250("a€b→c"),
            "a\x80"
            "b?c");  // no arrow in the code page
}

// Runs of ASCII are taken many bytes at a time: a character outside ASCII is found at
// every place within and after such a run, and an invalid byte too.
TEST(TextFile, CharactersOutsideAsciiAreFoundAtEveryPlaceOfALine)
{
  for (std::size_t before = 0; before <= 17; ++before)
    for (const std::size_t after : {0, 1, 7, 8, 9}) {
      const std::string text = std::string(before, 'a') + "ž" + std::string(after, 'b');
      const std::string cp1250 = std::string(before, 'a') + "\x9E" + std::string(after, 'b');
      EXPECT_EQ(EncodeCp1250(text), cp1250) << before << ' ' << after;
      EXPECT_EQ(DecodeCp1250(cp1250), text) << before << ' ' << after;
      EXPECT_EQ(ValidUtf8(std::string(before, 'a') + "\xFF" + std::string(after, 'b')),
                std::string(before, 'a') + "\uFFFD" + std::string(after, 'b'))
          << before << ' ' << after;
    }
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

namespace {

// The lines of a file read in blocks of paBlockSize bytes, and the encoding it was read in.
Lines ReadInBlocks(const std::string& paFileName, TLineBreaks paLineBreaks, std::size_t paBlockSize,
                   TTextEncoding* paEncoding = nullptr)
{
  TTextReader reader(paFileName, paLineBreaks, paBlockSize);
  Lines lines;
  std::string line;
  while (reader.ReadLine(line))
    lines.push_back(line);
  if (paEncoding)
    *paEncoding = reader.Encoding();
  return lines;
}

std::string Utf16(const std::string& paText, TTextEncoding paEncoding)
{
  return ByteOrderMark(paEncoding) + EncodeText(paText, paEncoding);
}

}  // namespace

TEST(TextFile, ReadingInBlocksOfAnySizeGivesTheLinesOfTheWholeText)
{
  TTemporaryFolder folder;
  const std::string file = folder.File("text.txt");
  // Breaks, multi-byte sequences and UTF-16 units fall across the edges of small blocks.
  const struct
  {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
      {"\r\r\n\n\rx\r", {"", "", "", "", "x"}},
      {"P\xF8\xED\r\n\x9Elu\x9Dou\xE8k\xFD\r", {"Pří", "žluťoučký"}},
      {"žluť\r\nkůň €\n😀", {"žluť", "kůň €", "😀"}},
      {"\xEF\xBB\xBF", {}},
      {"\xEF\xBB\xBFř\xC0\x8A\r\n\xE2\x82\r\nx\xF0\x9F\x98", {"ř\uFFFD\uFFFD", "\uFFFD", "x\uFFFD"}},
      {Utf16("ř\r\n😀\rx€\n", TTextEncoding::Utf16LE), {"ř", "😀", "x€"}},
      {Utf16("ř\r\n😀\rx€", TTextEncoding::Utf16BE) + "\x01", {"ř", "😀", "x€\uFFFD"}},
  };
  for (const auto& c : cases) {
    WriteBytes(file, c.bytes);
    for (const std::size_t blockSize :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, TTextReader::kDefaultBlockSize}) {
      EXPECT_EQ(ReadInBlocks(file, TLineBreaks::AnyBreak, blockSize), c.lines) << c.bytes << " / " << blockSize;
      EXPECT_EQ(ReadInBlocks(file, TLineBreaks::AnyBreak, blockSize), SplitTextLines(c.bytes, TLineBreaks::AnyBreak));
      EXPECT_EQ(ReadInBlocks(file, TLineBreaks::LineFeed, blockSize), SplitTextLines(c.bytes, TLineBreaks::LineFeed))
          << c.bytes << " / " << blockSize;
    }
  }
}

TEST(TextFile, EncodingIsDecidedOnTheFilesStart)
{
  TTemporaryFolder folder;
  const std::string file = folder.File("text.txt");
  const std::string ascii(kEncodingWindow - 1, 'a');
  const struct
  {
    std::string bytes;
    TTextEncoding encoding;
    std::string start;
  } cases[] = {
      {"N\xE1kladn\xED", TTextEncoding::Cp1250, "Nákladní"},
      {"Nákladní", TTextEncoding::Utf8, "Nákladní"},
      {"plain ASCII", TTextEncoding::Cp1250, "plain ASCII"},
      {"\xEF\xBB\xBFNákladní", TTextEncoding::Utf8WithMark, "Nákladní"},
      {Utf16("ř", TTextEncoding::Utf16LE), TTextEncoding::Utf16LE, "ř"},
      {Utf16("ř", TTextEncoding::Utf16BE), TTextEncoding::Utf16BE, "ř"},
      {"\xC5\xBE\xE1", TTextEncoding::Cp1250, "Ĺľá"},  // one invalid sequence is enough
      {"\xC5", TTextEncoding::Cp1250, "Ĺ"},            // the file cuts the sequence off
      // A sequence cut off by the window's end, the file going on, is valid UTF-8.
      {ascii + "ž", TTextEncoding::Utf8, ascii + "ž"},
      // The limit: a first window of plain ASCII decides for the code page.
      {ascii + "aa\xC5\xBE", TTextEncoding::Cp1250, ascii + "aaĹľ"},
  };
  for (const auto& c : cases) {
    WriteBytes(file, c.bytes);
    TTextEncoding encoding;
    const Lines lines = ReadInBlocks(file, TLineBreaks::AnyBreak, TTextReader::kDefaultBlockSize, &encoding);
    EXPECT_EQ(encoding, c.encoding) << c.bytes.substr(0, 20);
    EXPECT_EQ(lines, Lines{c.start}) << c.bytes.substr(0, 20);
    EXPECT_EQ(SplitTextLines(c.bytes, TLineBreaks::AnyBreak), Lines{c.start}) << c.bytes.substr(0, 20);
  }
}

TEST(TextFile, InvalidUtf8BecomesTheReplacementCharacter)
{
  // Overlong forms of LF, CR and ';', surrogates, values above U+10FFFF, truncated
  // sequences and stray continuation bytes: one U+FFFD for each maximal invalid part.
  const struct
  {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"a\xC0\x8A"
       "b",
       "a\uFFFD\uFFFDb"},
      {"\xC0\x8D", "\uFFFD\uFFFD"},
      {"\xC0\xBB", "\uFFFD\uFFFD"},
      {"\xC1\xBF", "\uFFFD\uFFFD"},
      {"\xE0\x80\x8A", "\uFFFD\uFFFD\uFFFD"},
      {"\xF0\x80\x80\x8A", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF5\x80", "\uFFFD\uFFFD"},
      {"\xFF", "\uFFFD"},
      {"a\xBF"
       "b",
       "a\uFFFDb"},
      {"\xE2\x82", "\uFFFD"},
      {"\xE2\x82x", "\uFFFDx"},
      {"\xF0\x9F\x98x", "\uFFFDx"},
      {"ž€😀\xED\x9F\xBF\xF4\x8F\xBF\xBF", "ž€😀\uD7FF\U0010FFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidUtf8(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(SplitTextLines("\xEF\xBB\xBF" + c.bytes, TLineBreaks::AnyBreak), Lines{c.text}) << c.bytes;
    EXPECT_EQ(EncodeText(c.bytes, TTextEncoding::Utf8), c.text) << c.bytes;
  }
  // The encoders read no overlong form as the character it would spell.
  EXPECT_EQ(EncodeCp1250("a\xC0\x8A\xC0\x8D\xC0\xBB"
                         "b"),
            "a??????b");
  EXPECT_EQ(EncodeCp1250("\xC5"
                         "b\xC5\xC5\xBE"),
            "?b?\x9E");  // a lead byte without its second one
  EXPECT_EQ(EncodeText("\xC0\xBB", TTextEncoding::Utf16LE), "\xFD\xFF\xFD\xFF");
}

TEST(TextFile, WriterWritesEveryEncodingWithItsMarkAndReadsBack)
{
  TTemporaryFolder folder;
  const std::string file = folder.File("out.txt");
  const Lines lines = {"Děčín → Ústí", "", "x"};
  for (const TTextEncoding encoding : {TTextEncoding::Cp1250, TTextEncoding::Utf8, TTextEncoding::Utf8WithMark,
                                       TTextEncoding::Utf16LE, TTextEncoding::Utf16BE}) {
    {
      TTextWriter writer(file, TWriteMode::ReplaceWhenDone, encoding);
      for (const std::string& line : lines)
        writer.WriteLine(line);
      writer.Commit();
    }
    const std::string expected = encoding == TTextEncoding::Cp1250 ? "Děčín ? Ústí" : lines[0];
    EXPECT_EQ(ReadBytes(file), ByteOrderMark(encoding) + EncodeText(expected + "\r\n\r\nx\r\n", encoding));
    TTextEncoding read;
    EXPECT_EQ(ReadInBlocks(file, TLineBreaks::AnyBreak, TTextReader::kDefaultBlockSize, &read),
              (Lines{expected, "", "x"}));
    EXPECT_EQ(read, encoding);
  }
}

TEST(TextFile, CodePageTextThatWouldReadOtherwiseIsWrittenAsUtf8WithAMark)
{
  TTemporaryFolder folder;
  const std::string file = folder.File("out.txt");
  // Windows-1250 bytes FF FE, FE FF and EF BB BF look like byte-order marks; C5 BB is
  // valid UTF-8. A file longer than the reader's window is decided on its window.
  Lines longFile(20000, "Ĺ» " + std::string(60, 'x'));
  const Lines cases[] = {{"˙ţPoplatky", "1"}, {"ţ˙Poplatky"}, {"ď»żPoplatky"}, {"Ĺ»"}, longFile};
  for (const Lines& lines : cases) {
    {
      TTextWriter writer(file, TWriteMode::Direct);
      for (const std::string& line : lines)
        writer.WriteLine(line);
      writer.Commit();
    }
    TTextEncoding encoding;
    EXPECT_EQ(ReadInBlocks(file, TLineBreaks::AnyBreak, TTextReader::kDefaultBlockSize, &encoding), lines) << lines[0];
    EXPECT_EQ(encoding, TTextEncoding::Utf8WithMark) << lines[0];
  }
}

TEST(TextFile, SaveOntoASymbolicLinkReplacesTheFileItLeadsTo)
{
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a right on Windows that users seldom have";
#endif
  namespace fs = std::filesystem;
  TTemporaryFolder folder;
  fs::create_directory(folder.File("data"));
  const std::string target = folder.File("data/rules.dat");
  WriteBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("link2.dat", folder.File("link.dat"));  // a chain of relative links
  fs::create_symlink("data/rules.dat", folder.File("link2.dat"));
  fs::create_symlink("data/new.dat", folder.File("dangling.dat"));
  const auto save = [](const std::string& paFileName) {
    TTextWriter writer(paFileName, TWriteMode::ReplaceWhenDone);
    writer.WriteLine("new");
    writer.Commit();
  };
  EXPECT_EQ(FileToReplace(folder.File("link.dat")), target);
  save(folder.File("link.dat"));
  EXPECT_TRUE(fs::is_symlink(folder.File("link.dat")));
  EXPECT_TRUE(fs::is_symlink(folder.File("link2.dat")));
  EXPECT_EQ(ReadBytes(target), "new\r\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A dangling link is followed too: the file it names is created.
  save(folder.File("dangling.dat"));
  EXPECT_TRUE(fs::is_symlink(folder.File("dangling.dat")));
  EXPECT_EQ(ReadBytes(folder.File("data/new.dat")), "new\r\n");
  // A loop of links saves nothing.
  fs::create_symlink("b.dat", folder.File("a.dat"));
  fs::create_symlink("a.dat", folder.File("b.dat"));
  EXPECT_THROW(save(folder.File("a.dat")), EInOutError);
  const auto count = [](const std::string& paFolder) {
    return std::distance(fs::directory_iterator(paFolder), fs::directory_iterator());
  };
  EXPECT_EQ(count(folder.File("")), 6);  // data and five links: no temporary file left
  EXPECT_EQ(count(folder.File("data")), 2);
}

TEST(TextFile, CzechFileNamesAreWrittenAndReadUnderTheirOwnName)
{
  namespace fs = std::filesystem;
  TTemporaryFolder folder;
  // Windows opens a name by its UTF-16 form; spelt in the code page it would be another file.
  const std::string name = folder.File("Vlaky žluťoučký kůň.csv");
  for (const TWriteMode mode : {TWriteMode::Direct, TWriteMode::ReplaceWhenDone}) {
    {
      TTextWriter writer(name, mode);
      writer.WriteLine("Kůň");
      writer.Commit();
    }
    EXPECT_EQ(ReadTextFileLines(name, TLineBreaks::AnyBreak), Lines{"Kůň"});
  }
  const fs::path created = *fs::directory_iterator(FilePath(folder.File("")));
  EXPECT_EQ(created.filename(), fs::path(u8"Vlaky žluťoučký kůň.csv"));
  EXPECT_TRUE(IsSameFile(name, folder.File("./Vlaky žluťoučký kůň.csv")));
  RemoveFile(name);
  EXPECT_FALSE(fs::exists(created));
}

#ifndef _WIN32
namespace {

// The bytes converted by the C library's iconv, or nullopt where it refuses them.
std::optional<std::string> Iconv(const char* paTo, const char* paFrom, const std::string& paBytes)
{
  const iconv_t converter = iconv_open(paTo, paFrom);
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << paFrom;
  std::string input = paBytes, output(paBytes.size() * 4 + 4, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size(), outLeft = output.size();
  const bool isConverted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!isConverted)
    return std::nullopt;
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

TEST(TextFile, CodePageTableConvertsEveryByteAsIconvDoes)
{
  for (int byte = 0; byte < 256; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const std::string text = DecodeCp1250(bytes);
    // The bytes the code page leaves undefined stand for the code point of their number.
    std::string undefined;
    AppendUtf8(undefined, static_cast<char32_t>(byte));
    EXPECT_EQ(text, Iconv("UTF-8", "CP1250", bytes).value_or(undefined)) << byte;
    EXPECT_EQ(EncodeCp1250(text), bytes) << byte;
    if (text != undefined || byte < 0x80) {
      EXPECT_EQ(Iconv("CP1250", "UTF-8", text), bytes) << byte;
    }
  }
}

TEST(TextFile, Utf16IsDecodedAsIconvDecodesIt)
{
  // A pair, noncharacters, lone surrogates of either half, a pair cut off by the end.
  const struct
  {
    std::string littleEndian;
    std::string text;
  } cases[] = {
      {std::string("\x3D\xD8\x00\xDE", 4), "😀"},
      {std::string("\xFF\xFF\xFE\xFF", 4), "\uFFFF\uFFFE"},
      {std::string("a\0\x00\xDC"
                   "b\0",
                   6),
       "a\uFFFD"
       "b"},
      {std::string("\x3D\xD8x\0", 4), "\uFFFDx"},
      {std::string("\x3D\xD8", 2), "\uFFFD"},
  };
  for (const auto& c : cases) {
    std::string bigEndian = c.littleEndian;
    for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2)
      std::swap(bigEndian[i], bigEndian[i + 1]);
    EXPECT_EQ(SplitTextLines("\xFF\xFE" + c.littleEndian, TLineBreaks::AnyBreak), Lines{c.text}) << c.text;
    EXPECT_EQ(SplitTextLines("\xFE\xFF" + bigEndian, TLineBreaks::AnyBreak), Lines{c.text}) << c.text;
    if (c.text.find("\uFFFD") == std::string::npos) {
      EXPECT_EQ(Iconv("UTF-8", "UTF-16LE", c.littleEndian), c.text);
      EXPECT_EQ(Iconv("UTF-8", "UTF-16BE", bigEndian), c.text);
    }
  }
}
#endif
