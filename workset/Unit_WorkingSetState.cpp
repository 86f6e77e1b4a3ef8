#include "workset/Unit_WorkingSetState.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"

#include <algorithm>

namespace {

// Why a stored line of a kind other than "1" or "0" (which a train file skips) is no train.
const char* const kNotATrain = QT_TRANSLATE_NOOP("WorkingSet", "druh vlaku musí být 1 nebo 0");

TRouteType RouteTypeOf(const std::string& paText)
{
  if (paText == kShortest)
    return TRouteType::Shortest;
  if (paText == kCheapest)
    return TRouteType::Cheapest;
  throw EConvertError(FormatText(Translate("WorkingSet", "typ trasy %1 není \"shortest\" ani \"cheapest\""), {paText}));
}

// "Vlak %1 (%2) ...": the train's number in the working set and its name, then the reason.
std::string TrainProblem(const char* paPattern, int paNumber, const std::string& paTrain, const char* paReason)
{
  return FormatText(Translate("WorkingSet", paPattern),
                    {std::to_string(paNumber), paTrain.substr(0, paTrain.find(';')), paReason});
}

// The rule sets of the file, and the index of the current one among those read.
// Those that cannot be read are kept in paRestored's UnreadRuleSets; the built-in ones come
// only for a file without any rule set.
int RestoreRuleSets(const TWorkingSetFile& paFile, const TFormatSettings& paSettings, TWorkingState& paRestored,
                    std::vector<std::string>& paProblems)
{
  TConfigList& configs = paRestored.Configs;
  if (paFile.RuleSets.empty() && paFile.Unread.RuleSets.empty()) {
    // Written when the built-in rule sets were those of 2011 to 2013: it means them.
    for (auto& config : ConfigsOf2011To2013(paSettings))
      configs.push_back(std::move(config));
    return 0;
  }
  int actual = 0;
  for (std::size_t i = 0; i < paFile.RuleSets.size(); ++i) {
    try {
      configs.push_back(std::make_unique<TConfig>(paFile.RuleSets[i], paSettings));
      if (static_cast<int>(i) == paFile.CurrentRuleSet)
        actual = static_cast<int>(configs.size()) - 1;
    } catch (const ERovekError& e) {
      paRestored.UnreadRuleSets.push_back(paFile.RuleSets[i]);
      const std::string number = std::to_string(i + 1);
      paProblems.push_back(
          paFile.RuleSets[i].empty()
              ? FormatText(Translate("WorkingSet", "Sadu nastavení %1 nelze načíst: %2"), {number, e.what()})
              : FormatText(Translate("WorkingSet", "Sadu nastavení %1 (%2) nelze načíst: %3"),
                           {number, paFile.RuleSets[i][0], e.what()}));
    }
  }
  return actual;
}

// The train of the stored fields with what the file says of it beside them; none for a
// line of another kind.
std::unique_ptr<TTrain> StoredTrain(const TStoredTrainOnNet& paStored, const TFormatSettings& paSettings)
{
  auto train = ParseTrainFields(paStored.Train, paSettings);
  if (train) {
    TTrainFlags flags = train->Flags();
    flags.IsEtcsEquipped = paStored.IsEtcsEquipped;
    train->SetFlags(flags);
    train->SetMassForStops(paStored.MassForStops);
    if (!paStored.Calendar.empty())
      train->SetCalendar(ParseCalendar(paStored.Calendar));
  }
  return train;
}

// The stored train with its route on the network, not laid yet. Throws ERovekError when a
// point is missing or not connected.
std::unique_ptr<TTrain> RestoredTrain(const TStoredTrainOnNet& paStored, const TNetworkPoints& paPoints,
                                      const TFormatSettings& paSettings)
{
  auto train = StoredTrain(paStored, paSettings);
  if (!train)
    throw EConvertError(Translate("WorkingSet", kNotATrain));
  // Laid and saved from its objects, the train would lose them.
  if (!paStored.OtherMembers.empty())
    throw EConvertError(FormatText(Translate("WorkingSet", "položku %1 tato verze programu nezná"),
                                   {paStored.OtherMembers.front().first}));
  auto route = paPoints.MakeRoute(RouteTypeOf(paStored.RouteType), paStored.Points);
  if (!paStored.Stops.empty()) {
    if (paStored.Stops.size() != paStored.Points.size())
      throw EConvertError(Translate("WorkingSet", "zastávek (stops) je jiný počet než bodů trasy"));
    for (std::size_t i = 0; i < paStored.Stops.size(); ++i)
      route->SetStopAt(static_cast<int>(i), paStored.Stops[i]);
  }
  train->SetRoute(std::move(route));
  return train;
}

// Lays the train's route under the rule set (none: by length). Throws ERovekError.
void LayRestoredRoute(TTrain& paTrain, TTrafficNet& paNet, const TConfig* paConfig)
{
  if (paConfig)
    RecalculateRoute(paTrain, *paConfig, &paNet);
  else
    paTrain.RouteOnNetwork()->CalculateRoute(paNet);
}

// The train of a stored train that could not be restored, when its fields make one.
std::unique_ptr<TTrain> UnrestoredTrain(const TStoredTrainOnNet& paStored, const TFormatSettings& paSettings)
{
  try {
    auto train = StoredTrain(paStored, paSettings);
    if (train)
      train->SetRoute(std::make_unique<TStoredRoute>(paStored));
    return train;
  } catch (const ERovekError&) {
    return nullptr;
  }
}

}  // namespace

void RestoreTrainsOnNet(const std::vector<TStoredTrainOnNet>& paStoredTrains, TTrafficNet* paNet,
                        const TConfigList& paConfigs, const TConfig* paConfig, const TFormatSettings& paSettings,
                        TWorkingState& paRestored, std::vector<std::string>& paProblems)
{
  if (!paNet && !paStoredTrains.empty())
    paProblems.push_back(FormatText(Translate("WorkingSet", "Vlaky na síti (%1) nelze spočíst bez dopravní sítě."),
                                    {std::to_string(paStoredTrains.size())}));
  const std::size_t count = paStoredTrains.size();
  // Each stored train restored, or why it cannot be; the routes are laid afterwards.
  std::vector<std::unique_ptr<TTrain>> trains;
  std::vector<std::size_t> trainOfStored(count, count);
  std::vector<std::string> reasons(count);
  if (paNet) {
    const TNetworkPoints points(*paNet);
    for (std::size_t i = 0; i < count; ++i) {
      try {
        trains.push_back(RestoredTrain(paStoredTrains[i], points, paSettings));
        trainOfStored[i] = trains.size() - 1;
      } catch (const ERovekError& e) {
        reasons[i] = e.what();
      }
    }
    // The ways under every rule set at once, on all cores: the first fill of the trains
    // grid charges every train under each, and the routes below take theirs.
    LayRoutesAhead(trains, paConfigs, paNet);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const TStoredTrainOnNet& stored = paStoredTrains[i];
    std::unique_ptr<TTrain> train;
    if (trainOfStored[i] < count) {
      try {
        LayRestoredRoute(*trains[trainOfStored[i]], *paNet, paConfig);
        train = std::move(trains[trainOfStored[i]]);
      } catch (const ERovekError& e) {
        reasons[i] = e.what();
      }
    }
    if (paNet && !train)
      paProblems.push_back(TrainProblem(QT_TRANSLATE_NOOP("WorkingSet", "Vlak %1 (%2) nelze obnovit: %3"),
                                        static_cast<int>(i) + 1, stored.Train, reasons[i].c_str()));
    if (!train)
      train = UnrestoredTrain(stored, paSettings);
    if (train)
      paRestored.TrainsOnNet.push_back(std::move(train));
    else
      paRestored.UnreadTrainsOnNet.push_back(stored);
  }
}

namespace {

void RestoreTrainsWithoutNet(const TWorkingSetFile& paFile, const TFormatSettings& paSettings,
                             TWorkingState& paRestored, std::vector<std::string>& paProblems)
{
  int number = 0;
  for (const std::string& line : paFile.TrainsWithoutNetwork) {
    ++number;
    try {
      auto train = ParseTrainLine(line, paSettings);
      if (!train)
        throw EConvertError(Translate("WorkingSet", kNotATrain));
      paRestored.TrainsWithoutNet.push_back(std::move(train));
    } catch (const ERovekError& e) {
      paRestored.UnreadTrainsWithoutNet.push_back(line);
      paProblems.push_back(TrainProblem(QT_TRANSLATE_NOOP("WorkingSet", "Vlak %1 (%2) bez sítě nelze obnovit: %3"),
                                        number, line, e.what()));
    }
  }
}

// A train on the network as the file keeps it; paPoints are those of its route's network.
TStoredTrainOnNet StoreTrainOnNet(const TTrain& paTrain, const TNetworkPoints* paPoints)
{
  const TRouteOnNet& route = *paTrain.RouteOnNetwork();
  TStoredTrainOnNet stored{
      FormatTrainFields(paTrain), route.RouteType() == TRouteType::Cheapest ? kCheapest : kShortest, {}};
  for (const TDataPoint* point : route.UserDefinedDataPointsOfRoute())
    stored.Points.push_back(paPoints->ReferenceTo(*point));
  stored.IsEtcsEquipped = paTrain.IsEtcsEquipped();
  stored.MassForStops = paTrain.MassForStops();
  stored.Calendar = paTrain.Calendar() ? CalendarText(*paTrain.Calendar()) : "";
  const auto& stops = route.StopsAtUserPoints();
  if (std::find(stops.begin(), stops.end(), false) != stops.end())
    stored.Stops = stops;
  return stored;
}

// The stored train as it was read, with the fields the user may have changed since.
TStoredTrainOnNet StoreUnrestored(const TTrain& paTrain, const TStoredTrainOnNet& paStored,
                                  const TFormatSettings& paSettings)
{
  TStoredTrainOnNet stored = paStored;
  const std::string fields = FormatTrainFields(paTrain);
  if (fields != FormatTrainFields(*ParseTrainFields(paStored.Train, paSettings)))
    stored.Train = fields;
  stored.IsEtcsEquipped = paTrain.IsEtcsEquipped();
  stored.MassForStops = paTrain.MassForStops();
  stored.Calendar = paTrain.Calendar() ? CalendarText(*paTrain.Calendar()) : "";
  return stored;
}

}  // namespace

void RestoreWorkingSet(TWorkingState& paState, const TWorkingSetFile& paFile, std::unique_ptr<TTrafficNet> paNet,
                       std::vector<std::string>& paProblems)
{
  // Everything is made aside and put in place at the end; the routes point into the new
  // network, so the old one goes only then.
  TWorkingState restored;
  restored.ActualConfigIndex = RestoreRuleSets(paFile, paState.Settings, restored, paProblems);
  RestoreTrainsOnNet(paFile.TrainsOnNetwork, paNet.get(), restored.Configs, restored.ActualConfig(), paState.Settings,
                     restored, paProblems);
  RestoreTrainsWithoutNet(paFile, paState.Settings, restored, paProblems);
  paState.ActualTrainIndex = -1;
  paState.Configs = std::move(restored.Configs);
  paState.ActualConfigIndex = restored.ActualConfigIndex;
  paState.TrainsOnNet = std::move(restored.TrainsOnNet);
  paState.TrainsWithoutNet = std::move(restored.TrainsWithoutNet);
  paState.UnreadTrainsOnNet = std::move(restored.UnreadTrainsOnNet);
  paState.UnreadTrainsWithoutNet = std::move(restored.UnreadTrainsWithoutNet);
  paState.UnreadRuleSets = std::move(restored.UnreadRuleSets);
  paState.Unread = paFile.Unread;
  paState.TrafficNet = std::move(paNet);
  paState.PointsFile = paFile.PointsFile;
  paState.SegmentsFile = paFile.SegmentsFile;
  paState.StationCategoriesFile = paFile.StationCategoriesFile;
}

void ClearWorkingState(TWorkingState& paState)
{
  paState.ActualTrainIndex = -1;
  paState.TrainsOnNet.clear();
  paState.TrainsWithoutNet.clear();
  paState.UnreadTrainsOnNet.clear();
  paState.UnreadTrainsWithoutNet.clear();
  paState.UnreadRuleSets.clear();
  paState.Unread = {};
  paState.Configs = BuiltInConfigs(paState.Settings);
  paState.ActualConfigIndex = 0;
}

TWorkingSetFile StoreWorkingState(const TWorkingState& paState, bool paShowTax)
{
  TWorkingSetFile file;
  file.PointsFile = paState.PointsFile;
  file.SegmentsFile = paState.SegmentsFile;
  file.StationCategoriesFile = paState.StationCategoriesFile;
  for (const auto& config : paState.Configs) {
    const auto lines = config->ToLines(paState.Settings);
    file.RuleSets.emplace_back(lines.begin(), lines.end());
  }
  file.RuleSets.insert(file.RuleSets.end(), paState.UnreadRuleSets.begin(), paState.UnreadRuleSets.end());
  file.Unread = paState.Unread;
  file.CurrentRuleSet = paState.ActualConfigIndex;
  file.ShowTax = paShowTax;
  const std::unique_ptr<TNetworkPoints> points =
      paState.TrafficNet ? std::make_unique<TNetworkPoints>(*paState.TrafficNet) : nullptr;
  for (const auto& train : paState.TrainsOnNet) {
    file.TrainsOnNetwork.push_back(
        train->Route()->IsStored()
            ? StoreUnrestored(*train, static_cast<const TStoredRoute&>(*train->Route()).Stored(), paState.Settings)
            : StoreTrainOnNet(*train, points.get()));
  }
  file.TrainsOnNetwork.insert(file.TrainsOnNetwork.end(), paState.UnreadTrainsOnNet.begin(),
                              paState.UnreadTrainsOnNet.end());
  for (const auto& train : paState.TrainsWithoutNet)
    file.TrainsWithoutNetwork.push_back(FormatTrainLine(*train, paState.Settings));
  file.TrainsWithoutNetwork.insert(file.TrainsWithoutNetwork.end(), paState.UnreadTrainsWithoutNet.begin(),
                                   paState.UnreadTrainsWithoutNet.end());
  return file;
}
