#include "trains/Unit_TrainCharge.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_TTrain.h"

namespace {

TTrainCharge Failed(TChargeFailure paFailure, TChargeNotice paNotice)
{
  return {std::nullopt, paFailure, paNotice == TChargeNotice::Shown, {}, {}};
}

bool HasFormula(const TConfig& paConfig)
{
  return paConfig.Expression() && paConfig.Prices() && paConfig.Coefficients();
}

}  // namespace

bool IsChargeable(const TTrain& paTrain) { return paTrain.Route() && paTrain.Route()->IsComplete(); }

TTrainCharge ChargeOf(TTrain& paTrain, const TConfig& paConfig, TTrafficNet* paNet, TChargeNotice paNotice)
{
  if (!IsChargeable(paTrain))
    return {};
  try {
    std::optional<TMutedNotices> muted;
    if (paNotice == TChargeNotice::Silent)
      muted.emplace();
    RecalculateRoute(paTrain, paConfig, paNet);
  } catch (const EEvaluationError&) {
    // Pricing the network has shown the evaluator's message where it is shown.
    return Failed(HasFormula(paConfig) ? TChargeFailure::EvaluationFailed : TChargeFailure::NoFormula, paNotice);
  }
  return ChargeAsLaid(paTrain, paConfig, paNotice);
}

TTrainCharge ChargeAsLaid(const TTrain& paTrain, const TConfig& paConfig, TChargeNotice paNotice)
{
  if (!IsChargeable(paTrain))
    return {};
  if (!HasFormula(paConfig)) {
    // Told as an empty formula's failure is.
    if (paNotice == TChargeNotice::Shown)
      ShowNotice(Translate("Formula", kFormulaEvaluationFailed));
    return Failed(TChargeFailure::NoFormula, paNotice);
  }
  const TExpressionTree& formula = *paConfig.Expression();
  try {
    const TFormulaInputs inputs = FormulaInputsOf(paTrain, paConfig);
    return {paNotice == TChargeNotice::Shown ? formula.GetResult(inputs) : formula.ComputeCharge(inputs),
            TChargeFailure::NoCompleteRoute,
            false,
            {},
            {}};
  } catch (const EEvaluationError&) {
    return Failed(TChargeFailure::EvaluationFailed, paNotice);
  }
}

EChargeFailed::EChargeFailed(const TTrainCharge& paCharge)
    : EEvaluationError(Translate("Formula", kFormulaEvaluationFailed)), aIsMessageShown(paCharge.IsMessageShown)
{
}

TTrainFields FieldsOf(const TTrain& paTrain, const TFormatSettings& paSettings)
{
  return {paTrain.Name(), paTrain.GetTypeOfTrain(), paTrain.GetTrainAsString(), std::to_string(paTrain.Weight()),
          paTrain.GetRouteAsString(paSettings)};
}
