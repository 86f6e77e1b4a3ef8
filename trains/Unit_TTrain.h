#pragma once
// Trains: what the program charges for.
#include "charging/Unit_RuleSetTerms.h"
#include "platform/Unit_FormatSettings.h"
#include "trains/Unit_TCalendar.h"
#include "trains/Unit_TRoute.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class TConfig;

// What a train is beyond its weight, name and route: the flags that choose its coefficients
// and prices. Each kind reads only its own two; a train keeps the other kind's cleared.
struct TTrainFlags
{
  bool IsNonStandard = false;
  bool IsIndependentTraction = false;
  bool IsEURO2 = false;  // read only with independent traction
  bool IsTilting = false;
  bool IsNostalgic = false;
  // A passenger train's own.
  bool IsForRegion = false;
  bool IsCharity = false;
  // A freight train's own.
  bool IsIndividualLoads = false;
  bool IsCombinedTransport = false;
  // Either kind's, kept out of the train lines' seven flag fields.
  bool IsEtcsEquipped = false;  // ETCS on board

  bool operator==(const TTrainFlags&) const = default;
};

class TTrain
{
public:
  virtual ~TTrain() = default;

  // "Osobní doprava" or "Nákladní doprava".
  virtual std::string GetTypeOfTrain() const = 0;
  // The flag words, comma separated; empty for a train without flags.
  virtual std::string GetTrainAsString() const;
  // "Žádná trasa" without a route, else the route's own text.
  std::string GetRouteAsString(const TFormatSettings& paSettings) const;

  std::int32_t Weight() const { return aWeight; }
  void SetWeight(std::int32_t paValue) { aWeight = paValue; }
  const TTrainFlags& Flags() const { return aFlags; }
  // Keeps the flags of the train's kind; the other kind's are cleared.
  void SetFlags(const TTrainFlags& paFlags) { aFlags = OwnFlags(paFlags); }
  bool IsNonStandard() const { return aFlags.IsNonStandard; }
  bool IsIndependentTraction() const { return aFlags.IsIndependentTraction; }
  bool IsEURO2() const { return aFlags.IsEURO2; }
  bool IsTilting() const { return aFlags.IsTilting; }
  bool IsNostalgic() const { return aFlags.IsNostalgic; }
  bool IsEtcsEquipped() const { return aFlags.IsEtcsEquipped; }
  // The category that chooses the product factor, from the train's kind and flags.
  virtual TProductCategory ProductCategory() const = 0;
  // The mass for stops in tonnes (the mass less active traction vehicles that carry no
  // passengers), when given; the weight stands for it otherwise.
  std::optional<double> MassForStops() const { return aMassForStops; }
  void SetMassForStops(std::optional<double> paValue) { aMassForStops = paValue; }
  const std::string& Name() const { return aName; }
  void SetName(const std::string& paValue) { aName = paValue; }
  // The days the train runs in the timetable year; without a calendar it is one run.
  const std::optional<TCalendar>& Calendar() const { return aCalendar; }
  void SetCalendar(std::optional<TCalendar> paValue) { aCalendar = std::move(paValue); }

  // The train owns its route.
  TRoute* Route() const { return aRoute.get(); }
  // The route when it is laid on the network; none without a route or for another kind.
  TRouteOnNet* RouteOnNetwork() const { return aRoute ? aRoute->OnNetwork() : nullptr; }
  // Puts in a new route and hands back the old one.
  std::unique_ptr<TRoute> SetRoute(std::unique_ptr<TRoute> paRoute);

protected:
  // Without flags: each kind sets them, as only it knows which are its own.
  TTrain(std::int32_t paWeight, std::string paName, std::unique_ptr<TRoute> paRoute);

  // The flags with the other kind's cleared.
  virtual TTrainFlags OwnFlags(TTrainFlags paFlags) const = 0;
  // The words of this kind's own flags, in order.
  virtual std::string KindFlagsAsString() const = 0;

private:
  std::string CommonFlagsAsString() const;

  std::int32_t aWeight;
  TTrainFlags aFlags;
  std::optional<double> aMassForStops;
  std::string aName;
  std::optional<TCalendar> aCalendar;
  std::unique_ptr<TRoute> aRoute;
};

class TPassengerTrain final : public TTrain
{
public:
  TPassengerTrain(std::int32_t paWeight, const TTrainFlags& paFlags, std::string paName,
                  std::unique_ptr<TRoute> paRoute);

  std::string GetTypeOfTrain() const override;
  TProductCategory ProductCategory() const override { return TProductCategory::Passenger; }

  bool IsForRegion() const { return Flags().IsForRegion; }
  bool IsCharity() const { return Flags().IsCharity; }

protected:
  TTrainFlags OwnFlags(TTrainFlags paFlags) const override;
  std::string KindFlagsAsString() const override;
};

class TFreightTrain final : public TTrain
{
public:
  TFreightTrain(std::int32_t paWeight, const TTrainFlags& paFlags, std::string paName, std::unique_ptr<TRoute> paRoute);

  std::string GetTypeOfTrain() const override;
  TProductCategory ProductCategory() const override;

  bool IsIndividualLoads() const { return Flags().IsIndividualLoads; }
  bool IsCombinedTransport() const { return Flags().IsCombinedTransport; }

protected:
  TTrainFlags OwnFlags(TTrainFlags paFlags) const override;
  std::string KindFlagsAsString() const override;
};
