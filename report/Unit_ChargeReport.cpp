#include "report/Unit_ChargeReport.h"

#include "charging/Unit_TExpressionTree.h"
#include "dialogs/Unit_DlgExpression.h"
#include "widgets/Unit_TrainsGrid.h"
#include "widgets/Unit_YearTable.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_Notice.h"
#include "platform/Unit_NumberText.h"
#include "trains/Unit_SegmentBreakdown.h"
#include "network/Unit_TDataSegment.h"
#include "trains/Unit_FormulaInputs.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainCharge.h"

#include <QDate>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {
// Room around the route's points, in map pixels; names stand right of their points.
constexpr int kMapMargin = 30, kMapNamesRoom = 170;

QString Text(const std::string& paText) { return QString::fromStdString(paText); }

QString Number(double paValue, const TFormatSettings& paSettings)
{
  return Text(FormatNumberStyle(paValue, paSettings));
}

QString General(double paValue, const TFormatSettings& paSettings) { return Text(FormatGeneral(paValue, paSettings)); }

// The charge of the train under the rule set, its route laid under it; without a value
// when it cannot be computed (the report says so itself).
TTrainCharge ComputedCharge(const TTrain& paTrain, const TConfig& paConfig)
{
  return ChargeAsLaid(paTrain, paConfig, TChargeNotice::Silent);
}

QString DateText(const std::chrono::year_month_day& paDay)
{
  return QDate(static_cast<int>(paDay.year()), static_cast<int>(static_cast<unsigned>(paDay.month())),
               static_cast<int>(static_cast<unsigned>(paDay.day())))
      .toString(TChargeReportBuilder::tr("d. M. yyyy"));
}

QStringList AboutConfig(const TConfig& paConfig)
{
  QStringList about;
  if (!paConfig.Source().empty())
    about.append(TChargeReportBuilder::tr("Zdroj: %1").arg(Text(paConfig.Source())));
  const TValidity& validity = paConfig.Validity();
  if (validity.From && validity.To)
    about.append(TChargeReportBuilder::tr("Platnost: %1 až %2").arg(DateText(*validity.From), DateText(*validity.To)));
  else if (validity.From)
    about.append(TChargeReportBuilder::tr("Platnost: od %1").arg(DateText(*validity.From)));
  else if (validity.To)
    about.append(TChargeReportBuilder::tr("Platnost: do %1").arg(DateText(*validity.To)));
  return about;
}

// paInputs is none where the rule set gives the train no inputs: no part can be computed.
void AddTreeLines(std::vector<TReportFormulaLine>& paLines, const TExpressionTreeNode& paNode, int paDepth,
                  const TFormulaInputs* paInputs, const TFormatSettings& paSettings)
{
  QString text = Text(paNode.Expression()) + " = " + CannotComputeText();
  try {
    if (paInputs)
      text = ChargeDetailText(paNode, *paInputs, paSettings, false);
  } catch (const EEvaluationError&) {
    // the part stays "cannot compute"
  }
  paLines.push_back({paDepth, text});
  for (const TExpressionTreeNode* operand : OperandsInReadingOrder(paNode))
    AddTreeLines(paLines, *operand, paDepth + 1, paInputs, paSettings);
}

// The smallest rectangle of network coordinates holding the route's points.
TMapBoundaries BoundsOf(const TRouteOnNet& paRoute)
{
  TMapBoundaries bounds{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
  for (const TDataPoint* point : paRoute.CompleteRouteOfPoints()) {
    bounds.Left = std::min(bounds.Left, point->XCoordinate());
    bounds.Top = std::min(bounds.Top, point->YCoordinate());
    bounds.Right = std::max(bounds.Right, point->XCoordinate());
    bounds.Bottom = std::max(bounds.Bottom, point->YCoordinate());
  }
  return bounds;
}

}

TMapState ReportMapView(const TTrafficNet& paNet, const TRouteOnNet& paRoute)
{
  TMapState map;
  map.Boundaries = paNet.MapBoundaries();
  SetMapSize(map, kReportMapSize.width(), kReportMapSize.height());
  const TMapBoundaries bounds = BoundsOf(paRoute);
  const int roomWidth = kReportMapSize.width() - 2 * kMapMargin - kMapNamesRoom;
  const int roomHeight = kReportMapSize.height() - 2 * kMapMargin;
  for (int zoom = kMaxZoomLevel; zoom >= kMinZoomLevel; --zoom) {
    ZoomMapBitmap(map, static_cast<std::uint8_t>(zoom), {0, 0});
    if (NetToMapX(map, bounds.Right) - NetToMapX(map, bounds.Left) <= roomWidth &&
        NetToMapY(map, bounds.Bottom) - NetToMapY(map, bounds.Top) <= roomHeight)
      break;
  }
  const int centreX = (NetToMapX(map, bounds.Left) + NetToMapX(map, bounds.Right)) / 2;
  const int centreY = (NetToMapY(map, bounds.Top) + NetToMapY(map, bounds.Bottom)) / 2;
  map.MapOffset = {centreX - kMapMargin - roomWidth / 2, centreY - kReportMapSize.height() / 2};
  return map;
}

TChargeReportBuilder::TChargeReportBuilder(const TWorkingState& paState) : aState(paState) {}

TChargeReportBuilder::~TChargeReportBuilder() = default;

TChargeReport TChargeReportBuilder::Frame() const
{
  TChargeReport report;
  report.Date = QDate::currentDate().toString(tr("d. M. yyyy"));
  report.Version = ROVEK_VERSION;
  for (const auto& config : aState.Configs)
    report.ConfigNames.append(Text(config->Name()));
  return report;
}

TChargeReport TChargeReportBuilder::OfTrain(TTrain& paTrain)
{
  TChargeReport report = Frame();
  report.Trains.push_back(TrainReport(paTrain));
  report.TrainName = report.Trains.front().Name;
  return report;
}

TChargeReport TChargeReportBuilder::OfTrains(const std::vector<std::unique_ptr<TTrain>>& paTrains)
{
  TChargeReport report = Frame();
  if (paTrains.size() == 1)
    report.TrainName = Text(paTrains.front()->Name());
  // Before the charges, which leave the routes laid under the current rule set.
  if (std::any_of(paTrains.begin(), paTrains.end(), [](const auto& paTrain) { return paTrain->Calendar(); }))
    report.Year = YearReport(paTrains);
  TReportTable summary;
  summary.Header = QStringList{tr("Uživatelský název"), tr("Druh dopravy"), tr("Hmotnost"), tr("Trasa"), "L"};
  for (const QString& name : report.ConfigNames)
    summary.Header.append(tr("Cena pro %1").arg(name));
  std::vector<double> totals(aState.Configs.size(), 0);
  double totalLength = 0;
  bool isAnyMissing = false;
  const TMutedNotices muted;  // a charge that fails says so in the report
  for (const auto& train : paTrains) {
    QStringList row{Text(train->Name()), Text(train->GetTypeOfTrain()), QString::number(train->Weight())};
    std::vector<std::optional<double>> charges;
    for (const auto& config : aState.Configs) {
      aState.RecalculateRoute(*train, *config);
      charges.push_back(ComputedCharge(*train, *config).Value);
    }
    // The route as its report shows it: laid under the current rule set.
    if (const TConfig* actual = aState.ActualConfig())
      aState.RecalculateRoute(*train, *actual);
    row.append(Text(train->GetRouteAsString(aState.Settings)));
    const bool isCharged = IsChargeable(*train);
    const double length = isCharged ? FiguresAsShown(train->Route()->Figures()).back() : 0;
    row.append(isCharged ? General(length, aState.Settings) : QString());
    totalLength += length;
    for (std::size_t i = 0; i < charges.size(); ++i) {
      row.append(ChargeText(charges[i]));
      isAnyMissing = isAnyMissing || !charges[i];
      totals[i] += charges[i].value_or(0);
    }
    summary.Rows.push_back(std::move(row));
  }
  QStringList totalRow{tr("Celkem"), QString(), QString(), QString(), General(totalLength, aState.Settings)};
  for (double total : totals)
    totalRow.append(Number(total, aState.Settings));
  summary.Rows.push_back(std::move(totalRow));
  report.Summary = std::move(summary);
  if (isAnyMissing)
    report.SummaryNote = tr("Součty nezahrnují ceny, které nelze spočíst.");
  return report;
}

TNextTrainReport TChargeReportBuilder::Reports(const std::vector<std::unique_ptr<TTrain>>& paTrains)
{
  return [this, &paTrains, next = std::size_t(0)]() mutable -> std::optional<TTrainReport> {
    if (next == paTrains.size())
      return std::nullopt;
    return TrainReport(*paTrains[next++]);
  };
}

QString TChargeReportBuilder::ChargeText(const std::optional<double>& paValue) const
{
  return paValue ? Number(*paValue, aState.Settings) : CannotComputeText();
}

TReportTable TChargeReportBuilder::YearReport(const std::vector<std::unique_ptr<TTrain>>& paTrains) const
{
  const TYearBudget budget = YearBudgetOf({{paTrains, aState.TrafficNet.get()}}, aState.Configs, aState.Settings);
  const std::array<int, 2> compared = DefaultComparedFamilies(budget);
  const TYearTable year = YearTableOf(budget, TYearGrouping::None, compared[0], compared[1], aState.Settings, false);
  TReportTable table{year.Header, {}};
  for (const auto& row : year.Rows) {
    QStringList& texts = table.Rows.emplace_back();
    for (const TYearTableCell& cell : row)
      texts << cell.Text;
  }
  return table;
}

TTrainReport TChargeReportBuilder::TrainReport(TTrain& paTrain)
{
  const TMutedNotices muted;  // a charge that fails says so in the report
  TTrainReport report;
  report.Name = Text(paTrain.Name());
  const std::string flags = paTrain.GetTrainAsString();
  report.Parameters = {{tr("Druh dopravy"), Text(paTrain.GetTypeOfTrain())},
                       {tr("Příznaky"), flags.empty() ? tr("žádné") : Text(flags)},
                       {tr("Hmotnost"), tr("%1 t").arg(paTrain.Weight())}};
  for (const auto& config : aState.Configs) {
    aState.RecalculateRoute(paTrain, *config);
    report.Charges.push_back(Charge(paTrain, *config));
  }
  // The route as the tabs show it: laid under the current rule set.
  if (const TConfig* actual = aState.ActualConfig()) {
    aState.RecalculateRoute(paTrain, *actual);
    AddBreakdown(report, paTrain, *actual);
  }
  AddRoute(report, paTrain);
  return report;
}

TReportCharge TChargeReportBuilder::Charge(TTrain& paTrain, const TConfig& paConfig) const
{
  TReportCharge charge;
  charge.ConfigName = Text(paConfig.Name());
  charge.About = AboutConfig(paConfig);
  const TTrainCharge computed = ComputedCharge(paTrain, paConfig);
  const std::optional<double> value = computed.Value;
  charge.Value = value;
  charge.Charge = ChargeText(value);
  charge.ChargeWithTax = value ? Number(paConfig.WithTax(*value), aState.Settings) : CannotComputeText();
  charge.Reason = Text(computed.Reason);
  for (const auto& [name, part] : NamedChargeParts(computed, paConfig))
    charge.Parts.push_back(
        {Text(name), Number(part, aState.Settings), Number(paConfig.WithTax(part), aState.Settings)});
  if (const TExpressionTree* formula = paConfig.Expression()) {
    charge.Formula = Text(formula->Expression());
    if (formula->Root() && IsChargeable(paTrain)) {
      std::optional<TFormulaInputs> inputs;
      try {
        inputs = FormulaInputsOf(paTrain, paConfig);
      } catch (const EEvaluationError&) {
        // a rule set without prices: every part says it cannot be computed
      }
      AddTreeLines(charge.Tree, *formula->Root(), 0, inputs ? &*inputs : nullptr, aState.Settings);
    }
  }
  return charge;
}

void TChargeReportBuilder::AddRoute(TTrainReport& paReport, const TTrain& paTrain)
{
  const TRoute* route = paTrain.Route();
  if (const TRouteWithoutNet* withoutNet = route ? route->WithoutNetwork() : nullptr) {
    const TRouteFigures f = withoutNet->Figures();
    const std::pair<const char*, double> typed[] = {{"LEE", f.LEE}, {"LED", f.LED}, {"LCE", f.LCE},
                                                    {"LCD", f.LCD}, {"LRE", f.LRE}, {"LRD", f.LRD}};
    for (const auto& [name, value] : typed)
      paReport.Route.emplace_back(name, tr("%1 km").arg(Number(value, aState.Settings)));
  } else {
    paReport.Route.emplace_back(tr("Trasa"), Text(paTrain.GetRouteAsString(aState.Settings)));
    if (const TRouteOnNet* onNet = route ? route->OnNetwork() : nullptr) {
      paReport.Route.emplace_back(tr("Typ trasy"),
                                  onNet->RouteType() == TRouteType::Cheapest ? tr("Nejlevnější") : tr("Nejkratší"));
      if (aState.TrafficNet && !onNet->CompleteRouteOfPoints().empty())
        paReport.Map = RouteMap(*onNet);
    }
  }

  const TRouteFigures figures = IsChargeable(paTrain) ? route->Figures() : TRouteFigures{};
  const std::array<double, 12> shown = FiguresAsShown(figures);
  const QString rows[] = {tr("Evropské tratě"), tr("Celostátní tratě"), tr("Regionální tratě"), tr("Celkem")};
  paReport.Figures.Header = QStringList{QString(), tr("Elektrifikované"), tr("Neelektrifikované"), tr("Celkem")};
  for (int row = 0; row < 4; ++row) {
    QStringList cells{rows[row]};
    for (int column = 0; column < 3; ++column)
      cells.append(General(shown[static_cast<std::size_t>(3 * row + column)], aState.Settings));
    paReport.Figures.Rows.push_back(std::move(cells));
  }
}

struct TChargeReportBuilder::TMapTools
{
  explicit TMapTools(const TTrafficNet& paNet) : Index(paNet) {}
  TMapSpatialIndex Index;
  TMapPainter Painter;
};

TReportMap TChargeReportBuilder::RouteMap(const TRouteOnNet& paRoute)
{
  const TTrafficNet& net = *aState.TrafficNet;
  if (!aMapTools)
    aMapTools = std::make_shared<TMapTools>(net);
  return [tools = aMapTools, &net, &paRoute, map = ReportMapView(net, paRoute)](QPainter& paPainter) {
    tools->Painter.DrawPicture(paPainter, kReportMapSize, {net, tools->Index, map, &paRoute, false, Qt::white},
                               TMapVectors::OnPage);
  };
}

void TChargeReportBuilder::AddBreakdown(TTrainReport& paReport, const TTrain& paTrain, const TConfig& paConfig) const
{
  const TRouteOnNet* route = IsChargeable(paTrain) ? paTrain.RouteOnNetwork() : nullptr;
  if (!route)
    return;
  paReport.BreakdownTitle = tr("Rozpis po úsecích (sada nastavení %1)").arg(Text(paConfig.Name()));
  paReport.BreakdownNote =
      tr("Součet cen úseků se rovná ceně trasy jen u vzorce, který je v délkách lineární "
         "(takové jsou vestavěné vzorce). Celková cena je spočtena z celé trasy.");
  paReport.Breakdown.Header =
      QStringList{tr("Z"), tr("Do"), tr("Délka v km"), tr("Kategorie tratě"), tr("Elektrifikováno"), tr("Cena")};
  const std::optional<double> total = ComputedCharge(paTrain, paConfig).Value;
  try {
    std::vector<TSegmentCharge> parts = SegmentBreakdown(paTrain, paConfig);
    if (total)
      RoundToAddUp(parts, *total);
    for (const TSegmentCharge& part : parts)
      paReport.Breakdown.Rows.push_back(
          {Text(std::string(part.From->Name())), Text(std::string(part.To->Name())),
           General(part.Segment->Length(), aState.Settings), QString(QChar(part.Segment->Category())),
           part.Segment->Electrification() ? tr("A", "electrified") : tr("N", "not electrified"),
           Number(part.Charge, aState.Settings)});
  } catch (const EEvaluationError&) {
    paReport.Breakdown.Rows.clear();
  }
  paReport.Breakdown.Rows.push_back({tr("Celkem"), QString(),
                                     General(FiguresAsShown(route->Figures()).back(), aState.Settings), QString(),
                                     QString(), total ? Number(*total, aState.Settings) : CannotComputeText()});
}
