// Reading and writing the market calendars.
#include "model/market_calendar.h"

#include <algorithm>

#include "model/value_encoding.h"

namespace dux {

// A calendar cannot name more rounds than a season has.
constexpr int kMaxCalendarRounds = kMaxRounds + 1;

// A linear search: a calendar listing 5 and 10 fires only after rounds 5 and 10, and a duplicate
// round changes nothing.
bool MarketCalendar::Fires(int played) const {
  return std::find(rounds.begin(), rounds.end(), played) != rounds.end();
}

// Each league size has its own file: a league of 16 clubs reads spon16.dux.
std::string SponsorCalendarFile(int clubs) {
  return "spon" + std::to_string(clubs) + ".dux";
}

std::string WageCalendarFile(int clubs) {
  return "platy" + std::to_string(clubs) + ".dux";
}

MarketCalendar ReadMarketCalendar(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int n = in.ReadCount("market calendar rounds");
  MarketCalendar calendar;
  for (int i = 0; i < n; ++i) {
    const int round = in.ReadNumber();
    if (in.eof()) in.Fail("the calendar names fewer rounds than its count");
    // An early end or a round outside 0..kMaxCalendarRounds fails the whole read, so a damaged
    // file never yields a partial calendar.
    if (round < 0 || round > kMaxCalendarRounds) in.Fail("round " + std::to_string(round));
    calendar.rounds.push_back(round);
  }
  return calendar;
}

// Writes the form ReadMarketCalendar reads: header, count, then one round per line. The rounds are
// written as given.
void WriteMarketCalendar(const std::filesystem::path& path, const std::vector<int>& rounds) {
  ValueWriter out;
  out.WriteHeader();
  out.WriteRaw("\n");
  out.WriteNumber(static_cast<int64_t>(rounds.size()));
  out.WriteRaw("\n");
  for (int r : rounds) {
    out.WriteNumber(r);
    out.WriteRaw("\n");
  }
  WriteFileAtomic(path, out.bytes());
}

// The sponsor and wage files are chosen by the current league's club count, so aktliga must
// already hold that league. A missing or damaged file throws before any calendar is used.
MarketCalendars ReadMarketCalendars(const Game& g) {
  const int n = g.aktliga.pocettymu;
  return {ReadMarketCalendar(g.paths.data(kPeriodCalendarFile)),
          ReadMarketCalendar(g.paths.data(SponsorCalendarFile(n))),
          ReadMarketCalendar(g.paths.data(WageCalendarFile(n))),
          ReadMarketCalendar(g.paths.data(kTradingCalendarFile))};
}

}  // namespace dux
