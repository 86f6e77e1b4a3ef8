#pragma once
// The route interface with its twelve distance figures, and the route of typed-in distances.
#include "platform/Unit_FormatSettings.h"

#include <string>

enum class TRouteType { Shortest = 0, Cheapest = 1 };

// The twelve distance figures of a route, in kilometres. The first six are the basic
// figures (E/C/R: European, national, regional lines; E/D: electrified or not).
struct TRouteFigures
{
  double LEE = 0, LED = 0, LCE = 0, LCD = 0, LRE = 0, LRD = 0;
  double LE = 0, LC = 0, LR = 0, L_E = 0, L_D = 0, L = 0;
};

// Adds one segment of line category paCategory ('E', 'C' or 'R'; any other counts
// toward no figure) to the figures.
void AddSegmentToFigures(TRouteFigures& paFigures, char16_t paCategory, bool paElectrified, double paLength);

class TRoute
{
public:
  virtual ~TRoute() = default;

  // All twelve figures, computed afresh.
  virtual TRouteFigures Figures() const = 0;
  // One-line text of the route.
  virtual std::string GetRouteAsString(const TFormatSettings& paSettings) const = 0;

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

  void SetLEE(double paValue) { aLEE = paValue; }
  void SetLED(double paValue) { aLED = paValue; }
  void SetLCE(double paValue) { aLCE = paValue; }
  void SetLCD(double paValue) { aLCD = paValue; }
  void SetLRE(double paValue) { aLRE = paValue; }
  void SetLRD(double paValue) { aLRD = paValue; }

private:
  double aLEE, aLED, aLCE, aLCD, aLRE, aLRD;
};
