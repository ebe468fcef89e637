// Days of the calendar (UTC) as the daily round counts them, days since 1970-01-01: from and to
// a date, and the words a list shows for one ("26 Dec 2026").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace utc_date {

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length
  friend bool operator==(const Date&, const Date&) = default;
};

int DayOf(const Date& date);
Date DateOf(int day);
// "2026-12-26" as a day; nothing for anything else, or a date that does not exist.
std::optional<int> ParseDay(std::string_view text);
std::string DayText(int day);

}  // namespace utc_date
