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
    Check(points[i].IndexOfArray() == static_cast<std::int32_t>(i), "a point's IndexOfArray is its position");
  std::size_t incidences = 0;
  for (const auto& point : points)
    incidences += point.IncidentDataSegments().size();
  Check(incidences == 2 * paNet.DataSegments().size(), "every segment stands twice among the incident lists");
  for (const auto& segment : paNet.DataSegments()) {
    Check(std::isfinite(segment.Length()) && segment.Length() >= 0,
          "a segment's length is a finite number, not negative");
    for (const TDataPoint* end : {segment.DataPoint1(), segment.DataPoint2()}) {
      const auto& incident = end->IncidentDataSegments();
      Check(std::find(incident.begin(), incident.end(), &segment) != incident.end(),
            "a segment stands in the incident lists of its ends");
    }
  }
}

// The search from the first point to the last finds a chain of segments exactly when
// the reachability test says there is one, however long the way.
void CheckSearch(const TTrafficNet& paNet)
{
  const auto& points = paNet.DataPoints();
  if (points.empty())
    return;
  const TDataPoint* start = &points.front();
  const TDataPoint* target = &points.back();
  const TPath path = paNet.FindPath(start, target, paNet.SegmentLengths());
  const auto& way = path.Points;
  Check(!way.empty() && way.back() == target, "a path ends at its target");
  Check(path.Segments.size() + 1 == way.size(), "a path has one segment a step");
  if (!paNet.ExistsPathBetween(start, target)) {
    Check(way.size() == 1, "an unreachable target comes alone");
    return;
  }
  Check(way.front() == start, "a path begins at its start");
  for (std::size_t i = 1; i < way.size(); ++i) {
    const TDataSegment* travelled = path.Segments[i - 1];
    Check(travelled->Joins(way[i - 1], way[i]), "a step's segment joins its two points");
    // Of parallel segments, the first of the smallest length.
    for (const TDataSegment* segment : way[i - 1]->IncidentDataSegments()) {
      if (segment == travelled)
        break;
      Check(!segment->Joins(way[i - 1], way[i]) || segment->Length() > travelled->Length(),
            "a step goes through the first of its shortest parallel segments");
    }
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
