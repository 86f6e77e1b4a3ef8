#pragma once
// Working-set files (*.rovek): the network's files, the rule sets, the trains and the
// shown settings of one piece of work, kept between runs and handed on. A versioned
// UTF-8 JSON document whose schema is described in docs/working-set.md; what it holds
// as texts, which Unit_WorkingSetState turns into a working state and back.
#include "platform/Unit_FormatSettings.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

class TTrafficNet;

// The newest version written and read; a file that uses nothing of version 2 is written
// as version 1, which older programs open.
inline constexpr int kWorkingSetVersion = 2;
inline const char* const kWorkingSetFormat = "rovek-workspace";
// The route types as the file names them.
inline const char* const kShortest = "shortest";
inline const char* const kCheapest = "cheapest";

// Members of an object that this version does not know: each name with its value as JSON
// text, in the order read, to be written back as they were.
using TOtherMembers = std::vector<std::pair<std::string, std::string>>;

// A train on the network as the file holds it.
struct TStoredTrainOnNet
{
  std::string Train;                // fields 0 to 9 of its train line
  std::string RouteType;            // "shortest" or "cheapest"
  std::vector<std::string> Points;  // NUMBER-DISTRICT, optionally with "#k"
  bool IsEtcsEquipped = false;
  std::optional<double> MassForStops = std::nullopt;
  std::vector<bool> Stops = {};     // beside Points; empty: every point a stop
  std::string Calendar = {};        // as CalendarText writes it; empty: one run
  TOtherMembers OtherMembers = {};  // a train with any is not restored, only kept

  // Whether it holds what only version 2 can say.
  bool UsesVersion2() const { return IsEtcsEquipped || MassForStops || !Stops.empty() || !Calendar.empty(); }
  bool operator==(const TStoredTrainOnNet&) const = default;
};

// What the reader did not understand, kept to be written back: the other members of the
// document and of its network, and the items of its lists that are not of the shape this
// version reads (as JSON texts), written after the others.
struct TUnreadParts
{
  TOtherMembers Members, NetworkMembers;
  std::vector<std::string> RuleSets, TrainsOnNetwork, TrainsWithoutNetwork;

  bool operator==(const TUnreadParts&) const = default;
};

// What a working-set file holds.
struct TWorkingSetFile
{
  // Full or relative to the working directory; both empty: no network.
  std::string PointsFile, SegmentsFile;
  std::string StationCategoriesFile;               // as the network's files; empty: none
  std::vector<std::vector<std::string>> RuleSets;  // each as the lines of its rule-set file
  int CurrentRuleSet = 0;
  bool ShowTax = false;
  std::vector<TStoredTrainOnNet> TrainsOnNetwork;
  std::vector<std::string> TrainsWithoutNetwork;  // whole train lines
  TUnreadParts Unread;

  // The version the file is written in: 2 where it uses what version 1 cannot say.
  int Version() const;
  bool operator==(const TWorkingSetFile&) const = default;
};

// Reads a working-set file. The network's files are taken relative to the file's folder.
// An item of a list that is not of the shape this version reads, and a member it does not
// know, are kept in Unread (a train's own in its OtherMembers); the items are noted in
// paProblems. Throws EInOutError when the file cannot be read and EConvertError, naming
// the file and the key, when it is no working set, one of a newer version, or one whose
// settings or network are not written as this version writes them.
TWorkingSetFile ReadWorkingSetFile(const std::string& paFileName, std::vector<std::string>& paProblems);
// The same for the text of a working set that is no file of its own (standard input):
// paFileName names it in messages, the network's files are taken relative to paFolder.
TWorkingSetFile ReadWorkingSetText(const std::string& paText, const std::string& paFileName,
                                   const std::string& paFolder, std::vector<std::string>& paProblems);
// Writes the file through a temporary file renamed into place, the network's files
// relative to its folder where they lie in it or below. Throws EInOutError; the old file
// then stays as it was.
void WriteWorkingSetFile(const std::string& paFileName, const TWorkingSetFile& paContent);

// The network of the file with its station categories, or none for a file without one
// or when it cannot be loaded (noted in paProblems). Station categories that cannot be
// read are noted and the network is loaded without them. Throws ECancelled soon after
// paStop is requested.
std::unique_ptr<TTrafficNet> LoadWorkingSetNetwork(const TWorkingSetFile& paFile, const TFormatSettings& paSettings,
                                                   std::vector<std::string>& paProblems, std::stop_token paStop = {});

// The route text of a train kept as it was read: "Nejkratší: 5457-03 - 5458-123".
std::string StoredRouteText(const TStoredTrainOnNet& paTrain);
