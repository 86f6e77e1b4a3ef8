#include "trains/Unit_SegmentPricing.h"

#include "trains/Unit_FormulaInputs.h"
#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TTrain.h"

#include <algorithm>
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

const TExpressionTree& ExpressionToEvaluate(const TExpressionTree* paFormula)
{
  if (!paFormula) {
    // A rule set without a formula fails as an empty formula does.
    ShowNotice(Translate("Formula", kFormulaEvaluationFailed));
    throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
  }
  return *paFormula;
}

// One formula of the charge, the run or a further part, with its inputs (the run's with
// the train's coefficients, a part's without) and its value on a route of no length, which
// a segment's price leaves out: a fixed part per train or per stop is no segment's.
struct TPricedFormula
{
  const TExpressionTree& Formula;
  TFormulaInputs Inputs;
  double OnNoLength = 0;
};

// The formulas and the key of pricing the segments for a train under a rule set.
struct TSegmentPricing
{
  std::vector<TPricedFormula> Formulas;  // the run, then each further part
  TPriceKey Key;
};

TSegmentPricing PricingOf(const TTrain& paTrain, const TConfig& paConfig)
{
  const TExpressionTree& run = ExpressionToEvaluate(paConfig.Expression());
  // Every input but the distances is the train's own; the distances are one segment's.
  TFormulaInputs inputs = FormulaInputsOf(paTrain, paConfig);
  inputs.HasRoute = true;
  TSegmentPricing pricing;
  pricing.Formulas.reserve(1 + paConfig.FurtherParts().size());
  pricing.Formulas.push_back({run, inputs});
  std::vector<const TExpressionTree*> parts;
  inputs.Factors = {1, 1, 1, 1, 1};
  for (const TChargePart& part : paConfig.FurtherParts()) {
    pricing.Formulas.push_back({ExpressionToEvaluate(part.Formula.get()), inputs});
    parts.push_back(part.Formula.get());
  }
  pricing.Key = TPriceKey::For(run, parts, pricing.Formulas.front().Inputs);
  return pricing;
}

// What the formulas leave out, before pricing by them; the key alone (all a route laid
// before needs) goes without it.
void FindOnNoLength(TSegmentPricing& paPricing)
{
  for (TPricedFormula& formula : paPricing.Formulas) {
    // A formula that cannot be evaluated on no length (one that divides by a distance)
    // leaves nothing out.
    const TRouteFigures none;
    double value = 0;
    if (formula.Formula.TryCharges(formula.Inputs, {&none, 1}, {&value, 1}))
      formula.OnNoLength = value;
  }
}

double SegmentPrice(TSegmentPricing& paPricing, const TDataSegment& paSegment)
{
  TRouteFigures figures;
  AddSegmentToFigures(figures, paSegment.Category(), paSegment.Electrification(), paSegment.Length());
  double price = 0;
  for (std::size_t k = 0; k < paPricing.Formulas.size(); ++k) {
    TPricedFormula& formula = paPricing.Formulas[k];
    formula.Inputs.Figures = figures;
    price = (k == 0 ? 0 : price) + (formula.Formula.GetResult(formula.Inputs) - formula.OnNoLength);
  }
  return price;
}

// The prices of all the network's segments in one pass of each formula over them, or one
// by one where any fails, so that the failing segment is met as ever.
std::vector<double> Evaluate(const TTrafficNet& paNet, TSegmentPricing& paPricing)
{
  FindOnNoLength(paPricing);
  const auto& segments = paNet.DataSegments();
  std::vector<TRouteFigures> figures(segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i)
    AddSegmentToFigures(figures[i], segments[i].Category(), segments[i].Electrification(), segments[i].Length());
  // The run's prices, then what each further part adds.
  std::vector<double> prices(segments.size());
  std::vector<double> values(paPricing.Formulas.size() > 1 ? segments.size() : 0);
  bool isEvaluated = true;
  for (std::size_t k = 0; k < paPricing.Formulas.size() && isEvaluated; ++k) {
    const TPricedFormula& formula = paPricing.Formulas[k];
    std::vector<double>& into = k == 0 ? prices : values;
    isEvaluated = formula.Formula.TryCharges(formula.Inputs, figures, into);
    for (std::size_t i = 0; isEvaluated && i < prices.size(); ++i)
      prices[i] = (k == 0 ? 0 : prices[i]) + (into[i] - formula.OnNoLength);
  }
  if (isEvaluated)
    return prices;
  prices.clear();
  for (const auto& segment : segments)
    prices.push_back(SegmentPrice(paPricing, segment));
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

std::size_t SegmentPriceListsKept(const TTrafficNet& paNet)
{
  return kPriceCacheBytes / std::max<std::size_t>(1, paNet.DataSegments().size() * sizeof(double));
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
  FindOnNoLength(pricing);
  std::vector<double> prices;
  prices.reserve(paSegments.size());
  for (const TDataSegment* segment : paSegments)
    prices.push_back(SegmentPrice(pricing, *segment));
  return prices;
}
