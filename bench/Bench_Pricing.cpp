// Pricing the network for a cheapest route, against the plain tree walk, and a refill of
// the trains grid as the main window does it.
#include "bench/BenchData.h"
#include "bench/Reference_Pricing.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_TrainCharge.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

const TConfigList& RuleSets()
{
  static const TConfigList configs = ConfigsOf2011To2013(CzechFormatSettings());
  return configs;
}

// The points of the largest connected part of the network.
std::vector<const TDataPoint*> MainPart(const TTrafficNet& paNet)
{
  std::vector<const TDataPoint*> largest;
  std::vector<bool> seen(paNet.DataPoints().size());
  for (const auto& seed : paNet.DataPoints()) {
    if (seen[seed.IndexOfArray()])
      continue;
    std::vector<const TDataPoint*> part{&seed};
    seen[seed.IndexOfArray()] = true;
    for (std::size_t i = 0; i < part.size(); ++i)
      for (const TDataSegment* segment : part[i]->IncidentDataSegments())
        if (const TDataPoint* other = segment->OtherEnd(part[i]); !seen[other->IndexOfArray()]) {
          seen[other->IndexOfArray()] = true;
          part.push_back(other);
        }
    if (part.size() > largest.size())
      largest = std::move(part);
  }
  return largest;
}

// A train of the given kind on a route through paPoints random points of the main part.
std::unique_ptr<TTrain> TrainOnNet(int paIndex, TRouteType paType, int paPoints, std::mt19937& paRandom)
{
  TTrafficNet& net = NationalNetwork();
  static const std::vector<const TDataPoint*> part = MainPart(net);
  auto route = std::make_unique<TRouteOnNet>(paType);
  while (static_cast<int>(route->UserDefinedDataPointsOfRoute().size()) < paPoints)
    route->SetLastDataPointOfRoute(net, part[paRandom() % part.size()]);
  const std::string name = "Vlak " + std::to_string(paIndex);
  if (paIndex % 2 == 0)
    return std::make_unique<TFreightTrain>(500 + paIndex * 20,
                                           TTrainFlags{.IsIndependentTraction = paIndex % 3 == 0,
                                                       .IsEURO2 = paIndex % 4 == 0,
                                                       .IsIndividualLoads = paIndex % 5 == 0},
                                           name, std::move(route));
  return std::make_unique<TPassengerTrain>(100 + paIndex * 5,
                                           TTrainFlags{.IsTilting = paIndex % 3 == 0, .IsForRegion = paIndex % 5 == 1},
                                           name, std::move(route));
}

void PriceOurs(benchmark::State& paState)
{
  std::mt19937 random(1);
  const auto train = TrainOnNet(0, TRouteType::Cheapest, 2, random);
  const TConfig& config = *RuleSets()[3];  // 2013
  static const bool isChecked = [&] {
    const std::vector<double> plain = ReferenceSegmentPrices(NationalNetwork(), *train, config);
    const TSegmentPriceList ours = SegmentPrices(NationalNetwork(), *train, config).Prices;
    for (std::size_t i = 0; i < plain.size(); ++i)
      RequireSame((*ours)[i] == plain[i], "price of segment " + std::to_string(i));
    ReportLine("price-cz: the same prices as the plain tree walk");
    return true;
  }();
  benchmark::DoNotOptimize(isChecked);
  // A new weight every time, so that the prices are worked out rather than recalled.
  for (auto _ : paState) {
    train->SetWeight(train->Weight() + 1);
    benchmark::DoNotOptimize(SegmentPrices(NationalNetwork(), *train, config));
  }
}

void PricePlain(benchmark::State& paState)
{
  std::mt19937 random(1);
  const auto train = TrainOnNet(0, TRouteType::Cheapest, 2, random);
  for (auto _ : paState) {
    train->SetWeight(train->Weight() + 1);
    benchmark::DoNotOptimize(ReferenceSegmentPrices(NationalNetwork(), *train, *RuleSets()[3]));
  }
}

// 100 trains, half of them on cheapest routes, each through 5 points.
std::vector<std::unique_ptr<TTrain>> RefillTrains(std::uint32_t paSeed)
{
  std::mt19937 random(paSeed);
  std::vector<std::unique_ptr<TTrain>> trains;
  for (int i = 0; i < 100; ++i)
    trains.push_back(TrainOnNet(i, i % 2 == 0 ? TRouteType::Cheapest : TRouteType::Shortest, 5, random));
  return trains;
}

// What the grid does on a refill: the ways laid ahead, then every route recalculated and
// every charge evaluated under every rule set.
double RefillCharges(const std::vector<std::unique_ptr<TTrain>>& paTrains)
{
  LayRoutesAhead(paTrains, RuleSets(), &NationalNetwork());
  double total = 0;
  for (const auto& train : paTrains)
    for (const auto& config : RuleSets())
      total += ChargeOf(*train, *config, &NationalNetwork(), TChargeNotice::Shown).Value.value();
  return total;
}

// The refill after any command: the trains were shown before.
void Refill(benchmark::State& paState)
{
  const auto trains = RefillTrains(7);
  for (auto _ : paState)
    benchmark::DoNotOptimize(RefillCharges(trains));
}

// The first refill of trains never shown: every way is searched and every price worked out.
void RefillFirst(benchmark::State& paState)
{
  std::uint32_t seed = 100;
  for (auto _ : paState) {
    paState.PauseTiming();
    auto trains = RefillTrains(++seed);
    for (auto& train : trains)
      train->SetWeight(train->Weight() + static_cast<std::int32_t>(seed));  // prices never seen before
    paState.ResumeTiming();
    benchmark::DoNotOptimize(RefillCharges(trains));
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("price-cz/ours", PriceOurs)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("price-cz/plain", PricePlain)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("refill-cz", Refill)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("refill-cz/first", RefillFirst)->Unit(benchmark::kMillisecond);
  CompareBenchmarks("price-cz", "price-cz/ours", "price-cz/plain");
  ReportBenchmarkTime("refill-cz", "refill-cz",
                      "per refill of 100 trains (50 cheapest, 5 points each) under 4 rule sets");
  ReportBenchmarkTime("refill-cz first", "refill-cz/first",
                      "for the first refill of the same, every way searched and every price worked out");
  return true;
}();

}  // namespace
