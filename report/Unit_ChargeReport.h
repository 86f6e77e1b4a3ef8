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
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
  // The route drawn as the map draws it, kept as a PNG (a report of many trains would hold
  // megabytes a train as pixels); empty without a network or without a point.
  QByteArray MapPng;
  QImage Map() const { return QImage::fromData(MapPng, "PNG"); }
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
  // Only in a report of several trains.
  std::optional<TReportTable> Summary;
  QString SummaryNote;
  // Only in a report of several trains of which one runs on a calendar: the timetable
  // year of each, a family of rule sets a column, with the difference of the last two.
  std::optional<TReportTable> Year;
  std::vector<TTrainReport> Trains;
};

// Builds the reports of trains of one working state. A cheapest route is laid for each rule
// set in turn while its charge is worked out and is left laid under the current one.
class TChargeReportBuilder
{
  Q_DECLARE_TR_FUNCTIONS(TChargeReportBuilder)

public:
  explicit TChargeReportBuilder(const TWorkingState& paState);
  ~TChargeReportBuilder();

  // The report of one train, or of all of the list with its summary first. paProgress, if
  // given, is told after each train how many are done; false from it stops the building
  // (the trains done so far are in the report).
  TChargeReport OfTrain(TTrain& paTrain);
  TChargeReport OfTrains(const std::vector<std::unique_ptr<TTrain>>& paTrains,
                         const std::function<bool(int paDone)>& paProgress = {});

private:
  TChargeReport Frame() const;
  TReportTable YearReport(const std::vector<std::unique_ptr<TTrain>>& paTrains) const;
  TTrainReport TrainReport(TTrain& paTrain);
  void AddRoute(TTrainReport& paReport, const TTrain& paTrain);
  void AddBreakdown(TTrainReport& paReport, const TTrain& paTrain, const TConfig& paConfig) const;
  TReportCharge Charge(TTrain& paTrain, const TConfig& paConfig) const;
  QByteArray RouteMap(const TRouteOnNet& paRoute);

  const TWorkingState& aState;
  // The map of the network, made on the first route drawn.
  std::unique_ptr<TMapSpatialIndex> aIndex;
  TMapPainter aPainter;
};
