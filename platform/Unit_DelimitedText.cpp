#include "platform/Unit_DelimitedText.h"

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

void ReplaceAll(std::string& paText, const std::string& paFrom, const std::string& paTo)
{
  std::size_t position = 0;
  while ((position = paText.find(paFrom, position)) != std::string::npos) {
    paText.replace(position, paFrom.size(), paTo);
    position += paTo.size();
  }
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
  std::string protectedLine = paLine;
  ReplaceAll(protectedLine, " ", "~~");
  std::vector<std::string> fields = SplitDelimitedText(protectedLine, paDelimiter);
  for (std::string& field : fields)
    ReplaceAll(field, "~~", " ");
  return fields;
}
