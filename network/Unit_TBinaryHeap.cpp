#include "network/Unit_TBinaryHeap.h"

#include <utility>

TBinaryHeapOnArray::TBinaryHeapOnArray(std::vector<TBinaryHeapDataElement*> paArray)
    : aArray(std::move(paArray)), aCount(static_cast<std::int32_t>(aArray.size()))
{
  for (std::int32_t slot = 0; slot < aCount; ++slot)
    aArray[slot]->SetIndexOfArray(slot);
}

void TBinaryHeapOnArray::Exchange(std::int32_t paSlot1, std::int32_t paSlot2)
{
  std::swap(aArray[paSlot1], aArray[paSlot2]);
  aArray[paSlot1]->SetIndexOfArray(paSlot1);
  aArray[paSlot2]->SetIndexOfArray(paSlot2);
}

void TBinaryHeapOnArray::BubbleUp(std::int32_t paIndex)
{
  while (paIndex > 0) {
    const std::int32_t parent = (paIndex - 1) / 2;
    if (!(aArray[parent]->Priority() > aArray[paIndex]->Priority()))
      return;
    Exchange(paIndex, parent);
    paIndex = parent;
  }
}

void TBinaryHeapOnArray::BubbleDown(std::int32_t paIndex)
{
  for (;;) {
    const std::int32_t left = 2 * paIndex + 1;
    if (left >= aCount)
      return;
    const std::int32_t right = left + 1;
    const std::int32_t child =
        right < aCount && aArray[right]->Priority() < aArray[left]->Priority() ? right : left;
    if (!(aArray[paIndex]->Priority() > aArray[child]->Priority()))
      return;
    Exchange(paIndex, child);
    paIndex = child;
  }
}

TBinaryHeapDataElement* TBinaryHeapOnArray::RemoveMin()
{
  TBinaryHeapDataElement* minimum = aArray[0];
  // The last element moves to the root and the emptied slot to the end of the live prefix.
  --aCount;
  aArray[0] = aArray[aCount];
  aArray[aCount] = minimum;
  aArray[0]->SetIndexOfArray(0);
  BubbleDown(0);
  return minimum;
}

void TBinaryHeapOnArray::IncreasePriority(std::int32_t paIndex, double paNewPriority)
{
  aArray[paIndex]->SetPriority(paNewPriority);
  BubbleUp(paIndex);
}
