#include "trains/Unit_TrainCharge.h"

#include "tests/TestSupport.h"
#include "charging/Unit_TConfig.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

#include <gtest/gtest.h>

namespace {
const TFormatSettings kCzech = CzechFormatSettings();

// The 2013 rule set with the given formula, or with none.
std::unique_ptr<TConfig> RuleSet(const char* paFormula)
{
  auto config = std::make_unique<TConfig>("rules_and_prices_2013", true, kCzech);
  config->SetExpression(paFormula ? std::make_unique<TExpressionTree>(paFormula, std::vector<std::string>{","})
                                  : nullptr);
  return config;
}

std::unique_ptr<TRoute> Typed() { return std::make_unique<TRouteWithoutNet>(10, 0, 0, 0, 0, 0); }
// A route on the network without its points: nothing to lay, nothing to charge.
std::unique_ptr<TRoute> WithoutPoints() { return std::make_unique<TRouteOnNet>(TRouteType::Shortest); }
}  // namespace

TEST(TrainCharge, EveryReasonInBothFlavours)
{
  const struct
  {
    const char* what;
    std::unique_ptr<TRoute> (*route)();
    const char* formula;
    std::optional<double> value;
    TChargeFailure failure;
  } cases[] = {
      {"without route", nullptr, "Q*2", std::nullopt, TChargeFailure::NoCompleteRoute},
      {"incomplete route", WithoutPoints, "Q*2", std::nullopt, TChargeFailure::NoCompleteRoute},
      {"rule set without formula", Typed, nullptr, std::nullopt, TChargeFailure::NoFormula},
      {"evaluation failure", Typed, "LEE/0", std::nullopt, TChargeFailure::EvaluationFailed},
      {"plain charge", Typed, "Q*2+LEE", 610.0, TChargeFailure::NoCompleteRoute},
  };
  for (const auto& c : cases) {
    TPassengerTrain train(300, TTrainFlags{}, "Os", c.route ? c.route() : nullptr);
    const auto config = RuleSet(c.formula);
    const bool isTold = !c.value && c.failure != TChargeFailure::NoCompleteRoute;
    EXPECT_EQ(IsChargeable(train), c.failure != TChargeFailure::NoCompleteRoute || c.value) << c.what;
    for (const TChargeNotice notice : {TChargeNotice::Shown, TChargeNotice::Silent}) {
      const TNoticeRecorder notices;
      const TTrainCharge charge = ChargeOf(train, *config, nullptr, notice);
      const bool isShown = isTold && notice == TChargeNotice::Shown;
      EXPECT_EQ(charge.Value, c.value) << c.what;
      if (!c.value) {
        EXPECT_EQ(charge.Failure, c.failure) << c.what;
      }
      EXPECT_EQ(charge.IsMessageShown, isShown) << c.what;
      EXPECT_EQ(notices.Messages,
                isShown ? std::vector<std::string>{"Výpočetní vzorec nelze spočíst!"} : std::vector<std::string>())
          << c.what;
      EXPECT_EQ(EChargeFailed(charge).IsMessageShown(), isShown) << c.what;
    }
  }
}

TEST(TrainCharge, FieldsAsTheGridsShowThem)
{
  const TFreightTrain train(1200, TTrainFlags{.IsNonStandard = true, .IsIndividualLoads = true}, "Nex 1", Typed());
  const TTrainFields fields = FieldsOf(train, kCzech);
  EXPECT_EQ(fields.Name, "Nex 1");
  EXPECT_EQ(fields.Kind, "Nákladní doprava");
  EXPECT_EQ(fields.Flags, "nestandardní, vozové zásilky");
  EXPECT_EQ(fields.Weight, "1200");
  EXPECT_EQ(fields.Route, train.GetRouteAsString(kCzech));
}
