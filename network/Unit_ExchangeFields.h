#pragma once
// The field splitting of the exchange files' lines. Fields are separated by '|' and by
// characters with codes 1 to 32; a field that begins with a double quotation mark runs to
// the closing one (two in a row standing for one) and may hold both.
#include <string>
#include <string_view>
#include <vector>

// The segments file's rules: a space ends a field. An empty line gives no field at all.
void SplitExchangeLine(std::string_view paLine, std::vector<std::string>& paFields);

// The points file's rules: spaces stay inside their fields (names of several words). They
// are protected as '~~' while the line is split, so a '~~' of the line reads as a space too.
void SplitPointsLine(std::string_view paLine, std::vector<std::string>& paFields);
