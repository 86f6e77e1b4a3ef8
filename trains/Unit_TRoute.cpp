#include "trains/Unit_TRoute.h"

#include "platform/Unit_NumberText.h"

TRouteWithoutNet::TRouteWithoutNet(double paLEE, double paLED, double paLCE, double paLCD, double paLRE, double paLRD)
    : aLEE(paLEE), aLED(paLED), aLCE(paLCE), aLCD(paLCD), aLRE(paLRE), aLRD(paLRD)
{
}

TRouteFigures TRouteWithoutNet::Figures() const
{
  TRouteFigures f;
  f.LEE = aLEE;
  f.LED = aLED;
  f.LCE = aLCE;
  f.LCD = aLCD;
  f.LRE = aLRE;
  f.LRD = aLRD;
  f.LE = aLEE + aLED;
  f.LC = aLCE + aLCD;
  f.LR = aLRE + aLRD;
  f.L_E = aLEE + aLCE + aLRE;
  f.L_D = aLED + aLCD + aLRD;
  f.L = aLEE + aLCE + aLRE + aLED + aLCD + aLRD;
  return f;
}

std::string TRouteWithoutNet::GetRouteAsString(const TFormatSettings& paSettings) const
{
  const auto km = [&](double paValue) { return FormatNumberStyle(paValue, paSettings) + " km"; };
  return "LEE = " + km(aLEE) + "; LED = " + km(aLED) + "; LCE = " + km(aLCE) + "; LCD = " + km(aLCD) +
         "; LRE = " + km(aLRE) + "; LRD = " + km(aLRD);
}
