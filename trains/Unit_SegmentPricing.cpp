#include "trains/Unit_SegmentPricing.h"

#include "trains/Unit_FormulaInputs.h"
#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TTrain.h"

#include <memory>
#include <utility>

namespace {

// Room for the prices of every cheapest train under every rule set of a grid on the
// national network, and for a dozen of them on a network a hundred times larger.
constexpr std::size_t kPriceCacheBytes = 32u << 20;

TPriceCache& Kept()
{
  static TPriceCache cache(kPriceCacheBytes);
  return cache;
}

const TExpressionTree& ExpressionToEvaluate(const TConfig& paConfig)
{
  if (!paConfig.Expression()) {
    // A rule set without a formula fails as an empty formula does.
    ShowNotice(Translate("Formula", kFormulaEvaluationFailed));
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  }
  return *paConfig.Expression();
}

// The formula, the inputs and the key of pricing the segments for a train under a rule set.
struct TSegmentPricing
{
  const TExpressionTree& Expression;
  TFormulaInputs Inputs;
  TPriceKey Key;
};

TSegmentPricing PricingOf(const TTrain& paTrain, const TConfig& paConfig)
{
  const TExpressionTree& expression = ExpressionToEvaluate(paConfig);
  // Every input but the distances is the train's own; the distances are one segment's.
  TFormulaInputs inputs = FormulaInputsOf(paTrain, paConfig);
  inputs.HasRoute = true;
  return {expression, inputs, TPriceKey::For(expression, inputs)};
}

double SegmentPrice(TSegmentPricing& paPricing, const TDataSegment& paSegment)
{
  paPricing.Inputs.Figures = TRouteFigures();
  AddSegmentToFigures(paPricing.Inputs.Figures, paSegment.Category(), paSegment.Electrification(), paSegment.Length());
  return paPricing.Expression.GetResult(paPricing.Inputs);
}

// The prices of all the network's segments in one pass of the formula over them, or one
// by one where any fails, so that the failing segment is met as ever.
std::vector<double> Evaluate(const TTrafficNet& paNet, TSegmentPricing& paPricing)
{
  const auto& segments = paNet.DataSegments();
  std::vector<TRouteFigures> figures(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    AddSegmentToFigures(figures[i], segments[i]->Category(), segments[i]->Electrification(), segments[i]->Length());
  std::vector<double> prices(segments.size());
  if (paPricing.Expression.TryCharges(paPricing.Inputs, figures, prices))
    return prices;
  prices.clear();
  for (const auto& segment : segments)
    prices.push_back(SegmentPrice(paPricing, *segment));
  return prices;
}

}  // namespace

TSegmentPrices SegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig)
{
  TSegmentPricing pricing = PricingOf(paTrain, paConfig);
  TSegmentPriceList prices = KeptSegmentPrices(paNet, pricing.Key);
  if (!prices) {
    prices = std::make_shared<const std::vector<double>>(Evaluate(paNet, pricing));
    KeepSegmentPrices(paNet, pricing.Key, prices);
  }
  return {std::move(pricing.Key), std::move(prices)};
}

TPriceKey SegmentPriceKey(const TTrain& paTrain, const TConfig& paConfig) { return PricingOf(paTrain, paConfig).Key; }

TSegmentPriceList KeptSegmentPrices(const TTrafficNet& paNet, const TPriceKey& paKey)
{
  return Kept().Find(paNet.Generation(), paKey);
}

void KeepSegmentPrices(const TTrafficNet& paNet, const TPriceKey& paKey, TSegmentPriceList paPrices)
{
  Kept().Store(paNet.Generation(), paKey, std::move(paPrices));
}

std::vector<double> EvaluateSegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig)
{
  TSegmentPricing pricing = PricingOf(paTrain, paConfig);
  return Evaluate(paNet, pricing);
}

std::vector<double> PricesOfSegments(const TTrain& paTrain, const TConfig& paConfig,
                                     const std::vector<const TDataSegment*>& paSegments)
{
  TSegmentPricing pricing = PricingOf(paTrain, paConfig);
  std::vector<double> prices;
  prices.reserve(paSegments.size());
  for (const TDataSegment* segment : paSegments)
    prices.push_back(SegmentPrice(pricing, *segment));
  return prices;
}
