#pragma once
// The geometry of the map: the zoomed map is a virtual bitmap (its size only, never its
// pixels), the view shows a window of it at the map offset. Plain arithmetic, no drawing.
#include "network/Unit_TTrafficNet.h"

#include <cstdint>

struct TMapPoint
{
  std::int32_t X = 0, Y = 0;
  bool operator==(const TMapPoint&) const = default;
};

struct TMapRect
{
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TMapRect&) const = default;
};

constexpr int kMinZoomLevel = 1;
constexpr int kMaxZoomLevel = 15;
// A network is shown at this level after it has been loaded.
constexpr int kLoadZoomLevel = 3;

struct TMapState
{
  TMapBoundaries Boundaries{};
  // The size of the whole map at the current zoom level, in pixels.
  std::int32_t BitmapWidth = 0, BitmapHeight = 0;
  // The size at zoom level 1.
  std::int32_t MapBaseWidth = 0, MapBaseHeight = 0;
  std::uint8_t MapZoomLevel = kLoadZoomLevel;
  // The map pixel at the view's top-left corner.
  TMapPoint MapOffset;

  bool operator==(const TMapState&) const = default;
};

// Network coordinates to map pixels and back; the Y axis is not flipped.
std::int32_t NetToMapX(const TMapState& paMap, std::int32_t paX);
std::int32_t NetToMapY(const TMapState& paMap, std::int32_t paY);
double MapToNetX(const TMapState& paMap, std::int32_t paPx);
double MapToNetY(const TMapState& paMap, std::int32_t paPy);
// Width over height of the boundaries; 0 for boundaries without height.
double GetMapAspectRatio(const TMapBoundaries& paBoundaries);

// Fits the network into a view of the size given, keeping its aspect ratio; that size is
// the one of zoom level 3.
void SetMapSize(TMapState& paMap, std::int32_t paWidth, std::int32_t paHeight);
// Scales the map to the zoom level so that the map pixel under paCentre (view
// coordinates) stays under it.
void ZoomMapBitmap(TMapState& paMap, std::uint8_t paNewZoom, TMapPoint paCentre);
// The offset that shows the map in the middle of the view: a map smaller than the view
// (as after a load) gets equal margins, a larger one shows its middle.
void CentreMapInView(TMapState& paMap, std::int32_t paViewWidth, std::int32_t paViewHeight);
// A map larger than the view keeps the view filled; a smaller one stays inside the view.
void CorrectMapOffset(TMapState& paMap, std::int32_t paViewWidth, std::int32_t paViewHeight);

// Zoom to a selected rectangle of the view. The selection normalised, clipped to the view
// and given the view's aspect ratio, or none when it has no width or height.
bool FitSelectionToView(TMapRect& paSelection, std::int32_t paViewWidth, std::int32_t paViewHeight);
// The number of 1.2-fold enlargements that keep the selection narrower than the view.
int CountZoomSteps(std::int32_t paViewWidth, std::int32_t paSelectionWidth);
