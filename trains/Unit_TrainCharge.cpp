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

TTrainCharge Missing(const EInputMissing& paError, TChargeNotice paNotice)
{
  if (paNotice == TChargeNotice::Shown)
    ShowNotice(paError.what());
  return {std::nullopt, TChargeFailure::InputMissing, paNotice == TChargeNotice::Shown, {}, paError.what()};
}

bool HasFormula(const TConfig& paConfig)
{
  return paConfig.Expression() && paConfig.Prices() && paConfig.Coefficients();
}

double Evaluated(const TExpressionTree& paFormula, const TFormulaInputs& paInputs, TChargeNotice paNotice)
{
  return paNotice == TChargeNotice::Shown ? paFormula.GetResult(paInputs) : paFormula.ComputeCharge(paInputs);
}

// The run, then each further part as it stands (without the train's coefficients).
TTrainCharge Charged(const TConfig& paConfig, TFormulaInputs paInputs, TChargeNotice paNotice)
{
  TTrainCharge charge{
      Evaluated(*paConfig.Expression(), paInputs, paNotice), TChargeFailure::NoCompleteRoute, false, {}, {}};
  if (paConfig.FurtherParts().empty())
    return charge;
  charge.Parts.push_back(*charge.Value);
  paInputs.Factors = {1, 1, 1, 1, 1};
  for (const TChargePart& part : paConfig.FurtherParts()) {
    if (!part.Formula) {
      // Told as an empty formula's failure is.
      if (paNotice == TChargeNotice::Shown)
        ShowNotice(Translate("Formula", kFormulaEvaluationFailed));
      throw EEvaluationError(Translate("Formula", kFormulaEvaluationFailed));
    }
    charge.Parts.push_back(Evaluated(*part.Formula, paInputs, paNotice));
    *charge.Value += charge.Parts.back();
  }
  return charge;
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
  } catch (const EInputMissing& e) {
    return Missing(e, paNotice);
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
  try {
    return Charged(paConfig, FormulaInputsOf(paTrain, paConfig), paNotice);
  } catch (const EInputMissing& e) {
    return Missing(e, paNotice);
  } catch (const EEvaluationError&) {
    return Failed(TChargeFailure::EvaluationFailed, paNotice);
  }
}

std::vector<std::pair<std::string, double>> NamedChargeParts(const TTrainCharge& paCharge, const TConfig& paConfig)
{
  std::vector<std::pair<std::string, double>> parts;
  const std::vector<TChargePart>& further = paConfig.FurtherParts();
  if (further.empty() || paCharge.Parts.size() != further.size() + 1)
    return parts;
  parts.emplace_back(Translate("TrainCharge", kRunPart), paCharge.Parts.front());
  for (std::size_t i = 0; i < further.size(); ++i)
    parts.emplace_back(further[i].Name, paCharge.Parts[i + 1]);
  return parts;
}

EChargeFailed::EChargeFailed(const TTrainCharge& paCharge)
    : EEvaluationError(paCharge.Reason.empty() ? Translate("Formula", kFormulaEvaluationFailed) : paCharge.Reason),
      aIsMessageShown(paCharge.IsMessageShown)
{
}

TTrainFields FieldsOf(const TTrain& paTrain, const TFormatSettings& paSettings)
{
  return {paTrain.Name(), paTrain.GetTypeOfTrain(), paTrain.GetTrainAsString(), std::to_string(paTrain.Weight()),
          paTrain.GetRouteAsString(paSettings)};
}
