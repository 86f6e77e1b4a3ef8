#pragma once
// The charge of every segment of a train's route on the network, for the charge report.
#include <vector>

class TConfig;
class TDataPoint;
class TDataSegment;
class TTrain;

struct TSegmentCharge
{
  const TDataSegment* Segment = nullptr;
  const TDataPoint* From = nullptr;  // in travel direction
  const TDataPoint* To = nullptr;
  double Charge = 0;
};

// In travel order, each segment charged alone, as a route of that one segment would be.
// Empty for a train that is not on the network. Throws EEvaluationError as the charge does.
std::vector<TSegmentCharge> SegmentBreakdown(const TTrain& paTrain, const TConfig& paConfig);
