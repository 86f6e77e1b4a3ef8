#include "platform/Unit_TextFile.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr char32_t kReplacement = 0xFFFD;
// Whole lines are handed to the system in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 16;
// As many links in a chain as the system itself follows.
constexpr int kMaxSymbolicLinks = 40;

// The calls that differ between the systems, the POSIX and the Windows form side by side.
// Names come as std::filesystem::path (see FilePath), so that Windows opens them by their
// UTF-16 form; the C library's calls there set errno as they do on POSIX.

std::string ErrnoText() { return std::strerror(errno); }

#ifdef _WIN32

std::FILE* OpenForReading(const fs::path& paFileName) { return _wfopen(paFileName.c_str(), L"rb"); }

// paIsNew: fails when the file exists (for a name of one's own) instead of truncating it;
// paIsPrivate: a new file is readable by its owner alone (the system's rights here).
int OpenForWriting(const fs::path& paFileName, bool paIsNew, bool = false)
{
  return _wopen(paFileName.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (paIsNew ? _O_EXCL : _O_TRUNC),
                _S_IREAD | _S_IWRITE);
}

int StandardOutputDescriptor() { return _fileno(stdout); }

int WriteSome(int paDescriptor, std::string_view paBytes)
{
  return _write(paDescriptor, paBytes.data(), static_cast<unsigned>(std::min<std::size_t>(paBytes.size(), 1 << 30)));
}

void CutFile(int paDescriptor, std::uint64_t paSize) { _chsize_s(paDescriptor, static_cast<__int64>(paSize)); }

bool SyncFile(int paDescriptor) { return _commit(paDescriptor) == 0; }

bool CloseFile(int paDescriptor) { return _close(paDescriptor) == 0; }

// std::filesystem::rename does not replace an existing file on every Windows runtime.
bool RenameOnto(const fs::path& paFrom, const fs::path& paTo, std::string& paReason)
{
  if (MoveFileExW(paFrom.c_str(), paTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  paReason = std::error_code(static_cast<int>(GetLastError()), std::system_category()).message();
  return false;
}

// MOVEFILE_WRITE_THROUGH has made the rename durable.
void SyncFolderOf(const fs::path&) {}

#else

std::FILE* OpenForReading(const fs::path& paFileName) { return std::fopen(paFileName.c_str(), "rb"); }

// paIsNew: fails when the file exists (for a name of one's own) instead of truncating it;
// paIsPrivate: a new file is readable by its owner alone, as mkstemp makes it.
int OpenForWriting(const fs::path& paFileName, bool paIsNew, bool paIsPrivate = false)
{
  return open(paFileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (paIsNew ? O_EXCL : O_TRUNC),
              paIsPrivate ? 0600 : 0666);
}

int StandardOutputDescriptor() { return STDOUT_FILENO; }

ssize_t WriteSome(int paDescriptor, std::string_view paBytes)
{
  return write(paDescriptor, paBytes.data(), paBytes.size());
}

// Should the cut fail too, the write's error is the one told.
void CutFile(int paDescriptor, std::uint64_t paSize) { (void)!ftruncate(paDescriptor, static_cast<off_t>(paSize)); }

bool SyncFile(int paDescriptor) { return fsync(paDescriptor) == 0; }

bool CloseFile(int paDescriptor) { return close(paDescriptor) == 0; }

bool RenameOnto(const fs::path& paFrom, const fs::path& paTo, std::string& paReason)
{
  std::error_code error;
  fs::rename(paFrom, paTo, error);
  paReason = error.message();
  return !error;
}

// Makes a rename into the folder durable. The file is in place already, so a system that
// cannot sync a folder loses nothing but the certainty.
void SyncFolderOf(const fs::path& paFileName)
{
  const fs::path folder = paFileName.has_parent_path() ? paFileName.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    return;
  (void)!fsync(descriptor);
  close(descriptor);
}

#endif

// The end of the calls that differ.

// Writes the bytes; returns how many reached the file, fewer after a failure (errno tells why).
std::size_t WriteAll(int paDescriptor, std::string_view paBytes)
{
  std::size_t written = 0;
  while (written < paBytes.size()) {
    const auto count = WriteSome(paDescriptor, paBytes.substr(written));
    if (count < 0 && errno == EINTR)
      continue;
    if (count <= 0)
      break;
    written += static_cast<std::size_t>(count);
  }
  return written;
}

// Creates a new file named paBase, a dot and a suffix no other file has, with the rights
// of the existing paRightsOf, or else those of an ordinary new file or, for paIsPrivate,
// of its owner alone; its name goes to paName. A file to take another's rights is made
// private first, so that it never shows its content to more than that file does. False
// when it cannot (errno tells why).
bool CreateUniqueFile(const std::string& paBase, const fs::path& paRightsOf, bool paIsPrivate, std::string& paName)
{
  thread_local std::mt19937 random{std::random_device{}()};
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    paName = paBase + ".";
    for (int i = 0; i < 6; ++i)
      paName += kLetters[letter(random)];
    std::error_code error;
    const fs::file_status existing = fs::status(paRightsOf, error);
    const bool isExisting = !error && fs::exists(existing);
    const int descriptor = OpenForWriting(FilePath(paName), true, paIsPrivate || isExisting);
    if (descriptor < 0) {
      if (errno == EEXIST)
        continue;
      return false;
    }
    CloseFile(descriptor);
    if (isExisting)
      fs::permissions(FilePath(paName), existing.permissions(), error);
    return true;
  }
  return false;
}

enum class TUtf8Sequence { Valid, Invalid, CutOff };

// Scans the UTF-8 sequence at the start of paBytes (not empty) by the well-formed forms
// of Unicode: no overlong form, no surrogate, nothing above U+10FFFF. paLength is the
// sequence's length when it is valid; otherwise the length of its longest beginning
// that could start a valid one (at least 1), which one U+FFFD replaces, or, for CutOff,
// of the valid beginning that the end of the bytes cuts off.
TUtf8Sequence ScanUtf8(std::string_view paBytes, std::size_t& paLength)
{
  const auto lead = static_cast<unsigned char>(paBytes[0]);
  paLength = 1;
  if (lead < 0x80)
    return TUtf8Sequence::Valid;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return TUtf8Sequence::Invalid;
  }
  for (; paLength < length; ++paLength, low = 0x80, high = 0xBF) {
    if (paLength == paBytes.size())
      return TUtf8Sequence::CutOff;
    const auto next = static_cast<unsigned char>(paBytes[paLength]);
    if (next < low || next > high)
      return TUtf8Sequence::Invalid;
  }
  return TUtf8Sequence::Valid;
}

// Reads one code point of UTF-8 at paPosition; an invalid sequence gives U+FFFD.
char32_t NextCodePoint(std::string_view paText, std::size_t& paPosition)
{
  std::size_t length;
  const bool isValid = ScanUtf8(paText.substr(paPosition), length) == TUtf8Sequence::Valid;
  const auto lead = static_cast<unsigned char>(paText[paPosition]);
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    code = (code << 6) | (static_cast<unsigned char>(paText[paPosition + i]) & 0x3F);
  paPosition += length;
  return isValid ? code : kReplacement;
}

// The Unicode code point of every Windows-1250 byte from 80 up, as iconv converts them
// (a test compares them). The few bytes the code page leaves undefined map to the code
// point of the same number, as Windows maps them, so that they survive a round trip.
constexpr std::array<char32_t, 128> kCp1250Upper = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

const std::array<char32_t, 256>& Cp1250ToUnicode()
{
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> result{};
    for (int byte = 0; byte < 0x80; ++byte)
      result[byte] = static_cast<char32_t>(byte);
    std::copy(kCp1250Upper.begin(), kCp1250Upper.end(), result.begin() + 0x80);
    return result;
  }();
  return table;
}

// The Windows-1250 byte of every code point up to the highest the code page holds; 0 for
// one it lacks (and for ASCII, which is never looked up).
const std::vector<char>& UnicodeToCp1250()
{
  static const std::vector<char> table = [] {
    const auto& forward = Cp1250ToUnicode();
    std::vector<char> result(*std::max_element(forward.begin(), forward.end()) + 1, 0);
    for (int byte = 0x80; byte < 256; ++byte)
      if (result[forward[byte]] == 0)
        result[forward[byte]] = static_cast<char>(byte);
    return result;
  }();
  return table;
}

// The length of the run of ASCII bytes at the start: they read the same in every
// encoding here, so they are copied as they are.
std::size_t AsciiPrefix(std::string_view paBytes)
{
  // Eight bytes at a time while none of them has its high bit set.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t length = 0;
  for (std::uint64_t word; length + sizeof word <= paBytes.size(); length += sizeof word) {
    std::memcpy(&word, paBytes.data() + length, sizeof word);
    if ((word & kHighBits) != 0)
      break;
  }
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

// Appends the UTF-8 bytes, every invalid sequence replaced by U+FFFD; returns how many
// bytes it took. Unless paIsEnd, a sequence cut off by the end is left for more bytes.
std::size_t AppendValidUtf8(std::string& paText, std::string_view paBytes, bool paIsEnd)
{
  std::size_t position = 0;
  for (;;) {
    const std::size_t ascii = AsciiPrefix(paBytes.substr(position));
    paText.append(paBytes.substr(position, ascii));
    position += ascii;
    if (position == paBytes.size())
      return position;
    std::size_t length;
    const TUtf8Sequence sequence = ScanUtf8(paBytes.substr(position), length);
    if (sequence == TUtf8Sequence::CutOff && !paIsEnd)
      return position;
    if (sequence == TUtf8Sequence::Valid)
      paText.append(paBytes.substr(position, length));
    else
      AppendUtf8(paText, kReplacement);
    position += length;
  }
}

// Whether the bytes hold a multi-byte sequence and no invalid one; a sequence cut off by
// their end is invalid only when they are the whole file.
bool IsMultiByteUtf8(std::string_view paBytes, bool paIsWholeFile)
{
  std::size_t position = AsciiPrefix(paBytes);
  const bool hasMultiByte = position < paBytes.size();
  while (position < paBytes.size()) {
    std::size_t length;
    const TUtf8Sequence sequence = ScanUtf8(paBytes.substr(position), length);
    if (sequence == TUtf8Sequence::Invalid || (sequence == TUtf8Sequence::CutOff && paIsWholeFile))
      return false;
    position += length;
    position += AsciiPrefix(paBytes.substr(position));
  }
  return hasMultiByte;
}

void AppendUtf16(std::string& paBytes, char16_t paUnit, bool paIsBigEndian)
{
  const char high = static_cast<char>(paUnit >> 8), low = static_cast<char>(paUnit & 0xFF);
  paBytes += paIsBigEndian ? high : low;
  paBytes += paIsBigEndian ? low : high;
}

void AppendUtf16Encoded(std::string& paBytes, std::string_view paUtf8, bool paIsBigEndian)
{
  std::string& bytes = paBytes;
  for (std::size_t position = 0; position < paUtf8.size();) {
    const char32_t code = NextCodePoint(paUtf8, position);
    if (code < 0x10000) {
      AppendUtf16(bytes, static_cast<char16_t>(code), paIsBigEndian);
    } else {
      AppendUtf16(bytes, static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)), paIsBigEndian);
      AppendUtf16(bytes, static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)), paIsBigEndian);
    }
  }
}

// NextCodePoint, the sequences of two bytes (Czech letters, the no-break space of
// numbers) read at once.
char32_t NextTwoByteCodePoint(std::string_view paText, std::size_t& paPosition)
{
  if (paPosition + 1 < paText.size()) {
    const auto lead = static_cast<unsigned char>(paText[paPosition]);
    const auto next = static_cast<unsigned char>(paText[paPosition + 1]);
    if (lead >= 0xC2 && lead <= 0xDF && next >= 0x80 && next <= 0xBF) {
      paPosition += 2;
      return static_cast<char32_t>((lead & 0x1F) << 6 | (next & 0x3F));
    }
  }
  return NextCodePoint(paText, paPosition);
}

// Runs of ASCII are copied whole; a character the code page lacks becomes '?'. Every
// character, and every invalid sequence, gives one byte: the UTF-8 bytes' room suffices.
void AppendCp1250Encoded(std::string& paBytes, std::string_view paUtf8)
{
  const auto& table = UnicodeToCp1250();
  const std::size_t start = paBytes.size();
  paBytes.resize(start + paUtf8.size());
  char* out = paBytes.data() + start;
  std::size_t position = 0;
  while (position < paUtf8.size()) {
    const std::size_t ascii = AsciiPrefix(paUtf8.substr(position));
    out = std::copy_n(paUtf8.data() + position, ascii, out);
    position += ascii;
    if (position == paUtf8.size())
      break;
    const char32_t code = NextTwoByteCodePoint(paUtf8, position);
    const char byte = code < table.size() ? table[code] : 0;
    *out++ = byte != 0 ? byte : '?';
  }
  paBytes.resize(static_cast<std::size_t>(out - paBytes.data()));
}

// Appends the text in the encoding.
void AppendEncoded(std::string& paBytes, std::string_view paUtf8, TTextEncoding paEncoding)
{
  switch (paEncoding) {
    case TTextEncoding::Cp1250: AppendCp1250Encoded(paBytes, paUtf8); return;
    case TTextEncoding::Utf8:
    case TTextEncoding::Utf8WithMark: AppendValidUtf8(paBytes, paUtf8, true); return;
    case TTextEncoding::Utf16LE: AppendUtf16Encoded(paBytes, paUtf8, false); return;
    case TTextEncoding::Utf16BE: AppendUtf16Encoded(paBytes, paUtf8, true); return;
  }
}

enum class TTakeResult { Line, NeedMore, End };

// Takes the next line of paText from paStart; paSearchFrom (not before paStart) is where
// a line break may first stand, so that text already searched is not searched again.
// Without paEndOfInput a line that may not be complete yet (no break, or a CR that an LF
// may follow) asks for more text.
TTakeResult TakeLine(const std::string& paText, std::size_t& paStart, std::size_t& paSearchFrom, bool paEndOfInput,
                     TLineBreaks paLineBreaks, std::string& paLine)
{
  // One break is looked for with find: find_first_of looks each character up in the set.
  const std::size_t position = paLineBreaks == TLineBreaks::AnyBreak ? paText.find_first_of("\r\n", paSearchFrom)
                                                                     : paText.find('\n', paSearchFrom);
  if (position == std::string::npos) {
    paSearchFrom = paText.size();
    if (!paEndOfInput)
      return TTakeResult::NeedMore;
    if (paStart >= paText.size())
      return TTakeResult::End;
    paLine.assign(paText, paStart);
    paStart = paText.size();
    return TTakeResult::Line;
  }
  if (paText[position] == '\r' && position + 1 == paText.size() && !paEndOfInput) {
    paSearchFrom = position;
    return TTakeResult::NeedMore;
  }
  std::size_t end = position;
  std::size_t next = position + 1;
  if (paText[position] == '\r') {
    if (next < paText.size() && paText[next] == '\n')
      ++next;
  } else if (paLineBreaks == TLineBreaks::LineFeed && end > paStart && paText[end - 1] == '\r') {
    --end;
  }
  paLine.assign(paText, paStart, end - paStart);
  paStart = paSearchFrom = next;
  return TTakeResult::Line;
}

}  // namespace

TTextEncoding DetectEncoding(std::string_view paStart, std::size_t& paMarkLength)
{
  const struct
  {
    std::string_view mark;
    TTextEncoding encoding;
  } marks[] = {
      {"\xEF\xBB\xBF", TTextEncoding::Utf8WithMark},
      {"\xFF\xFE", TTextEncoding::Utf16LE},
      {"\xFE\xFF", TTextEncoding::Utf16BE},
  };
  for (const auto& [mark, encoding] : marks)
    if (paStart.starts_with(mark)) {
      paMarkLength = mark.size();
      return encoding;
    }
  paMarkLength = 0;
  return IsMultiByteUtf8(paStart.substr(0, kEncodingWindow), paStart.size() <= kEncodingWindow) ? TTextEncoding::Utf8
                                                                                                : TTextEncoding::Cp1250;
}

// Turns blocks of a file's bytes into valid UTF-8, keeping an incomplete sequence at the
// end of a block for the next one.
class TTextDecoder
{
public:
  explicit TTextDecoder(TTextEncoding paEncoding) : aEncoding(paEncoding) {}

  // paIsEnd: the bytes are the file's last, and a sequence they cut off is invalid.
  void Decode(std::string_view paBytes, std::string& paText, bool paIsEnd)
  {
    switch (aEncoding) {
      case TTextEncoding::Cp1250: AppendCp1250Decoded(paText, paBytes); return;
      case TTextEncoding::Utf8:
      case TTextEncoding::Utf8WithMark: DecodeUtf8(paBytes, paText, paIsEnd); return;
      default: DecodeUtf16(paBytes, paText, paIsEnd); return;
    }
  }

private:
  void DecodeUtf8(std::string_view paBytes, std::string& paText, bool paIsEnd)
  {
    aCarry += paBytes;
    aCarry.erase(0, AppendValidUtf8(paText, aCarry, paIsEnd));
  }

  // A surrogate without its partner is invalid: one U+FFFD for its unit. A unit or a
  // surrogate pair cut off by the end of the block waits for the next one.
  void DecodeUtf16(std::string_view paBytes, std::string& paText, bool paIsEnd)
  {
    aCarry += paBytes;
    const bool isBigEndian = aEncoding == TTextEncoding::Utf16BE;
    const auto unit = [&](std::size_t paAt) -> char32_t {
      const auto first = static_cast<unsigned char>(aCarry[paAt]),
                 second = static_cast<unsigned char>(aCarry[paAt + 1]);
      return isBigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::size_t position = 0;
    while (position + 2 <= aCarry.size()) {
      const char32_t code = unit(position);
      if (code >= 0xD800 && code < 0xDC00) {
        if (position + 4 > aCarry.size())
          break;
        const char32_t low = unit(position + 2);
        if (low >= 0xDC00 && low < 0xE000) {
          AppendUtf8(paText, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
          position += 4;
          continue;
        }
      }
      AppendUtf8(paText, code >= 0xD800 && code < 0xE000 ? kReplacement : code);
      position += 2;
    }
    aCarry.erase(0, position);
    if (paIsEnd && !aCarry.empty()) {
      AppendUtf8(paText, kReplacement);
      aCarry.clear();
    }
  }

  TTextEncoding aEncoding;
  std::string aCarry;
};

void RequireRegularFile(const std::string& paFileName)
{
  std::error_code error;
  const fs::file_status status = fs::status(FilePath(paFileName), error);
  if (!error && fs::exists(status) && !fs::is_regular_file(status))
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze otevřít: %2"),
                                 {paFileName, Translate("TextFile", "není to obyčejný soubor")}));
}

TTextReader::TTextReader(const std::string& paFileName, TLineBreaks paLineBreaks, std::size_t paBlockSize)
    : aFileName(paFileName), aLineBreaks(paLineBreaks), aBlockSize(std::max<std::size_t>(paBlockSize, 1))
{
  RequireRegularFile(paFileName);
  aFile = OpenForReading(FilePath(paFileName));
  if (!aFile)
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze otevřít: %2"), {paFileName, ErrnoText()}));
  try {
    // The encoding is decided on the file's start before any of it is decoded.
    aStartBytes.resize(kEncodingWindow + 1);
    aStartBytes.resize(std::fread(aStartBytes.data(), 1, aStartBytes.size(), aFile));
    if (std::ferror(aFile))
      throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze číst: %2"), {aFileName, ErrnoText()}));
    aEncoding = DetectEncoding(aStartBytes, aStartUsed);
    aBytesRead = aStartUsed;
    aDecoder = std::make_unique<TTextDecoder>(aEncoding);
  } catch (...) {
    std::fclose(aFile);
    throw;
  }
}

TTextReader::~TTextReader()
{
  if (aFile)
    std::fclose(aFile);
}

// The next block of the file: the start read for the encoding first, then from the file;
// shorter than a block only at the end of the file.
std::string TTextReader::ReadBlock()
{
  std::string block = aStartBytes.substr(aStartUsed, aBlockSize);
  aStartUsed += block.size();
  if (aStartUsed == aStartBytes.size()) {
    std::string().swap(aStartBytes);
    aStartUsed = 0;
  }
  const std::size_t held = block.size();
  if (held < aBlockSize) {
    block.resize(aBlockSize);
    block.resize(held + std::fread(block.data() + held, 1, aBlockSize - held, aFile));
    if (std::ferror(aFile))
      throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze číst: %2"), {aFileName, ErrnoText()}));
  }
  return block;
}

void TTextReader::Fill()
{
  const std::string block = ReadBlock();
  aBytesRead += block.size();
  aEndOfFile = block.size() < aBlockSize;
  aPending.erase(0, aStart);
  aSearchFrom -= aStart;
  aStart = 0;
  aDecoder->Decode(block, aPending, aEndOfFile);
}

bool TTextReader::ReadLine(std::string& paLine)
{
  for (;;) {
    switch (TakeLine(aPending, aStart, aSearchFrom, aEndOfFile, aLineBreaks, paLine)) {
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
  std::size_t markLength;
  const TTextEncoding encoding = DetectEncoding(paBytes.substr(0, kEncodingWindow + 1), markLength);
  paBytes.remove_prefix(markLength);
  std::string text;
  TTextDecoder(encoding).Decode(paBytes, text, true);
  std::vector<std::string> lines;
  std::size_t start = 0, searchFrom = 0;
  std::string line;
  while (TakeLine(text, start, searchFrom, true, paLineBreaks, line) == TTakeResult::Line)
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

std::string ValidUtf8(std::string_view paBytes)
{
  std::string text;
  AppendValidUtf8(text, paBytes, true);
  return text;
}

std::string DecodeCp1250(std::string_view paBytes)
{
  std::string text;
  AppendCp1250Decoded(text, paBytes);
  return text;
}

std::string EncodeCp1250(std::string_view paUtf8) { return EncodeText(paUtf8, TTextEncoding::Cp1250); }

std::string EncodeText(std::string_view paUtf8, TTextEncoding paEncoding)
{
  std::string bytes;
  AppendEncoded(bytes, paUtf8, paEncoding);
  return bytes;
}

std::string ByteOrderMark(TTextEncoding paEncoding)
{
  switch (paEncoding) {
    case TTextEncoding::Utf8WithMark: return "\xEF\xBB\xBF";
    case TTextEncoding::Utf16LE: return "\xFF\xFE";
    case TTextEncoding::Utf16BE: return "\xFE\xFF";
    default: return {};
  }
}

std::string FileToReplace(const std::string& paFileName)
{
  fs::path name = FilePath(paFileName);
  for (int links = 0; links <= kMaxSymbolicLinks; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(name, error)))
      return FileNameText(name);
    const fs::path target = fs::read_symlink(name, error);
    if (error)
      return FileNameText(name);
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze uložit: %2"),
                               {paFileName, std::make_error_code(std::errc::too_many_symbolic_link_levels).message()}));
}

std::string CreateFileBeside(const std::string& paFileName)
{
  const std::string target = FileToReplace(paFileName);
  std::string name;
  if (!CreateUniqueFile(target, FilePath(target), false, name))
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze vytvořit: %2"), {paFileName, ErrnoText()}));
  return name;
}

std::string CreateTemporaryFile(const std::string& paPrefix)
{
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  std::string name;
  if (error || !CreateUniqueFile(FileNameText(folder / FilePath(paPrefix)), {}, true, name))
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze vytvořit: %2"),
                                 {FileNameText(folder / FilePath(paPrefix)), error ? error.message() : ErrnoText()}));
  return name;
}

void ReplaceFile(const std::string& paFileName, const std::string& paTemporaryName)
{
  try {
    std::string reason;
    const fs::path target = FilePath(FileToReplace(paFileName));
    if (!RenameOnto(FilePath(paTemporaryName), target, reason))
      throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze uložit: %2"), {paFileName, reason}));
    SyncFolderOf(target);
  } catch (const EInOutError&) {
    RemoveFile(paTemporaryName);
    throw;
  }
}

void SaveFileBytes(const std::string& paFileName, std::string_view paBytes)
{
  const std::string temporary = CreateFileBeside(paFileName);
  const int descriptor = OpenForWriting(FilePath(temporary), false);
  bool isWritten = descriptor >= 0 && WriteAll(descriptor, paBytes) == paBytes.size() && SyncFile(descriptor);
  const std::string reason = ErrnoText();
  if (descriptor >= 0 && !CloseFile(descriptor))
    isWritten = false;
  if (!isWritten) {
    RemoveFile(temporary);
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze uložit: %2"), {paFileName, reason}));
  }
  ReplaceFile(paFileName, temporary);
}

TTextWriter::TTextWriter(const std::string& paFileName, TWriteMode paMode, TTextEncoding paEncoding)
    : aFileName(paFileName), aEncoding(paEncoding), aIsStandardOutput(paMode == TWriteMode::StandardOutput)
{
  aIsEncodingChosen = paEncoding != TTextEncoding::Cp1250;
  if (aIsStandardOutput) {
    std::fflush(stdout);  // what the program wrote before comes first
    aDescriptor = StandardOutputDescriptor();
    StartBuffer();
    return;
  }
  if (paMode == TWriteMode::ReplaceWhenDone)
    aTemporaryName = CreateFileBeside(paFileName);
  aDescriptor = OpenForWriting(FilePath(aTemporaryName.empty() ? paFileName : aTemporaryName), false);
  if (aDescriptor < 0) {
    const std::string reason = ErrnoText();
    if (!aTemporaryName.empty())
      RemoveFile(aTemporaryName);
    throw EInOutError(FormatText(Translate("TextFile", "Soubor %1 nelze vytvořit: %2"), {paFileName, reason}));
  }
  // Windows-1250 lines are held until the reader's window shows how they will read back.
  StartBuffer();
}

TTextWriter::~TTextWriter()
{
  if (aDescriptor < 0)
    return;
  if (aTemporaryName.empty()) {
    try {
      if (!aIsEncodingChosen)
        ChooseEncoding();
      Flush();
    } catch (const std::exception&) {
      // The lines that did not fit stay out; the error went to whoever wrote the last one.
    }
  }
  if (aIsStandardOutput)
    return;
  CloseFile(aDescriptor);
  if (!aTemporaryName.empty())
    RemoveFile(aTemporaryName);
}

void TTextWriter::Fail(const std::string& paReason)
{
  if (aIsStandardOutput)
    throw EInOutError(FormatText(Translate("TextFile", kStandardOutputFailed), {paReason}));
  throw EInOutError(FormatText(Translate("TextFile", "Do souboru %1 nelze zapisovat: %2"), {aFileName, paReason}));
}

// The buffer of a file not yet written to: its byte-order mark, if any.
void TTextWriter::StartBuffer()
{
  aBuffer = ByteOrderMark(aEncoding);
  aLineEnds.assign(aBuffer.empty() ? 0 : 1, aBuffer.size());
}

void TTextWriter::AppendLine(std::string_view paLine)
{
  AppendEncoded(aBuffer, paLine, aEncoding);
  if (aEncoding == TTextEncoding::Utf16LE || aEncoding == TTextEncoding::Utf16BE)
    AppendEncoded(aBuffer, "\r\n", aEncoding);
  else
    aBuffer += "\r\n";  // the same bytes in the code page and in UTF-8
  aLineEnds.push_back(aBuffer.size());
}

// Once the held Windows-1250 bytes fill the reader's window or are the whole file: if the
// reader would take them for another encoding, they become UTF-8 with a mark.
void TTextWriter::ChooseEncoding()
{
  std::size_t markLength;
  if (DetectEncoding(std::string_view(aBuffer).substr(0, kEncodingWindow + 1), markLength) != aEncoding) {
    aEncoding = TTextEncoding::Utf8WithMark;
    StartBuffer();
    for (const std::string& line : aHeldLines)
      AppendLine(line);
  }
  std::vector<std::string>().swap(aHeldLines);
  aIsEncodingChosen = true;
}

void TTextWriter::WriteLine(std::string_view paLine)
{
  if (!aIsEncodingChosen)
    aHeldLines.emplace_back(paLine);
  AppendLine(paLine);
  if (!aIsEncodingChosen && aBuffer.size() > kEncodingWindow)
    ChooseEncoding();
  if (aIsEncodingChosen && aBuffer.size() >= kFlushSize)
    Flush();
}

// Writes the buffer's whole lines; a write that fails part way is cut back to the last
// line that reached the file whole.
void TTextWriter::Flush()
{
  const std::size_t written = WriteAll(aDescriptor, aBuffer);
  const bool isComplete = written == aBuffer.size();
  const std::string reason = isComplete ? std::string() : ErrnoText();
  const auto lineEnd = std::upper_bound(aLineEnds.begin(), aLineEnds.end(), written);
  const std::size_t kept = lineEnd == aLineEnds.begin() ? 0 : *(lineEnd - 1);
  if (!isComplete && kept < written)
    CutFile(aDescriptor, aWritten + kept);
  aWritten += kept;
  aBuffer.clear();
  aLineEnds.clear();
  if (!isComplete)
    Fail(reason);
}

void TTextWriter::Commit()
{
  if (!aIsEncodingChosen)
    ChooseEncoding();
  Flush();
  if (aIsStandardOutput) {
    aDescriptor = -1;
    return;
  }
  if (!aTemporaryName.empty() && !SyncFile(aDescriptor))
    Fail(ErrnoText());
  if (!CloseFile(std::exchange(aDescriptor, -1))) {
    const std::string reason = ErrnoText();
    if (!aTemporaryName.empty())
      RemoveFile(aTemporaryName);
    Fail(reason);
  }
  if (!aTemporaryName.empty())
    ReplaceFile(aFileName, aTemporaryName);
}

void RemoveFile(const std::string& paFileName)
{
  std::error_code error;
  fs::remove(FilePath(paFileName), error);
}

bool IsSameFile(const std::string& paFileName1, const std::string& paFileName2)
{
  std::error_code error;
  return fs::equivalent(FilePath(paFileName1), FilePath(paFileName2), error) && !error;
}
