#include "trains/Unit_TrainFile.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_Cores.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_SegmentPricing.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainCharge.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <thread>

namespace {

constexpr std::size_t kFieldsOfAnyLine = 7;
constexpr std::size_t kFieldsOfTrainLine = 16;

// Checked once for all the fields that a part of the line needs, rather than field by
// field: a batch reads millions of lines.
void RequireFields(std::size_t paFields, std::size_t paCount)
{
  if (paFields < paCount)
    throw EConvertError(FormatText(Translate("TrainFile", "řádek má jen %1 polí, vlak jich potřebuje %2"),
                                   {std::to_string(paFields), std::to_string(paCount)}));
}

// A flag is cleared only by the text "0".
bool Flag(std::string_view paField) { return paField != "0"; }

constexpr std::size_t kFirstFlagField = 2;

// The flags of fields 2 to 8 in their order; the last two are the kind's own.
std::array<bool TTrainFlags::*, 7> FlagFields(bool paIsPassenger)
{
  using F = TTrainFlags;
  return {&F::IsTilting,
          &F::IsIndependentTraction,
          &F::IsEURO2,
          &F::IsNonStandard,
          &F::IsNostalgic,
          paIsPassenger ? &F::IsForRegion : &F::IsIndividualLoads,
          paIsPassenger ? &F::IsCharity : &F::IsCombinedTransport};
}

// Runs paWork for one line of a file; a conversion error is passed on naming the file and
// the line, as "vlaky.csv:3: pole 10 (hmotnost): ...".
template <typename TWork>
auto ForLine(const std::string& paFileName, int paLineNumber, TWork&& paWork)
{
  try {
    return paWork();
  } catch (const EConvertError& e) {
    throw EConvertError(paFileName + ':' + std::to_string(paLineNumber) + ": " + e.what());
  }
}

// Converts one field of a train line; a conversion error names the field as a user counts
// them (from 1) and what it holds.
template <typename TConvert>
auto FieldValue(std::size_t paField, const char* paWhat, TConvert&& paConvert)
{
  try {
    return paConvert();
  } catch (const EConvertError& e) {
    throw EConvertError(FormatText(Translate("TrainFile", "pole %1 (%2): %3"),
                                   {std::to_string(paField + 1), Translate("TrainFile", paWhat), e.what()}));
  }
}

// A thousands separator equal to the decimal comma would make written numbers ambiguous,
// and one that a Windows-1250 file cannot hold (a narrow no-break space) would be written
// as '?': either becomes the no-break space, which the code page has.
TFormatSettings BatchOutputSettings(const TFormatSettings& paSettings, TTextEncoding paEncoding)
{
  TFormatSettings output = FileFormatSettings(paSettings);
  const std::string& separator = output.ThousandSeparator;
  if (separator == output.DecimalSeparator ||
      (paEncoding == TTextEncoding::Cp1250 && DecodeCp1250(EncodeCp1250(separator)) != separator))
    output.ThousandSeparator = "\u00A0";
  return output;
}

// A device or a FIFO named as the target (/dev/null) is written to, as it cannot be replaced.
TWriteMode TargetMode(const TBatchTarget& paTarget)
{
  if (paTarget.IsStandardOutput())
    return TWriteMode::StandardOutput;
  std::error_code error;
  const auto status = std::filesystem::status(FilePath(paTarget.FileName()), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
             ? TWriteMode::Direct
             : TWriteMode::ReplaceWhenDone;
}

}  // namespace

std::vector<std::string> SplitTrainLine(const std::string& paLine)
{
  std::vector<std::string> fields;
  SplitDelimitedTextKeepingSpaces(paLine, ';', fields);
  return fields;
}

namespace {

constexpr std::size_t kFirstPointField = 17;

// The fields after the route's points and the empty field that ends them: KEY=VALUE, each
// written only when it says something else than a train of the 16 fields would.
const char* const kEtcsKey = "ETCS=";
const char* const kMassForStopsKey = "MPK=";
const char* const kStopsKey = "STOPS=";
const char* const kCalendarKey = "CAL=";

// The position of the first keyed field of the line, after the points (fields 17 on up
// to the first empty one) and the empty field; the size of the fields when there is none.
template <typename TFields>
std::size_t FirstKeyedField(const TFields& paFields)
{
  std::size_t field = kFirstPointField;
  while (field < paFields.size() && !paFields[field].empty())
    ++field;
  return std::min(field + 1, paFields.size());
}

// The value of the line's keyed field, or none.
template <typename TFields>
const std::string* KeyedValue(const TFields& paFields, const char* paKey, std::string& paValue)
{
  for (std::size_t field = FirstKeyedField(paFields); field < paFields.size(); ++field)
    if (paFields[field].starts_with(paKey)) {
      paValue = paFields[field].substr(std::char_traits<char>::length(paKey));
      return &paValue;
    }
  return nullptr;
}

[[noreturn]] void FailKeyed(const char* paKey, const std::string& paValue)
{
  throw EConvertError(FormatText(Translate("TrainFile", "pole %1%2 není platné"), {paKey, paValue}));
}

// What a train line says, read before it is given to a train.
struct TTrainLine
{
  bool IsPassenger = false;
  TTrainFlags Flags;
  std::int32_t Weight = 0;
  std::string_view Name;  // among the fields of the line read last
  double Distances[6] = {};
  std::optional<double> MassForStops;
  std::optional<TCalendar> Calendar;
};

// ETCS on board, the mass for stops and the calendar, from the keyed fields.
template <typename TFields>
void ReadKeyedFields(const TFields& paFields, const std::string& paSeparator, TTrainLine& paTrain)
{
  std::string value;
  if (KeyedValue(paFields, kEtcsKey, value)) {
    if (value != "0" && value != "1")
      FailKeyed(kEtcsKey, value);
    paTrain.Flags.IsEtcsEquipped = value == "1";
  }
  if (KeyedValue(paFields, kMassForStopsKey, value)) {
    double mass;
    if (!TryStrToFloat(TrimBlanks(value), paSeparator, mass) || !(mass >= 0))
      FailKeyed(kMassForStopsKey, value);
    paTrain.MassForStops = mass;
  }
  if (KeyedValue(paFields, kCalendarKey, value)) {
    try {
      paTrain.Calendar = ParseCalendar(value);
    } catch (const EConvertError&) {
      FailKeyed(kCalendarKey, value);
    }
  }
}

// The train of a line's fields (std::string or std::string_view); false for a line
// skipped for its kind.
template <typename TFields>
bool ReadTrainFields(const TFields& paFields, const TFormatSettings& paSettings, TTrainLine& paTrain)
{
  RequireFields(paFields.size(), kFieldsOfAnyLine);  // enough to tell a line skipped for its kind
  const std::string_view kind = paFields[1];
  if (kind != "1" && kind != "0")
    return false;
  RequireFields(paFields.size(), kFieldsOfTrainLine);
  paTrain.IsPassenger = kind == "1";
  std::size_t field = kFirstFlagField;
  for (bool TTrainFlags::*flag : FlagFields(paTrain.IsPassenger))
    paTrain.Flags.*flag = Flag(paFields[field++]);
  // Blanks around a number are no part of it, on either side (the distances read so too).
  paTrain.Weight =
      FieldValue(9, QT_TRANSLATE_NOOP("TrainFile", "hmotnost"), [&] { return StrToInt(TrimBlanks(paFields[9])); });
  paTrain.Name = paFields[0];
  const std::string separator = FileDecimalSeparator(paSettings);
  static constexpr const char* kDistances[] = {"LEE", "LED", "LCE", "LCD", "LRE", "LRD"};
  for (std::size_t i = 0; i < 6; ++i)
    paTrain.Distances[i] = FieldValue(10 + i, kDistances[i], [&] { return StrToFloat(paFields[10 + i], separator); });
  if (paFields.size() > kFirstPointField)
    ReadKeyedFields(paFields, separator, paTrain);
  return true;
}

// False for a line skipped for its kind.
bool ReadTrainLine(const std::string& paLine, const TFormatSettings& paSettings, TTrainLine& paTrain)
{
  // Kept from line to line: a batch reads millions, and the fields' room is reused.
  thread_local std::vector<std::string> fields;
  SplitDelimitedTextKeepingSpaces(paLine, ';', fields);
  return ReadTrainFields(fields, paSettings, paTrain);
}

// The fields of a line as SplitTrainLine gives them, in place, for a line without the
// characters that make the splitting more than a cut at every ';' (quotes, tildes and
// control characters); false for any other line.
bool TrySplitInPlace(std::string_view paLine, std::vector<std::string_view>& paFields)
{
  paFields.clear();
  if (paLine.empty())
    return true;
  std::size_t from = 0;
  for (std::size_t i = 0; i < paLine.size(); ++i) {
    const char c = paLine[i];
    if (c == ';') {
      paFields.push_back(paLine.substr(from, i - from));
      from = i + 1;
    } else if (c == '"' || c == '~' || (static_cast<unsigned char>(c) - 1u < 0x1Fu)) {
      return false;
    }
  }
  paFields.push_back(paLine.substr(from));
  return true;
}

// ReadTrainLine for the batch: a line whose fields are cut in place reads without a copy of each.
bool ReadBatchLine(const std::string& paLine, const TFormatSettings& paSettings, TTrainLine& paTrain)
{
  thread_local std::vector<std::string_view> fields;
  return TrySplitInPlace(paLine, fields) ? ReadTrainFields(fields, paSettings, paTrain)
                                         : ReadTrainLine(paLine, paSettings, paTrain);
}

// A train of the kind with a route without the network, for GiveLine to fill.
std::unique_ptr<TTrain> MakeTrain(bool paIsPassenger)
{
  auto route = std::make_unique<TRouteWithoutNet>(0, 0, 0, 0, 0, 0);
  if (paIsPassenger)
    return std::make_unique<TPassengerTrain>(0, TTrainFlags{}, "", std::move(route));
  return std::make_unique<TFreightTrain>(0, TTrainFlags{}, "", std::move(route));
}

// Gives a train made by MakeTrain for the line's kind everything the line says.
void GiveLine(TTrain& paTrain, const TTrainLine& paLine)
{
  paTrain.SetWeight(paLine.Weight);
  paTrain.SetFlags(paLine.Flags);
  paTrain.SetName(std::string(paLine.Name));
  paTrain.SetMassForStops(paLine.MassForStops);
  paTrain.SetCalendar(paLine.Calendar);
  auto& route = static_cast<TRouteWithoutNet&>(*paTrain.Route());
  route.SetLEE(paLine.Distances[0]);
  route.SetLED(paLine.Distances[1]);
  route.SetLCE(paLine.Distances[2]);
  route.SetLCD(paLine.Distances[3]);
  route.SetLRE(paLine.Distances[4]);
  route.SetLRD(paLine.Distances[5]);
}

// The trains of a batch's lines: one of each kind, made once and given every line of its
// kind, rather than made and freed a million times.
class TBatchTrains
{
public:
  // The train of the line as ParseTrainLine reads it, valid until the next line is
  // read; none for a line skipped.
  TTrain* Read(const std::string& paLine, const TFormatSettings& paSettings)
  {
    TTrainLine line;
    if (!ReadBatchLine(paLine, paSettings, line))
      return nullptr;
    std::unique_ptr<TTrain>& train = line.IsPassenger ? aPassenger : aFreight;
    if (!train)
      train = MakeTrain(line.IsPassenger);
    GiveLine(*train, line);
    return train.get();
  }

private:
  std::unique_ptr<TTrain> aPassenger;
  std::unique_ptr<TTrain> aFreight;
};

}  // namespace

std::unique_ptr<TTrain> ParseTrainLine(const std::string& paLine, const TFormatSettings& paSettings)
{
  TTrainLine line;
  if (!ReadTrainLine(paLine, paSettings, line))
    return nullptr;
  auto train = MakeTrain(line.IsPassenger);
  GiveLine(*train, line);
  return train;
}

namespace {
template <typename TReadTrain>
void AppendTrainsOfFile(const std::string& paFileName, std::vector<std::unique_ptr<TTrain>>& paTrains,
                        TReadTrain&& paReadTrain)
{
  TTextReader reader(paFileName, TLineBreaks::LineFeed);
  std::string line;
  while (reader.ReadLine(line))
    if (auto train = ForLine(paFileName, reader.LineNumber(), [&] { return paReadTrain(line); }))
      paTrains.push_back(std::move(train));
}
}

void LoadTrainFile(const std::string& paFileName, std::vector<std::unique_ptr<TTrain>>& paTrains,
                   const TFormatSettings& paSettings)
{
  AppendTrainsOfFile(paFileName, paTrains,
                     [&](const std::string& paLine) { return ParseTrainLine(paLine, paSettings); });
}

void LoadTrainOnNetFile(const std::string& paFileName, std::vector<std::unique_ptr<TTrain>>& paTrains,
                        const TNetworkPoints& paPoints, const TFormatSettings& paSettings)
{
  AppendTrainsOfFile(paFileName, paTrains,
                     [&](const std::string& paLine) { return ParseTrainOnNetLine(paLine, paPoints, paSettings); });
}

bool IsSourceFile(const std::string& paSourceFileName, const std::string& paTargetFileName)
{
  std::error_code error;
  const auto source = std::filesystem::weakly_canonical(FilePath(paSourceFileName), error);
  const auto target = std::filesystem::weakly_canonical(FilePath(paTargetFileName), error);
  return paSourceFileName == paTargetFileName || (!error && source == target) ||
         IsSameFile(paSourceFileName, paTargetFileName);
}

namespace {

// Runs paWrite, a failure of the target passed on as the target's.
template <typename TWrite>
void ToTarget(TWrite&& paWrite)
{
  try {
    paWrite();
  } catch (const EInOutError& e) {
    throw EBatchOutputError(e.what());
  }
}

// A line read ahead of its charges, with its train and how far the file was read by then.
struct TLineAhead
{
  std::string Text;
  TTrain* Train = nullptr;
  std::uint64_t BytesRead = 0;
  int LineNumber = 0;
  std::size_t SizeAsRead = 0;  // of Text, before the charges
};

// Of the lines read ahead, at most one in this many is a cheapest train's, whose prices
// under every rule set must stay kept until it is charged.
constexpr std::size_t kCheapestShare = 2;

// The lines of the batch's own reading without the network read ahead at once: their
// charges under a rule set are worked out in one pass of its formula.
constexpr std::size_t kLinesChargedAtOnce = 64;

// Without the network and with the batch's own reading, this many lines are read at a
// time and their halves read and charged at once, each on a core of its own.
constexpr std::size_t kLinesInChunk = 32 * kLinesChargedAtOnce;

// How many lines a batch reads ahead of their charges: without the network and with its
// own reading, a chunk. On the network, the routes of the lines read ahead are laid at
// once (LayRoutesAhead): the legs from the same point share one search, and a train's
// segment prices are worked out once for all the trains that agree on them; lines read by
// a reader of the caller's without it, one at a time.
std::size_t LinesReadAhead(const TTrafficNet* paNet, const TBatchTrainReader& paReadTrain, std::size_t paConfigs)
{
  constexpr std::size_t kMostLines = 4096;
  if (!paReadTrain)
    return paNet ? 1 : kLinesInChunk;
  if (!paNet)
    return 1;
  // Half the kept price lists for the cheapest trains read ahead, so that none is
  // forgotten before it is used.
  const std::size_t cheapest = SegmentPriceListsKept(*paNet) / 2 / std::max<std::size_t>(1, paConfigs);
  return std::clamp<std::size_t>(cheapest * kCheapestShare, kCheapestShare, kMostLines);
}

// The charges of the trains read ahead (none for a line skipped) under a rule set without
// further parts, in one pass of its formula over them all, as ChargeOf gives them
// without the network. False when any of them would fail, or the rule set has further
// parts: ChargeOf then charges them one by one and tells the failure as it does.
bool TryChargesAhead(std::span<const TLineAhead> paAhead, const TConfig& paConfig, TFormulaInputsOfTrains& paInputsOf,
                     std::vector<TFormulaInputs>& paInputs, std::vector<double>& paCharges)
{
  if (!paConfig.Expression() || !paConfig.FurtherParts().empty())
    return false;
  paInputs.clear();
  try {
    for (const TLineAhead& line : paAhead)
      if (const TTrain* train = line.Train) {
        if (!IsChargeable(*train))
          return false;
        paInputsOf.Fill(*train, paInputs.emplace_back());
      }
  } catch (const EEvaluationError&) {
    return false;
  }
  paCharges.resize(paInputs.size());
  return paConfig.Expression()->TryCharges(paInputs, paCharges);
}

// What one core needs of its own to read and charge lines at once.
struct TChargingAhead
{
  explicit TChargingAhead(const std::vector<std::unique_ptr<TConfig>>& paConfigs, std::size_t paLines)
      : Trains(paLines), Charges(paConfigs.size()), IsConfigCharged(paConfigs.size())
  {
    for (const auto& config : paConfigs)
      InputsOf.emplace_back(*config);
  }
  // Charges the lines [paFirst, paFirst + paCount) read ahead under every rule set at
  // once, where each reads and can be; false otherwise (with the trains read so far).
  bool TryLines(std::vector<TLineAhead>& paAhead, std::size_t paFirst, std::size_t paCount,
                const std::vector<std::unique_ptr<TConfig>>& paConfigs, const TFormatSettings& paSettings)
  {
    for (std::size_t i = paFirst; i < paFirst + paCount; ++i)
      try {
        paAhead[i].Train = Trains[i].Read(paAhead[i].Text, paSettings);
      } catch (const EConvertError&) {
        return false;
      }
    const std::span lines(paAhead.begin() + static_cast<std::ptrdiff_t>(paFirst), paCount);
    for (std::size_t c = 0; c < paConfigs.size(); ++c) {
      IsConfigCharged[c] = TryChargesAhead(lines, *paConfigs[c], InputsOf[c], Inputs, Charges[c]);
      if (!IsConfigCharged[c])
        return false;
    }
    return true;
  }

  std::vector<TBatchTrains> Trains;  // one a line
  std::vector<std::vector<double>> Charges;
  std::vector<char> IsConfigCharged;
  std::vector<TFormulaInputs> Inputs;
  std::vector<TFormulaInputsOfTrains> InputsOf;
};

// A batch's run: the lines read ahead a block at a time, charged and written in order.
// Without the network and with the batch's own reading, a block is a chunk whose halves
// are read and charged at once, each on a core of its own, in one pass of each formula
// over 64 lines at a time; a chunk where a line does not read or a rule set does not
// charge so is charged on this core from the lines as read, as the lines one by one.
class TBatchRun
{
public:
  TBatchRun(const std::string& paSourceFileName, const TBatchTarget& paTarget,
            const std::vector<std::unique_ptr<TConfig>>& paConfigs, const TFormatSettings& paSettings,
            const TBatchProgress& paProgress, const TBatchTrainReader& paReadTrain, TTrafficNet* paNet)
      : aSourceFileName(paSourceFileName),
        aReader(paSourceFileName, TLineBreaks::LineFeed),
        aSize(std::filesystem::file_size(FilePath(paSourceFileName), aSizeError)),
        aConfigs(paConfigs),
        aSettings(paSettings),
        aOutput(BatchOutputSettings(paSettings, aReader.Encoding())),
        aProgress(paProgress),
        aReadTrain(paReadTrain),
        aNet(paNet),
        aAhead(LinesReadAhead(paNet, paReadTrain, paConfigs.size())),
        aIsInChunks(!paReadTrain && !paNet)
  {
    ToTarget([&] { aWriter.emplace(paTarget.FileName(), TargetMode(paTarget), aReader.Encoding()); });
    aCores.emplace_back(paConfigs, paReadTrain ? 0 : aAhead.size());
    if (aIsInChunks && CoresToUse() > 1)
      aCores.emplace_back(paConfigs, aAhead.size());
  }

  TBatchOutcome Run()
  {
    try {
      while (!aFailure && !aIsCancelled) {
        const std::size_t count = ReadAhead();
        if (count == 0 && !aFailure)
          break;
        if (aIsInChunks)
          ChargeChunk(count);
        else
          ChargeOneByOne(count);
      }
      if (aIsCancelled)
        aOutcome.Result = TBatchResult::Cancelled;
      else if (aFailure)
        std::rethrow_exception(aFailure);
    } catch (...) {
      try {
        aWriter->Commit();  // the lines before the failure, in place
      } catch (const EInOutError&) {
        // The failure being thrown on is the one told.
      }
      throw;
    }
    ToTarget([&] { aWriter->Commit(); });
    return aOutcome;
  }

private:
  // Reads the lines ahead, each read as a train but in a chunk; returns how many. A line
  // that does not read ends them, its failure kept for after the lines before.
  std::size_t ReadAhead()
  {
    const std::size_t cheapestAhead = std::max<std::size_t>(1, aAhead.size() / kCheapestShare);
    std::size_t count = 0, cheapest = 0;
    aTrainsAhead.clear();
    for (; count < aAhead.size() && cheapest < cheapestAhead; ++count) {
      TLineAhead& read = aAhead[count];
      if (!aReader.ReadLine(read.Text))
        break;
      read.LineNumber = aReader.LineNumber();
      read.BytesRead = aReader.BytesRead();
      read.SizeAsRead = read.Text.size();
      read.Train = nullptr;
      if (aIsInChunks)
        continue;  // read with the chunk
      try {
        read.Train = ForLine(aSourceFileName, read.LineNumber, [&]() -> TTrain* {
          if (!aReadTrain)
            return aCores[0].Trains[count].Read(read.Text, aSettings);
          auto train = aReadTrain(read.Text);
          return train ? aTrainsAhead.emplace_back(std::move(train)).get() : nullptr;
        });
      } catch (...) {
        aFailure = std::current_exception();
        break;
      }
      if (read.Train && read.Train->RouteOnNetwork() &&
          read.Train->RouteOnNetwork()->RouteType() == TRouteType::Cheapest)
        ++cheapest;
    }
    return count;
  }

  // The lines read ahead on the network or by the caller's reader: their routes laid at
  // once, then each charged alone.
  void ChargeOneByOne(std::size_t paCount)
  {
    LayRoutesAhead(aTrainsAhead, aConfigs, aNet);
    for (std::size_t i = 0; i < paCount && !aIsCancelled; ++i) {
      if (aAhead[i].Train)
        AppendCharges(aAhead[i], nullptr, 0);
      WriteLine(aAhead[i]);
    }
  }

  // A chunk's halves at once, the second on a thread of its own where there is a second
  // core; or, where that would not give what the lines one by one give, 64 lines at a
  // time on this thread.
  void ChargeChunk(std::size_t paCount)
  {
    const std::size_t half =
        aCores.size() == 1
            ? paCount
            : std::min(paCount, (paCount / 2 + kLinesChargedAtOnce - 1) / kLinesChargedAtOnce * kLinesChargedAtOnce);
    bool isSecondAtOnce = true, isFirstAtOnce = true;
    {
      std::vector<std::jthread> second;
      if (half < paCount)
        second.emplace_back([&] { isSecondAtOnce = TryAtOnce(aCores[1], half, paCount); });
      isFirstAtOnce = TryAtOnce(aCores[0], 0, half);
    }
    if (!isFirstAtOnce || !isSecondAtOnce) {
      ChargeChunkOneByOne(paCount);
      return;
    }
    for (std::size_t i = 0; i < paCount && !aIsCancelled; ++i)
      WriteLine(aAhead[i]);
  }

  // Reads and charges the lines [paFirst, paEnd) of a chunk at once on paCore, 64 at a
  // time; false where that would not give what the lines one by one give (which then
  // tell why, on this thread).
  bool TryAtOnce(TChargingAhead& paCore, std::size_t paFirst, std::size_t paEnd)
  {
    try {
      for (std::size_t first = paFirst; first < paEnd; first += kLinesChargedAtOnce) {
        const std::size_t count = std::min(kLinesChargedAtOnce, paEnd - first);
        if (!paCore.TryLines(aAhead, first, count, aConfigs, aSettings))
          return false;
        std::size_t charged = 0;
        for (std::size_t i = first; i < first + count; ++i)
          if (aAhead[i].Train)
            AppendCharges(aAhead[i], &paCore, charged++);
      }
      return true;
    } catch (...) {
      return false;
    }
  }

  // The chunk from its lines as read, 64 at a time on this thread: each block read up to
  // a line that does not read, charged at once under the rule sets that can, the others
  // train by train, and written line by line.
  void ChargeChunkOneByOne(std::size_t paCount)
  {
    TChargingAhead& core = aCores[0];
    for (std::size_t first = 0; first < paCount && !aFailure && !aIsCancelled; first += kLinesChargedAtOnce) {
      std::size_t end = std::min(paCount, first + kLinesChargedAtOnce);
      for (std::size_t i = first; i < end; ++i) {
        TLineAhead& line = aAhead[i];
        line.Text.resize(line.SizeAsRead);
        try {
          line.Train =
              ForLine(aSourceFileName, line.LineNumber, [&] { return core.Trains[i].Read(line.Text, aSettings); });
        } catch (...) {
          aFailure = std::current_exception();
          end = i;
        }
      }
      const std::span lines(aAhead.begin() + static_cast<std::ptrdiff_t>(first), end - first);
      for (std::size_t c = 0; c < aConfigs.size(); ++c)
        core.IsConfigCharged[c] = TryChargesAhead(lines, *aConfigs[c], core.InputsOf[c], core.Inputs, core.Charges[c]);
      std::size_t charged = 0;
      for (std::size_t i = first; i < end && !aIsCancelled; ++i) {
        if (aAhead[i].Train)
          AppendCharges(aAhead[i], &core, charged++);
        WriteLine(aAhead[i]);
      }
    }
  }

  // Appends the line's charges: those worked out at once in paAtOnce (where given and its
  // rule set was), the paCharged-th train's, else the charge of the train alone.
  void AppendCharges(TLineAhead& paLine, const TChargingAhead* paAtOnce, std::size_t paCharged) const
  {
    for (std::size_t c = 0; c < aConfigs.size(); ++c) {
      double value = 0;
      if (paAtOnce && paAtOnce->IsConfigCharged[c]) {
        value = paAtOnce->Charges[c][paCharged];
      } else {
        const TTrainCharge charge = ChargeOf(*paLine.Train, *aConfigs[c], aNet, TChargeNotice::Shown);
        if (!charge.Value)
          throw EChargeFailed(charge);
        value = *charge.Value;
      }
      // The charges go after the line as read, in its own room: nothing reads it again.
      paLine.Text += ';';
      AppendNumberStyle(paLine.Text, value, aOutput);
    }
  }

  // Writes a train's line and tells how far the file is read, which may cancel the run.
  void WriteLine(const TLineAhead& paLine)
  {
    if (paLine.Train) {
      ToTarget([&] { aWriter->WriteLine(paLine.Text); });
      ++aOutcome.LinesWritten;
    }
    aIsCancelled = aProgress && !aProgress(paLine.BytesRead, aSizeError ? 0 : aSize);
  }

  const std::string& aSourceFileName;
  TTextReader aReader;
  std::error_code aSizeError;
  std::uint64_t aSize;
  std::optional<TTextWriter> aWriter;
  const std::vector<std::unique_ptr<TConfig>>& aConfigs;
  const TFormatSettings& aSettings;
  const TFormatSettings aOutput;
  const TBatchProgress& aProgress;
  const TBatchTrainReader& aReadTrain;
  TTrafficNet* aNet;
  std::vector<TLineAhead> aAhead;
  std::vector<std::unique_ptr<TTrain>> aTrainsAhead;  // the trains aReadTrain gave
  const bool aIsInChunks;
  std::vector<TChargingAhead> aCores;  // this thread's first
  TBatchOutcome aOutcome;
  std::exception_ptr aFailure;  // of the line after those read ahead
  bool aIsCancelled = false;
};

}  // namespace

TBatchOutcome ProcessTrainFileInBatch(const std::string& paSourceFileName, const TBatchTarget& paTarget,
                                      const std::vector<std::unique_ptr<TConfig>>& paConfigs,
                                      const TFormatSettings& paSettings, const TBatchProgress& paProgress,
                                      const TBatchTrainReader& paReadTrain, TTrafficNet* paNet)
{
  if (!paTarget.IsStandardOutput() && IsSourceFile(paSourceFileName, paTarget.FileName()))
    throw EInOutError(Translate("TrainFile", kTargetIsSource));
  return TBatchRun(paSourceFileName, paTarget, paConfigs, paSettings, paProgress, paReadTrain, paNet).Run();
}

namespace {

constexpr std::size_t kRouteTypeField = 16;
const char* const kZeroDistances = ";0;0;0;0;0;0";

TRouteType RouteTypeOf(const std::vector<std::string>& paFields)
{
  if (paFields.size() <= kRouteTypeField || paFields[kRouteTypeField].empty() || paFields[kRouteTypeField] == "0")
    return TRouteType::Shortest;
  if (paFields[kRouteTypeField] == "1")
    return TRouteType::Cheapest;
  throw EConvertError(
      FormatText(Translate("TrainFile", "pole %1 (%2): %3"),
                 {std::to_string(kRouteTypeField + 1), Translate("TrainFile", "typ trasy"),
                  FormatText(Translate("TrainFile", "'%1' není 0 ani 1"), {paFields[kRouteTypeField]})}));
}

std::vector<std::string> PointsOf(const std::vector<std::string>& paFields)
{
  std::vector<std::string> points;
  for (std::size_t i = kFirstPointField; i < paFields.size() && !paFields[i].empty(); ++i)
    points.push_back(paFields[i]);
  return points;
}

// Marks the route's points the train does not stop at, as the line's STOPS field tells:
// one digit a point, 1 a stop, 0 none.
void ReadStops(const std::vector<std::string>& paFields, TRouteOnNet& paRoute)
{
  std::string stops;
  if (!KeyedValue(paFields, kStopsKey, stops))
    return;
  if (stops.size() != paRoute.UserDefinedDataPointsOfRoute().size() ||
      stops.find_first_not_of("01") != std::string::npos)
    FailKeyed(kStopsKey, stops);
  for (std::size_t i = 0; i < stops.size(); ++i)
    paRoute.SetStopAt(static_cast<int>(i), stops[i] == '1');
}

// The keyed fields of what the train says beyond the 16 fields, each after a ';'.
std::string KeyedFields(const TTrain& paTrain, const TFormatSettings& paFile)
{
  std::string fields;
  if (paTrain.IsEtcsEquipped())
    fields += std::string(";") + kEtcsKey + "1";
  if (paTrain.MassForStops())
    fields += std::string(";") + kMassForStopsKey + FormatGeneral(*paTrain.MassForStops(), paFile);
  if (const TRouteOnNet* route = paTrain.RouteOnNetwork()) {
    const auto& stops = route->StopsAtUserPoints();
    if (std::find(stops.begin(), stops.end(), false) != stops.end()) {
      fields += std::string(";") + kStopsKey;
      for (const bool stop : stops)
        fields += stop ? '1' : '0';
    }
  }
  if (paTrain.Calendar())
    fields += std::string(";") + kCalendarKey + CalendarText(*paTrain.Calendar());
  return fields;
}

// The number form of distances and masses in train files.
TFormatSettings TrainFileSettings(const TFormatSettings& paSettings)
{
  TFormatSettings file = FileFormatSettings(paSettings);
  file.ThousandSeparator.clear();
  return file;
}

// Fields 0 to 15: fields 0 to 9 and the route's six basic distances.
std::string TrainLineOf(const TTrain& paTrain, const TFormatSettings& paFile)
{
  const TRouteFigures figures = paTrain.Route() ? paTrain.Route()->Figures() : TRouteFigures();
  std::string line = FormatTrainFields(paTrain);
  for (const double distance : {figures.LEE, figures.LED, figures.LCE, figures.LCD, figures.LRE, figures.LRD}) {
    line += ';';
    line += FormatGeneral(distance, paFile);
  }
  return line;
}

// Whether the splitting would not read the field back as written: a separator, a control
// character or a leading quote. (A tilde pair reads as a space whatever is done.)
bool NeedsQuotes(const std::string& paField)
{
  if (paField.starts_with('"'))
    return true;
  for (const char c : paField)
    if (c == ';' || static_cast<unsigned char>(c) < 0x20)
      return true;
  return false;
}

const char* FlagText(bool paFlag) { return paFlag ? "1" : "0"; }

}  // namespace

std::unique_ptr<TTrain> ParseTrainFields(const std::string& paFields, const TFormatSettings& paSettings)
{
  // Six distances of zero that a train without its route does not use.
  auto train = ParseTrainLine(paFields + kZeroDistances, paSettings);
  if (train)
    train->SetRoute(nullptr);
  return train;
}

std::unique_ptr<TTrain> ParseTrainOnNetLine(const std::string& paLine, const TNetworkPoints& paPoints,
                                            const TFormatSettings& paSettings)
{
  auto train = ParseTrainLine(paLine, paSettings);
  if (!train)
    return nullptr;
  const std::vector<std::string> fields = SplitTrainLine(paLine);
  auto route = paPoints.MakeRoute(RouteTypeOf(fields), PointsOf(fields));
  ReadStops(fields, *route);
  train->SetRoute(std::move(route));
  return train;
}

std::string FormatTrainFields(const TTrain& paTrain)
{
  const bool isPassenger = dynamic_cast<const TPassengerTrain*>(&paTrain) != nullptr;
  std::string line = NeedsQuotes(paTrain.Name()) ? QuotedField(paTrain.Name()) : paTrain.Name();
  line += isPassenger ? ";1" : ";0";
  for (bool TTrainFlags::*flag : FlagFields(isPassenger))
    line += std::string(";") + FlagText(paTrain.Flags().*flag);
  return line + ";" + std::to_string(paTrain.Weight());
}

std::string FormatTrainLine(const TTrain& paTrain, const TFormatSettings& paSettings)
{
  const TFormatSettings file = TrainFileSettings(paSettings);
  const std::string keyed = KeyedFields(paTrain, file);
  // The keyed fields follow an empty route type and an empty list of points.
  return TrainLineOf(paTrain, file) + (keyed.empty() ? "" : ";;" + keyed);
}

std::string FormatTrainOnNetLine(const TTrain& paTrain, const TNetworkPoints& paPoints,
                                 const TFormatSettings& paSettings)
{
  const TRouteOnNet& route = *paTrain.RouteOnNetwork();
  const TFormatSettings file = TrainFileSettings(paSettings);
  std::string line = TrainLineOf(paTrain, file);
  line += route.RouteType() == TRouteType::Cheapest ? ";1" : ";0";
  for (const TDataPoint* point : route.UserDefinedDataPointsOfRoute()) {
    line += ';';
    line += paPoints.ReferenceTo(*point);
  }
  // The keyed fields follow the empty field that ends the points.
  const std::string keyed = KeyedFields(paTrain, file);
  return keyed.empty() ? line : line + ";" + keyed;
}

TBatchOutcome ProcessTrainOnNetFileInBatch(const std::string& paSourceFileName, const TBatchTarget& paTarget,
                                           TTrafficNet& paNet, const std::vector<std::unique_ptr<TConfig>>& paConfigs,
                                           const TFormatSettings& paSettings, const TBatchProgress& paProgress)
{
  const TNetworkPoints points(paNet);
  const auto readTrain = [&](const std::string& paLine) {
    auto train = ParseTrainOnNetLine(paLine, points, paSettings);
    if (train && !train->Route()->IsComplete())
      throw ERouteRefused(Translate("TrainFile", kRouteNeedsTwoPoints));
    return train;
  };
  return ProcessTrainFileInBatch(paSourceFileName, paTarget, paConfigs, paSettings, paProgress, readTrain, &paNet);
}
