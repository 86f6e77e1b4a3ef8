#pragma once
// A PNG file written row by row: the rows go through deflate into the file as they come,
// so that a picture far larger than memory allows needs only a row of it at a time.
// 8-bit RGB, no interlacing.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

struct z_stream_s;

class TPngWriter
{
public:
  // Creates the file (a file of the name is overwritten). Throws EInOutError.
  TPngWriter(const std::string& paFileName, std::uint32_t paWidth, std::uint32_t paHeight);
  ~TPngWriter();
  TPngWriter(const TPngWriter&) = delete;
  TPngWriter& operator=(const TPngWriter&) = delete;

  // The next row: paWidth pixels of red, green and blue bytes. Throws EInOutError.
  void AppendRow(const std::uint8_t* paRgb);
  // After the last row, ends and closes the file. Throws EInOutError, also for a picture
  // that lacks rows.
  void Finish();

private:
  void Deflate(const std::uint8_t* paBytes, std::size_t paCount, int paFlush);
  void WriteChunk(const char* paType, const std::uint8_t* paData, std::size_t paLength);
  [[noreturn]] void Fail(const std::string& paReason) const;

  std::string aFileName;
  std::uint32_t aWidth, aHeight;
  std::uint32_t aRows = 0;
  std::ofstream aFile;
  std::unique_ptr<z_stream_s> aStream;  // none until deflate is set up
  std::vector<std::uint8_t> aOut;       // deflate's output, written as an IDAT chunk when full
};
