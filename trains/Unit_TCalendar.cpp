#include "trains/Unit_TCalendar.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace std::chrono;
using TDay = TCalendar::TDay;

[[noreturn]] void Fail(const std::string& paText)
{
  throw EConvertError(FormatText(Translate("Calendar", "kalendář %1 není platný"), {paText}));
}

std::string DayCode(TDay paDay)
{
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(paDay.year()), static_cast<unsigned>(paDay.month()),
                static_cast<unsigned>(paDay.day()));
  return text;
}

// The day of eight digits at paAt, moving paAt past it.
bool ReadDay(const std::string& paText, std::size_t& paAt, TDay& paDay)
{
  if (paText.size() < paAt + 8)
    return false;
  int value = 0;
  for (std::size_t i = paAt; i < paAt + 8; ++i) {
    if (paText[i] < '0' || paText[i] > '9')
      return false;
    value = value * 10 + (paText[i] - '0');
  }
  paDay =
      year(value / 10000) / month(static_cast<unsigned>(value / 100 % 100)) / day(static_cast<unsigned>(value % 100));
  paAt += 8;
  return paDay.ok();
}

// Days separated by commas from paAt up to the end or a character of paEnd.
bool ReadDays(const std::string& paText, std::size_t& paAt, std::vector<TDay>& paDays)
{
  do {
    TDay day;
    if (!ReadDay(paText, paAt, day))
      return false;
    paDays.push_back(day);
  } while (paAt < paText.size() && paText[paAt] == ',' && ++paAt);
  return true;
}

std::string DaysText(char paMark, const std::vector<TDay>& paDays)
{
  std::string text;
  for (const TDay day : paDays) {
    text += text.empty() ? paMark : ',';
    text += DayCode(day);
  }
  return text;
}

}  // namespace

TCalendar TCalendar::OfWeekdays(TDay paFirst, TDay paLast, std::string paWeekdays, std::vector<TDay> paAdded,
                                std::vector<TDay> paRemoved)
{
  TCalendar calendar;
  calendar.aFirst = paFirst;
  calendar.aLast = paLast;
  calendar.aWeekdays = std::move(paWeekdays);
  calendar.aAdded = std::move(paAdded);
  calendar.aRemoved = std::move(paRemoved);
  calendar.Check();
  bool runs[8] = {};
  for (const char weekday : calendar.aWeekdays)
    runs[weekday - '0'] = true;
  for (sys_days day = sys_days(paFirst); day <= sys_days(paLast); day += days(1))
    if (runs[weekday(day).iso_encoding()])
      calendar.aDays.push_back(day);
  for (const TDay added : calendar.aAdded)
    calendar.aDays.push_back(added);
  std::sort(calendar.aDays.begin(), calendar.aDays.end());
  calendar.aDays.erase(std::unique(calendar.aDays.begin(), calendar.aDays.end()), calendar.aDays.end());
  for (const TDay removed : calendar.aRemoved) {
    const auto at = std::lower_bound(calendar.aDays.begin(), calendar.aDays.end(), sys_days(removed));
    if (at != calendar.aDays.end() && *at == sys_days(removed))
      calendar.aDays.erase(at);
  }
  return calendar;
}

TCalendar TCalendar::OfBitmap(TDay paStart, std::string paBitmap)
{
  if (paBitmap.empty())
    Fail(DayCode(paStart) + ":");
  TCalendar calendar;
  calendar.aFirst = paStart;
  calendar.aBitmap = std::move(paBitmap);
  calendar.Check();
  calendar.aLast = year_month_day(sys_days(paStart) + days(calendar.aBitmap.size() - 1));
  for (std::size_t i = 0; i < calendar.aBitmap.size(); ++i)
    if (calendar.aBitmap[i] == '1')
      calendar.aDays.push_back(sys_days(paStart) + days(i));
  return calendar;
}

void TCalendar::Check() const
{
  const auto isDay = [](TDay paDay) { return paDay.ok(); };
  if (IsBitmap()
          ? !aFirst.ok() || aBitmap.find_first_not_of("01") != std::string::npos
          : !aFirst.ok() || !aLast.ok() || aLast < aFirst || !std::all_of(aAdded.begin(), aAdded.end(), isDay) ||
                !std::all_of(aRemoved.begin(), aRemoved.end(), isDay) ||
                aWeekdays.find_first_not_of("1234567") != std::string::npos ||
                std::adjacent_find(aWeekdays.begin(), aWeekdays.end(), std::greater_equal<>()) != aWeekdays.end())
    Fail(CalendarText(*this));
}

bool TCalendar::RunsOn(TDay paDay) const { return std::binary_search(aDays.begin(), aDays.end(), sys_days(paDay)); }

bool TCalendar::operator==(const TCalendar& paOther) const
{
  return aFirst == paOther.aFirst && aBitmap == paOther.aBitmap &&
         (IsBitmap() || (aLast == paOther.aLast && aWeekdays == paOther.aWeekdays && aAdded == paOther.aAdded &&
                         aRemoved == paOther.aRemoved));
}

std::string CalendarText(const TCalendar& paCalendar)
{
  if (paCalendar.IsBitmap())
    return DayCode(paCalendar.First()) + ":" + paCalendar.Bitmap();
  return DayCode(paCalendar.First()) + ".." + DayCode(paCalendar.Last()) + "/" + paCalendar.Weekdays() +
         DaysText('+', paCalendar.Added()) + DaysText('-', paCalendar.Removed());
}

TCalendar ParseCalendar(const std::string& paText)
{
  std::size_t at = 0;
  TDay first;
  if (!ReadDay(paText, at, first))
    Fail(paText);
  if (paText.compare(at, 1, ":") == 0)
    return TCalendar::OfBitmap(first, paText.substr(at + 1));
  TDay last;
  if (paText.compare(at, 2, "..") != 0 || !ReadDay(paText, at += 2, last) || paText.compare(at, 1, "/") != 0)
    Fail(paText);
  const std::size_t weekdays = ++at;
  while (at < paText.size() && paText[at] != '+' && paText[at] != '-')
    ++at;
  const std::size_t weekdaysEnd = at;
  std::vector<TDay> added, removed;
  if (at < paText.size() && paText[at] == '+' && !ReadDays(paText, ++at, added))
    Fail(paText);
  if (at < paText.size() && (paText[at] != '-' || !ReadDays(paText, ++at, removed) || at != paText.size()))
    Fail(paText);
  return TCalendar::OfWeekdays(first, last, paText.substr(weekdays, weekdaysEnd - weekdays), std::move(added),
                               std::move(removed));
}
