#pragma once
// The twelve distance figures a charge formula reads of a route.
#include <array>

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

// The twelve figures as the route tab's table and the report show them, row by row: LEE, LED, LE, LCE, LCD, LC,
// LRE, LRD, LR, L_E, L_D, L. The last row adds the basic figures in the table's order
// (not the route's own sums).
std::array<double, 12> FiguresAsShown(const TRouteFigures& paFigures);
