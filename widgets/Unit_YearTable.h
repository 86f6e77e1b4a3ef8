#pragma once
// The timetable year of trains as a table of texts, shared by the view "Rok", its exports
// and the charge report: a row a train with its runs and, for every family of rule sets,
// its train-km, gross tonne-km and the year's charge; then a row a group of the grouping
// chosen and the total, and for two families chosen their difference.
#include "platform/Unit_FormatSettings.h"
#include "trains/Unit_YearCharge.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class TTrafficNet;

enum class TYearGrouping { None, TrainKind, ProductCategory, NamePrefix };

// A list of trains and the network their routes lie on (none without it).
struct TYearTrains
{
  const std::vector<std::unique_ptr<TTrain>>& Trains;
  TTrafficNet* Net = nullptr;
};

// The years worked out, once for every grouping and families chosen.
struct TYearBudget
{
  std::vector<TRuleSetFamily> Families;
  std::vector<TBudgetRow> Trains;
  // Beside the trains: their kind as the trains grids show it, and the key of each grouping.
  std::vector<QString> Kinds;
  std::vector<std::vector<std::string>> GroupKeys;  // by TYearGrouping, None left empty
  // Beside the trains, a family each: why the year has no charge, empty where it has one.
  std::vector<std::vector<QString>> Problems;
};

TYearBudget YearBudgetOf(const std::vector<TYearTrains>& paLists, const TConfigList& paConfigs,
                         const TFormatSettings& paSettings);

struct TYearTableCell
{
  QString Text;
  QString ToolTip;
};

struct TYearTable
{
  QStringList Header;
  std::vector<std::vector<TYearTableCell>> Rows;  // the trains, the groups, the total
  int GroupRows = 0;                              // after the trains, before the total
};

// The families compared are indices of paBudget.Families; the difference is left out
// unless both are chosen and differ. Without figures a family has only its year's charge.
TYearTable YearTableOf(const TYearBudget& paBudget, TYearGrouping paGrouping, int paFirst, int paSecond,
                       const TFormatSettings& paSettings, bool paIsWithFigures = true);
// The families compared until others are chosen: the newest against the one before it,
// the last two (as far as there are any).
std::array<int, 2> DefaultComparedFamilies(const TYearBudget& paBudget);
// The texts as shown, the header first.
std::vector<std::vector<std::string>> YearTableTexts(const TYearTable& paTable);
