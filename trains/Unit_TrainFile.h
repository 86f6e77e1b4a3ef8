#pragma once
// Files of trains without the network: one train a line, 16 fields separated by ';'
// (name, kind, seven flags, weight, six distances). Loaded into the trains list, or
// processed in batch into a copy of the file with each train's charges appended.
// A train on the network adds field 16, the route type ("0" shortest, "1" cheapest,
// empty: shortest), and its points from field 17 on, one a field up to the first empty
// one; such a line still loads as a train without the network.
#include "platform/Unit_Errors.h"
#include "platform/Unit_FormatSettings.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TTrain.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TConfig;
class TNetworkPoints;
class TTrafficNet;

// The fields of a line: ';' and control characters separate them, spaces stay in their
// field, a field that begins with '"' runs to its closing quote ("" inside stands for
// one), and "~~" reads as one space.
std::vector<std::string> SplitTrainLine(const std::string& paLine);

// The train of a line with a TRouteWithoutNet of its six distances, or none when the
// line's kind is neither "1" (passenger) nor "0" (freight) and the line is skipped.
// Distances use the file's decimal separator; blanks around a number are ignored. Throws
// EConvertError for a line of too few fields or a weight or distance that is not a number.
std::unique_ptr<TTrain> ParseTrainLine(const std::string& paLine, const TFormatSettings& paSettings);

// A train from fields 0 to 9 of a line alone (name, kind, flags, weight), as ParseTrainLine
// reads them; its route is none. None for a line skipped.
std::unique_ptr<TTrain> ParseTrainFields(const std::string& paFields, const TFormatSettings& paSettings);

// The train of a line of the network form with its route through the line's points,
// not laid yet (ERouteRefused for points that cannot make a route), or none for a line
// skipped. Fields 10 to 15 are read as ParseTrainLine reads them, and not used.
std::unique_ptr<TTrain> ParseTrainOnNetLine(const std::string& paLine, const TNetworkPoints& paPoints,
                                            const TFormatSettings& paSettings);

// Fields 0 to 9 of the train's line; a name that the splitting would change is quoted.
std::string FormatTrainFields(const TTrain& paTrain);
// The whole line of a train without the network: fields 0 to 9 and the route's six basic
// distances, in the files' number form.
std::string FormatTrainLine(const TTrain& paTrain, const TFormatSettings& paSettings);
// The line of a train on the network: its line as above with the distances as laid, then
// the route type and the route's points.
std::string FormatTrainOnNetLine(const TTrain& paTrain, const TNetworkPoints& paPoints,
                                 const TFormatSettings& paSettings);

// Appends the trains of the file. On a failure the trains of the lines before stay
// appended and the error (naming the line) is thrown on.
void LoadTrainFile(const std::string& paFileName, std::vector<std::unique_ptr<TTrain>>& paTrains,
                   const TFormatSettings& paSettings);

// The same for a file of trains on the network: their routes through the lines' points,
// not laid yet.
void LoadTrainOnNetFile(const std::string& paFileName, std::vector<std::unique_ptr<TTrain>>& paTrains,
                        const TNetworkPoints& paPoints, const TFormatSettings& paSettings);

// Called after every line with the bytes read so far and the file's size; returning
// false stops the batch after that line.
using TBatchProgress = std::function<bool(std::uint64_t paBytesRead, std::uint64_t paBytesTotal)>;

enum class TBatchResult { Completed, Cancelled };

struct TBatchOutcome
{
  TBatchResult Result = TBatchResult::Completed;
  std::uint64_t LinesWritten = 0;  // one for every train charged
};

// The train of a line for the batch, or none for a line to skip. Throws EConvertError
// for a line that cannot be one.
using TBatchTrainReader = std::function<std::unique_ptr<TTrain>(const std::string& paLine)>;

// Where a batch writes: a file, written beside its place and put there when the batch
// ends (so that a batch cut short by the system leaves the old file as it was), or
// standard output, whole lines as they come.
class TBatchTarget
{
public:
  TBatchTarget(const std::string& paFileName) : aFileName(paFileName) {}  // a file is the usual target
  static TBatchTarget StandardOutput() { return TBatchTarget(); }

  const std::string& FileName() const { return aFileName; }
  bool IsStandardOutput() const { return aIsStandardOutput; }

private:
  TBatchTarget() : aIsStandardOutput(true) {}
  std::string aFileName;
  bool aIsStandardOutput = false;
};

// A failure to write the batch's target (the reader's failures are EInOutError).
class EBatchOutputError : public EInOutError
{
public:
  using EInOutError::EInOutError;
};

// Writes for every train line of the source the line as read followed by ";" and its
// charge under each rule set, in the number style with the file's decimal separator,
// in the encoding the source was read in (with its byte-order mark) and with CR LF.
// The lines written before a failure (or a cancel) stay in the target, whole: the batch
// that ends so puts its file in place too. Refuses a target that is the source file
// ("Nelze ukládat do zdrojového souboru!") before opening anything for writing. Memory
// does not grow with the file.
// Lines are read by ParseTrainLine unless paReadTrain is given; before each charge the
// train's route is recalculated under the rule set on paNet (when given).
TBatchOutcome ProcessTrainFileInBatch(const std::string& paSourceFileName, const TBatchTarget& paTarget,
                                      const std::vector<std::unique_ptr<TConfig>>& paConfigs,
                                      const TFormatSettings& paSettings, const TBatchProgress& paProgress = {},
                                      const TBatchTrainReader& paReadTrain = {}, TTrafficNet* paNet = nullptr);

// The batch of a file of trains on the network: each line's route laid on the network
// under each rule set. A line whose route cannot be laid, or that names fewer than two
// points, ends the batch.
TBatchOutcome ProcessTrainOnNetFileInBatch(const std::string& paSourceFileName, const TBatchTarget& paTarget,
                                           TTrafficNet& paNet, const std::vector<std::unique_ptr<TConfig>>& paConfigs,
                                           const TFormatSettings& paSettings, const TBatchProgress& paProgress = {});

// Whether a target name denotes the source file (the same file, or the same name).
bool IsSourceFile(const std::string& paSourceFileName, const std::string& paTargetFileName);

inline const char* const kTargetIsSource = QT_TRANSLATE_NOOP("TrainFile", "Nelze ukládat do zdrojového souboru!");
inline const char* const kTrainFileFailed = QT_TRANSLATE_NOOP("TrainFile", "Načtení souboru se nezdařilo!");
// A route of one point or none is no route: nothing is charged for it.
inline const char* const kRouteNeedsTwoPoints =
    QT_TRANSLATE_NOOP("TrainFile", "trasa vlaku potřebuje alespoň dva body");
