#pragma once
// The texts compiled into the program (the built-in rule sets).
#include <string>
#include <string_view>
#include <vector>

struct TEmbeddedText
{
  std::string_view Name;
  std::string_view Content;  // the bytes as stored in resources/
};

const std::vector<TEmbeddedText>& EmbeddedTexts();

// The content of the text of that name, compared without regard to case;
// throws EResNotFound when there is none.
std::string_view FindEmbeddedText(std::string_view paName);
