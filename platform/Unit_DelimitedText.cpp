#include "platform/Unit_DelimitedText.h"

namespace {

bool IsBlank(char paCharacter)
{
  const auto code = static_cast<unsigned char>(paCharacter);
  return code >= 1 && code <= 32;
}

void SkipBlanks(std::string_view paLine, std::size_t& paPosition)
{
  while (paPosition < paLine.size() && IsBlank(paLine[paPosition]))
    ++paPosition;
}

// A quoted field from its opening mark; an unclosed one runs to the end of the line.
std::string TakeQuotedField(std::string_view paLine, std::size_t& paPosition)
{
  std::string field;
  ++paPosition;
  for (;;) {
    const std::size_t quote = paLine.find('"', paPosition);
    if (quote == std::string_view::npos) {
      field.append(paLine.substr(paPosition));
      paPosition = paLine.size();
      return field;
    }
    field.append(paLine.substr(paPosition, quote - paPosition));
    paPosition = quote + 1;
    if (paPosition >= paLine.size() || paLine[paPosition] != '"')
      return field;
    field += '"';
    ++paPosition;
  }
}

std::string TakePlainField(std::string_view paLine, char paDelimiter, std::size_t& paPosition)
{
  const std::size_t start = paPosition;
  while (paPosition < paLine.size() && paLine[paPosition] != paDelimiter && !IsBlank(paLine[paPosition]))
    ++paPosition;
  return std::string(paLine.substr(start, paPosition - start));
}

// Replaces every paWhat, scanning from the left, in one pass.
std::string ReplaceAll(std::string_view paText, std::string_view paWhat, std::string_view paBy)
{
  std::string result;
  result.reserve(paText.size() + paText.size() / 8);
  std::size_t start = 0;
  for (std::size_t at = paText.find(paWhat); at != std::string_view::npos; at = paText.find(paWhat, start)) {
    result.append(paText.substr(start, at - start)).append(paBy);
    start = at + paWhat.size();
  }
  return result.append(paText.substr(start));
}

}  // namespace

void SplitDelimitedText(std::string_view paLine, char paDelimiter, std::vector<std::string>& paFields)
{
  paFields.clear();
  std::size_t position = 0;
  SkipBlanks(paLine, position);
  while (position < paLine.size()) {
    paFields.push_back(paLine[position] == '"' ? TakeQuotedField(paLine, position)
                                               : TakePlainField(paLine, paDelimiter, position));
    SkipBlanks(paLine, position);
    if (position < paLine.size() && paLine[position] == paDelimiter) {
      if (position + 1 == paLine.size())
        paFields.emplace_back();  // a delimiter that ends the line opens one more, empty field
      ++position;
      SkipBlanks(paLine, position);
    }
  }
}

void SplitDelimitedTextKeepingSpaces(std::string_view paLine, char paDelimiter, std::vector<std::string>& paFields)
{
  SplitDelimitedText(ReplaceAll(paLine, " ", "~~"), paDelimiter, paFields);
  for (std::string& field : paFields)
    if (field.find("~~") != std::string::npos)
      field = ReplaceAll(field, "~~", " ");
}

std::string QuotedField(std::string_view paField)
{
  std::string quoted = "\"";
  for (const char c : paField) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}
