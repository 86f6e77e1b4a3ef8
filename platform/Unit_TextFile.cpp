#include "platform/Unit_TextFile.h"

#include "platform/Unit_Errors.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::size_t kBlockSize = 1 << 16;


// Reads one code point of UTF-8 at paPosition; an invalid sequence gives U+FFFD.
char32_t NextCodePoint(std::string_view paText, std::size_t& paPosition)
{
  const auto lead = static_cast<unsigned char>(paText[paPosition++]);
  if (lead < 0x80)
    return lead;
  int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (length < 0)
    return 0xFFFD;
  char32_t code = lead & (0x3F >> length);
  for (int i = 0; i < length; ++i) {
    if (paPosition >= paText.size() || (static_cast<unsigned char>(paText[paPosition]) & 0xC0) != 0x80)
      return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(paText[paPosition++]) & 0x3F);
  }
  return code;
}

class TIconv
{
public:
  TIconv(const char* paTo, const char* paFrom) : aHandle(iconv_open(paTo, paFrom))
  {
    if (aHandle == reinterpret_cast<iconv_t>(-1))
      throw EInOutError(std::string("Převod znaků ") + paFrom + " není k dispozici");
  }
  ~TIconv() { iconv_close(aHandle); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  iconv_t Handle() const { return aHandle; }

private:
  iconv_t aHandle;
};

// The Unicode code point of every Windows-1250 byte, as iconv converts it. The few
// bytes the code page leaves undefined map to the code point of the same number, as
// Windows maps them, so that they survive a round trip.
const std::array<char32_t, 256>& Cp1250ToUnicode()
{
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> result{};
    TIconv converter("UTF-32LE", "CP1250");
    for (int byte = 0; byte < 256; ++byte) {
      char input = static_cast<char>(byte);
      unsigned char output[4] = {};
      char* in = &input;
      char* out = reinterpret_cast<char*>(output);
      std::size_t inLeft = 1, outLeft = sizeof output;
      iconv(converter.Handle(), nullptr, nullptr, nullptr, nullptr);
      if (iconv(converter.Handle(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        result[byte] = static_cast<char32_t>(byte);
      else
        result[byte] = output[0] | (output[1] << 8) | (output[2] << 16) | (output[3] << 24);
    }
    return result;
  }();
  return table;
}

const std::unordered_map<char32_t, char>& UnicodeToCp1250()
{
  static const std::unordered_map<char32_t, char> table = [] {
    std::unordered_map<char32_t, char> result;
    const auto& forward = Cp1250ToUnicode();
    for (int byte = 0x80; byte < 256; ++byte)
      result.emplace(forward[byte], static_cast<char>(byte));
    return result;
  }();
  return table;
}

// The length of the run of ASCII bytes at the start: they read the same in every
// encoding here, so they are copied as they are.
std::size_t AsciiPrefix(std::string_view paBytes)
{
  std::size_t length = 0;
  while (length < paBytes.size() && static_cast<unsigned char>(paBytes[length]) < 0x80)
    ++length;
  return length;
}

void AppendCp1250Decoded(std::string& paText, std::string_view paBytes)
{
  const auto& table = Cp1250ToUnicode();
  while (!paBytes.empty()) {
    const std::size_t ascii = AsciiPrefix(paBytes);
    paText.append(paBytes.substr(0, ascii));
    paBytes.remove_prefix(ascii);
    if (!paBytes.empty()) {
      AppendUtf8(paText, table[static_cast<unsigned char>(paBytes.front())]);
      paBytes.remove_prefix(1);
    }
  }
}

enum class TEncoding { Cp1250, Utf8, Utf16LE, Utf16BE };

// Recognises a byte-order mark at the start of the bytes; returns its length.
std::size_t DetectByteOrderMark(std::string_view paBytes, TEncoding& paEncoding)
{
  if (paBytes.starts_with("\xEF\xBB\xBF")) {
    paEncoding = TEncoding::Utf8;
    return 3;
  }
  if (paBytes.starts_with("\xFF\xFE")) {
    paEncoding = TEncoding::Utf16LE;
    return 2;
  }
  if (paBytes.starts_with("\xFE\xFF")) {
    paEncoding = TEncoding::Utf16BE;
    return 2;
  }
  paEncoding = TEncoding::Cp1250;
  return 0;
}

std::string ErrnoText() { return std::strerror(errno); }

enum class TTakeResult { Line, NeedMore, End };

// Takes the next line of paText from paStart. Without paEndOfInput a line that may not
// be complete yet (no break, or a CR that an LF may follow) asks for more text.
TTakeResult TakeLine(const std::string& paText, std::size_t& paStart, bool paEndOfInput,
                     TLineBreaks paLineBreaks, std::string& paLine)
{
  const char* breaks = paLineBreaks == TLineBreaks::AnyBreak ? "\r\n" : "\n";
  const std::size_t position = paText.find_first_of(breaks, paStart);
  if (position == std::string::npos) {
    if (!paEndOfInput)
      return TTakeResult::NeedMore;
    if (paStart >= paText.size())
      return TTakeResult::End;
    paLine.assign(paText, paStart);
    paStart = paText.size();
    return TTakeResult::Line;
  }
  if (paText[position] == '\r' && position + 1 == paText.size() && !paEndOfInput)
    return TTakeResult::NeedMore;
  std::size_t end = position;
  std::size_t next = position + 1;
  if (paText[position] == '\r') {
    if (next < paText.size() && paText[next] == '\n')
      ++next;
  } else if (paLineBreaks == TLineBreaks::LineFeed && end > paStart && paText[end - 1] == '\r') {
    --end;
  }
  paLine.assign(paText, paStart, end - paStart);
  paStart = next;
  return TTakeResult::Line;
}

}  // namespace

// Turns blocks of a file's bytes into UTF-8, keeping an incomplete sequence at the end
// of a block for the next one.
class TTextDecoder
{
public:
  explicit TTextDecoder(TEncoding paEncoding) : aEncoding(paEncoding)
  {
    if (paEncoding == TEncoding::Utf16LE)
      aIconv = std::make_unique<TIconv>("UTF-8", "UTF-16LE");
    else if (paEncoding == TEncoding::Utf16BE)
      aIconv = std::make_unique<TIconv>("UTF-8", "UTF-16BE");
  }

  void Decode(std::string_view paBytes, std::string& paText)
  {
    switch (aEncoding) {
      case TEncoding::Cp1250: AppendCp1250Decoded(paText, paBytes); return;
      case TEncoding::Utf8: paText += paBytes; return;
      default: DecodeUtf16(paBytes, paText); return;
    }
  }

private:
  void DecodeUtf16(std::string_view paBytes, std::string& paText)
  {
    aCarry += paBytes;
    char* in = aCarry.data();
    std::size_t inLeft = aCarry.size();
    std::string output(inLeft * 2 + 16, '\0');
    while (inLeft > 0) {
      char* out = output.data();
      std::size_t outLeft = output.size();
      const std::size_t result = iconv(aIconv->Handle(), &in, &inLeft, &out, &outLeft);
      paText.append(output.data(), output.size() - outLeft);
      if (result != static_cast<std::size_t>(-1))
        break;
      if (errno == EINVAL)  // an incomplete unit at the end: wait for the next block
        break;
      if (errno == EILSEQ) {
        paText += '?';
        const std::size_t skip = std::min<std::size_t>(2, inLeft);
        in += skip;
        inLeft -= skip;
      }
    }
    aCarry.erase(0, aCarry.size() - inLeft);
  }

  TEncoding aEncoding;
  std::unique_ptr<TIconv> aIconv;
  std::string aCarry;
};

TTextReader::TTextReader(const std::string& paFileName, TLineBreaks paLineBreaks)
    : aFileName(paFileName), aLineBreaks(paLineBreaks)
{
  aFile = std::fopen(paFileName.c_str(), "rb");
  if (!aFile)
    throw EInOutError("Soubor " + paFileName + " nelze otevřít: " + ErrnoText());
}

TTextReader::~TTextReader()
{
  if (aFile)
    std::fclose(aFile);
}

void TTextReader::Fill()
{
  std::string block(kBlockSize, '\0');
  const std::size_t count = std::fread(block.data(), 1, block.size(), aFile);
  if (std::ferror(aFile))
    throw EInOutError("Soubor " + aFileName + " nelze číst: " + ErrnoText());
  block.resize(count);
  aBytesRead += count;
  if (count < kBlockSize)
    aEndOfFile = true;
  std::string_view bytes = block;
  if (!aDecoder) {
    TEncoding encoding;
    bytes.remove_prefix(DetectByteOrderMark(bytes, encoding));
    aDecoder = std::make_unique<TTextDecoder>(encoding);
  }
  aPending.erase(0, aStart);
  aStart = 0;
  aDecoder->Decode(bytes, aPending);
}

bool TTextReader::ReadLine(std::string& paLine)
{
  for (;;) {
    switch (TakeLine(aPending, aStart, aEndOfFile, aLineBreaks, paLine)) {
      case TTakeResult::Line: ++aLineNumber; return true;
      case TTakeResult::End: return false;
      case TTakeResult::NeedMore: Fill(); break;
    }
  }
}

std::vector<std::string> ReadTextFileLines(const std::string& paFileName, TLineBreaks paLineBreaks)
{
  TTextReader reader(paFileName, paLineBreaks);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line))
    lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitTextLines(std::string_view paBytes, TLineBreaks paLineBreaks)
{
  TEncoding encoding;
  paBytes.remove_prefix(DetectByteOrderMark(paBytes, encoding));
  std::string text;
  TTextDecoder(encoding).Decode(paBytes, text);
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::string line;
  while (TakeLine(text, start, true, paLineBreaks, line) == TTakeResult::Line)
    lines.push_back(line);
  return lines;
}

void AppendUtf8(std::string& paText, char32_t paCode)
{
  if (paCode < 0x80) {
    paText += static_cast<char>(paCode);
  } else if (paCode < 0x800) {
    paText += static_cast<char>(0xC0 | (paCode >> 6));
    paText += static_cast<char>(0x80 | (paCode & 0x3F));
  } else if (paCode < 0x10000) {
    paText += static_cast<char>(0xE0 | (paCode >> 12));
    paText += static_cast<char>(0x80 | ((paCode >> 6) & 0x3F));
    paText += static_cast<char>(0x80 | (paCode & 0x3F));
  } else {
    paText += static_cast<char>(0xF0 | (paCode >> 18));
    paText += static_cast<char>(0x80 | ((paCode >> 12) & 0x3F));
    paText += static_cast<char>(0x80 | ((paCode >> 6) & 0x3F));
    paText += static_cast<char>(0x80 | (paCode & 0x3F));
  }
}

std::string DecodeCp1250(std::string_view paBytes)
{
  std::string text;
  AppendCp1250Decoded(text, paBytes);
  return text;
}

std::string EncodeCp1250(std::string_view paUtf8)
{
  const auto& table = UnicodeToCp1250();
  std::size_t position = AsciiPrefix(paUtf8);
  std::string bytes(paUtf8.substr(0, position));
  while (position < paUtf8.size()) {
    const char32_t code = NextCodePoint(paUtf8, position);
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else {
      const auto found = table.find(code);
      bytes += found != table.end() ? found->second : '?';
    }
  }
  return bytes;
}

TTextWriter::TTextWriter(const std::string& paFileName, TWriteMode paMode) : aFileName(paFileName)
{
  if (paMode == TWriteMode::ReplaceWhenDone)
    aTemporaryName = CreateFileBeside(paFileName);
  aFile = std::fopen((aTemporaryName.empty() ? paFileName : aTemporaryName).c_str(), "wb");
  if (!aFile) {
    const std::string reason = ErrnoText();
    if (!aTemporaryName.empty())
      std::remove(aTemporaryName.c_str());
    throw EInOutError("Soubor " + paFileName + " nelze vytvořit: " + reason);
  }
}

std::string CreateFileBeside(const std::string& paFileName)
{
  std::string name = paFileName + ".XXXXXX";
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0)
    throw EInOutError("Soubor " + paFileName + " nelze vytvořit: " + ErrnoText());
  // Give the new file the rights that an ordinary new file (or the old one) has.
  struct stat existing {};
  mode_t mode;
  if (stat(paFileName.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(descriptor, mode);
  close(descriptor);
  return name;
}

TTextWriter::~TTextWriter()
{
  if (aFile) {
    std::fclose(aFile);
    if (!aTemporaryName.empty())
      std::remove(aTemporaryName.c_str());
  }
}

void TTextWriter::Fail() const
{
  throw EInOutError("Do souboru " + aFileName + " nelze zapisovat: " + ErrnoText());
}

void TTextWriter::WriteLine(std::string_view paLine)
{
  aBuffer = EncodeCp1250(paLine);
  aBuffer += "\r\n";
  if (std::fwrite(aBuffer.data(), 1, aBuffer.size(), aFile) != aBuffer.size())
    Fail();
}

void TTextWriter::Commit()
{
  std::FILE* file = std::exchange(aFile, nullptr);
  const bool flushed = std::fflush(file) == 0 && (aTemporaryName.empty() || fsync(fileno(file)) == 0);
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) {
    const std::string reason = ErrnoText();
    if (!aTemporaryName.empty())
      std::remove(aTemporaryName.c_str());
    throw EInOutError("Do souboru " + aFileName + " nelze zapisovat: " + reason);
  }
  if (!aTemporaryName.empty() && std::rename(aTemporaryName.c_str(), aFileName.c_str()) != 0) {
    const std::string reason = ErrnoText();
    std::remove(aTemporaryName.c_str());
    throw EInOutError("Soubor " + aFileName + " nelze uložit: " + reason);
  }
}

bool IsSameFile(const std::string& paFileName1, const std::string& paFileName2)
{
  struct stat first {}, second {};
  return stat(paFileName1.c_str(), &first) == 0 && stat(paFileName2.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
