#include "cli/Unit_CliSupport.h"

#include "network/Unit_TStationCategories.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_TrainCharge.h"

#include <cmath>
#include <cstdint>
#include <iostream>

TConfigList ReadRuleSets(const std::vector<std::string>& paFileNames, const TFormatSettings& paSettings)
{
  if (paFileNames.empty())
    return ConfigsOf2011To2013(paSettings);
  TConfigList configs;
  for (const std::string& fileName : paFileNames)
    configs.push_back(std::make_unique<TConfig>(fileName, false, paSettings));
  return configs;
}

std::string JsonText(const TJson& paDocument)
{
  return paDocument.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

TJson JsonNumber(double paValue)
{
  if (!std::isfinite(paValue))
    return nullptr;
  // Below 2^53 every whole double is an integer exactly; -0 keeps its sign as a double.
  if (std::abs(paValue) < 0x1p53 && paValue == std::trunc(paValue) && !(paValue == 0 && std::signbit(paValue)))
    return static_cast<std::int64_t>(paValue);
  return paValue;
}

void PrintMessage(const std::string& paMessage) { std::cerr << kProgramPrefix << paMessage << '\n'; }

std::unique_ptr<TTrafficNet> LoadNetwork(const std::string& paPathDB, const std::string& paPathDU,
                                         const std::string& paStationsFile, const TFormatSettings& paSettings)
{
  try {
    auto net = std::make_unique<TTrafficNet>(paPathDB, paPathDU, paSettings);
    if (!paStationsFile.empty())
      TStationCategories::Read(paStationsFile).ApplyTo(*net);
    return net;
  } catch (const ERovekError& e) {
    throw ERovekError(Translate("Cli", kNetworkFailed) + " " + e.what());
  }
}

std::vector<TCharge> Charges(TTrain& paTrain, TTrafficNet* paNet, const TConfigList& paConfigs)
{
  std::vector<TCharge> charges;
  for (const auto& config : paConfigs) {
    const TTrainCharge charge = ChargeOf(paTrain, *config, paNet, TChargeNotice::Shown);
    TCharge& shown = charges.emplace_back(TCharge{config->Name(), charge.Value, charge.IsMessageShown});
    shown.Parts = NamedChargeParts(charge, *config);
    shown.Reason = charge.Reason;
  }
  return charges;
}

TJson FiguresJson(const TRouteFigures& paFigures)
{
  TJson json = TJson::object();
  for (const auto& [name, figure] : kFigures)
    json[name] = JsonNumber(paFigures.*figure);
  return json;
}

TJson ChargesJson(const std::vector<TCharge>& paCharges, const TFormatSettings& paSettings)
{
  TJson json = TJson::array();
  for (std::size_t i = 0; i < paCharges.size(); ++i) {
    const TCharge& charge = paCharges[i];
    TJson& item = json.emplace_back(
        TJson{{"index", i},
              {"name", charge.Name},
              {"charge", charge.Value ? JsonNumber(*charge.Value) : TJson()},
              {"text", charge.Value ? FormatNumberStyle(*charge.Value, paSettings) : Translate("Cli", kNoCharge)}});
    if (!charge.Parts.empty()) {
      TJson& parts = item["parts"] = TJson::array();
      for (const auto& [name, value] : charge.Parts)
        parts.push_back(
            {{"name", name}, {"charge", JsonNumber(value)}, {"text", FormatNumberStyle(value, paSettings)}});
    }
    if (!charge.Reason.empty())
      item["reason"] = charge.Reason;
  }
  return json;
}
