#pragma once
// Splits a line of delimited text the way the exchange and train files are written:
// fields are separated by the delimiter and by control characters and spaces (codes 1
// to 32); a field that begins with '"' runs to its closing quote, with "" inside standing
// for one quote; two delimiters in a row enclose an empty field, and a delimiter that
// ends the line adds an empty last field.
#include <string>
#include <vector>

std::vector<std::string> SplitDelimitedText(const std::string& paLine, char paDelimiter);

// Splits with spaces kept inside their fields: each space is protected as "~~" before
// the split and every "~~" becomes one space after it (so a "~~" already in the line
// also reads as a space).
std::vector<std::string> SplitDelimitedTextKeepingSpaces(const std::string& paLine, char paDelimiter);
