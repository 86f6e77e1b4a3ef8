#pragma once
// The route interface with its twelve distance figures, and the route of typed-in distances.
#include "charging/Unit_TRouteFigures.h"
#include "trains/Unit_TRouteType.h"
#include "platform/Unit_FormatSettings.h"

#include <string>

class TRouteOnNet;
class TRouteWithoutNet;

// What the callers ask of any route is answered here, so that none has to tell the kinds
// apart by their types.
class TRoute
{
public:
  virtual ~TRoute() = default;

  // All twelve figures, computed afresh.
  virtual TRouteFigures Figures() const = 0;
  // One-line text of the route.
  virtual std::string GetRouteAsString(const TFormatSettings& paSettings) const = 0;

  // Whether the route is whole enough to be charged: a route on the network needs two
  // points, one kept as it was read cannot be.
  virtual bool IsComplete() const { return true; }
  // Whether the route was kept from a working set as it was read, not laid: it is written
  // back as it was.
  virtual bool IsStored() const { return false; }
  // The route laid on the network (which also is priced per segment for a cheapest
  // route), for the callers that edit, draw or write its points; none for another kind.
  virtual TRouteOnNet* OnNetwork() { return nullptr; }
  virtual const TRouteOnNet* OnNetwork() const { return nullptr; }
  // The route of typed-in distances, for the callers that edit or show them; none for
  // another kind.
  virtual TRouteWithoutNet* WithoutNetwork() { return nullptr; }
  virtual const TRouteWithoutNet* WithoutNetwork() const { return nullptr; }

  double LEE() const { return Figures().LEE; }
  double LED() const { return Figures().LED; }
  double LCE() const { return Figures().LCE; }
  double LCD() const { return Figures().LCD; }
  double LRE() const { return Figures().LRE; }
  double LRD() const { return Figures().LRD; }
  double LE() const { return Figures().LE; }
  double LC() const { return Figures().LC; }
  double LR() const { return Figures().LR; }
  double L_E() const { return Figures().L_E; }
  double L_D() const { return Figures().L_D; }
  double L() const { return Figures().L; }
};

// A route given as the six distances the train travels on each kind of line.
class TRouteWithoutNet : public TRoute
{
public:
  TRouteWithoutNet(double paLEE, double paLED, double paLCE, double paLCD, double paLRE, double paLRD);

  TRouteFigures Figures() const override;
  // "LEE = 10,50 km; LED = 0,00 km; ..." in the number style.
  std::string GetRouteAsString(const TFormatSettings& paSettings) const override;
  TRouteWithoutNet* WithoutNetwork() override { return this; }
  const TRouteWithoutNet* WithoutNetwork() const override { return this; }

  void SetLEE(double paValue) { aLEE = paValue; }
  void SetLED(double paValue) { aLED = paValue; }
  void SetLCE(double paValue) { aLCE = paValue; }
  void SetLCD(double paValue) { aLCD = paValue; }
  void SetLRE(double paValue) { aLRE = paValue; }
  void SetLRD(double paValue) { aLRD = paValue; }

private:
  double aLEE, aLED, aLCE, aLCD, aLRE, aLRD;
};
