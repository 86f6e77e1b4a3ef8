#pragma once
// Points of a route named in text, as files and the command line name them:
// NUMBER-DISTRICT ("5457-03"), with "#k" for the k-th point of that key in the points
// file (from 1) where the network has several; plain NUMBER-DISTRICT is the first. And
// routes built from such names as the route tab builds them point by point.
#include "network/Unit_TPointIndex.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TRoute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDataPoint;
class TRouteOnNet;
class TTrafficNet;

struct TPointReference
{
  std::int32_t Number = 0;
  std::int32_t DistrictCode = 0;
  int Occurrence = 1;

  bool operator==(const TPointReference&) const = default;
};

// Throws EConvertError ("Bod X není zadán jako ČÍSLO-OBVOD.") for another text.
TPointReference ParsePointReference(const std::string& paText);
// The district code with at least two digits; "#k" only where paOccurrence is given.
std::string FormatPointReference(const TPointReference& paReference, bool paWithOccurrence);

// A route that cannot be laid through the points named: the line or the command that
// names them cannot be turned into a route.
class ERouteRefused : public EConvertError
{
public:
  using EConvertError::EConvertError;
};

inline const char* const kPointTwiceInARow =
    QT_TRANSLATE_NOOP("Route", "Bod nemůže být v trase zadán dvakrát za sebou!");
inline const char* const kNoDirectRoute = QT_TRANSLATE_NOOP("Route", "Do zadaného bodu nelze vytvořit přímou trasu!");

// The points of one network by name, and which of them are joined: made once for a
// network, then asked for many routes.
class TNetworkPoints
{
public:
  explicit TNetworkPoints(const TTrafficNet& paNet);

  const TTrafficNet& Net() const { return aNet; }
  // The point, or none when the network has no such point.
  const TDataPoint* Find(const TPointReference& paReference) const;
  // The name that finds the point again: "#k" on every point of a key that several share.
  std::string ReferenceTo(const TDataPoint& paPoint) const;
  // Whether a chain of segments joins the two points.
  bool AreJoined(const TDataPoint& paPoint1, const TDataPoint& paPoint2) const;

  // The route through the named points, refused as "Přidat jako koncový" refuses a point
  // (ERouteRefused naming it): a point not on the network, the point before it again, a
  // point not joined to the first. Not laid yet: RecalculateRoute or CalculateRoute lays it.
  std::unique_ptr<TRouteOnNet> MakeRoute(TRouteType paRouteType, const std::vector<std::string>& paPoints) const;

private:
  const TTrafficNet& aNet;
  TPointIndex aIndex;
  std::vector<std::int32_t> aPart;  // of each point: the connected part of the network it lies in
};
