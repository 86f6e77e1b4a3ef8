// A train priced and charged under the price model of 2027 (named parameters, the product
// factor, stops by station category, further parts) against the same under the rule set of
// 2013: the new figures must not make a charge much dearer to work out.
#include "bench/BenchData.h"
#include "bench/Summary.h"
#include "charging/Unit_TConfig.h"
#include "network/Unit_TStationCategories.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"
#include "trains/Unit_TrainCharge.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string_view>

namespace {

const TConfigList& RuleSets()
{
  static const TConfigList configs = BuiltInConfigs(CzechFormatSettings());
  return configs;
}

const TConfig& RuleSetNamed(std::string_view paPrefix)
{
  for (const auto& config : RuleSets())
    if (config->Name().starts_with(paPrefix))
      return *config;
  RequireSame(false, "a built-in rule set named " + std::string(paPrefix));
  return *RuleSets().front();
}

const TConfig& Today() { return RuleSetNamed("Prohlášení o dráze 2027 (1. 1."); }
const TConfig& Of2013() { return *RuleSets()[3]; }

// The national network with a station category on every point, so that every stop is priced.
TTrafficNet& NetworkWithCategories()
{
  static TTrafficNet& net = []() -> TTrafficNet& {
    TTrafficNet& national = NationalNetwork();
    TStationCategories categories;
    for (const auto& point : national.DataPoints())
      categories.Add(std::to_string(point.Number()) + "-" + std::to_string(point.DistrictCode()) + ";" +
                     std::to_string(11 + point.IndexOfArray() % 5));
    categories.ApplyTo(national);
    return national;
  }();
  return net;
}

// A passenger train on a cheapest route through five random points, each a stop.
std::unique_ptr<TTrain> PassengerTrain()
{
  TTrafficNet& net = NetworkWithCategories();
  std::mt19937 random(3);
  auto route = std::make_unique<TRouteOnNet>(TRouteType::Cheapest);
  while (route->UserDefinedDataPointsOfRoute().size() < 5)
    route->SetLastDataPointOfRoute(net, &net.DataPoints()[random() % net.DataPoints().size()]);
  return std::make_unique<TPassengerTrain>(380, TTrainFlags{}, "Os 1", std::move(route));
}

// Prices the network for the train (a new weight every time, so that the prices are
// worked out rather than recalled) and charges it.
void PriceAndCharge(benchmark::State& paState, const TConfig& paConfig)
{
  const auto train = PassengerTrain();
  for (auto _ : paState) {
    train->SetWeight(train->Weight() + 1);
    benchmark::DoNotOptimize(SegmentPrices(NetworkWithCategories(), *train, paConfig));
    const TTrainCharge charge = ChargeOf(*train, paConfig, &NetworkWithCategories(), TChargeNotice::Silent);
    RequireSame(charge.Value.has_value(), "a charge of the train under " + paConfig.Name());
    benchmark::DoNotOptimize(charge);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  benchmark::RegisterBenchmark("todays-charge/2027", [](benchmark::State& paState) {
    PriceAndCharge(paState, Today());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("todays-charge/2013", [](benchmark::State& paState) {
    PriceAndCharge(paState, Of2013());
  })->Unit(benchmark::kMillisecond);
  // Goal: ratio at least 1 / 1.2 (today's model no more than 1.2 times the old one's cost).
  CompareBenchmarks("todays-charge-per-train", "todays-charge/2027", "todays-charge/2013");
  return true;
}();

}  // namespace
