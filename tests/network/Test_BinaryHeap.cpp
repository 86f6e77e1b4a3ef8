#include "network/Unit_TBinaryHeap.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Elements of the given priorities, in that order, and a heap over them.
class HeapFixture : public ::testing::Test
{
protected:
  void Build(const std::vector<double>& paPriorities)
  {
    aElements.clear();
    aElements.reserve(paPriorities.size());
    aSlots.clear();
    for (std::size_t i = 0; i < paPriorities.size(); ++i) {
      aElements.emplace_back(paPriorities[i], static_cast<std::int32_t>(i));
      aSlots.push_back(&aElements.back());
    }
    aHeap = std::make_unique<TBinaryHeapOnArray>(aSlots);
  }

  // The points of the elements slot by slot.
  std::vector<std::int32_t> Order() const
  {
    std::vector<std::int32_t> order;
    for (std::int32_t slot = 0; slot < aHeap->Count(); ++slot)
      order.push_back(aHeap->Slot(slot)->indexOfDataPoint());
    return order;
  }

  void ExpectInvariants() const
  {
    for (std::int32_t slot = 0; slot < aHeap->Length(); ++slot) {
      const TBinaryHeapDataElement* element = aHeap->Slot(slot);
      if (slot >= aHeap->Count()) {
        EXPECT_EQ(element, nullptr) << "slot " << slot << " should be empty";
        continue;
      }
      ASSERT_NE(element, nullptr);
      EXPECT_EQ(element->IndexOfArray(), slot);
      if (slot > 0) {
        EXPECT_LE(aHeap->Slot((slot - 1) / 2)->Priority(), element->Priority()) << "slot " << slot;
      }
    }
  }

  std::vector<TBinaryHeapDataElement> aElements;
  std::vector<TBinaryHeapDataElement*> aSlots;
  std::unique_ptr<TBinaryHeapOnArray> aHeap;
};

}  // namespace

TEST_F(HeapFixture, OneElement)
{
  Build({5});
  EXPECT_FALSE(aHeap->IsEmpty());
  EXPECT_EQ(aHeap->RemoveMin(), &aElements[0]);
  EXPECT_TRUE(aHeap->IsEmpty());
  Build({});
  EXPECT_TRUE(aHeap->IsEmpty());
}

TEST_F(HeapFixture, RemovalsEmptyTheSlotsFromTheEnd)
{
  Build({1, 2, 3, 4, 5, 6, 7});
  for (int k = 1; k <= 7; ++k) {
    aHeap->RemoveMin();
    EXPECT_EQ(aHeap->Count(), 7 - k);
    ExpectInvariants();
  }
  EXPECT_TRUE(aHeap->IsEmpty());
}

TEST_F(HeapFixture, EqualPrioritiesAreNeverExchanged)
{
  // The root's last element moves down to the left child of two equal ones.
  Build({0, 5, 5, 9});
  aHeap->RemoveMin();
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{1, 3, 2}));
  // An element equal to its smaller child stays where it is.
  Build({0, 5, 6, 5});
  aHeap->RemoveMin();
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{3, 1, 2}));
  // An element lowered to its parent's priority is not moved up.
  Build({2, 4, 4, 7});
  aHeap->IncreasePriority(3, 4);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{0, 1, 2, 3}));
  aHeap->IncreasePriority(3, 2);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{0, 3, 2, 1}));
  // All equal, as in the search before the start is lowered: nothing moves.
  Build({9, 9, 9, 9, 9});
  aHeap->IncreasePriority(4, 0);
  EXPECT_EQ(Order(), (std::vector<std::int32_t>{4, 0, 2, 3, 1}));
  ExpectInvariants();
}

TEST_F(HeapFixture, RemovesInOrderWhileElementsDeepInsideAreLowered)
{
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    const int count = 1 + static_cast<int>(random() % 200);
    Build(std::vector<double>(count, 1000));  // equal priorities already satisfy the heap order
    double previous = -1;
    while (!aHeap->IsEmpty()) {
      for (int lowering = 0; lowering < 3; ++lowering) {
        const auto slot = static_cast<std::int32_t>(random() % aHeap->Count());
        const double lowered = aHeap->Slot(slot)->Priority() - static_cast<double>(random() % 400);
        aHeap->IncreasePriority(slot, std::max(lowered, previous));
        ExpectInvariants();
      }
      const TBinaryHeapDataElement* minimum = aHeap->RemoveMin();
      EXPECT_GE(minimum->Priority(), previous);
      previous = minimum->Priority();
      ExpectInvariants();
    }
  }
}

// What the heap's users promise, checked where assertions are compiled in.
TEST_F(HeapFixture, BrokenPromisesStopABuildWithAssertions)
{
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Build({2, 1}), "Assertion") << "elements out of heap order";
  Build({});
  EXPECT_DEATH(aHeap->RemoveMin(), "Assertion") << "removal from an empty heap";
  Build({1, 2, 3});
  EXPECT_DEATH(aHeap->IncreasePriority(3, 0), "Assertion") << "an empty slot";
  aElements[0].SetPriority(9);
  EXPECT_DEATH(aHeap->RemoveMin(), "Assertion") << "a priority raised behind the heap's back";
}
