#pragma once
// Text files in the 8-bit code page. Files are Windows-1250 unless they begin with a
// byte-order mark of UTF-8 or UTF-16 (either byte order); inside the program text is
// UTF-8. Files are written in Windows-1250 with CR LF, a character that the code page
// lacks becoming '?'.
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

class TTextDecoder;

// Reads a file line by line without holding more than a block of it.
class TTextReader
{
public:
  // Throws EInOutError when the file cannot be opened.
  TTextReader(const std::string& paFileName, TLineBreaks paLineBreaks);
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

private:
  void Fill();

  std::string aFileName;
  TLineBreaks aLineBreaks;
  std::FILE* aFile = nullptr;
  std::unique_ptr<TTextDecoder> aDecoder;
  std::string aPending;  // decoded text not yet returned
  std::size_t aStart = 0;
  bool aEndOfFile = false;
  int aLineNumber = 0;
  std::uint64_t aBytesRead = 0;
};

// All lines of a file (see TTextReader).
std::vector<std::string> ReadTextFileLines(const std::string& paFileName, TLineBreaks paLineBreaks);

// Decodes bytes as a file's content would be decoded and splits them into lines.
std::vector<std::string> SplitTextLines(std::string_view paBytes, TLineBreaks paLineBreaks);

enum class TWriteMode {
  Direct,            // the file is created or truncated at once; lines written stay on failure
  ReplaceWhenDone,   // written to a temporary file that replaces the target on Commit
};

// Creates a new empty file of a name no other file has, beside paFileName (so that it
// can be renamed into its place), with the rights an ordinary new file or the file it is
// to replace has; returns its name. Throws EInOutError.
std::string CreateFileBeside(const std::string& paFileName);

class TTextWriter
{
public:
  // Throws EInOutError when the file cannot be created.
  TTextWriter(const std::string& paFileName, TWriteMode paMode);
  // Without Commit a ReplaceWhenDone file leaves the target untouched.
  ~TTextWriter();
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;

  // Writes the UTF-8 text in Windows-1250 followed by CR LF. Throws EInOutError.
  void WriteLine(std::string_view paLine);
  // Flushes and closes the file (and puts it in place). Throws EInOutError.
  void Commit();

private:
  void Fail() const;

  std::string aFileName;
  std::string aTemporaryName;  // empty for Direct
  std::FILE* aFile = nullptr;
  std::string aBuffer;
};

std::string DecodeCp1250(std::string_view paBytes);
// Appends the code point in UTF-8.
void AppendUtf8(std::string& paText, char32_t paCode);
std::string EncodeCp1250(std::string_view paUtf8);

// Whether the two names denote the same existing file (same device and inode).
bool IsSameFile(const std::string& paFileName1, const std::string& paFileName2);
