#pragma once
// The working state: the data every tab, dialog and command works on. One object, owned
// by the main window; the model gets what it needs of it as arguments.
#include "charging/Unit_TConfig.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_FormatSettings.h"
#include "trains/Unit_TTrain.h"
#include "workset/Unit_WorkingSetFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct TWorkingState
{
  // Read once at start, so number texts do not change while the program runs.
  TFormatSettings Settings;
  // Their order is the order of the charge columns.
  std::vector<std::unique_ptr<TConfig>> Configs;
  int ActualConfigIndex = 0;
  std::vector<std::unique_ptr<TTrain>> TrainsOnNet;
  std::vector<std::unique_ptr<TTrain>> TrainsWithoutNet;
  // An index into TrainsOnNet; -1 for none.
  int ActualTrainIndex = -1;
  std::unique_ptr<TTrafficNet> TrafficNet;
  // The exchange files of the network: those TrafficNet was read from, or those an opened
  // working set names when its network could not be read. Both empty: none.
  std::string PointsFile, SegmentsFile;
  // The station categories file put on the network's points; empty: none.
  std::string StationCategoriesFile;
  // What an opened working set held that is no train or rule set, or that this version
  // does not understand, kept to be written back as read.
  std::vector<TStoredTrainOnNet> UnreadTrainsOnNet;
  std::vector<std::string> UnreadTrainsWithoutNet;
  std::vector<std::vector<std::string>> UnreadRuleSets;
  TUnreadParts Unread;

  // The current rule set, or none when no rule set could be read.
  TConfig* ActualConfig() const;
  // The current train on the network, or none.
  TTrain* ActualTrain() const;

  // Brings a train's route up to date under the rule set, on the loaded network.
  void RecalculateRoute(TTrain& paTrain, const TConfig& paConfig) const;
  // The same under the current rule set; nothing without one.
  void RecalculateUnderActualConfig(TTrain& paTrain) const;
  // The current train's route under the current rule set; nothing without either.
  void RecalculateActualTrain() const;

  // Counts up with every edit of what a working-set file keeps (the trains and their
  // routes, the rule sets, the network, the tax view). Choosing the current train or rule
  // set is no edit. Whoever edits the fields calls NoteChanged; the window's undo history
  // listens, and tells the edits it can undo from those it cannot.
  std::uint64_t Revision() const { return aRevision; }
  void NoteChanged();
  // Called after every NoteChanged; none by default.
  void SetChangeListener(std::function<void()> paListener) { aChangeListener = std::move(paListener); }
  // Called by an edit in place of the current train (its route's points, stops or type)
  // before it edits, so that an undo history can keep the train as it was; the edit then
  // calls NoteChanged as every edit does.
  void NoteActualTrainToBeEdited() const;
  void SetBeforeEditListener(std::function<void()> paListener) { aBeforeEditListener = std::move(paListener); }

private:
  std::uint64_t aRevision = 0;
  std::function<void()> aChangeListener;
  std::function<void()> aBeforeEditListener;
};
