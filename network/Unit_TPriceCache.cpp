#include "network/Unit_TPriceCache.h"

#include <algorithm>
#include <bit>
#include <functional>

TPriceKey TPriceKey::For(const TExpressionTree& paFormula, const TFormulaInputs& paInputs)
{
  const auto& f = paInputs.Factors;
  std::string formula = paFormula.Expression();
  for (const std::string& separator : paFormula.DecimalSeparators())
    formula.append(1, '\0').append(separator);
  return {std::move(formula),
          {paInputs.S1E, paInputs.S2E, paInputs.S1C, paInputs.S2C, paInputs.S1R, paInputs.S2R, paInputs.Q, paInputs.N,
           paInputs.E, f[0], f[1], f[2], f[3], f[4]}};
}

bool TPriceKey::operator==(const TPriceKey& paOther) const
{
  if (Formula != paOther.Formula)
    return false;
  for (std::size_t i = 0; i < Values.size(); ++i)
    if (std::bit_cast<std::uint64_t>(Values[i]) != std::bit_cast<std::uint64_t>(paOther.Values[i]))
      return false;
  return true;
}

std::size_t TPriceKeyHash::operator()(const TPriceKey& paKey) const
{
  std::uint64_t hash = 1469598103934665603ull ^ std::hash<std::string>()(paKey.Formula);
  for (double value : paKey.Values)
    hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

TPriceCache::TPriceCache(std::size_t paSegmentCount, std::size_t paBudgetBytes)
    : aCapacity(std::max<std::size_t>(1, paBudgetBytes / std::max<std::size_t>(1, paSegmentCount * sizeof(double))))
{
}

const std::vector<double>* TPriceCache::Find(const TPriceKey& paKey)
{
  const auto found = aEntries.find(paKey);
  if (found == aEntries.end())
    return nullptr;
  found->second.LastUse = ++aClock;
  return &found->second.Prices;
}

void TPriceCache::Store(const TPriceKey& paKey, std::vector<double> paPrices)
{
  if (aEntries.size() >= aCapacity && !aEntries.count(paKey)) {
    const auto oldest = std::min_element(aEntries.begin(), aEntries.end(), [](const auto& a, const auto& b) {
      return a.second.LastUse < b.second.LastUse;
    });
    aEntries.erase(oldest);
  }
  aEntries[paKey] = TEntry{std::move(paPrices), ++aClock};
}
