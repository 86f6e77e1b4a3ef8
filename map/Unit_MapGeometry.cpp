/*
 * Converts between network coordinates and map pixels, and works out the size, offset and zoom of
 * the map. SetMapSize fits the bitmap to the view and derives the base size from it; ZoomMapBitmap
 * computes later sizes from that base, so SetMapSize must have run first. Zooming does not limit
 * the offset, which is the separate job of CorrectMapOffset. FitSelectionToView and CountZoomSteps
 * work on a selected rectangle and leave the map state alone.
 */
#include "map/Unit_MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kZoomStep = 1.2;

// Nearest integer, halves to even.
std::int32_t Round(double paValue) { return static_cast<std::int32_t>(std::nearbyint(paValue)); }

// The nearest integer to paNumerator / paDenominator, halves to even, computed exactly.
std::int64_t RoundedQuotient(std::int64_t paNumerator, std::int64_t paDenominator)
{
  // The sign moves to the numerator, because the remainder tests below need a positive
  // denominator. It is negative when the high boundary lies below the low one.
  if (paDenominator < 0) {
    paNumerator = -paNumerator;
    paDenominator = -paDenominator;
  }
  std::int64_t quotient = paNumerator / paDenominator, remainder = paNumerator % paDenominator;
  // Division truncates toward zero, so a negative remainder is turned into a floor: -7 / 2 gives
  // -3 rest -1, which becomes -4 rest 1.
  if (remainder < 0) {
    --quotient;
    remainder += paDenominator;
  }
  // A tie goes up only from an odd quotient: 5 / 2 is 2 rest 1 and stays 2, while 7 / 2 is 3 rest
  // 1 and becomes 4.
  if (2 * remainder > paDenominator || (2 * remainder == paDenominator && quotient % 2 != 0))
    ++quotient;
  return quotient;
}

// The nearest pixel, halves to even. The product of a size and a coordinate difference
// (each below 2^32) is exact in 64 bits; its quotient in double is off by far less than
// 10^-6, so only a quotient that near a half needs the exact division.
std::int32_t NetToMap(std::int32_t paCoordinate, std::int32_t paLow, std::int32_t paHigh, std::int32_t paSize)
{
  const std::int64_t extent = std::int64_t{paHigh} - paLow;
  // Boundaries without extent put everything at pixel 0 instead of dividing by zero.
  if (extent == 0)
    return 0;
  const std::int64_t numerator = std::int64_t{paSize} * (std::int64_t{paCoordinate} - paLow);
  const double quotient = static_cast<double>(numerator) / static_cast<double>(extent);
  const double whole = std::floor(quotient);
  // The floor keeps the fraction in [0, 1) for negative quotients too, so the result is either
  // whole or whole + 1. Size 100, extent 8 and a distance of 1 give 12.5, a tie, which the exact
  // division settles as 12.
  if (const double fraction = quotient - whole; std::abs(fraction - 0.5) > 1e-6)
    return static_cast<std::int32_t>(fraction < 0.5 ? whole : whole + 1);
  return static_cast<std::int32_t>(RoundedQuotient(numerator, extent));
}

double MapToNet(std::int32_t paPixel, std::int32_t paLow, std::int32_t paHigh, std::int32_t paSize)
{
  // The result is not rounded. The pixel becomes a double before the division, which would
  // otherwise drop the fraction.
  return paSize == 0 ? paLow : static_cast<double>(paPixel) / paSize * (static_cast<double>(paHigh) - paLow) + paLow;
}

// Keeps the same fraction of the map under the centre and updates paSize on the way. With base and
// current size 100, offset 30 and centre 20 the fraction is 0.5; level 2 makes the size 120 and
// the offset 60 - 20 = 40.
std::int32_t ZoomedOffset(std::int32_t paOffset, std::int32_t paCentre, std::int32_t& paSize, std::int32_t paBaseSize,
                          int paNewZoom)
{
  // This must be read before paSize is overwritten, as it relates to the old size.
  const double fraction = paSize == 0 ? 0 : static_cast<double>(paOffset + paCentre) / paSize;
  // Starting from the base size rather than the current one keeps truncation errors from adding up
  // over repeated zooms.
  paSize = static_cast<std::int32_t>(paBaseSize * std::pow(kZoomStep, paNewZoom - 1));
  return Round(paSize * fraction) - paCentre;
}

std::int32_t ClampedOffset(std::int32_t paOffset, std::int32_t paSize, std::int32_t paViewSize)
{
  // The two cases have opposite ranges. A map of 800 in a view of 500 may have offsets from 0 to
  // 300, a map of 300 offsets from -200 to 0, where a negative offset is the margin before the
  // map.
  if (paSize >= paViewSize)
    return std::min(std::max(paOffset, 0), paSize - paViewSize);
  return std::max(std::min(paOffset, 0), paSize - paViewSize);
}

// Widens the selection along one axis (paLow, paHigh) to paNewSize around its centre,
// and shifts it back into [0, paViewSize].
void Widen(std::int32_t& paLow, std::int32_t& paHigh, std::int32_t paNewSize, std::int32_t paViewSize)
{
  // Both ends move by the same whole number of pixels, so an odd difference ends one pixel short:
  // 10 widened to 15 gives 14.
  const std::int32_t half = (paNewSize - (paHigh - paLow)) / 2;
  paLow -= half;
  paHigh += half;
  // paLow is negative here, so subtracting it raises paHigh and the width is kept: (-5, 20)
  // becomes (0, 25). As paNewSize is at most paViewSize, the shift back from the far edge below
  // cannot push paLow under 0 again.
  if (paLow < 0) {
    paHigh -= paLow;
    paLow = 0;
  }
  if (paHigh > paViewSize) {
    paLow -= paHigh - paViewSize;
    paHigh = paViewSize;
  }
}

// The selection is relatively too narrow along the axis (low, high) of view size
// paViewSize: widen it by paFactor; if that would exceed the view, narrow the other axis
// (otherLow, otherHigh) first.
void FitAxis(std::int32_t& paLow, std::int32_t& paHigh, std::int32_t& paOtherLow, std::int32_t& paOtherHigh,
             double paFactor, std::int32_t paViewSize)
{
  std::int32_t newSize = Round((paHigh - paLow) * paFactor);
  if (newSize > paViewSize) {
    const std::int32_t other = paOtherHigh - paOtherLow;
    const std::int32_t half = (other - Round(other * (static_cast<double>(paViewSize) / newSize))) / 2;
    paOtherHigh -= half;
    paOtherLow += half;
    newSize = paViewSize;
  }
  Widen(paLow, paHigh, newSize, paViewSize);
}
}

std::int32_t NetToMapX(const TMapState& paMap, std::int32_t paX)
{
  return NetToMap(paX, paMap.Boundaries.Left, paMap.Boundaries.Right, paMap.BitmapWidth);
}

std::int32_t NetToMapY(const TMapState& paMap, std::int32_t paY)
{
  return NetToMap(paY, paMap.Boundaries.Top, paMap.Boundaries.Bottom, paMap.BitmapHeight);
}

double MapToNetX(const TMapState& paMap, std::int32_t paPx)
{
  return MapToNet(paPx, paMap.Boundaries.Left, paMap.Boundaries.Right, paMap.BitmapWidth);
}

double MapToNetY(const TMapState& paMap, std::int32_t paPy)
{
  return MapToNet(paPy, paMap.Boundaries.Top, paMap.Boundaries.Bottom, paMap.BitmapHeight);
}

double GetMapAspectRatio(const TMapBoundaries& paBoundaries)
{
  if (paBoundaries.Bottom == paBoundaries.Top)
    return 0;
  // Absolute values keep the ratio positive when the boundaries run backwards. Boundaries without
  // width give 0 as well.
  return std::abs(static_cast<double>(paBoundaries.Right) - paBoundaries.Left) /
         std::abs(static_cast<double>(paBoundaries.Bottom) - paBoundaries.Top);
}

void SetMapSize(TMapState& paMap, std::int32_t paWidth, std::int32_t paHeight)
{
  paMap.BitmapWidth = paWidth;
  paMap.BitmapHeight = paHeight;
  // An aspect of 0 keeps the full size given and avoids the division by it below.
  if (const double aspect = GetMapAspectRatio(paMap.Boundaries); aspect != 0) {
    // Filling the height is tried first. With aspect 2, a view of 1000 by 400 gives 800 by 400; a
    // view of 800 by 600 would need a width of 1200, so the width stays 800 and the height becomes
    // 400.
    if (const std::int32_t fittedWidth = Round(paHeight * aspect); fittedWidth < paWidth)
      paMap.BitmapWidth = fittedWidth;
    else
      paMap.BitmapHeight = Round(paWidth / aspect);
  }
  // Two levels down from the load level means dividing by 1.44, so a width of 800 has a base of
  // 556.
  const double toLevelOne = std::pow(kZoomStep, 1 - kLoadZoomLevel);
  paMap.MapBaseWidth = Round(paMap.BitmapWidth * toLevelOne);
  paMap.MapBaseHeight = Round(paMap.BitmapHeight * toLevelOne);
}

void ZoomMapBitmap(TMapState& paMap, std::uint8_t paNewZoom, TMapPoint paCentre)
{
  // The call also replaces BitmapWidth through its reference parameter, so the offset and size of
  // an axis change together.
  paMap.MapOffset.X = ZoomedOffset(paMap.MapOffset.X, paCentre.X, paMap.BitmapWidth, paMap.MapBaseWidth, paNewZoom);
  paMap.MapOffset.Y = ZoomedOffset(paMap.MapOffset.Y, paCentre.Y, paMap.BitmapHeight, paMap.MapBaseHeight, paNewZoom);
  paMap.MapZoomLevel = paNewZoom;
}

void CentreMapInView(TMapState& paMap, std::int32_t paViewWidth, std::int32_t paViewHeight)
{
  paMap.MapOffset.X = (paMap.BitmapWidth - paViewWidth) / 2;
  paMap.MapOffset.Y = (paMap.BitmapHeight - paViewHeight) / 2;
}

void CorrectMapOffset(TMapState& paMap, std::int32_t paViewWidth, std::int32_t paViewHeight)
{
  paMap.MapOffset.X = ClampedOffset(paMap.MapOffset.X, paMap.BitmapWidth, paViewWidth);
  paMap.MapOffset.Y = ClampedOffset(paMap.MapOffset.Y, paMap.BitmapHeight, paViewHeight);
}

bool FitSelectionToView(TMapRect& paSelection, std::int32_t paViewWidth, std::int32_t paViewHeight)
{
  TMapRect& s = paSelection;
  if (s.Top > s.Bottom)
    std::swap(s.Top, s.Bottom);
  if (s.Right < s.Left)
    std::swap(s.Left, s.Right);
  // Clipping relies on the swaps above: each side is held against one edge only, so a rectangle
  // outside the view ends with a width or height of zero or less and is refused. The caller's
  // rectangle has been changed by then, even when the result is false.
  s.Right = std::min(s.Right, paViewWidth);
  s.Left = std::max(s.Left, 0);
  s.Top = std::max(s.Top, 0);
  s.Bottom = std::min(s.Bottom, paViewHeight);
  const std::int32_t width = s.Right - s.Left, height = s.Bottom - s.Top;
  // Nothing to enlarge: a click without movement, or a rectangle outside the view.
  if (width <= 0 || height <= 0 || paViewWidth <= 0 || paViewHeight <= 0)
    return false;
  const double viewAspect = static_cast<double>(paViewWidth) / paViewHeight;
  const double selectionAspect = std::abs(static_cast<double>(width) / height);
  // In a view of 800 by 400, a selection of 100 by 100 has aspect 1 against 2, so its width is
  // doubled to 200.
  if (viewAspect > selectionAspect)
    FitAxis(s.Left, s.Right, s.Top, s.Bottom, viewAspect / selectionAspect, paViewWidth);
  else if (viewAspect < selectionAspect)
    FitAxis(s.Top, s.Bottom, s.Left, s.Right, selectionAspect / viewAspect, paViewHeight);
  return true;
}

int CountZoomSteps(std::int32_t paViewWidth, std::int32_t paSelectionWidth)
{
  if (paSelectionWidth <= 0)
    return 0;
  const double ratio = static_cast<double>(paViewWidth) / paSelectionWidth;
  int steps = 0;
  // For a ratio of 2 the factors 1.2, 1.44 and 1.728 count and 2.0736 does not, which gives 3
  // steps.
  for (double factor = kZoomStep; factor < ratio; factor *= kZoomStep)
    ++steps;
  return steps;
}
