#pragma once
// The parser's stack of formula nodes. It owns the nodes standing on it, so that a
// failed parse releases everything it had built.
#include "charging/Unit_TExpressionTree.h"

#include <memory>
#include <vector>

class TStack
{
public:
  void Push(std::unique_ptr<TExpressionTreeNode> paNode) { aElements.push_back(std::move(paNode)); }
  // The top node, or none when the stack is empty.
  std::unique_ptr<TExpressionTreeNode> Pop()
  {
    if (aElements.empty())
      return nullptr;
    std::unique_ptr<TExpressionTreeNode> top = std::move(aElements.back());
    aElements.pop_back();
    return top;
  }
  TExpressionTreeNode* Top() const { return aElements.empty() ? nullptr : aElements.back().get(); }
  bool IsEmpty() const { return aElements.empty(); }
  std::size_t Count() const { return aElements.size(); }

private:
  std::vector<std::unique_ptr<TExpressionTreeNode>> aElements;
};
