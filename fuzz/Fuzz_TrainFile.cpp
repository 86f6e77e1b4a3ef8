// The train-file load and the batch: the batch writes one line for every train the load
// takes, up to the first train whose charge cannot be worked out, and it fails exactly
// when the load or a charge fails.
#include "charging/Unit_TConfig.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "trains/Unit_TrainCharge.h"
#include "trains/Unit_TrainFile.h"

#include <cstdio>
#include <filesystem>

namespace {

const TConfigList& Configs()
{
  static const TConfigList configs = ConfigsOf2011To2013(CzechFormatSettings());
  return configs;
}

// The number of trains, from the first, whose charges all can be worked out.
std::size_t ChargeableTrains(const std::vector<std::unique_ptr<TTrain>>& paTrains)
{
  std::size_t count = 0;
  for (const auto& train : paTrains) {
    for (const auto& config : Configs())
      if (!ChargeOf(*train, *config, nullptr, TChargeNotice::Silent).Value)
        return count;
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const TFormatSettings settings = CzechFormatSettings();
  const std::string source = WriteTemporaryFile("trains.csv", AsBytes(paData, paSize));
  std::vector<std::unique_ptr<TTrain>> trains;
  bool loaded = true;
  try {
    LoadTrainFile(source, trains, settings);
  } catch (const EConvertError&) {
    loaded = false;
  }
  const std::size_t chargeable = ChargeableTrains(trains);

  const std::string target = TemporaryPath("charged.csv");
  std::remove(target.c_str());
  bool completed = true;
  try {
    ProcessTrainFileInBatch(source, target, Configs(), settings);
  } catch (const ERovekError&) {
    completed = false;
  }
  Check(completed == (loaded && chargeable == trains.size()),
        "the batch fails exactly when the load or a charge fails");
  const std::size_t lines =
      std::filesystem::exists(target) ? ReadTextFileLines(target, TLineBreaks::LineFeed).size() : 0;
  Check(lines == chargeable, "one output line per train loaded");
  return 0;
}
