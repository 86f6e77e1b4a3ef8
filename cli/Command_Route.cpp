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

#include <iostream>
#include <optional>

namespace {

// A failure of the work: the command prints it and ends with exit code 1.
class ERouteFailed : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// "5457-03": the number, and the district code with at least two digits.
std::string PointKey(const TDataPoint& paPoint)
{
  return FormatPointReference({paPoint.Number(), paPoint.DistrictCode()}, false);
}

// The route through the points as "Přidat jako koncový" adds them, laid.
std::unique_ptr<TRouteOnNet> RouteThrough(const TTrafficNet& paNet, TRouteType paRouteType,
                                          const std::vector<std::string>& paPoints)
{
  try {
    auto route = TNetworkPoints(paNet).MakeRoute(paRouteType, paPoints);
    route->CalculateRoute(paNet);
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

// The route's charges, and per travelled segment each rule set's charge for the segment
// alone.
struct TRouteCharges
{
  std::vector<TCharge> Route;
  std::vector<std::vector<TCharge>> Segments;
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

std::string PointJson(const TDataPoint& paPoint)
{
  return "{\"number\": " + std::to_string(paPoint.Number()) +
         ", \"district\": " + std::to_string(paPoint.DistrictCode()) + ", \"name\": " + JsonString(paPoint.Name());
}

void PrintJson(const TRouteOnNet& paRoute, const TRouteCharges* paCharges, const TFormatSettings& paSettings)
{
  const auto& user = paRoute.UserDefinedDataPointsOfRoute();
  const auto& complete = paRoute.CompleteRouteOfPoints();
  const auto segments = TravelledSegments(paRoute);
  const TRouteFigures figures = paRoute.Figures();
  std::cout << "{\"points\": " << JsonArray(user, [&](std::size_t i) { return PointJson(*user[i]) + "}"; });
  std::cout << ",\n \"complete\": " << JsonArray(complete, [&](std::size_t i) {
    return PointJson(*complete[i]) + ", \"user\": " + (paRoute.IndexesOfUserDefinedPoints()[i] ? "true" : "false") +
           "}";
  });
  std::cout << ",\n \"segments\": " << JsonArray(segments, [&](std::size_t i) {
    const TTravelledSegment& s = segments[i];
    return "{\"from\": " + JsonString(PointKey(*s.From)) + ", \"to\": " + JsonString(PointKey(*s.To)) +
           ", \"length\": " + JsonNumber(s.Segment->Length()) +
           ", \"category\": " + JsonString(Utf8(s.Segment->Category())) +
           ", \"electrified\": " + (s.Segment->Electrification() ? "true" : "false") +
           (paCharges ? ", \"charges\": " + ChargesJson(paCharges->Segments[i], paSettings) : "") + "}";
  });
  std::cout << ",\n \"figures\": " << FiguresJson(figures);
  std::cout << ",\n \"text\": " << JsonString(paRoute.GetRouteAsString(paSettings));
  if (paCharges)
    std::cout << ",\n \"charges\": " << ChargesJson(paCharges->Route, paSettings);
  std::cout << ",\n " << kJsonFormatVersion << "}\n";
}

void PrintText(const TRouteOnNet& paRoute, const TRouteCharges* paCharges, const TFormatSettings& paSettings)
{
  std::cout << paRoute.GetRouteAsString(paSettings) << "\n\n"
            << Translate("Cli", "Úplná trasa (* zadané body):") << '\n';
  for (std::size_t i = 0; i < paRoute.CompleteRouteOfPoints().size(); ++i) {
    const TDataPoint& point = *paRoute.CompleteRouteOfPoints()[i];
    std::cout << (paRoute.IndexesOfUserDefinedPoints()[i] ? "* " : "  ") << PointKey(point) << "  " << point.Name()
              << '\n';
  }
  std::cout << '\n' << Translate("Cli", "Úseky (z, do, délka v km, kategorie, elektrifikováno):") << '\n';
  for (const TTravelledSegment& s : TravelledSegments(paRoute))
    std::cout << "  " << PointKey(*s.From) << '\t' << PointKey(*s.To) << '\t'
              << FormatGeneral(s.Segment->Length(), paSettings) << '\t' << Utf8(s.Segment->Category()) << '\t'
              << (s.Segment->Electrification() ? Translate("Cli", "A") : Translate("Cli", "N")) << '\n';
  std::cout << '\n' << Translate("Cli", "Vzdálenosti v km:") << '\n';
  const TRouteFigures figures = paRoute.Figures();
  for (const auto& [name, figure] : kFigures)
    std::cout << "  " << name << " = " << FormatGeneral(figures.*figure, paSettings) << '\n';
  if (!paCharges)
    return;
  std::cout << '\n' << Translate("Cli", "Ceny bez DPH:") << '\n';
  for (std::size_t i = 0; i < paCharges->Route.size(); ++i) {
    const TCharge& charge = paCharges->Route[i];
    std::cout << "  " << i << "  " << charge.Name << ": "
              << (charge.Value ? FormatNumberStyle(*charge.Value, paSettings) : Translate("Cli", kNoCharge)) << '\n';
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
    train = ParseTrainLine(arguments.Value("--train"), paSettings);
    if (!train)
      throw EUsageError(Translate("Cli", "Řádek --train nepopisuje vlak (druh musí být 1 nebo 0)."));
  }

  try {
    const auto net =
        LoadNet(arguments.Value("--db"), arguments.Value("--du"), arguments.Value("--stations"), paSettings);
    auto ownRoute = RouteThrough(*net, arguments.Has("--cheapest") ? TRouteType::Cheapest : TRouteType::Shortest,
                                 arguments.Positional());
    TRouteOnNet& route = *ownRoute;
    if (train)
      train->SetRoute(std::move(ownRoute));  // the distances of the line are not used
    std::optional<TRouteCharges> charges;
    if (train) {
      charges.emplace().Route = Charges(*train, net.get(), configs);
      RecalculateRoute(*train, *configs[current], net.get());
      charges->Segments = SegmentCharges(*train, configs, charges->Route);
    }
    if (arguments.Has("--json"))
      PrintJson(route, charges ? &*charges : nullptr, paSettings);
    else {
      const TTerminalStream terminal(std::cout);
      PrintText(route, charges ? &*charges : nullptr, paSettings);
    }
  } catch (const ERouteFailed& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
