// The counted weeks of the schedule and the codes of the current and the next one.
#include "season/schedule.h"

#include "model/schedule_file.h"

namespace dux {

int ExtraRoundsPerHalf(const Tliga& liga) {
  return HalfSeasonRounds(liga) - kFixedLeagueWeeksPerHalf;
}

std::vector<char> CountedWeeks(const std::vector<std::string>& entries, int extra_rounds) {
  std::vector<char> weeks;
  int optional_seen = 0;
  for (const std::string& entry : entries) {
    if (entry.empty()) continue;
    if (entry[0] != kWeekOptionalLeague) {
      weeks.push_back(entry[0]);
      continue;
    }
    // The "*" weeks come in two blocks, one for each half of the season.
    ++optional_seen;
    const int in_block = optional_seen <= kOptionalLeagueWeeksPerHalf
                             ? optional_seen
                             : optional_seen - kOptionalLeagueWeeksPerHalf;
    if (extra_rounds >= in_block) weeks.push_back(kWeekLeague);
  }
  return weeks;
}

int SeasonWeeks(const Tliga& liga) {
  return LeagueRounds(liga) + 62;
}

void FindWeeks(Game& g) {
  const std::vector<char> weeks =
      CountedWeeks(ReadSchedule(g.paths.output("rozpis.dux")), ExtraRoundsPerHalf(g.aktliga));
  const auto code_at = [&weeks](int w) {
    return w >= 1 && w <= static_cast<int>(weeks.size()) ? std::string(1, weeks[w - 1])
                                                         : std::string();
  };
  g.tyden = code_at(g.pozice);
  g.dalsityden =
      g.pozice >= SeasonWeeks(g.aktliga) ? std::string(1, kWeekSeasonEnd) : code_at(g.pozice + 1);
}

}  // namespace dux
