#include "bench/Reference_PathSearch.h"

#include <climits>
#include <utility>

namespace {

struct TPlainElement
{
  double Priority;
  int IndexOfDataPoint;
  int IndexOfArray = 0;
};

// Empty slots are null; the live elements fill a prefix of the array.
class TPlainHeap
{
public:
  explicit TPlainHeap(std::vector<TPlainElement*> paArray) : aArray(std::move(paArray))
  {
    for (std::size_t i = 0; i < aArray.size(); ++i)
      aArray[i]->IndexOfArray = static_cast<int>(i);
  }
  ~TPlainHeap()
  {
    for (TPlainElement* element : aArray)
      delete element;
  }

  bool IsEmpty() const { return aArray.empty() || !aArray[0]; }

  void BubbleUp(int paIndex)
  {
    while (paIndex > 0 && aArray[(paIndex - 1) / 2]->Priority > aArray[paIndex]->Priority) {
      Exchange(paIndex, (paIndex - 1) / 2);
      paIndex = (paIndex - 1) / 2;
    }
  }

  void BubbleDown(int paIndex)
  {
    for (;;) {
      const int left = 2 * paIndex + 1, right = left + 1;
      if (!Live(left))
        return;
      const int child = Live(right) && aArray[right]->Priority < aArray[left]->Priority ? right : left;
      if (!(aArray[paIndex]->Priority > aArray[child]->Priority))
        return;
      Exchange(paIndex, child);
      paIndex = child;
    }
  }

  TPlainElement* RemoveMin()
  {
    TPlainElement* result = aArray[0];
    aArray[0] = nullptr;
    int last = 0;
    while (Live(last + 1))
      ++last;
    Exchange(0, last);
    BubbleDown(0);
    return result;
  }

  void IncreasePriority(int paIndex, double paPriority)
  {
    aArray[paIndex]->Priority = paPriority;
    BubbleUp(paIndex);
  }

private:
  bool Live(int paIndex) const { return paIndex < static_cast<int>(aArray.size()) && aArray[paIndex]; }

  void Exchange(int paA, int paB)
  {
    std::swap(aArray[paA], aArray[paB]);
    if (aArray[paA])
      aArray[paA]->IndexOfArray = paA;
    if (aArray[paB])
      aArray[paB]->IndexOfArray = paB;
  }

  std::vector<TPlainElement*> aArray;
};

}  // namespace

TPath ReferenceFindPath(const TTrafficNet& paNet, const TDataPoint* paStart, const TDataPoint* paTarget,
                        std::span<const double> paWeights)
{
  const auto& points = paNet.DataPoints();
  const std::size_t count = points.size();
  std::vector<int> predecessor(count, INT_MIN);
  std::vector<const TDataSegment*> reachedThrough(count, nullptr);
  std::vector<bool> visited(count, false);
  std::vector<TPlainElement*> attached(count);  // each point's element while it is in the heap
  for (std::size_t i = 0; i < count; ++i)
    attached[i] = new TPlainElement{2147483647.0, static_cast<int>(i)};
  TPlainHeap heap(attached);
  heap.IncreasePriority(attached[paStart->IndexOfArray()]->IndexOfArray, 0);
  while (!heap.IsEmpty()) {
    TPlainElement* nearest = heap.RemoveMin();
    const TDataPoint* point = &points[nearest->IndexOfDataPoint];
    const double distance = nearest->Priority;
    attached[nearest->IndexOfDataPoint] = nullptr;
    delete nearest;
    visited[point->IndexOfArray()] = true;
    if (point == paTarget)
      break;
    for (const TDataSegment* segment : point->IncidentDataSegments()) {
      const TDataPoint* other = segment->DataPoint1() == point ? segment->DataPoint2() : segment->DataPoint1();
      if (visited[other->IndexOfArray()])
        continue;
      const double total = distance + paWeights[segment->IndexOfArray()];
      TPlainElement* element = attached[other->IndexOfArray()];
      if (total < element->Priority) {
        heap.IncreasePriority(element->IndexOfArray, total);
        predecessor[other->IndexOfArray()] = point->IndexOfArray();
        reachedThrough[other->IndexOfArray()] = segment;
      }
    }
  }
  TPath path;
  for (int i = paTarget->IndexOfArray(); i != INT_MIN; i = predecessor[i]) {
    path.Points.insert(path.Points.begin(), &points[i]);
    if (predecessor[i] != INT_MIN)
      path.Segments.insert(path.Segments.begin(), reachedThrough[i]);
  }
  return path;
}
