#pragma once
// Text files in the 8-bit code page. Files are Windows-1250 unless they begin with a
// byte-order mark of UTF-8 or UTF-16 (either byte order) or are UTF-8 without a mark
// (see DetectEncoding); inside the program text is valid UTF-8. Files are written with
// CR LF, in Windows-1250 unless another encoding is asked for, a character that the
// code page lacks becoming '?'.
#include "platform/Unit_Translation.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TLineBreaks {
  AnyBreak,  // CR LF, a lone LF and a lone CR each end a line
  LineFeed,  // LF or CR LF ends a line; a lone CR stays in the line
};

// The encodings of text files; UTF-16 files always carry their byte-order mark.
enum class TTextEncoding { Cp1250, Utf8, Utf8WithMark, Utf16LE, Utf16BE };

// The reader decides a file's encoding on its first kEncodingWindow bytes (the whole
// file when it is no longer): a byte-order mark selects its encoding; otherwise bytes
// that are valid UTF-8 with at least one multi-byte sequence are UTF-8 (a sequence cut
// off by the window's end counts as valid when the file goes on), anything else is
// Windows-1250, whose Czech text is almost never valid multi-byte UTF-8. The limit: a
// UTF-8 file whose first window is plain ASCII reads as Windows-1250 (and writes back
// as the same bytes), and invalid UTF-8 after the window becomes U+FFFD.
inline constexpr std::size_t kEncodingWindow = 1 << 20;

// The encoding of a file that begins with paStart, its first kEncodingWindow + 1 bytes
// (or all of it, when shorter), and the length of its byte-order mark.
TTextEncoding DetectEncoding(std::string_view paStart, std::size_t& paMarkLength);

class TTextDecoder;

// Reads a file line by line without holding more than its first window (for the
// encoding) and the line being read; the time is linear in the file's size.
class TTextReader
{
public:
  static constexpr std::size_t kDefaultBlockSize = 1 << 16;

  // Reads the file in blocks of paBlockSize bytes (any size from 1 gives the same
  // lines). Throws EInOutError when the file cannot be opened or read.
  TTextReader(const std::string& paFileName, TLineBreaks paLineBreaks,
              std::size_t paBlockSize = TTextReader::kDefaultBlockSize);
  ~TTextReader();
  TTextReader(const TTextReader&) = delete;
  TTextReader& operator=(const TTextReader&) = delete;

  // The next line in UTF-8, without its break; false at the end of the file.
  // A break after the last line is optional. Throws EInOutError on a read error.
  bool ReadLine(std::string& paLine);
  // The number of lines read so far (the number of the line just read, from 1).
  int LineNumber() const { return aLineNumber; }
  const std::string& FileName() const { return aFileName; }
  // The bytes taken from the file so far (for progress).
  std::uint64_t BytesRead() const { return aBytesRead; }
  // The encoding the file is read in.
  TTextEncoding Encoding() const { return aEncoding; }

private:
  std::string ReadBlock();
  void Fill();

  std::string aFileName;
  TLineBreaks aLineBreaks;
  std::size_t aBlockSize;
  std::FILE* aFile = nullptr;
  TTextEncoding aEncoding = TTextEncoding::Cp1250;
  std::unique_ptr<TTextDecoder> aDecoder;
  std::string aStartBytes;  // the first bytes, read for the encoding, not yet decoded
  std::size_t aStartUsed = 0;
  std::string aPending;  // decoded text not yet returned
  std::size_t aStart = 0;
  std::size_t aSearchFrom = 0;  // the pending text before it holds no line break
  bool aEndOfFile = false;
  int aLineNumber = 0;
  std::uint64_t aBytesRead = 0;
};

// All lines of a file (see TTextReader).
std::vector<std::string> ReadTextFileLines(const std::string& paFileName, TLineBreaks paLineBreaks);

// Decodes bytes as a file's content would be decoded and splits them into lines.
std::vector<std::string> SplitTextLines(std::string_view paBytes, TLineBreaks paLineBreaks);

enum class TWriteMode {
  Direct,           // the file is created or truncated at once; lines written stay on failure
  ReplaceWhenDone,  // written to a temporary file that replaces the target on Commit
  StandardOutput,   // standard output, whole lines as they come; the name is not used
};

// The failure of a write to standard output, with the system's reason.
inline const char* const kStandardOutputFailed =
    QT_TRANSLATE_NOOP("TextFile", "zápis na standardní výstup se nezdařil: %1");

// Throws EInOutError for a name that exists and is not a regular file (a folder, a device,
// a FIFO, which would be read without end or wait for a writer for ever). The readers of
// files call it before opening one.
void RequireRegularFile(const std::string& paFileName);

// A save replaces a file by renaming a new one onto it. The file a save onto paFileName
// replaces: the name itself or, when it is a symbolic link, the end of its chain of links
// (which need not exist yet). Throws EInOutError for a loop of links.
std::string FileToReplace(const std::string& paFileName);

// Creates a new empty file of a name no other file has, beside FileToReplace(paFileName)
// (so that it can be renamed into its place), with the rights an ordinary new file or
// the file it is to replace has; returns its name. Throws EInOutError.
std::string CreateFileBeside(const std::string& paFileName);

// Creates a new empty file in the system's temporary folder, named paPrefix, a dot and a
// suffix no other file has, that its owner alone can read; returns its name. Throws
// EInOutError.
std::string CreateTemporaryFile(const std::string& paPrefix);

// Renames the file made by CreateFileBeside onto FileToReplace(paFileName) and makes the
// folder's new entry durable where the system can; on a failure removes it and throws
// EInOutError.
void ReplaceFile(const std::string& paFileName, const std::string& paTemporaryName);

// Saves the bytes as the file's whole content, replacing it only once they are all written
// (as a ReplaceWhenDone writer does). Throws EInOutError.
void SaveFileBytes(const std::string& paFileName, std::string_view paBytes);

// Removes the file if there is one (the temporary file of a failed save).
void RemoveFile(const std::string& paFileName);

class TTextWriter
{
public:
  // Throws EInOutError when the file cannot be created. A Windows-1250 file whose bytes
  // would read back in another encoding (they begin like a byte-order mark, or are
  // valid multi-byte UTF-8) is written as UTF-8 with a mark instead.
  TTextWriter(const std::string& paFileName, TWriteMode paMode, TTextEncoding paEncoding = TTextEncoding::Cp1250);
  // Without Commit a ReplaceWhenDone file leaves the target untouched; a Direct file
  // keeps the lines written.
  ~TTextWriter();
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;

  // Writes the UTF-8 text in the file's encoding followed by CR LF. The file only ever
  // receives whole lines: a write that fails part way is cut back to its last complete
  // line. Throws EInOutError.
  void WriteLine(std::string_view paLine);
  // Flushes and closes the file (and puts it in place). Throws EInOutError.
  void Commit();

private:
  void StartBuffer();
  void AppendLine(std::string_view paLine);
  void ChooseEncoding();
  void Flush();
  [[noreturn]] void Fail(const std::string& paReason);

  std::string aFileName;
  std::string aTemporaryName;  // empty for Direct
  TTextEncoding aEncoding;
  int aDescriptor = -1;
  bool aIsEncodingChosen = false;
  std::vector<std::string> aHeldLines;  // while a Windows-1250 file's encoding is open
  std::string aBuffer;                  // whole lines in the file's encoding
  std::vector<std::size_t> aLineEnds;   // in aBuffer
  std::uint64_t aWritten = 0;           // bytes in the file
  bool aIsStandardOutput;
};

std::string DecodeCp1250(std::string_view paBytes);
// Appends the code point in UTF-8.
void AppendUtf8(std::string& paText, char32_t paCode);
// The text with every invalid UTF-8 sequence (an overlong form, a surrogate, a value
// above U+10FFFF, a truncated sequence, a stray continuation byte) replaced by U+FFFD.
std::string ValidUtf8(std::string_view paBytes);
std::string EncodeCp1250(std::string_view paUtf8);
// The text in the encoding, and the encoding's byte-order mark ("" for none).
std::string EncodeText(std::string_view paUtf8, TTextEncoding paEncoding);
std::string ByteOrderMark(TTextEncoding paEncoding);

// Whether the two names denote the same existing file (the file system's identity of a
// file, whatever the spelling of its name).
bool IsSameFile(const std::string& paFileName1, const std::string& paFileName2);
