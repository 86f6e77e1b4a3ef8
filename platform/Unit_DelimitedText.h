#pragma once
// Splits a line of delimited text the way the exchange and train files are written:
// fields are separated by the delimiter and by control characters and spaces (codes 1
// to 32, which are also skipped around separators and at the start); a field that
// begins with '"' runs to its closing quote (to the end of the line when there is
// none), with "" inside standing for one quote; two delimiters in a row enclose an empty
// field, and a delimiter that ends the line adds an empty last field. An empty line has
// no field at all.
#include <string>
#include <string_view>
#include <vector>

void SplitDelimitedText(std::string_view paLine, char paDelimiter, std::vector<std::string>& paFields);

// Splits with spaces kept inside their fields: each space is protected as "~~" before
// the split and every "~~" becomes one space after it (so a "~~" already in the line
// also reads as a space).
void SplitDelimitedTextKeepingSpaces(std::string_view paLine, char paDelimiter, std::vector<std::string>& paFields);

// The field in double quotes, its quotes doubled: read back by the splitting as one field,
// whatever delimiters, spaces or quotes it holds.
std::string QuotedField(std::string_view paField);
