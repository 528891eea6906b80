// The market calendars: the league rounds after which the clubs' money counters are cleared,
// sponsors and wages are paid and the computer clubs trade.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/game.h"

namespace dux {

// One calendar file: a heading, a count, then that many round numbers.
struct MarketCalendar {
  std::vector<int> rounds;
  // Whether the calendar names the round just played.
  bool Fires(int played) const;
};

std::string SponsorCalendarFile(int clubs);
std::string WageCalendarFile(int clubs);
inline constexpr const char* kPeriodCalendarFile = "5kol.dux";
inline constexpr const char* kTradingCalendarFile = "obchody.dux";

// Throws FileError when the file is missing or its count is not followed by as many numbers.
MarketCalendar ReadMarketCalendar(const std::filesystem::path& path);
void WriteMarketCalendar(const std::filesystem::path& path, const std::vector<int>& rounds);

struct MarketCalendars {
  MarketCalendar period;    // "5kol": the money counters, and the shortlist
  MarketCalendar sponsors;  // "spon" + clubs
  MarketCalendar wages;     // "platy" + clubs
  MarketCalendar trading;   // "obchody": the computer clubs' market steps
};

// The four calendars of the current league, read before a transfer day changes anything.
MarketCalendars ReadMarketCalendars(const Game& g);

}  // namespace dux
