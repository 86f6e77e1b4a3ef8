#pragma once
// Segment prices remembered by what decides them, so that pricing a network again for a
// train and rule set it was priced for takes the prices kept instead of evaluating the
// formula for every segment. The trains grid prices the network once per cheapest train
// and rule set on every refill, mostly for the same inputs as the refill before.
#include "charging/Unit_TExpressionTree.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// Everything a segment's price depends on besides the segment itself: the formulas of the
// run and of the further parts (their texts, the decimal separators and parameter names
// they were read with, which decide their trees) and every value they read but the
// distances, the parameters' included. Compared bit for bit, so equal keys give
// bit-for-bit equal prices, also for two rule sets or two trains that happen to agree.
struct TPriceKey
{
  std::string Formula;
  std::vector<double> Values;

  // paParts: the further parts' formulas, in order (their inputs are paInputs').
  static TPriceKey For(const TExpressionTree& paFormula, std::span<const TExpressionTree* const> paParts,
                       const TFormulaInputs& paInputs);
  bool operator==(const TPriceKey& paOther) const;
};

struct TPriceKeyHash
{
  std::size_t operator()(const TPriceKey& paKey) const;
};

// The prices of a network's segments, in DataSegments order, shared by whoever uses them:
// a list forgotten by the cache stays whole for a search still running over it.
using TSegmentPriceList = std::shared_ptr<const std::vector<double>>;

// Price lists of any number of networks, each told by its Generation(), as many as fit in
// the budget (one at least). Safe to use from several threads.
class TPriceCache
{
public:
  explicit TPriceCache(std::size_t paBudgetBytes);

  // The prices stored for the network and key, or none.
  TSegmentPriceList Find(std::uint64_t paNetGeneration, const TPriceKey& paKey);
  // Stores the prices, forgetting the lists used longest ago while they would not fit.
  void Store(std::uint64_t paNetGeneration, const TPriceKey& paKey, TSegmentPriceList paPrices);

private:
  struct TNetKey
  {
    std::uint64_t NetGeneration;
    TPriceKey Key;
    bool operator==(const TNetKey&) const = default;
  };
  struct TNetKeyHash
  {
    std::size_t operator()(const TNetKey& paKey) const;
  };
  struct TEntry
  {
    TSegmentPriceList Prices;
    std::uint64_t LastUse;
  };

  std::size_t aBudgetBytes;
  std::size_t aBytes = 0;
  std::uint64_t aClock = 0;
  std::unordered_map<TNetKey, TEntry, TNetKeyHash> aEntries;
  std::mutex aMutex;
};
