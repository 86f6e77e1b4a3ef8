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

// A quoted field from its opening mark, into paField; an unclosed one runs to the end
// of the line.
void TakeQuotedField(std::string_view paLine, std::size_t& paPosition, std::string& paField)
{
  paField.clear();
  ++paPosition;
  for (;;) {
    const std::size_t quote = paLine.find('"', paPosition);
    if (quote == std::string_view::npos) {
      paField.append(paLine.substr(paPosition));
      paPosition = paLine.size();
      return;
    }
    paField.append(paLine.substr(paPosition, quote - paPosition));
    paPosition = quote + 1;
    if (paPosition >= paLine.size() || paLine[paPosition] != '"')
      return;
    paField += '"';
    ++paPosition;
  }
}

void TakePlainField(std::string_view paLine, char paDelimiter, std::size_t& paPosition, std::string& paField)
{
  const std::size_t start = paPosition;
  while (paPosition < paLine.size() && paLine[paPosition] != paDelimiter && !IsBlank(paLine[paPosition]))
    ++paPosition;
  paField.assign(paLine.substr(start, paPosition - start));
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
  // The fields are written over the strings already there, so that a vector kept from
  // line to line keeps their room.
  std::size_t count = 0;
  const auto nextField = [&]() -> std::string& {
    if (count == paFields.size())
      paFields.emplace_back();
    return paFields[count++];
  };
  std::size_t position = 0;
  SkipBlanks(paLine, position);
  while (position < paLine.size()) {
    if (paLine[position] == '"')
      TakeQuotedField(paLine, position, nextField());
    else
      TakePlainField(paLine, paDelimiter, position, nextField());
    SkipBlanks(paLine, position);
    if (position < paLine.size() && paLine[position] == paDelimiter) {
      if (position + 1 == paLine.size())
        nextField().clear();  // a delimiter that ends the line opens one more, empty field
      ++position;
      SkipBlanks(paLine, position);
    }
  }
  paFields.resize(count);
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
