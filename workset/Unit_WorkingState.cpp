#include "workset/Unit_WorkingState.h"

#include "trains/Unit_RouteLaying.h"

TConfig* TWorkingState::ActualConfig() const
{
  const bool isValid = ActualConfigIndex >= 0 && ActualConfigIndex < static_cast<int>(Configs.size());
  return isValid ? Configs[ActualConfigIndex].get() : nullptr;
}

TTrain* TWorkingState::ActualTrain() const
{
  const bool isValid = ActualTrainIndex >= 0 && ActualTrainIndex < static_cast<int>(TrainsOnNet.size());
  return isValid ? TrainsOnNet[ActualTrainIndex].get() : nullptr;
}

void TWorkingState::RecalculateRoute(TTrain& paTrain, const TConfig& paConfig) const
{
  ::RecalculateRoute(paTrain, paConfig, TrafficNet.get());
}

void TWorkingState::RecalculateUnderActualConfig(TTrain& paTrain) const
{
  if (const TConfig* config = ActualConfig())
    RecalculateRoute(paTrain, *config);
}

void TWorkingState::RecalculateActualTrain() const
{
  if (TTrain* train = ActualTrain())
    RecalculateUnderActualConfig(*train);
}

void TWorkingState::NoteChanged()
{
  ++aRevision;
  if (aChangeListener)
    aChangeListener();
}

void TWorkingState::NoteActualTrainToBeEdited() const
{
  if (aBeforeEditListener)
    aBeforeEditListener();
}
