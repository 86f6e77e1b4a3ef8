#pragma once
// Segment prices remembered by what decides them, so that pricing the network again for
// a train and rule set it was priced for copies the prices back instead of evaluating
// the formula for every segment. The trains grid prices the network once per cheapest
// train and rule set on every refill, mostly for the same inputs as the refill before.
#include "charging/Unit_TExpressionTree.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// Everything a segment's price depends on besides the segment itself: the formula (its
// text and the decimal separators it was read with, which decide its tree) and every
// value it reads but the distances. Compared bit for bit, so equal keys give bit-for-bit
// equal prices, also for two rule sets or two trains that happen to agree.
struct TPriceKey
{
  std::string Formula;
  std::array<double, 14> Values{};

  static TPriceKey For(const TExpressionTree& paFormula, const TFormulaInputs& paInputs);
  bool operator==(const TPriceKey& paOther) const;
};

struct TPriceKeyHash
{
  std::size_t operator()(const TPriceKey& paKey) const;
};

class TPriceCache
{
public:
  // Keeps as many price lists of paSegmentCount segments as fit in paBudgetBytes (one at least).
  TPriceCache(std::size_t paSegmentCount, std::size_t paBudgetBytes);

  // The prices stored for the key, or none.
  const std::vector<double>* Find(const TPriceKey& paKey);
  // Stores the prices, forgetting the list used longest ago when full.
  void Store(const TPriceKey& paKey, std::vector<double> paPrices);

private:
  struct TEntry
  {
    std::vector<double> Prices;
    std::uint64_t LastUse;
  };

  std::size_t aCapacity;
  std::uint64_t aClock = 0;
  std::unordered_map<TPriceKey, TEntry, TPriceKeyHash> aEntries;
};
