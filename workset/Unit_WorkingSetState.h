#pragma once
// The working state and the working-set file: what an opened file puts in place, and what
// the file keeps of the state. A train on the network that could not be restored stays in
// TrainsOnNet with a TStoredRoute: it shows in the grid, is not charged, and is written
// back as it was read.
#include "workset/Unit_WorkingSetFile.h"
#include "workset/Unit_WorkingState.h"

class TStoredRoute : public TRoute
{
public:
  explicit TStoredRoute(TStoredTrainOnNet paStored) : aStored(std::move(paStored)) {}

  const TStoredTrainOnNet& Stored() const { return aStored; }
  // The route is not laid: it gives no distances.
  TRouteFigures Figures() const override { return {}; }
  // "Nejkratší: 5457-03 - 5458-123"
  std::string GetRouteAsString(const TFormatSettings&) const override { return StoredRouteText(aStored); }
  bool IsComplete() const override { return false; }
  bool IsStored() const override { return true; }

private:
  TStoredTrainOnNet aStored;
};

// Puts the working set of the file in the state's place, on its network (none for a file
// without one or when it could not be read): rule sets read from their lines (the built-in
// ones for a file without any), trains read from theirs, routes laid under the current
// rule set. Whatever cannot be restored is noted in paProblems, after those already
// there, and kept in the state to be saved as it was read; the rest is restored. A train
// with members this version does not know is kept so, as one whose route cannot be laid.
// There is no current train.
void RestoreWorkingSet(TWorkingState& paState, const TWorkingSetFile& paFile, std::unique_ptr<TTrafficNet> paNet,
                       std::vector<std::string>& paProblems);

// The stored trains restored on the network as an opened working set restores them: their
// routes laid ahead under every rule set of paConfigs and then under paConfig, appended to
// paRestored's trains on the network; those that cannot be restored are noted in
// paProblems (numbered from 1 in paStoredTrains) and kept as read. It touches nothing of
// paRestored but its trains on the network and those kept unread, so that it can run aside
// on a state of its own.
void RestoreTrainsOnNet(const std::vector<TStoredTrainOnNet>& paStoredTrains, TTrafficNet* paNet,
                        const TConfigList& paConfigs, const TConfig* paConfig, const TFormatSettings& paSettings,
                        TWorkingState& paRestored, std::vector<std::string>& paProblems);

// A new working state on the loaded network: the built-in rule sets and no trains.
void ClearWorkingState(TWorkingState& paState);

// What the file keeps of the state: the restored trains from their objects, the others as
// read; paShowTax is the tax view it records.
TWorkingSetFile StoreWorkingState(const TWorkingState& paState, bool paShowTax);
