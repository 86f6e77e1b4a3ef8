#pragma once
// The days a train runs within a timetable year, in one of two forms: a first and a last
// day with the days of the week, and dates added and removed; or one mark a day from a
// start date, as the public timetable publishes it. Either gives the running days, kept in
// order so that counting them and going through them costs nothing.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

class TCalendar
{
public:
  using TDay = std::chrono::year_month_day;

  // The days of the week are ISO numbers, Monday 1 to Sunday 7, ascending ("12345":
  // Monday to Friday). Added days may lie outside the first and last day.
  static TCalendar OfWeekdays(TDay paFirst, TDay paLast, std::string paWeekdays, std::vector<TDay> paAdded = {},
                              std::vector<TDay> paRemoved = {});
  // One character a day from paStart on: '1' the train runs, '0' it does not.
  static TCalendar OfBitmap(TDay paStart, std::string paBitmap);

  bool IsBitmap() const { return !aBitmap.empty(); }
  // The weekday form; for a bitmap, First is its start.
  TDay First() const { return aFirst; }
  TDay Last() const { return aLast; }
  const std::string& Weekdays() const { return aWeekdays; }
  const std::vector<TDay>& Added() const { return aAdded; }
  const std::vector<TDay>& Removed() const { return aRemoved; }
  const std::string& Bitmap() const { return aBitmap; }

  // The running days, ascending, each once.
  const std::vector<std::chrono::sys_days>& Days() const { return aDays; }
  std::size_t DayCount() const { return aDays.size(); }
  bool RunsOn(TDay paDay) const;

  // Equal when written alike: the same form with the same days.
  bool operator==(const TCalendar& paOther) const;

private:
  TCalendar() = default;
  void Check() const;

  TDay aFirst, aLast;
  std::string aWeekdays;
  std::vector<TDay> aAdded, aRemoved;
  std::string aBitmap;
  std::vector<std::chrono::sys_days> aDays;
};

// The calendar as its text, the same in train files and working sets:
// "20261213..20271211/12345+20261224,20261231-20270101" (first..last/weekdays, then
// optionally '+' and the days added, '-' and the days removed, each YYYYMMDD, comma
// separated), or "20261213:0111110..." (the start, then one '0' or '1' a day).
std::string CalendarText(const TCalendar& paCalendar);
// The calendar of such a text. Throws EConvertError for a text of neither form, a day
// that is no date, a last day before the first or days of the week out of order.
TCalendar ParseCalendar(const std::string& paText);
