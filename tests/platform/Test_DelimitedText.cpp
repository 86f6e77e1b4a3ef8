#include "platform/Unit_DelimitedText.h"

#include <gtest/gtest.h>

using Fields = std::vector<std::string>;

namespace {
// As the segments file splits its lines: a space ends a field.
Fields SegmentFields(const std::string& paLine)
{
  Fields fields;
  SplitDelimitedText(paLine, '|', fields);
  return fields;
}

// As the points file splits its lines: names of several words keep their spaces.
Fields PointFields(const std::string& paLine)
{
  Fields fields;
  SplitDelimitedTextKeepingSpaces(paLine, '|', fields);
  return fields;
}
}  // namespace

TEST(DelimitedText, SeparatorsBlanksAndQuotes)
{
  const struct
  {
    std::string Line;
    Fields Expected;
  } cases[] = {
      {"", {}},
      {" \t ", {}},
      {"a|b", {"a", "b"}},
      {"a||b", {"a", "", "b"}},
      {"a|", {"a", ""}},  // a '|' that ends the line opens an empty field
      {"a||", {"a", "", ""}},
      {"a| ", {"a"}},  // not the last character: no empty field
      {"|", {"", ""}},
      {" \x01\t a|b", {"a", "b"}},
      {"a | \t b", {"a", "b"}},
      {"a b|c", {"a", "b", "c"}},  // a blank inside an unquoted field splits it
      {"a\x1F"
       "b",
       {"a", "b"}},
      {"\"a|b c\"|d", {"a|b c", "d"}},
      {"\"say \"\"hi\"\"\"|x", {"say \"hi\"", "x"}},
      {"\"ab\"cd", {"ab", "cd"}},
      {"\"open|to the end", {"open|to the end"}},
      {"\"\"|x", {"", "x"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SegmentFields(c.Line), c.Expected) << "line: " << c.Line;
  // A vector kept from line to line holds the fields of the last line alone.
  Fields kept{"\"a field of the line before\"", "x", "y", "z", "w", "v"};
  for (const auto& c : cases) {
    SplitDelimitedText(c.Line, '|', kept);
    EXPECT_EQ(kept, c.Expected) << "line: " << c.Line;
  }
}

TEST(DelimitedText, PointsFileKeepsSpacesInsideFields)
{
  const struct
  {
    std::string Line;
    Fields Expected;
  } cases[] = {
      {"0054|1|2|Praha hl. n.|3|4", {"0054", "1", "2", "Praha hl. n.", "3", "4"}},
      {"  0054|1", {"  0054", "1"}},  // leading spaces are not skipped, so the code does not read "0054"
      {"12 |x", {"12 ", "x"}},
      {"a~~b|c", {"a b", "c"}},  // a '~~' of the line reads as a space as well
      {"a~ b", {"a ~b"}},
      {"a\tb", {"a", "b"}},  // tabs still split
      {"\"a b\"|c", {"a b", "c"}},
      {"a| ", {"a", " "}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointFields(c.Line), c.Expected) << "line: " << c.Line;
}
