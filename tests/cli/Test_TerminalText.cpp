// Text bound for the terminal: control characters and broken UTF-8 become U+FFFD.
#include "cli/Unit_TerminalText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
const std::string kR = "\xEF\xBF\xBD";  // U+FFFD
}

TEST(TerminalText, ReplacesControlCharactersButTabAndLineFeed)
{
  const std::pair<std::string, std::string> cases[] = {
      {"Poplatky 2013", "Poplatky 2013"},
      {"Příliš žluťoučký kůň\t1\u00A0234,50\n", "Příliš žluťoučký kůň\t1\u00A0234,50\n"},
      {"\x1B[2Jname", kR + "[2Jname"},                                   // ESC
      {std::string("a\0b", 3), "a" + kR + "b"},                          // NUL
      {"\a\b\r\v\f\x1F", kR + kR + kR + kR + kR + kR},                   // the rest of C0
      {"x\x7Fy", "x" + kR + "y"},                                        // DEL
      {"\xC2\x80|\xC2\x9B[31m|\xC2\x9F", kR + "|" + kR + "[31m|" + kR},  // C1: U+0080, CSI, U+009F
      {"\xC2\xA0\xC3\xBF\xEF\xBF\xBD\xF0\x9F\x9A\x82", "\xC2\xA0\xC3\xBF\xEF\xBF\xBD\xF0\x9F\x9A\x82"},
      {"\x9B[31m", kR + "[31m"},                                                  // a lone C1 byte of 8-bit code
      {"\xC0\x9B|\xE0\x82\x9B", kR + kR + "|" + kR + kR + kR},                    // overlong forms
      {"\xED\xA0\x80|\xF4\x90\x80\x80", kR + kR + kR + "|" + kR + kR + kR + kR},  // surrogate, above U+10FFFF
      {"ab\xC5", "ab" + kR},                                                      // cut short
  };
  for (const auto& [text, shown] : cases)
    EXPECT_EQ(TerminalText(text), shown) << text;
}

TEST(TerminalText, StreamPassesWhatIsWrittenThroughIt)
{
  std::ostringstream out;
  {
    const TTerminalStream terminal(out);
    out << "a\x1B[0m\t" << '\xC2' << "\x9B"
        << "b\nč" << std::flush << "\x07";
  }
  out << "\x07";  // the stream is as it was
  EXPECT_EQ(out.str(), "a" + kR + "[0m\t" + kR + "b\nč" + kR + "\x07");
}
