#include "cli/Unit_TerminalText.h"

#include <streambuf>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of the text, 0 if there is none.
std::size_t SequenceLength(std::string_view paText)
{
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(paText[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80)
    return 1;
  // The lead byte's length and the range of its first continuation byte, which rules out
  // overlong forms, surrogates and values above U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else
    return 0;
  if (paText.size() < length || byte(1) < low || byte(1) > high)
    return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF)
      return 0;
  return length;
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
  std::string result;
  result.reserve(paText.size());
  while (!paText.empty()) {
    const std::size_t length = SequenceLength(paText);
    const std::string_view sequence = paText.substr(0, length ? length : 1);
    if (length == 0 || IsControl(sequence))
      result += kReplacement;
    else
      result += sequence;
    paText.remove_prefix(sequence.size());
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
