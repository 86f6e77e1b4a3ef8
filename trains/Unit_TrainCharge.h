#pragma once
// A train's charge under a rule set, the one way every caller works it out: the grids,
// the report, the route tab, the charge detail, the command line and the batch.
#include "charging/Unit_TRouteFigures.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_FormatSettings.h"
#include "platform/Unit_Translation.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TConfig;
class TTrafficNet;
class TTrain;

// Whether the train can be charged: it has a route, and the route is complete (a route
// on the network has two points; one kept from a working set as it was read never is).
bool IsChargeable(const TTrain& paTrain);

// Why a train has no charge under a rule set.
enum class TChargeFailure : unsigned char {
  NoCompleteRoute,   // IsChargeable is false; nothing is shown
  NoFormula,         // the rule set lacks its formula, prices or coefficients
  EvaluationFailed,  // the formula (or pricing the network for a cheapest route) failed
  InputMissing,      // something the formula reads is not known (a stop's station category); see Reason
};

// Whether the evaluator's message "Výpočetní vzorec nelze spočíst!" goes to the notice
// hook: the batch and the command line show it, the grids, the report and the route tab
// tell a failure themselves.
enum class TChargeNotice : unsigned char { Shown, Silent };

struct TTrainCharge
{
  std::optional<double> Value;                               // without tax; none when it cannot be computed
  TChargeFailure Failure = TChargeFailure::NoCompleteRoute;  // why, when there is no value
  bool IsMessageShown = false;                               // the failure has been told through the notice hook
  // With a value, under a rule set with further parts: the run (the formula with the
  // train's coefficients), then each further part in the rule set's order; they add up to
  // the value. Empty otherwise.
  std::vector<double> Parts;
  // For InputMissing: what is missing, as the user reads it.
  std::string Reason;
};

// The charge of the train under the rule set, its route brought up to date under the rule
// set first (on paNet, which may be none): the run (the formula times the train's
// coefficients) and each further part of the rule set. Never throws an evaluation error:
// a failure is in the result; with TChargeNotice::Shown an InputMissing's Reason is shown
// through the notice hook.
TTrainCharge ChargeOf(TTrain& paTrain, const TConfig& paConfig, TTrafficNet* paNet, TChargeNotice paNotice);
// The same for a route already brought up to date under the rule set.
TTrainCharge ChargeAsLaid(const TTrain& paTrain, const TConfig& paConfig, TChargeNotice paNotice);

// The name of the run among the parts of a charge.
inline const char* const kRunPart = QT_TRANSLATE_NOOP("TrainCharge", "Jízda vlaku");

// The parts of a charge under a rule set with further parts, each by its name: the run
// (kRunPart) first, then the further parts in the rule set's order. Empty under any other
// rule set, or for a charge without a value.
std::vector<std::pair<std::string, double>> NamedChargeParts(const TTrainCharge& paCharge, const TConfig& paConfig);

// A charge that stops the work it was part of (the batch), telling whether the user has
// been told already, so that the message is not shown twice. Its text is the charge's
// Reason where it has one.
class EChargeFailed : public EEvaluationError
{
public:
  explicit EChargeFailed(const TTrainCharge& paCharge);
  bool IsMessageShown() const { return aIsMessageShown; }

private:
  bool aIsMessageShown;
};

// What a train's row shows beside its charges: in the trains grids, the cause of a
// charge's failure and rovek-cli charge.
struct TTrainFields
{
  std::string Name, Kind, Flags, Weight, Route;
};
TTrainFields FieldsOf(const TTrain& paTrain, const TFormatSettings& paSettings);
