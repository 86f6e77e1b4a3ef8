// The train-line parser: a line gives a train, is skipped, or fails with a conversion
// error; and the train of a line, written out again field by field (the name quoted, the
// numbers in their shortest exact form, the keyed fields after them), reads back as the
// same train.
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_Errors.h"
#include "trains/Unit_TCalendar.h"
#include "trains/Unit_TrainFile.h"

#include <charconv>
#include <memory>

namespace {

std::string ExactNumber(double paValue)
{
  char buffer[64];
  std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, paValue).ptr);
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text[point] = ',';
  return text;
}

// Fields 7 and 8: the kind's own two flags, in the order of the file.
std::pair<bool, bool> KindFlags(const TTrain& paTrain)
{
  if (const auto* passenger = dynamic_cast<const TPassengerTrain*>(&paTrain))
    return {passenger->IsForRegion(), passenger->IsCharity()};
  const auto& freight = dynamic_cast<const TFreightTrain&>(paTrain);
  return {freight.IsIndividualLoads(), freight.IsCombinedTransport()};
}

std::string LineOf(const TTrain& paTrain)
{
  const auto flag = [](bool paValue) { return paValue ? ";1" : ";0"; };
  const auto [own1, own2] = KindFlags(paTrain);
  std::string line = QuotedField(paTrain.Name()) + (dynamic_cast<const TPassengerTrain*>(&paTrain) ? ";1" : ";0");
  line += flag(paTrain.IsTilting());
  line += flag(paTrain.IsIndependentTraction());
  line += flag(paTrain.IsEURO2());
  line += flag(paTrain.IsNonStandard());
  line += flag(paTrain.IsNostalgic());
  line += flag(own1);
  line += flag(own2);
  line += ";" + std::to_string(paTrain.Weight());
  const TRouteFigures f = paTrain.Route()->Figures();
  for (double distance : {f.LEE, f.LED, f.LCE, f.LCD, f.LRE, f.LRD})
    line += ";" + ExactNumber(distance);
  // The keyed fields, after an empty route type and an empty end of the points.
  std::string keyed;
  if (paTrain.IsEtcsEquipped())
    keyed += ";ETCS=1";
  if (paTrain.MassForStops())
    keyed += ";MPK=" + ExactNumber(*paTrain.MassForStops());
  if (paTrain.Calendar())
    keyed += ";CAL=" + CalendarText(*paTrain.Calendar());
  if (!keyed.empty())
    line += ";;" + keyed;
  return line;
}

bool SameTrain(const TTrain& paFirst, const TTrain& paSecond)
{
  const TRouteFigures a = paFirst.Route()->Figures(), b = paSecond.Route()->Figures();
  return paFirst.GetTypeOfTrain() == paSecond.GetTypeOfTrain() && paFirst.Name() == paSecond.Name() &&
         paFirst.Weight() == paSecond.Weight() && paFirst.Flags() == paSecond.Flags() &&
         paFirst.MassForStops() == paSecond.MassForStops() && paFirst.Calendar() == paSecond.Calendar() &&
         a.LEE == b.LEE && a.LED == b.LED && a.LCE == b.LCE && a.LCD == b.LCD && a.LRE == b.LRE && a.LRD == b.LRD;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const TFormatSettings settings = CzechFormatSettings();
  std::unique_ptr<TTrain> train;
  try {
    train = ParseTrainLine(std::string(AsBytes(paData, paSize)), settings);
  } catch (const EConvertError&) {
    return 0;
  }
  if (!train)
    return 0;
  const std::string line = LineOf(*train);
  std::unique_ptr<TTrain> again;
  try {
    again = ParseTrainLine(line, settings);
  } catch (const EConvertError& e) {
    Finding("a train written out does not read back: " + line + ": " + e.what());
  }
  Check(again && SameTrain(*train, *again), "a train written out reads back as the same train");
  return 0;
}
