// The exchange-file loader: one input holds the points file, a NUL byte and the segments
// file. A load either fails with the model's error or gives a network whose lists agree
// with one another and whose search and reachability test agree.
#include "fuzz/FuzzSupport.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

void CheckLists(const TTrafficNet& paNet)
{
  const auto& points = paNet.DataPoints();
  for (std::size_t i = 0; i < points.size(); ++i)
    Check(points[i]->IndexOfArray() == static_cast<std::int32_t>(i), "a point's IndexOfArray is its position");
  std::size_t incidences = 0;
  for (const auto& point : points)
    incidences += point->IncidentDataSegments().size();
  Check(incidences == 2 * paNet.DataSegments().size(), "every segment stands twice among the incident lists");
  for (const auto& segment : paNet.DataSegments()) {
    Check(std::isfinite(segment->Length()), "a segment's length is a number");
    for (const TDataPoint* end : {segment->DataPoint1(), segment->DataPoint2()}) {
      const auto& incident = end->IncidentDataSegments();
      Check(std::find(incident.begin(), incident.end(), segment.get()) != incident.end(),
            "a segment stands in the incident lists of its ends");
    }
  }
}

// The search from the first point to the last finds a chain of segments exactly when
// the reachability test says there is one, unless the way is so long that the search
// counts it unreachable (a total of 2147483647 km or more).
void CheckSearch(const TTrafficNet& paNet)
{
  const auto& points = paNet.DataPoints();
  double total = 0;
  for (const auto& segment : paNet.DataSegments())
    total += std::fabs(segment->Length());
  if (points.empty() || total >= 2147483647.0)
    return;
  const TDataPoint* start = points.front().get();
  const TDataPoint* target = points.back().get();
  const std::vector<const TDataPoint*> path = paNet.FindShortestPath(start, target, TRouteType::Shortest);
  Check(!path.empty() && path.back() == target, "a path ends at its target");
  if (!paNet.ExistsPathBetween(start, target)) {
    Check(path.size() == 1, "an unreachable target comes alone");
    return;
  }
  Check(path.front() == start, "a path begins at its start");
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto& incident = path[i - 1]->IncidentDataSegments();
    Check(std::any_of(incident.begin(), incident.end(),
                      [&](const TDataSegment* paSegment) { return paSegment->Joins(path[i - 1], path[i]); }),
          "consecutive points of a path are joined by a segment");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const std::string_view input = AsBytes(paData, paSize);
  const std::size_t split = std::min(input.find('\0'), input.size());
  const std::string points = WriteTemporaryFile("net.db", input.substr(0, split));
  const std::string segments = WriteTemporaryFile("net.du", input.substr(std::min(split + 1, input.size())));
  std::unique_ptr<TTrafficNet> net;
  try {
    net = std::make_unique<TTrafficNet>(points, segments, CzechFormatSettings());
  } catch (const ERovekError&) {
    return 0;
  }
  CheckLists(*net);
  CheckSearch(*net);
  return 0;
}
