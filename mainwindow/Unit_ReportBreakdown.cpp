#include "mainwindow/Unit_ReportBreakdown.h"

#include "charging/Unit_TConfig.h"
#include "charging/Unit_TExpressionTree.h"
#include "network/Unit_TDataSegment.h"
#include "platform/Unit_Errors.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TTrain.h"

std::vector<TSegmentCharge> SegmentBreakdown(const TTrain& paTrain, const TConfig& paConfig)
{
  std::vector<TSegmentCharge> parts;
  const auto* route = dynamic_cast<const TRouteOnNet*>(paTrain.Route());
  if (!route)
    return parts;
  if (!paConfig.Expression())
    throw EEvaluationError(kFormulaEvaluationFailed);
  TFormulaInputs inputs = TFormulaInputs::For(paTrain, paConfig);
  const auto& points = route->CompleteRouteOfPoints();
  const auto& segments = route->CompleteRouteOfSegments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const TDataSegment& segment = *segments[i];
    inputs.Figures = TRouteFigures{};
    AddSegmentToFigures(inputs.Figures, segment.Category(), segment.Electrification(), segment.Length());
    // The complete route has a point more than segments; a segment that does not start at
    // its point (two segments joining one pair of points) is taken as it is stored.
    const bool isFromPoint = i < points.size() && (segment.DataPoint1() == points[i] || segment.DataPoint2() == points[i]);
    const TDataPoint* from = isFromPoint ? points[i] : segment.DataPoint1();
    parts.push_back({&segment, from, segment.OtherEnd(from), paConfig.Expression()->GetResult(inputs)});
  }
  return parts;
}
