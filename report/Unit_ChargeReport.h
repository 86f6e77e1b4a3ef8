#pragma once
// The charge report of trains: what it says, as texts ready to be laid out on pages. The
// report of a train tells its parameters, its route (with a small map on the network), its
// twelve distance figures, its charge under every rule set with the formula's tree, and on
// the network the charge of every segment of its route. A report of several trains starts
// with a summary table of them, and with the table of their timetable year where one of
// them runs on a calendar.
#include "mapview/Unit_MapPainter.h"
#include "workset/Unit_WorkingState.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The picture of a route's map, in map pixels: the width of the page at about 150 dots per
// inch, where the map's names read at about 7 points.
inline constexpr QSize kReportMapSize(1100, 700);

// A route's map drawn on a painter in the map pixels of a picture of kReportMapSize, as
// vectors: lines, circles and the outlines of the names, no text. It draws the network and
// the route as they are when called, so they must outlive it; what it needs of its own it
// keeps.
using TReportMap = std::function<void(QPainter& paPainter)>;

// The view of the report's map of a route: the whole route at the largest zoom level at
// which it fits the picture, in the middle of the room its margins leave.
TMapState ReportMapView(const TTrafficNet& paNet, const TRouteOnNet& paRoute);

// A table of texts: a header row, then rows of the same width.
struct TReportTable
{
  QStringList Header;
  std::vector<QStringList> Rows;
};

// One part of a formula with its value, at its depth in the tree (the whole formula at 0).
struct TReportFormulaLine
{
  int Depth = 0;
  QString Text;
};

// A part of a charge under a rule set with further parts: the run or a further part.
struct TReportChargePart
{
  QString Name;
  QString Charge, ChargeWithTax;
};

struct TReportCharge
{
  QString ConfigName;
  // Where the rule set's figures come from and the days it holds for; lines left out
  // where it says nothing of them.
  QStringList About;
  std::optional<double> Value;           // none when it cannot be computed
  QString Charge;                        // without tax, as the trains grid shows it
  QString ChargeWithTax;                 // with the rule set's tax
  std::vector<TReportChargePart> Parts;  // none under a rule set without further parts
  QString Reason;                        // what a charge that cannot be computed misses, when known
  QString Formula;
  std::vector<TReportFormulaLine> Tree;
};

struct TTrainReport
{
  QString Name;
  // Label and value pairs: kind, flags, weight.
  std::vector<std::pair<QString, QString>> Parameters;
  // Label and value pairs: the route's text and type on the network, the typed distances
  // without it.
  std::vector<std::pair<QString, QString>> Route;
  // The route drawn as the map draws it; empty without a network or without a point.
  TReportMap Map;
  // The twelve figures as the route tab's table: rows European, national, regional lines
  // and their sum; columns electrified, not electrified, both.
  TReportTable Figures;
  std::vector<TReportCharge> Charges;
  // On the network: the charge of every segment under the current rule set, with its note.
  QString BreakdownTitle;
  QString BreakdownNote;
  TReportTable Breakdown;
};

struct TChargeReport
{
  QString Date;
  QString Version;
  QStringList ConfigNames;
  // The name of the train of a report of one train (also of a list of one), the title
  // of its document; empty for several trains.
  QString TrainName;
  // Only in a report of several trains.
  std::optional<TReportTable> Summary;
  QString SummaryNote;
  // Only in a report of several trains of which one runs on a calendar: the timetable
  // year of each, a family of rule sets a column, with the difference of the last two.
  std::optional<TReportTable> Year;
  // Of one train; a report of several makes each train's report as its pages are laid
  // (TChargeReportBuilder::Reports), so that it holds one at a time.
  std::vector<TTrainReport> Trains;
};

// The next train's report, or none after the last.
using TNextTrainReport = std::function<std::optional<TTrainReport>()>;

// Builds the reports of trains of one working state. A cheapest route is laid for each rule
// set in turn while its charge is worked out and is left laid under the current one.
class TChargeReportBuilder
{
  Q_DECLARE_TR_FUNCTIONS(TChargeReportBuilder)

public:
  explicit TChargeReportBuilder(const TWorkingState& paState);
  ~TChargeReportBuilder();

  // The report of one train.
  TChargeReport OfTrain(TTrain& paTrain);
  // The summary of all trains of the list (and their timetable year), without the trains'
  // own reports, which Reports makes one by one for the pages after it.
  TChargeReport OfTrains(const std::vector<std::unique_ptr<TTrain>>& paTrains);
  // The trains' reports in the list's order, each made when asked for; the builder and the
  // list must outlive it.
  TNextTrainReport Reports(const std::vector<std::unique_ptr<TTrain>>& paTrains);
  TTrainReport TrainReport(TTrain& paTrain);

private:
  TChargeReport Frame() const;
  TReportTable YearReport(const std::vector<std::unique_ptr<TTrain>>& paTrains) const;
  QString ChargeText(const std::optional<double>& paValue) const;
  void AddRoute(TTrainReport& paReport, const TTrain& paTrain);
  void AddBreakdown(TTrainReport& paReport, const TTrain& paTrain, const TConfig& paConfig) const;
  TReportCharge Charge(TTrain& paTrain, const TConfig& paConfig) const;
  TReportMap RouteMap(const TRouteOnNet& paRoute);

  const TWorkingState& aState;
  // The map of the network, made on the first route drawn and shared with the reports'
  // maps, which may be drawn after the builder is gone.
  struct TMapTools;
  std::shared_ptr<TMapTools> aMapTools;
};
