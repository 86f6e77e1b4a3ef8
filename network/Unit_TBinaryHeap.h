#pragma once
// A binary min-heap laid out in a fixed array: the path search's queue of points ordered
// by tentative distance or price. Every element knows the slot it stands in, so the search
// can lower an element's priority in place.
#include <cstdint>
#include <vector>

class TBinaryHeapDataElement
{
public:
  TBinaryHeapDataElement(double paPriority, std::int32_t paIndexOfDataPoint)
      : aPriority(paPriority), aIndexOfDataPoint(paIndexOfDataPoint)
  {
  }

  double Priority() const { return aPriority; }
  void SetPriority(double paValue) { aPriority = paValue; }
  std::int32_t indexOfDataPoint() const { return aIndexOfDataPoint; }
  std::int32_t IndexOfArray() const { return aIndexOfArray; }
  void SetIndexOfArray(std::int32_t paValue) { aIndexOfArray = paValue; }

private:
  double aPriority;
  std::int32_t aIndexOfDataPoint;
  std::int32_t aIndexOfArray = 0;
};

// The live elements fill slots 0 to Count()-1; the slots behind them are empty. The heap
// orders elements that its caller keeps (the search holds one per point for the call), so
// nothing is allocated or freed inside it. Equal priorities are never exchanged, which
// fixes the order in which the search meets points of equal distance.
class TBinaryHeapOnArray
{
public:
  // Takes elements that already satisfy the heap order (in the search all priorities are
  // equal at that moment), unchanged, and tells each its slot. The heap works on the
  // caller's array in place, so the search can use one array for all its searches.
  explicit TBinaryHeapOnArray(std::vector<TBinaryHeapDataElement*>& paArray);

  bool IsEmpty() const { return aCount == 0; }
  std::int32_t Count() const { return aCount; }
  // The element in a slot, or none for an empty slot.
  TBinaryHeapDataElement* Slot(std::int32_t paIndex) const { return paIndex < aCount ? aArray[paIndex] : nullptr; }
  std::int32_t Length() const { return static_cast<std::int32_t>(aArray.size()); }

  void BubbleUp(std::int32_t paIndex);
  void BubbleDown(std::int32_t paIndex);
  // Removes and returns the element of the smallest priority; the heap must not be empty.
  TBinaryHeapDataElement* RemoveMin();
  // Lowers the priority of the element at the slot; a greater value leaves it in place.
  void IncreasePriority(std::int32_t paIndex, double paNewPriority);

private:
  void Place(TBinaryHeapDataElement* paElement, std::int32_t paSlot);

  std::vector<TBinaryHeapDataElement*>& aArray;
  std::int32_t aCount;
};
