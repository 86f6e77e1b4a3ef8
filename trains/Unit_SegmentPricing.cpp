#include "trains/Unit_SegmentPricing.h"

#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <utility>

namespace {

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

// The prices of all the network's segments in one pass of the formula over them; false
// when any fails.
bool TrySegmentPrices(const TTrafficNet& paNet, const TSegmentPricing& paPricing, std::vector<double>& paPrices)
{
  const auto& segments = paNet.DataSegments();
  std::vector<TRouteFigures> figures(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    AddSegmentToFigures(figures[i], segments[i]->Category(), segments[i]->Electrification(), segments[i]->Length());
  paPrices.resize(segments.size());
  return paPricing.Expression.TryCharges(paPricing.Inputs, figures, paPrices);
}

}  // namespace

std::optional<TPriceKey> SetDataSegmentPrices(TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig)
{
  if (!paTrain.RouteOnNetwork())
    return std::nullopt;
  TSegmentPricing pricing = PricingOf(paTrain, paConfig);
  const auto& segments = paNet.DataSegments();
  if (const std::vector<double>* prices = paNet.KeptSegmentPrices(pricing.Key)) {
    for (std::size_t i = 0; i < segments.size(); ++i)
      segments[i]->SetPrice((*prices)[i]);
    return pricing.Key;
  }
  std::vector<double> prices;
  if (TrySegmentPrices(paNet, pricing, prices)) {
    for (std::size_t i = 0; i < segments.size(); ++i)
      segments[i]->SetPrice(prices[i]);
  } else {  // one by one, so that the failing segment is met as ever
    prices.clear();
    for (const auto& segment : segments) {
      prices.push_back(SegmentPrice(pricing, *segment));
      segment->SetPrice(prices.back());
    }
  }
  paNet.KeepSegmentPrices(pricing.Key, std::move(prices));
  return pricing.Key;
}

std::optional<TPriceKey> SegmentPriceKey(const TTrain& paTrain, const TConfig& paConfig)
{
  if (!paTrain.RouteOnNetwork())
    return std::nullopt;
  return PricingOf(paTrain, paConfig).Key;
}

std::vector<double> EvaluateSegmentPrices(const TTrafficNet& paNet, const TTrain& paTrain, const TConfig& paConfig)
{
  TSegmentPricing pricing = PricingOf(paTrain, paConfig);
  std::vector<double> prices;
  if (TrySegmentPrices(paNet, pricing, prices))
    return prices;
  prices.clear();  // one by one, so that the failing segment is met as ever
  for (const auto& segment : paNet.DataSegments())
    prices.push_back(SegmentPrice(pricing, *segment));
  return prices;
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
