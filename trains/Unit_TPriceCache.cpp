#include "trains/Unit_TPriceCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {
// The text, separators and parameter names of a formula, each ended so that no two
// formulas' texts run together alike.
void AppendFormula(std::string& paKey, const TExpressionTree& paFormula)
{
  paKey.append(paFormula.Expression()).append(1, '\1');
  for (const std::string& separator : paFormula.DecimalSeparators())
    paKey.append(separator).append(1, '\0');
  paKey.append(1, '\1');
  for (const std::string& name : paFormula.ParameterNames())
    paKey.append(name).append(1, '\0');
  paKey.append(1, '\2');
}
}

TPriceKey TPriceKey::For(const TExpressionTree& paFormula, std::span<const TExpressionTree* const> paParts,
                         const TFormulaInputs& paInputs)
{
  const auto& f = paInputs.Factors;
  TPriceKey key;
  AppendFormula(key.Formula, paFormula);
  for (const TExpressionTree* part : paParts)
    AppendFormula(key.Formula, *part);
  key.Values = {paInputs.S1E, paInputs.S2E, paInputs.S1C, paInputs.S2C,   paInputs.S1R, paInputs.S2R, paInputs.Q,
                paInputs.N,   paInputs.E,   f[0],         f[1],           f[2],         f[3],         f[4],
                paInputs.M,   paInputs.MPK, paInputs.PX,  paInputs.KETCS, paInputs.ZST, paInputs.DNY};
  key.Values.insert(key.Values.end(), paInputs.Parameters.begin(), paInputs.Parameters.end());
  return key;
}

bool TPriceKey::operator==(const TPriceKey& paOther) const
{
  if (Formula != paOther.Formula || Values.size() != paOther.Values.size())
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

std::size_t TPriceCache::TNetKeyHash::operator()(const TNetKey& paKey) const
{
  return TPriceKeyHash()(paKey.Key) ^ std::hash<std::uint64_t>()(paKey.NetGeneration);
}

TPriceCache::TPriceCache(std::size_t paBudgetBytes) : aBudgetBytes(paBudgetBytes) {}

TSegmentPriceList TPriceCache::Find(std::uint64_t paNetGeneration, const TPriceKey& paKey)
{
  const std::lock_guard lock(aMutex);
  const auto found = aEntries.find({paNetGeneration, paKey});
  if (found == aEntries.end())
    return nullptr;
  found->second.LastUse = ++aClock;
  return found->second.Prices;
}

void TPriceCache::Store(std::uint64_t paNetGeneration, const TPriceKey& paKey, TSegmentPriceList paPrices)
{
  const std::lock_guard lock(aMutex);
  const auto bytesOf = [](const TEntry& paEntry) { return paEntry.Prices->size() * sizeof(double); };
  TNetKey key{paNetGeneration, paKey};
  if (const auto stored = aEntries.find(key); stored != aEntries.end()) {
    aBytes -= bytesOf(stored->second);
    aEntries.erase(stored);
  }
  const std::size_t bytes = paPrices->size() * sizeof(double);
  while (!aEntries.empty() && aBytes + bytes > aBudgetBytes) {
    const auto oldest = std::min_element(aEntries.begin(), aEntries.end(), [](const auto& a, const auto& b) {
      return a.second.LastUse < b.second.LastUse;
    });
    aBytes -= bytesOf(oldest->second);
    aEntries.erase(oldest);
  }
  aBytes += bytes;
  aEntries.emplace(std::move(key), TEntry{std::move(paPrices), ++aClock});
}
