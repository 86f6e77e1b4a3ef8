// rovek-cli route: a route laid on a network through the points given, as the route tab
// lays it, with its segments, its figures and, for a train, its charges and its segments'.
#include "charging/Unit_TConfig.h"
#include "cli/Commands.h"
#include "cli/Unit_Arguments.h"
#include "cli/Unit_CliSupport.h"
#include "cli/Unit_TerminalText.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"
#include "trains/Unit_RouteLaying.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_SegmentBreakdown.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

// A failure of the work: the command prints it and ends with exit code 1.
class ERouteFailed : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// The route through the points as "Přidat jako koncový" adds them, laid.
std::unique_ptr<TRouteOnNet> RouteThrough(const TNetworkPoints& paPoints, TRouteType paRouteType,
                                          const std::vector<std::string>& paNames)
{
  try {
    auto route = paPoints.MakeRoute(paRouteType, paNames);
    route->CalculateRoute(paPoints.Net());
    return route;
  } catch (const ERouteRefused& e) {
    throw ERouteFailed(e.what());
  } catch (const EConvertError& e) {
    throw EUsageError(e.what());
  }
}

std::string Utf8(char16_t paCharacter)
{
  std::string text;
  AppendUtf8(text, paCharacter);
  return text;
}

// The route as one rule set lays it: its segments in the direction travelled, its figures
// and, for a train, each rule set's charge for each segment alone.
struct TLaidRoute
{
  std::vector<TTravelledSegment> Segments;
  TRouteFigures Figures;
  std::vector<std::vector<TCharge>> SegmentCharges;
};

std::vector<std::vector<TCharge>> SegmentCharges(const TTrain& paTrain, const TConfigList& paConfigs,
                                                 const std::vector<TCharge>& paRouteCharges)
{
  const TRouteOnNet* route = paTrain.RouteOnNetwork();
  std::vector<std::vector<TCharge>> charges(route ? TravelledSegments(*route).size() : 0);
  for (std::size_t i = 0; i < paConfigs.size(); ++i) {
    std::vector<TSegmentCharge> breakdown;
    std::optional<TMutedNotices> muted;
    if (paRouteCharges[i].IsMessageShown)
      muted.emplace();  // the failure of the route's charge has been told
    try {
      breakdown = SegmentBreakdown(paTrain, *paConfigs[i]);
    } catch (const EEvaluationError&) {
      // every segment's charge stays empty
    }
    for (std::size_t s = 0; s < charges.size(); ++s)
      charges[s].push_back(
          {paConfigs[i]->Name(), s < breakdown.size() ? std::optional(breakdown[s].Charge) : std::nullopt});
  }
  return charges;
}

// The train's route laid under the rule set, with each rule set's segment charges.
TLaidRoute LaidUnder(TTrain& paTrain, std::size_t paConfig, const TConfigList& paConfigs,
                     const std::vector<TCharge>& paRouteCharges, TTrafficNet& paNet)
{
  RecalculateRoute(paTrain, *paConfigs[paConfig], &paNet);
  const TRouteOnNet& route = *paTrain.RouteOnNetwork();
  return {TravelledSegments(route), route.Figures(), SegmentCharges(paTrain, paConfigs, paRouteCharges)};
}

// What route prints for a train: the route's charges, and where the cheapest route depends
// on the rule set, each other rule set's route that is not the one printed.
struct TRouteCharges
{
  std::vector<TCharge> Route;
  std::optional<std::size_t> RuleSet;  // of the printed route, when it is the cheapest
  std::vector<std::vector<TCharge>> Segments;
  std::vector<std::pair<std::size_t, TLaidRoute>> OtherRoutes;
};

bool IsSameWay(const TLaidRoute& paRoute1, const TLaidRoute& paRoute2)
{
  return std::equal(paRoute1.Segments.begin(), paRoute1.Segments.end(), paRoute2.Segments.begin(),
                    paRoute2.Segments.end(),
                    [](const TTravelledSegment& paSegment1, const TTravelledSegment& paSegment2) {
                      return paSegment1.Segment == paSegment2.Segment && paSegment1.From == paSegment2.From;
                    });
}

TJson PointJson(const TDataPoint& paPoint)
{
  return {{"number", paPoint.Number()}, {"district", paPoint.DistrictCode()}, {"name", paPoint.Name()}};
}

TJson SegmentsJson(const std::vector<TTravelledSegment>& paSegments, const std::vector<std::vector<TCharge>>* paCharges,
                   const TNetworkPoints& paPoints, const TFormatSettings& paSettings)
{
  TJson json = TJson::array();
  for (std::size_t i = 0; i < paSegments.size(); ++i) {
    const TTravelledSegment& s = paSegments[i];
    TJson& item = json.emplace_back(TJson{{"from", paPoints.ReferenceTo(*s.From)},
                                          {"to", paPoints.ReferenceTo(*s.To)},
                                          {"length", JsonNumber(s.Segment->Length())},
                                          {"category", Utf8(s.Segment->Category())},
                                          {"electrified", s.Segment->Electrification()}});
    if (paCharges)
      item["charges"] = ChargesJson((*paCharges)[i], paSettings);
  }
  return json;
}

void PrintJson(const TRouteOnNet& paRoute, const TRouteCharges* paCharges, const TNetworkPoints& paPoints,
               const TFormatSettings& paSettings)
{
  const auto& complete = paRoute.CompleteRouteOfPoints();
  TJson document = {{"points", TJson::array()}, {"complete", TJson::array()}};
  for (const TDataPoint* point : paRoute.UserDefinedDataPointsOfRoute())
    document["points"].push_back(PointJson(*point));
  for (std::size_t i = 0; i < complete.size(); ++i) {
    TJson& point = document["complete"].emplace_back(PointJson(*complete[i]));
    point["user"] = static_cast<bool>(paRoute.IndexesOfUserDefinedPoints()[i]);
  }
  document["segments"] =
      SegmentsJson(TravelledSegments(paRoute), paCharges ? &paCharges->Segments : nullptr, paPoints, paSettings);
  document["figures"] = FiguresJson(paRoute.Figures());
  document["text"] = paRoute.GetRouteAsString(paSettings);
  if (paCharges) {
    document["charges"] = ChargesJson(paCharges->Route, paSettings);
    if (paCharges->RuleSet) {
      document["rule_set"] = *paCharges->RuleSet;
      TJson& others = document["other_routes"] = TJson::array();
      for (const auto& [ruleSet, route] : paCharges->OtherRoutes)
        others.push_back({{"rule_set", ruleSet},
                          {"segments", SegmentsJson(route.Segments, &route.SegmentCharges, paPoints, paSettings)},
                          {"figures", FiguresJson(route.Figures)}});
    }
  }
  document["format_version"] = kJsonFormatVersion;
  std::cout << JsonText(document);
}

void PrintSegments(const std::vector<TTravelledSegment>& paSegments, const TNetworkPoints& paPoints,
                   const TFormatSettings& paSettings)
{
  std::cout << '\n' << Translate("Cli", "Úseky (z, do, délka v km, kategorie, elektrifikováno):") << '\n';
  for (const TTravelledSegment& s : paSegments)
    std::cout << "  " << paPoints.ReferenceTo(*s.From) << '\t' << paPoints.ReferenceTo(*s.To) << '\t'
              << FormatGeneral(s.Segment->Length(), paSettings) << '\t' << Utf8(s.Segment->Category()) << '\t'
              << (s.Segment->Electrification() ? Translate("Cli", "A") : Translate("Cli", "N")) << '\n';
}

void PrintFigures(const TRouteFigures& paFigures, const TFormatSettings& paSettings)
{
  std::cout << '\n' << Translate("Cli", "Vzdálenosti v km:") << '\n';
  for (const auto& [name, figure] : kFigures)
    std::cout << "  " << name << " = " << FormatGeneral(paFigures.*figure, paSettings) << '\n';
}

std::string RuleSetText(std::size_t paIndex, const std::vector<TCharge>& paCharges)
{
  return FormatText(Translate("Cli", "Nejlevnější trasa podle sady nastavení %1 (%2)"),
                    {std::to_string(paIndex), paCharges[paIndex].Name});
}

void PrintText(const TRouteOnNet& paRoute, const TRouteCharges* paCharges, const TNetworkPoints& paPoints,
               const TFormatSettings& paSettings)
{
  std::cout << paRoute.GetRouteAsString(paSettings) << "\n\n";
  if (paCharges && paCharges->RuleSet)
    std::cout << RuleSetText(*paCharges->RuleSet, paCharges->Route) << ".\n\n";
  std::cout << Translate("Cli", "Úplná trasa (* zadané body):") << '\n';
  for (std::size_t i = 0; i < paRoute.CompleteRouteOfPoints().size(); ++i) {
    const TDataPoint& point = *paRoute.CompleteRouteOfPoints()[i];
    std::cout << (paRoute.IndexesOfUserDefinedPoints()[i] ? "* " : "  ") << paPoints.ReferenceTo(point) << "  "
              << point.Name() << '\n';
  }
  PrintSegments(TravelledSegments(paRoute), paPoints, paSettings);
  PrintFigures(paRoute.Figures(), paSettings);
  if (!paCharges)
    return;
  std::cout << '\n' << Translate("Cli", "Ceny bez DPH:") << '\n';
  for (std::size_t i = 0; i < paCharges->Route.size(); ++i) {
    const TCharge& charge = paCharges->Route[i];
    std::cout << "  " << i << "  " << charge.Name << ": "
              << (charge.Value ? FormatNumberStyle(*charge.Value, paSettings) : Translate("Cli", kNoCharge)) << '\n';
  }
  for (const auto& [ruleSet, route] : paCharges->OtherRoutes) {
    std::cout << '\n' << RuleSetText(ruleSet, paCharges->Route) << " " << Translate("Cli", "vede jinudy:") << '\n';
    PrintSegments(route.Segments, paPoints, paSettings);
    PrintFigures(route.Figures, paSettings);
  }
}

std::unique_ptr<TTrafficNet> LoadNet(const std::string& paPathDB, const std::string& paPathDU,
                                     const std::string& paStationsFile, const TFormatSettings& paSettings)
{
  try {
    return LoadNetwork(paPathDB, paPathDU, paStationsFile, paSettings);
  } catch (const ERovekError& e) {
    throw ERouteFailed(e.what());
  }
}

}  // namespace

int RunRoute(const TArguments& paArguments, const TFormatSettings& paSettings)
{
  const TParsedArguments arguments(paArguments, {"--db", "--du", "--stations", "--rules", "--config", "--train"},
                                   {"--cheapest", "--json"});
  if (!arguments.Has("--db") || !arguments.Has("--du"))
    throw EUsageError(Translate("Cli", "Příkaz route potřebuje soubory sítě --db a --du."));
  if (arguments.Positional().size() < 2)
    throw EUsageError(Translate("Cli", "Příkaz route potřebuje alespoň dva body."));
  if (arguments.Has("--cheapest") && !arguments.Has("--train"))
    throw EUsageError(Translate("Cli", "Nejlevnější trasa potřebuje vlak (--train)."));
  const TConfigList configs = ReadRuleSets(arguments.Values("--rules"), paSettings);
  std::int32_t current;
  if (!TryStrToInt(arguments.Value("--config", "0"), current) || current < 0 ||
      current >= static_cast<std::int32_t>(configs.size()))
    throw EUsageError(FormatText(Translate("Cli", "Sada nastavení %1 neexistuje."), {arguments.Value("--config")}));
  std::unique_ptr<TTrain> train;
  if (arguments.Has("--train")) {
    try {
      train = ParseTrainLine(arguments.Value("--train"), paSettings);
    } catch (const EConvertError& e) {
      throw EConvertError(std::string("--train: ") + e.what());
    }
    if (!train)
      throw EUsageError(Translate("Cli", "Řádek --train nepopisuje vlak (druh musí být 1 nebo 0)."));
  }

  try {
    const auto net =
        LoadNet(arguments.Value("--db"), arguments.Value("--du"), arguments.Value("--stations"), paSettings);
    const TNetworkPoints points(*net);
    const bool isCheapest = arguments.Has("--cheapest");
    auto ownRoute =
        RouteThrough(points, isCheapest ? TRouteType::Cheapest : TRouteType::Shortest, arguments.Positional());
    TRouteOnNet& route = *ownRoute;
    std::optional<TRouteCharges> charges;
    if (train) {
      train->SetRoute(std::move(ownRoute));  // the distances of the line are not used
      charges.emplace().Route = Charges(*train, net.get(), configs);
      const auto printed = static_cast<std::size_t>(current);
      if (isCheapest) {
        charges->RuleSet = printed;
        std::vector<std::pair<std::size_t, TLaidRoute>> others;
        for (std::size_t i = 0; i < configs.size(); ++i)
          if (i != printed && charges->Route[i].Value)  // a rule set that cannot price the train lays no way
            others.emplace_back(i, LaidUnder(*train, i, configs, charges->Route, *net));
        const TLaidRoute laid = LaidUnder(*train, printed, configs, charges->Route, *net);
        for (auto& other : others)
          if (!IsSameWay(other.second, laid))
            charges->OtherRoutes.push_back(std::move(other));
        charges->Segments = laid.SegmentCharges;
      } else {
        charges->Segments = LaidUnder(*train, printed, configs, charges->Route, *net).SegmentCharges;
      }
    }
    if (arguments.Has("--json"))
      PrintJson(route, charges ? &*charges : nullptr, points, paSettings);
    else {
      const TTerminalStream terminal(std::cout);
      PrintText(route, charges ? &*charges : nullptr, points, paSettings);
    }
  } catch (const ERouteFailed& e) {
    PrintMessage(e.what());
    return 1;
  }
  return 0;
}
