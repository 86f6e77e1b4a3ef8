#include "trains/Unit_TrainFile.h"

#include "charging/Unit_TConfig.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"

#include <filesystem>

namespace {

constexpr std::size_t kFieldsOfAnyLine = 7;
constexpr std::size_t kFieldsOfTrainLine = 16;

const std::string& Field(const std::vector<std::string>& paFields, std::size_t paIndex)
{
  if (paIndex >= paFields.size())
    throw EConvertError("řádek má jen " + std::to_string(paFields.size()) + " polí, vlak jich potřebuje " +
                        std::to_string(paIndex < kFieldsOfAnyLine ? kFieldsOfAnyLine : kFieldsOfTrainLine));
  return paFields[paIndex];
}

// A flag is cleared only by the text "0".
bool Flag(const std::vector<std::string>& paFields, std::size_t paIndex) { return Field(paFields, paIndex) != "0"; }

// Runs paWork for one line; a conversion error is passed on with the line's number.
template <typename TWork>
auto ForLine(int paLineNumber, TWork&& paWork)
{
  try {
    return paWork();
  } catch (const EConvertError& e) {
    throw EConvertError("Řádek " + std::to_string(paLineNumber) + ": " + e.what());
  }
}

// A thousands separator equal to the decimal comma would make written numbers ambiguous.
TFormatSettings BatchOutputSettings(const TFormatSettings& paSettings)
{
  TFormatSettings output = FileFormatSettings(paSettings);
  if (output.ThousandSeparator == output.DecimalSeparator)
    output.ThousandSeparator = "\u00A0";
  return output;
}

}  // namespace

std::vector<std::string> SplitTrainLine(const std::string& paLine)
{
  std::vector<std::string> fields;
  SplitDelimitedTextKeepingSpaces(paLine, ';', fields);
  return fields;
}

std::unique_ptr<TTrain> ParseTrainLine(const std::string& paLine, const TFormatSettings& paSettings)
{
  const std::vector<std::string> fields = SplitTrainLine(paLine);
  const bool isNonStandard = Flag(fields, 5);
  const bool isIndependentTraction = Flag(fields, 3);
  const bool isEURO2 = Flag(fields, 4);
  const bool isTilting = Flag(fields, 2);
  const bool isNostalgic = Flag(fields, 6);
  const std::string& kind = Field(fields, 1);
  if (kind != "1" && kind != "0")
    return nullptr;
  const bool ownFlag1 = Flag(fields, 7);
  const bool ownFlag2 = Flag(fields, 8);
  // Blanks around a number are no part of it, on either side (the distances read so too).
  const std::int32_t weight = StrToInt(TrimBlanks(Field(fields, 9)));
  const std::string& name = Field(fields, 0);
  const std::string separator = FileDecimalSeparator(paSettings);
  double distances[6];
  for (std::size_t i = 0; i < 6; ++i)
    distances[i] = StrToFloat(Field(fields, 10 + i), separator);
  auto route = std::make_unique<TRouteWithoutNet>(distances[0], distances[1], distances[2], distances[3],
                                                  distances[4], distances[5]);
  if (kind == "1")
    return std::make_unique<TPassengerTrain>(weight, isNonStandard, isIndependentTraction, isEURO2, isTilting,
                                             isNostalgic, ownFlag2, ownFlag1, name, std::move(route));
  return std::make_unique<TFreightTrain>(weight, isNonStandard, isIndependentTraction, isEURO2, isTilting,
                                         isNostalgic, ownFlag1, ownFlag2, name, std::move(route));
}

void LoadTrainFile(const std::string& paFileName, std::vector<std::unique_ptr<TTrain>>& paTrains,
                   const TFormatSettings& paSettings)
{
  TTextReader reader(paFileName, TLineBreaks::LineFeed);
  std::string line;
  while (reader.ReadLine(line))
    if (auto train = ForLine(reader.LineNumber(), [&] { return ParseTrainLine(line, paSettings); }))
      paTrains.push_back(std::move(train));
}

bool IsSourceFile(const std::string& paSourceFileName, const std::string& paTargetFileName)
{
  std::error_code error;
  const auto source = std::filesystem::weakly_canonical(paSourceFileName, error);
  const auto target = std::filesystem::weakly_canonical(paTargetFileName, error);
  return paSourceFileName == paTargetFileName || (!error && source == target) ||
         IsSameFile(paSourceFileName, paTargetFileName);
}

TBatchOutcome ProcessTrainFileInBatch(const std::string& paSourceFileName, const std::string& paTargetFileName,
                                      const std::vector<std::unique_ptr<TConfig>>& paConfigs,
                                      const TFormatSettings& paSettings, const TBatchProgress& paProgress)
{
  if (IsSourceFile(paSourceFileName, paTargetFileName))
    throw EInOutError(kTargetIsSource);
  TTextReader reader(paSourceFileName, TLineBreaks::LineFeed);
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(paSourceFileName, error);
  TTextWriter writer(paTargetFileName, TWriteMode::Direct, reader.Encoding());
  const TFormatSettings output = BatchOutputSettings(paSettings);
  std::string line;
  std::string written;
  TBatchOutcome outcome;
  while (reader.ReadLine(line)) {
    const auto train = ForLine(reader.LineNumber(), [&] { return ParseTrainLine(line, paSettings); });
    if (train) {
      written = line;
      for (const auto& config : paConfigs) {
        written += ';';
        written += FormatNumberStyle(config->Expression()->GetResult(*train, *config), output);
      }
      writer.WriteLine(written);
      ++outcome.LinesWritten;
    }
    if (paProgress && !paProgress(reader.BytesRead(), error ? 0 : size)) {
      outcome.Result = TBatchResult::Cancelled;
      break;
    }
  }
  writer.Commit();
  return outcome;
}
