#pragma once
// Working-set files (*.rovek): the network's files, the rule sets, the trains and the
// shown settings of one piece of work, kept between runs and handed on. A versioned
// UTF-8 JSON document whose schema is described in docs/working-set.md.
#include "charging/Unit_TConfig.h"
#include "trains/Unit_TTrain.h"

#include <memory>
#include <string>
#include <vector>

class TNetworkPoints;
class TTrafficNet;

inline constexpr int kWorkingSetVersion = 1;
inline const char* const kWorkingSetFormat = "rovek-workspace";

// A train on the network as the file holds it.
struct TStoredTrainOnNet
{
  std::string Train;                // fields 0 to 9 of its train line
  std::string RouteType;            // "shortest" or "cheapest"
  std::vector<std::string> Points;  // NUMBER-DISTRICT, optionally with "#k"

  bool operator==(const TStoredTrainOnNet&) const = default;
};

// What a working-set file holds.
struct TWorkingSetFile
{
  // Full or relative to the working directory; both empty: no network.
  std::string PointsFile, SegmentsFile;
  std::vector<std::vector<std::string>> RuleSets;  // each as the lines of its rule-set file
  int CurrentRuleSet = 0;
  bool ShowTax = false;
  std::vector<TStoredTrainOnNet> TrainsOnNetwork;
  std::vector<std::string> TrainsWithoutNetwork;  // whole train lines

  bool operator==(const TWorkingSetFile&) const = default;
};

// Reads a working-set file. The network's files are taken relative to the file's folder;
// unknown keys are ignored. A part of the wrong type is left out and noted in paProblems.
// Throws EInOutError when the file cannot be read and EConvertError when it is no
// working set or one of a newer version.
TWorkingSetFile ReadWorkingSetFile(const std::string& paFileName, std::vector<std::string>& paProblems);
// The same for the text of a working set that is no file of its own (standard input):
// paFileName names it in messages, the network's files are taken relative to paFolder.
TWorkingSetFile ReadWorkingSetText(const std::string& paText, const std::string& paFileName,
                                   const std::string& paFolder, std::vector<std::string>& paProblems);
// Writes the file through a temporary file renamed into place, the network's files
// relative to its folder where they lie in it or below. Throws EInOutError; the old file
// then stays as it was.
void WriteWorkingSetFile(const std::string& paFileName, const TWorkingSetFile& paContent);

// A train on the network as opened: the train with its route laid, or none where it could
// not be restored; such a train is written back as it was read.
struct TOpenedTrainOnNet
{
  std::unique_ptr<TTrain> Train;
  TStoredTrainOnNet Stored;
};

// The working state a file restores.
struct TOpenedWorkingSet
{
  std::string PointsFile, SegmentsFile;  // as in the file, also when not loaded
  TConfigList Configs;
  int ActualConfigIndex = 0;
  bool ShowTax = false;
  std::vector<TOpenedTrainOnNet> TrainsOnNet;
  std::vector<std::unique_ptr<TTrain>> TrainsWithoutNet;
  std::vector<std::string> UnreadTrainsWithoutNet;  // lines that are no train, written back as read
  // What could not be restored and why, one line each.
  std::vector<std::string> Problems;
};

// The network of the file, or none for a file without one or when it cannot be loaded
// (noted in paProblems).
std::unique_ptr<TTrafficNet> LoadWorkingSetNetwork(const TWorkingSetFile& paFile, const TFormatSettings& paSettings,
                                                   std::vector<std::string>& paProblems);
// Everything else of the file, on the network loaded for it (none when it was not):
// rule sets read from their lines, trains read from theirs, routes laid under the current
// rule set. Whatever cannot be restored is noted in Problems and the rest is restored.
// An empty rule-set list of the file gives the built-in rule sets.
TOpenedWorkingSet RestoreWorkingSet(const TWorkingSetFile& paFile, TTrafficNet* paNet,
                                    const TFormatSettings& paSettings, std::vector<std::string> paProblems = {});

// A train on the network as the file keeps it; paPoints are those of its route's network,
// none where no network is loaded (and the route has no points).
TStoredTrainOnNet StoreTrainOnNet(const TTrain& paTrain, const TNetworkPoints* paPoints);
// The rule sets as the file keeps them, and the index of the current one.
void StoreRuleSets(const TConfigList& paConfigs, int paActualConfigIndex, const TFormatSettings& paSettings,
                   TWorkingSetFile& paFile);
// The trains without the network as the file keeps them, then the lines that were no trains.
void StoreTrainsWithoutNet(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                           const std::vector<std::string>& paUnreadLines, const TFormatSettings& paSettings,
                           TWorkingSetFile& paFile);
// The file of a working state: the restored trains from their objects, the others as read.
TWorkingSetFile StoreWorkingSet(const TOpenedWorkingSet& paSet, const TTrafficNet* paNet,
                                const TFormatSettings& paSettings);

// The route text of a train kept as it was read: "Nejkratší: 5457-03 - 5458-123".
std::string StoredRouteText(const TStoredTrainOnNet& paTrain);
