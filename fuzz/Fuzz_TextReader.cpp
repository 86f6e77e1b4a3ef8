// The text reader: reading a file in blocks of any size gives the lines of splitting its
// whole content, every line is valid UTF-8 without the breaks that end lines, and the
// lines of a file read as UTF-8 or UTF-16, written again in that encoding, read back the
// same. The first input byte chooses the block size and the line breaks; the rest is
// the file.
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_TextFile.h"

#include <string>
#include <vector>

namespace {

// Whole Unicode survives these encodings, so their lines must read back exactly.
bool KeepsEveryCharacter(TTextEncoding paEncoding) { return paEncoding != TTextEncoding::Cp1250; }

void CheckWrittenLinesReadBack(const std::vector<std::string>& paLines, TTextEncoding paEncoding,
                               TLineBreaks paLineBreaks)
{
  const std::string path = TemporaryPath("written.txt");
  {
    TTextWriter writer(path, TWriteMode::ReplaceWhenDone, paEncoding);
    for (const std::string& line : paLines)
      writer.WriteLine(line);
    writer.Commit();
  }
  Check(ReadTextFileLines(path, paLineBreaks) == paLines, "written lines read back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  if (paSize == 0)
    return 0;
  const std::uint8_t choice = paData[0];
  const TLineBreaks lineBreaks = choice & 1 ? TLineBreaks::LineFeed : TLineBreaks::AnyBreak;
  const std::size_t blockSize = choice >> 1 == 0x7F ? TTextReader::kDefaultBlockSize : 1 + (choice >> 1);
  const std::string_view content = AsBytes(paData + 1, paSize - 1);
  const std::string path = WriteTemporaryFile("input.txt", content);

  std::vector<std::string> lines;
  TTextReader reader(path, lineBreaks, blockSize);
  for (std::string line; reader.ReadLine(line);) {
    Check(ValidUtf8(line) == line, "a line is not valid UTF-8");
    Check(line.find('\n') == std::string::npos, "a line holds a line feed");
    Check(lineBreaks == TLineBreaks::LineFeed || line.find('\r') == std::string::npos, "a line holds a CR");
    lines.push_back(std::move(line));
  }
  Check(reader.LineNumber() == static_cast<int>(lines.size()), "the line count differs from the lines read");
  Check(reader.BytesRead() == content.size(), "the bytes read differ from the file's size");
  Check(lines == SplitTextLines(content, lineBreaks), "reading in blocks differs from splitting the whole text");

  std::size_t markLength = 0;
  Check(reader.Encoding() == DetectEncoding(content.substr(0, kEncodingWindow + 1), markLength),
        "the reader's encoding differs from the detected one");
  if (KeepsEveryCharacter(reader.Encoding()))
    CheckWrittenLinesReadBack(lines, reader.Encoding(), lineBreaks);
  return 0;
}
