/*
 * Converts between day numbers and calendar dates with integer arithmetic alone. DayOf and DateOf
 * undo each other and share one layout of 400-year eras with years starting in March. ParseDay
 * checks its text before it calls DayOf, and DayText words the result of DateOf.
 */
#include "progress/utc_date.h"

#include <array>
#include <charconv>

namespace utc_date {
namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool Leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && Leap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The whole number of `text`, all of it, or nothing.
std::optional<int> Number(std::string_view text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace

// Counted in eras of 400 years from 1 March 0000, so that the leap day ends a year.
int DayOf(const Date& date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  // Taking off 399 first rounds the era down for negative years, which keeps of_era within 0 to
  // 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int of_era = y - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 31
  // for April (m = 1), 61 for May (m = 2).
  const int of_year = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int of_cycle = of_era * 365 + of_era / 4 - of_era / 100 + of_year;
  // An era has 146097 days, and 719468 is the count from 1 March 0000 to 1970-01-01, which
  // therefore becomes day 0.
  return era * 146097 + of_cycle - 719468;
}

Date DateOf(int day) {
  const int z = day + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int of_cycle = z - era * 146097;
  // Taking out the leap days lets 365 divide evenly: the era's last day, 146096, gives 145999 /
  // 365 = 399, not a year 400.
  const int of_era = (of_cycle - of_cycle / 1460 + of_cycle / 36524 - of_cycle / 146096) / 365;
  const int of_year = of_cycle - (365 * of_era + of_era / 4 - of_era / 100);
  const int mp = (5 * of_year + 2) / 153;
  Date d;
  d.day = of_year - (153 * mp + 2) / 5 + 1;
  d.month = mp < 10 ? mp + 3 : mp - 9;
  d.year = of_era + era * 400 + (d.month <= 2 ? 1 : 0);
  return d;
}

std::optional<int> ParseDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = Number(text.substr(0, 4));
  const std::optional<int> month = Number(text.substr(5, 2));
  const std::optional<int> day = Number(text.substr(8, 2));
  // The month's range is tested before DaysIn runs, because DaysIn uses it as an array index.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysIn(*year, *month))
    return std::nullopt;
  return DayOf({*year, *month, *day});
}

std::string DayText(int day) {
  const Date d = DateOf(day);
  return std::to_string(d.day) + " " + kMonths[static_cast<std::size_t>(d.month - 1)] + " " +
         std::to_string(d.year);
}

}  // namespace utc_date
