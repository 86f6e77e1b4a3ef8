#pragma once
// What the two trains grids share: their shape, their filling and the rows the
// commands act on. Grid rows are counted as the commands see them: row 0 is the header,
// rows 1 to n the trains, row n + 1 the blank row after them.
#include "platform/Unit_FormatSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QTableWidget;
class QWidget;
class TConfig;
class TTrafficNet;
class TTrain;
struct TTrainCharge;

inline const char* const kCannotCompute = QT_TRANSLATE_NOOP("TrainsGrid", "Nelze spočíst...");
// What a cell shows for a charge that cannot be computed, in the user's language.
QString CannotComputeText();
inline constexpr int kFirstChargeColumn = 5;

QTableWidget* CreateTrainsGrid(QWidget* paParent, const QString& paObjectName);

// The charges of a grid that could not be computed at its last fill, each by its cause
// (the train, the rule set and its formula as they were), so that a failure is told once,
// when it appears, and not again at every refill while nothing of its cause changes.
class TChargeFailures
{
public:
  // Whether the last fill did not have the cause.
  bool IsNew(const std::string& paCause) const { return !aLast.contains(paCause); }
  // The causes of this fill take the place of the last one's.
  void Renew(std::set<std::string> paCauses) { aLast = std::move(paCauses); }

private:
  std::set<std::string> aLast;
};

// What a failed charge is kept by in TChargeFailures, and its line in the warning (with
// what is missing, when the charge tells it).
std::string FailureCause(const TTrain& paTrain, const TConfig& paConfig, const TTrainCharge& paCharge,
                         const TFormatSettings& paSettings);
QString FailureText(const TTrain& paTrain, const TConfig& paConfig, const TTrainCharge& paCharge);
// Tells the failures, a line each, in one warning; nothing without one.
void TellNewFailures(const QStringList& paFailures);

struct TTrainsGridFill
{
  QString RouteHeader;  // the header of column 4
  bool IsWithTax = false;
  bool IsIncompleteRouteRed = false;
  // The network the routes are laid on anew for each charge (a cheapest route depends on
  // the rule set); none for trains without it.
  TTrafficNet* Net = nullptr;
  // The failures told at the grid's last fill; the grid's own, always given.
  TChargeFailures* Failures = nullptr;
  // Run once before the rows are filled, with all the trains and rule sets; may be none.
  std::function<void(const std::vector<std::unique_ptr<TTrain>>&, const std::vector<std::unique_ptr<TConfig>>&)>
      BeforeFill;
};

// Refills the grid: the header, one row per train with its charge under every rule set,
// and the blank row. A charge that cannot be computed shows as "Nelze spočíst..."; the
// failures that are new since the last fill are told in one warning that names their
// trains and rule sets. A charge cell's tooltip tells its parts, or what a charge that
// cannot be computed misses.
void FillTrainsGrid(QTableWidget& paGrid, const std::vector<std::unique_ptr<TTrain>>& paTrains,
                    const std::vector<std::unique_ptr<TConfig>>& paConfigs, const TFormatSettings& paSettings,
                    const TTrainsGridFill& paFill);

// A charge cell's tooltip: the parts a line each, as the cell shows the charge (with or
// without tax), or what a charge that cannot be computed misses; empty when neither.
QString ChargeToolTip(const TTrainCharge& paCharge, const TConfig& paConfig, const TFormatSettings& paSettings,
                      bool paIsWithTax);

int GridRowCount(const QTableWidget& paGrid);
// The row of the current cell; with no current cell, the row past the last.
int SelectedRow(const QTableWidget& paGrid);
int SelectedColumn(const QTableWidget& paGrid);
bool IsTrainRow(const QTableWidget& paGrid, int paRow);
bool IsChargeColumn(const QTableWidget& paGrid, int paColumn);
// Makes the cell current; a row past the last leaves no cell current.
void SelectGridCell(QTableWidget& paGrid, int paColumn, int paRow);

// The texts as shown: the header row and one row per train; the blank row is left out.
std::vector<std::vector<std::string>> GridTexts(const QTableWidget& paGrid);
