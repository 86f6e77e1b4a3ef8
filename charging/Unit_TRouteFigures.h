#pragma once
// The twelve distance figures a charge formula reads of a route.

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
