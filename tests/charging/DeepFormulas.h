#pragma once
// Formulas of every operand 1 whose trees grow deep in each of the ways a text can make
// them: a chain grouped from the left, nesting to the right, and parentheses.
#include <cstddef>
#include <string>

// 1+1+...+1 with paOperators operators: a tree of paOperators + 1 levels.
inline std::string LeftChain(std::size_t paOperators)
{
  std::string text = "1";
  for (std::size_t i = 0; i < paOperators; ++i)
    text += "+1";
  return text;
}

// 1+(1+(...(1+1)...)) with paOperators operators: a tree of paOperators + 1 levels.
inline std::string RightNesting(std::size_t paOperators)
{
  std::string text;
  for (std::size_t i = 1; i < paOperators; ++i)
    text += "1+(";
  return text + "1+1" + std::string(paOperators - 1, ')');
}

// ((...(1)...)) in paLevels parentheses: a single leaf.
inline std::string Parenthesised(std::size_t paLevels)
{
  return std::string(paLevels, '(') + "1" + std::string(paLevels, ')');
}
