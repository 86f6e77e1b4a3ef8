#include "mapview/Unit_PngWriter.h"

#include "widgets/Unit_Export.h"
#include "platform/Unit_FilePath.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace {
constexpr std::size_t kChunkBytes = 1 << 16;
constexpr std::uint8_t kNoFilter = 0;

void PutBigEndian(std::uint8_t* paTo, std::uint32_t paValue)
{
  for (int i = 0; i < 4; ++i)
    paTo[i] = static_cast<std::uint8_t>(paValue >> (24 - 8 * i));
}
}

TPngWriter::TPngWriter(const std::string& paFileName, std::uint32_t paWidth, std::uint32_t paHeight)
    : aFileName(paFileName),
      aWidth(paWidth),
      aHeight(paHeight),
      aFile(FilePath(paFileName), std::ios::binary | std::ios::trunc),
      aOut(kChunkBytes)
{
  if (!aFile)
    Fail("soubor nelze založit");
  if (paWidth == 0 || paHeight == 0)
    Fail("obrázek nemá žádný bod");
  auto stream = std::make_unique<z_stream_s>();
  if (deflateInit(stream.get(), Z_DEFAULT_COMPRESSION) != Z_OK)
    Fail("nedostatek paměti");
  aStream = std::move(stream);
  aStream->next_out = aOut.data();
  aStream->avail_out = static_cast<uInt>(aOut.size());
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  aFile.write(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
  std::array<std::uint8_t, 13> header{};
  PutBigEndian(&header[0], paWidth);
  PutBigEndian(&header[4], paHeight);
  header[8] = 8;  // bits per sample
  header[9] = 2;  // colour type: RGB
  WriteChunk("IHDR", header.data(), header.size());
}

TPngWriter::~TPngWriter()
{
  if (aStream)
    deflateEnd(aStream.get());
}

void TPngWriter::AppendRow(const std::uint8_t* paRgb)
{
  if (aRows == aHeight)
    Fail("řádků je víc než výška obrázku");
  Deflate(&kNoFilter, 1, Z_NO_FLUSH);
  Deflate(paRgb, 3 * std::size_t{aWidth}, Z_NO_FLUSH);
  ++aRows;
}

void TPngWriter::Finish()
{
  if (aRows != aHeight)
    Fail("obrázek nemá všechny řádky");
  Deflate(nullptr, 0, Z_FINISH);
  WriteChunk("IEND", nullptr, 0);
  aFile.close();
  if (!aFile)
    Fail("zápis se nezdařil");
}

void TPngWriter::Deflate(const std::uint8_t* paBytes, std::size_t paCount, int paFlush)
{
  aStream->next_in = const_cast<Bytef*>(paBytes);
  aStream->avail_in = static_cast<uInt>(paCount);
  for (;;) {
    const int result = deflate(aStream.get(), paFlush);
    if (result == Z_STREAM_ERROR)
      Fail("komprese se nezdařila");
    const bool isDone = paFlush == Z_FINISH ? result == Z_STREAM_END : aStream->avail_in == 0;
    // Full, or the last of the stream: out as one chunk.
    if (aStream->avail_out == 0 || (isDone && paFlush == Z_FINISH)) {
      WriteChunk("IDAT", aOut.data(), aOut.size() - aStream->avail_out);
      aStream->next_out = aOut.data();
      aStream->avail_out = static_cast<uInt>(aOut.size());
    }
    if (isDone)
      return;
  }
}

void TPngWriter::WriteChunk(const char* paType, const std::uint8_t* paData, std::size_t paLength)
{
  std::uint8_t prefix[8];
  PutBigEndian(prefix, static_cast<std::uint32_t>(paLength));
  std::memcpy(prefix + 4, paType, 4);
  uLong crc = crc32(0, prefix + 4, 4);
  if (paLength)
    crc = crc32(crc, paData, static_cast<uInt>(paLength));
  std::uint8_t suffix[4];
  PutBigEndian(suffix, static_cast<std::uint32_t>(crc));
  aFile.write(reinterpret_cast<const char*>(prefix), sizeof prefix);
  if (paLength)
    aFile.write(reinterpret_cast<const char*>(paData), static_cast<std::streamsize>(paLength));
  aFile.write(reinterpret_cast<const char*>(suffix), sizeof suffix);
  if (!aFile)
    Fail("zápis se nezdařil");
}

void TPngWriter::Fail(const std::string& paReason) const { ThrowSaveFailed(aFileName, paReason); }
