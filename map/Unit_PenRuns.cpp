#include "map/Unit_PenRuns.h"

#include <algorithm>

namespace {
// The area is cut into fewer than this many cells a side; lines that share a cell count as
// meeting.
constexpr std::int32_t kCellsPerSide = 128;
}

std::vector<TPenRun> PenRuns(std::span<const int> paPens, std::span<const TMapRect> paBoxes, const TMapRect& paArea)
{
  const std::int32_t width = std::max(1, paArea.Right - paArea.Left + 1),
                     height = std::max(1, paArea.Bottom - paArea.Top + 1);
  // Cells of a power of two in size, so that a line's cells are found by shifts.
  int shift = 0;
  while ((std::max(width, height) >> shift) >= kCellsPerSide)
    ++shift;
  const std::int32_t columns = (width >> shift) + 1, rows = (height >> shift) + 1;
  const auto column = [&](std::int32_t paX) { return std::clamp((paX - paArea.Left) >> shift, 0, columns - 1); };
  const auto row = [&](std::int32_t paY) { return std::clamp((paY - paArea.Top) >> shift, 0, rows - 1); };
  // Per cell, the last run a line in it went to; per pen, its runs.
  std::vector<std::int32_t> lastRun(static_cast<std::size_t>(columns) * rows, -1);
  std::vector<std::pair<int, std::vector<std::int32_t>>> runsOfPen;
  std::vector<TPenRun> runs;
  for (std::size_t line = 0; line < paPens.size(); ++line) {
    const int pen = paPens[line];
    const TMapRect& box = paBoxes[line];
    const std::int32_t firstColumn = column(box.Left), lastColumn = column(box.Right);
    const std::int32_t firstRow = row(box.Top), lastRow = row(box.Bottom);
    std::int32_t after = -1;
    for (std::int32_t y = firstRow; y <= lastRow; ++y)
      for (std::int32_t x = firstColumn; x <= lastColumn; ++x)
        after = std::max(after, lastRun[static_cast<std::size_t>(y) * columns + x]);
    // The first run of its pen from the one it must follow on (which may be of its pen),
    // or a new one.
    auto ofPen =
        std::find_if(runsOfPen.begin(), runsOfPen.end(), [&](const auto& paRuns) { return paRuns.first == pen; });
    if (ofPen == runsOfPen.end())
      ofPen = runsOfPen.insert(runsOfPen.end(), {pen, {}});
    std::vector<std::int32_t>& own = ofPen->second;
    std::int32_t run;
    if (!own.empty() && own.back() >= after)
      run = *std::lower_bound(own.begin(), own.end(), after);
    else {
      run = static_cast<std::int32_t>(runs.size());
      runs.push_back({pen, {}});
      own.push_back(run);
    }
    runs[run].Lines.push_back(static_cast<std::int32_t>(line));
    for (std::int32_t y = firstRow; y <= lastRow; ++y)
      for (std::int32_t x = firstColumn; x <= lastColumn; ++x) {
        std::int32_t& last = lastRun[static_cast<std::size_t>(y) * columns + x];
        last = std::max(last, run);
      }
  }
  return runs;
}
