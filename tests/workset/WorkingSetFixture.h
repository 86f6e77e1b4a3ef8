#pragma once
// What the working-set tests share: a file beside the network's, and a working state
// opened from a file on its network.
#include "platform/Unit_FilePath.h"
#include "tests/trains/RouteNetworkFixture.h"
#include "workset/Unit_WorkingSetState.h"

#include <string>
#include <vector>

// A file of that name in the folder of the network's files.
inline std::string FileBeside(const TNetworkFiles& paNet, const char* paName)
{
  return FileNameText(FilePath(paNet.PointsFile()).replace_filename(FilePath(paName)));
}

// A working state opened from the file, on its network, with Czech number settings.
inline TWorkingState Opened(const TWorkingSetFile& paFile, std::vector<std::string>& paProblems)
{
  TWorkingState state;
  state.Settings = CzechFormatSettings();
  RestoreWorkingSet(state, paFile, LoadWorkingSetNetwork(paFile, state.Settings, paProblems), paProblems);
  return state;
}
