#pragma once
// Trains: what the program charges for.
#include "charging/Unit_TExpressionTree.h"
#include "trains/Unit_TRoute.h"

#include <cstdint>
#include <memory>
#include <string>

class TConfig;

class TTrain : public TFormulaSubject
{
public:
  virtual ~TTrain() = default;

  // "Osobní doprava" or "Nákladní doprava".
  virtual std::string GetTypeOfTrain() const = 0;
  // The flag words, comma separated; empty for a train without flags.
  virtual std::string GetTrainAsString() const;
  // "Žádná trasa" without a route, else the route's own text.
  std::string GetRouteAsString(const TFormatSettings& paSettings) const;

  // The rule set's prices for the train's kind (regional ones for a regional train under a
  // rule set with the discount, which also cancels E), its own coefficients, its route's
  // figures. Throws EEvaluationError for a rule set without prices or coefficients.
  TFormulaInputs FormulaInputs(const TConfig& paConfig) const override;

  std::int32_t Weight() const { return aWeight; }
  void SetWeight(std::int32_t paValue) { aWeight = paValue; }
  bool IsNonStandard() const { return aIsNonStandard; }
  void SetIsNonStandard(bool paValue) { aIsNonStandard = paValue; }
  bool IsIndependentTraction() const { return aIsIndependentTraction; }
  void SetIsIndependentTraction(bool paValue) { aIsIndependentTraction = paValue; }
  bool IsEURO2() const { return aIsEURO2; }
  void SetIsEURO2(bool paValue) { aIsEURO2 = paValue; }
  bool IsTilting() const { return aIsTilting; }
  void SetIsTilting(bool paValue) { aIsTilting = paValue; }
  bool IsNostalgic() const { return aIsNostalgic; }
  void SetIsNostalgic(bool paValue) { aIsNostalgic = paValue; }
  const std::string& Name() const { return aName; }
  void SetName(const std::string& paValue) { aName = paValue; }

  // The train owns its route.
  TRoute* Route() const { return aRoute.get(); }
  // Puts in a new route and hands back the old one.
  std::unique_ptr<TRoute> SetRoute(std::unique_ptr<TRoute> paRoute);

protected:
  TTrain(std::int32_t paWeight, bool paIsNonStandard, bool paIsIndependentTraction, bool paIsEURO2, bool paIsTilting,
         bool paIsNostalgic, std::string paName, std::unique_ptr<TRoute> paRoute);

  // The words of this kind's own flags, in order.
  virtual std::string KindFlagsAsString() const = 0;

private:
  std::string CommonFlagsAsString() const;

  std::int32_t aWeight;
  bool aIsNonStandard;
  bool aIsIndependentTraction;
  bool aIsEURO2;
  bool aIsTilting;
  bool aIsNostalgic;
  std::string aName;
  std::unique_ptr<TRoute> aRoute;
};

class TPassengerTrain final : public TTrain
{
public:
  // Note the order: the charity flag comes before the regional one.
  TPassengerTrain(std::int32_t paWeight, bool paIsNonStandard, bool paIsIndependentTraction, bool paIsEURO2,
                  bool paIsTilting, bool paIsNostalgic, bool paIsCharity, bool paIsForRegion, std::string paName,
                  std::unique_ptr<TRoute> paRoute);

  std::string GetTypeOfTrain() const override;

  bool IsForRegion() const { return aIsForRegion; }
  void SetIsForRegion(bool paValue) { aIsForRegion = paValue; }
  bool IsCharity() const { return aIsCharity; }
  void SetIsCharity(bool paValue) { aIsCharity = paValue; }

protected:
  std::string KindFlagsAsString() const override;

private:
  bool aIsForRegion;
  bool aIsCharity;
};

class TFreightTrain final : public TTrain
{
public:
  TFreightTrain(std::int32_t paWeight, bool paIsNonStandard, bool paIsIndependentTraction, bool paIsEURO2,
                bool paIsTilting, bool paIsNostalgic, bool paIsIndividualLoads, bool paIsCombinedTransport,
                std::string paName, std::unique_ptr<TRoute> paRoute);

  std::string GetTypeOfTrain() const override;

  bool IsIndividualLoads() const { return aIsIndividualLoads; }
  void SetIsIndividualLoads(bool paValue) { aIsIndividualLoads = paValue; }
  bool IsCombinedTransport() const { return aIsCombinedTransport; }
  void SetIsCombinedTransport(bool paValue) { aIsCombinedTransport = paValue; }

protected:
  std::string KindFlagsAsString() const override;

private:
  bool aIsIndividualLoads;
  bool aIsCombinedTransport;
};
