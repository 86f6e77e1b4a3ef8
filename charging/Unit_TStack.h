#pragma once
// The parser's stack of formula nodes. It owns the nodes standing on it, so that a
// failed parse releases everything it had built. Of any node type, so that the stack
// needs no formula to be built on and the formula's unit alone knows both.
#include <memory>
#include <vector>

template <typename TNode>
class TStack
{
public:
  void Push(std::unique_ptr<TNode> paNode) { aElements.push_back(std::move(paNode)); }
  // The top node, or none when the stack is empty.
  std::unique_ptr<TNode> Pop()
  {
    if (aElements.empty())
      return nullptr;
    std::unique_ptr<TNode> top = std::move(aElements.back());
    aElements.pop_back();
    return top;
  }
  TNode* Top() const { return aElements.empty() ? nullptr : aElements.back().get(); }
  bool IsEmpty() const { return aElements.empty(); }
  std::size_t Count() const { return aElements.size(); }

private:
  std::vector<std::unique_ptr<TNode>> aElements;
};
