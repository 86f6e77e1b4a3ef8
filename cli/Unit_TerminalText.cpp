#include "cli/Unit_TerminalText.h"

#include "platform/Unit_TextFile.h"

#include <streambuf>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 sequence that begins with this lead byte of valid UTF-8.
std::size_t SequenceLength(unsigned char paLead)
{
  return paLead < 0x80 ? 1 : paLead < 0xE0 ? 2 : paLead < 0xF0 ? 3 : 4;
}

bool IsControl(std::string_view paSequence)
{
  const auto lead = static_cast<unsigned char>(paSequence[0]);
  if (paSequence.size() == 1)
    return (lead < 0x20 && lead != '\t' && lead != '\n') || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(paSequence[1]) <= 0x9F;  // C1
}
}

std::string TerminalText(std::string_view paText)
{
  // Bytes that are not well-formed UTF-8 become U+FFFD as the file readers make them.
  const std::string valid = ValidUtf8(paText);
  std::string result;
  result.reserve(valid.size());
  for (std::size_t at = 0; at < valid.size();) {
    const std::string_view sequence =
        std::string_view(valid).substr(at, SequenceLength(static_cast<unsigned char>(valid[at])));
    result += IsControl(sequence) ? std::string_view(kReplacement) : sequence;
    at += sequence.size();
  }
  return result;
}

// Keeps what is written until a line's end or a flush, so that a character written in pieces
// is judged whole, and passes it on cleaned.
class TTerminalStream::TBuffer : public std::streambuf
{
public:
  explicit TBuffer(std::streambuf* paTarget) : aTarget(paTarget) {}

protected:
  int_type overflow(int_type paCharacter) override
  {
    if (traits_type::eq_int_type(paCharacter, traits_type::eof()))
      return traits_type::not_eof(paCharacter);
    const char character = traits_type::to_char_type(paCharacter);
    xsputn(&character, 1);
    return paCharacter;
  }

  std::streamsize xsputn(const char* paText, std::streamsize paCount) override
  {
    aPending.append(paText, static_cast<std::size_t>(paCount));
    const std::size_t lineEnd = aPending.rfind('\n');
    if (lineEnd != std::string::npos)
      PassOn(lineEnd + 1);
    return paCount;
  }

  int sync() override
  {
    PassOn(aPending.size());
    return aTarget->pubsync();
  }

private:
  void PassOn(std::size_t paCount)
  {
    const std::string text = TerminalText(std::string_view(aPending).substr(0, paCount));
    aTarget->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    aPending.erase(0, paCount);
  }

  std::streambuf* aTarget;
  std::string aPending;
};

TTerminalStream::TTerminalStream(std::ostream& paStream)
    : aStream(paStream), aTarget(paStream.rdbuf()), aBuffer(std::make_unique<TBuffer>(aTarget))
{
  aStream.rdbuf(aBuffer.get());
}

TTerminalStream::~TTerminalStream()
{
  aBuffer->pubsync();
  aStream.rdbuf(aTarget);
}

bool IsTerminal(std::FILE* paStream)
{
#ifdef _WIN32
  return _isatty(_fileno(paStream)) != 0;
#else
  return isatty(fileno(paStream)) != 0;
#endif
}
