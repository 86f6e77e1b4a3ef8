#pragma once
// Text for a terminal. Names, formulas and file names in our output come from files, and a
// file could otherwise send escape sequences to the user's terminal through them.
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

// The UTF-8 text with every control character but tab and line feed (C0, DEL and C1,
// U+0080 to U+009F) and every byte that is not well-formed UTF-8 replaced by U+FFFD.
// Line feeds stay: they are our output's own line structure, no file text holds one (every
// reader ends a line there), and a terminal only moves on to the next line for one.
std::string TerminalText(std::string_view paText);

// Whether the C stream (stdout, stderr) goes to a terminal.
bool IsTerminal(std::FILE* paStream);

// While it lives, all that is written to the stream reaches it through TerminalText.
class TTerminalStream
{
public:
  explicit TTerminalStream(std::ostream& paStream);
  ~TTerminalStream();
  TTerminalStream(const TTerminalStream&) = delete;
  TTerminalStream& operator=(const TTerminalStream&) = delete;

private:
  class TBuffer;
  std::ostream& aStream;
  std::streambuf* aTarget;
  std::unique_ptr<TBuffer> aBuffer;
};
