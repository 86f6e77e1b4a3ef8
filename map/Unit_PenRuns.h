#pragma once
// Lines drawn one after another, a later one covering an earlier where they meet, and each
// change of pen a call of its own: on a network whose list mixes the kinds of line, nearly
// every line. Regrouped into runs of one pen, each line still drawn after every earlier
// line of another pen whose pixels it may share, so that the picture stays the same.
#include "map/Unit_MapGeometry.h"

#include <span>
#include <vector>

struct TPenRun
{
  int Pen;
  // Positions of the run's lines in the order given.
  std::vector<std::int32_t> Lines;
};

// paPens[i], paBoxes[i]: the pen and the pixels (ends included) the i-th line may cover, in
// drawing order; paArea: where they are drawn. Returns the runs in drawing order.
std::vector<TPenRun> PenRuns(std::span<const int> paPens, std::span<const TMapRect> paBoxes, const TMapRect& paArea);
