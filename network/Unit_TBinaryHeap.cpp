#include "network/Unit_TBinaryHeap.h"

#include <cassert>
#include <utility>

TBinaryHeapOnArray::TBinaryHeapOnArray(std::vector<TBinaryHeapDataElement*>& paArray)
    : aArray(paArray), aCount(static_cast<std::int32_t>(aArray.size()))
{
  for (std::int32_t slot = 0; slot < aCount; ++slot) {
    assert(slot == 0 || !(aArray[(slot - 1) / 2]->Priority() > aArray[slot]->Priority()));
    aArray[slot]->SetIndexOfArray(slot);
  }
}

void TBinaryHeapOnArray::Place(TBinaryHeapDataElement* paElement, std::int32_t paSlot)
{
  aArray[paSlot] = paElement;
  paElement->SetIndexOfArray(paSlot);
}

// Both moves take the element out of its slot, move the others it passes by one slot
// each, and put it down where it stops: the same slots as exchanging at every step.
void TBinaryHeapOnArray::BubbleUp(std::int32_t paIndex)
{
  assert(paIndex >= 0 && paIndex < aCount);
  TBinaryHeapDataElement* element = aArray[paIndex];
  while (paIndex > 0) {
    const std::int32_t parent = (paIndex - 1) / 2;
    if (!(aArray[parent]->Priority() > element->Priority()))
      break;
    Place(aArray[parent], paIndex);
    paIndex = parent;
  }
  Place(element, paIndex);
}

void TBinaryHeapOnArray::BubbleDown(std::int32_t paIndex)
{
  assert(paIndex >= 0 && paIndex < aCount);
  TBinaryHeapDataElement* element = aArray[paIndex];
  for (;;) {
    const std::int32_t left = 2 * paIndex + 1;
    if (left >= aCount)
      break;
    const std::int32_t right = left + 1;
    const std::int32_t child = right < aCount && aArray[right]->Priority() < aArray[left]->Priority() ? right : left;
    if (!(element->Priority() > aArray[child]->Priority()))
      break;
    Place(aArray[child], paIndex);
    paIndex = child;
  }
  Place(element, paIndex);
}

TBinaryHeapDataElement* TBinaryHeapOnArray::RemoveMin()
{
  assert(!IsEmpty());
  TBinaryHeapDataElement* minimum = aArray[0];
  // The last element moves to the root and the emptied slot to the end of the live prefix.
  --aCount;
  aArray[0] = aArray[aCount];
  aArray[aCount] = minimum;
  if (aCount > 0)
    BubbleDown(0);
  // A priority changed behind the heap's back (not through IncreasePriority) shows here.
  assert(IsEmpty() || !(minimum->Priority() > aArray[0]->Priority()));
  return minimum;
}

void TBinaryHeapOnArray::IncreasePriority(std::int32_t paIndex, double paNewPriority)
{
  assert(paIndex >= 0 && paIndex < aCount && aArray[paIndex]->IndexOfArray() == paIndex);
  aArray[paIndex]->SetPriority(paNewPriority);
  BubbleUp(paIndex);
}
