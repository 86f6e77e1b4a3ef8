#include "platform/Unit_DelimitedText.h"

#include <string_view>

namespace {

bool IsSeparatingBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

void SkipBlanks(const std::string& paLine, std::size_t& paPosition)
{
  while (paPosition < paLine.size() && IsSeparatingBlank(paLine[paPosition]))
    ++paPosition;
}

// Reads a quoted field from the opening quote at paPosition; an unclosed quote runs to
// the end of the line.
std::string QuotedField(const std::string& paLine, std::size_t& paPosition)
{
  std::string field;
  ++paPosition;
  while (paPosition < paLine.size()) {
    const char c = paLine[paPosition++];
    if (c != '"') {
      field += c;
    } else if (paPosition < paLine.size() && paLine[paPosition] == '"') {
      field += '"';
      ++paPosition;
    } else {
      break;
    }
  }
  return field;
}

// Replaces every paFrom, scanning from the left, in one pass.
std::string ReplaceAll(const std::string& paText, std::string_view paFrom, std::string_view paTo)
{
  std::string result;
  result.reserve(paText.size() + paText.size() / 8);
  std::size_t start = 0;
  for (std::size_t position; (position = paText.find(paFrom, start)) != std::string::npos;
       start = position + paFrom.size()) {
    result.append(paText, start, position - start);
    result += paTo;
  }
  result.append(paText, start);
  return result;
}

}  // namespace

std::vector<std::string> SplitDelimitedText(const std::string& paLine, char paDelimiter)
{
  std::vector<std::string> fields;
  std::size_t position = 0;
  SkipBlanks(paLine, position);
  while (position < paLine.size()) {
    if (paLine[position] == '"') {
      fields.push_back(QuotedField(paLine, position));
    } else {
      const std::size_t start = position;
      while (position < paLine.size() && !IsSeparatingBlank(paLine[position]) && paLine[position] != paDelimiter)
        ++position;
      fields.push_back(paLine.substr(start, position - start));
    }
    SkipBlanks(paLine, position);
    if (position < paLine.size() && paLine[position] == paDelimiter) {
      if (position + 1 == paLine.size())
        fields.emplace_back();
      ++position;
      SkipBlanks(paLine, position);
    }
  }
  return fields;
}

std::vector<std::string> SplitDelimitedTextKeepingSpaces(const std::string& paLine, char paDelimiter)
{
  std::vector<std::string> fields = SplitDelimitedText(ReplaceAll(paLine, " ", "~~"), paDelimiter);
  for (std::string& field : fields)
    if (field.find("~~") != std::string::npos)
      field = ReplaceAll(field, "~~", " ");
  return fields;
}
