#include "workset/Unit_WorkingSetState.h"

#include "platform/Unit_Errors.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TrainFile.h"

namespace {
// The train of a stored train that could not be restored, when its fields make one.
std::unique_ptr<TTrain> UnrestoredTrain(const TStoredTrainOnNet& paStored, const TFormatSettings& paSettings)
{
  try {
    auto train = ParseTrainFields(paStored.Train, paSettings);
    if (train)
      train->SetRoute(std::make_unique<TStoredRoute>(paStored));
    return train;
  } catch (const ERovekError&) {
    return nullptr;
  }
}

// The stored train as it was read, with the fields the user may have changed since.
TStoredTrainOnNet StoreUnrestored(const TTrain& paTrain, const TStoredTrainOnNet& paStored,
                                  const TFormatSettings& paSettings)
{
  TStoredTrainOnNet stored = paStored;
  const std::string fields = FormatTrainFields(paTrain);
  if (fields != FormatTrainFields(*ParseTrainFields(paStored.Train, paSettings)))
    stored.Train = fields;
  return stored;
}
}

void TakeOpenedWorkingSet(TWorkingState& paState, TOpenedWorkingSet paSet, std::unique_ptr<TTrafficNet> paNet)
{
  paState.ActualTrainIndex = -1;
  paState.TrainsOnNet.clear();
  paState.UnreadTrainsOnNet.clear();
  for (TOpenedTrainOnNet& opened : paSet.TrainsOnNet) {
    std::unique_ptr<TTrain> train =
        opened.Train ? std::move(opened.Train) : UnrestoredTrain(opened.Stored, paState.Settings);
    if (train)
      paState.TrainsOnNet.push_back(std::move(train));
    else
      paState.UnreadTrainsOnNet.push_back(opened.Stored);
  }
  paState.TrainsWithoutNet = std::move(paSet.TrainsWithoutNet);
  paState.UnreadTrainsWithoutNet = std::move(paSet.UnreadTrainsWithoutNet);
  paState.Configs = std::move(paSet.Configs);
  paState.ActualConfigIndex = paSet.ActualConfigIndex;
  // The routes point into the new network; the old one goes only now.
  paState.TrafficNet = std::move(paNet);
  paState.PointsFile = paSet.PointsFile;
  paState.SegmentsFile = paSet.SegmentsFile;
}

void ClearWorkingState(TWorkingState& paState)
{
  paState.ActualTrainIndex = -1;
  paState.TrainsOnNet.clear();
  paState.TrainsWithoutNet.clear();
  paState.UnreadTrainsOnNet.clear();
  paState.UnreadTrainsWithoutNet.clear();
  paState.Configs = BuiltInConfigs(paState.Settings);
  paState.ActualConfigIndex = 0;
}

TWorkingSetFile StoreWorkingState(const TWorkingState& paState, bool paShowTax)
{
  TWorkingSetFile file;
  file.PointsFile = paState.PointsFile;
  file.SegmentsFile = paState.SegmentsFile;
  StoreRuleSets(paState.Configs, paState.ActualConfigIndex, paState.Settings, file);
  file.ShowTax = paShowTax;
  const std::unique_ptr<TNetworkPoints> points =
      paState.TrafficNet ? std::make_unique<TNetworkPoints>(*paState.TrafficNet) : nullptr;
  for (const auto& train : paState.TrainsOnNet) {
    file.TrainsOnNetwork.push_back(
        train->Route()->IsStored()
            ? StoreUnrestored(*train, static_cast<const TStoredRoute&>(*train->Route()).Stored(), paState.Settings)
            : StoreTrainOnNet(*train, points.get()));
  }
  file.TrainsOnNetwork.insert(file.TrainsOnNetwork.end(), paState.UnreadTrainsOnNet.begin(),
                              paState.UnreadTrainsOnNet.end());
  StoreTrainsWithoutNet(paState.TrainsWithoutNet, paState.UnreadTrainsWithoutNet, paState.Settings, file);
  return file;
}
