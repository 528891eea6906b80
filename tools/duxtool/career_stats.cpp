// duxtool stats --career: the world of whole careers, season by season.
#include "tools/duxtool/career_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <sstream>

#include "model/club_file.h"
#include "model/game.h"
#include "model/world_rules.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/real_figures.h"
#include "tools/duxtool/simulate_command.h"

namespace dux::tool {
namespace {

// Real first leagues (the big five and the Czech league, seasons 2014-2024): points a game of the
// champion and the last club, their spread (standard deviation over the clubs), how often the
// champion keeps the title, the squads' mean age and the share of players aged 33 or more.
constexpr const char* kRealChampion = "2.2-2.6 (CZE 2.31)";
constexpr const char* kRealLast = "0.4-0.8 (CZE 0.65)";
constexpr const char* kRealSpread = "about 0.44";
constexpr const char* kRealRetention = "about 48 %";
constexpr const char* kRealAge = "26-27.5";
constexpr const char* kRealOld = "5-8 %";
// The kReal figures are only printed beside the simulated ones; nothing in this file compares
// against them.
constexpr const char* kRealBestBand = "24-29";
// Seats filled over a season: the English and German first leagues, the Czech first league.
constexpr const char* kRealFill = "ENG1 about 97 %, GER1 about 91 %, CZE1 about 55 %";
constexpr const char* kRealChampionsLeague = "last 14 finals: ESP 7, ENG 4, GER 2, ITA 0";

// The user's league is taken from memory, g.tymy from index 1 with aktliga's count of clubs. Any
// other league is read from its club file, whose read errors are not caught here.
std::vector<Ttym> LeagueClubs(const Game& g, int l) {
  if (g.ligy[l].klic == g.aktliga.klic)
    return std::vector<Ttym>(&g.tymy[1], &g.tymy[1] + g.aktliga.pocettymu);
  return ReadClubFile(LeagueClubFile(g, l));
}

// Points a game of the clubs of registry league l, best first: the user's league's from its
// clubs, another league's from a living world's table.
void TableFigures(const Game& g, int l, const std::vector<Ttym>& clubs, LeagueSeasonFigures& f) {
  // Points per game, one value per club; a club that has played no game counts as 0.
  std::vector<double> ppg;
  const auto add = [&ppg](int body, int played) {
    ppg.push_back(played == 0 ? 0.0 : double(body) / played);
  };
  if (g.ligy[l].klic == g.aktliga.klic) {
    for (const Ttym& c : clubs) add(c.body, c.vyhry + c.remizy + c.prohry);
  } else {
    // A club without a line in the world's table for this league is left out, so the figures cover
    // only the clubs that have one.
    for (const Ttym& c : clubs) {
      const Tradeksveta* t = FindWorldTableLine(g.svet, l, c.kod);
      if (t != nullptr) add(t->body, t->vyhry + t->remizy + t->prohry);
    }
  }
  std::sort(ppg.begin(), ppg.end(), std::greater<>());
  // No clubs, or a best club on 0 points a game, means no season was played, and `f` is left
  // untouched.
  if (ppg.empty() || ppg.front() == 0) return;
  f.played = true;
  f.champion_ppg = ppg.front();
  f.last_ppg = ppg.back();
  // The median is taken from the list sorted best first: with four clubs on 2.5, 2.0, 1.5 and 1.0
  // it is index 2, 1.5, the lower of the two middle values.
  f.median_ppg = ppg[ppg.size() / 2];
  const double mean = std::accumulate(ppg.begin(), ppg.end(), 0.0) / ppg.size();
  double sq = 0;
  for (double v : ppg) sq += (v - mean) * (v - mean);
  // The spread is the population standard deviation: for 2.0 and 1.0 the mean is 1.5, the squares
  // sum to 0.5, and sqrt(0.5 / 2) gives 0.5.
  f.spread_ppg = std::sqrt(sq / ppg.size());
}

// The crowds of the season's home league matches of the user's league (each match is kept by
// both sides; the home side's entry counts), and the cash of the computer clubs and the user's.
void ClubFigures(const Game& g, SeasonFigures& f) {
  // The three vectors are reset to one zero per ground band, since the loop below only adds to
  // them.
  f.fill_by_ground.assign(kGroundBands, 0);
  f.matches_by_ground.assign(kGroundBands, 0);
  f.sold_out_by_ground.assign(kGroundBands, 0);
  const int n = g.aktliga.pocettymu;
  // Rounds are capped at kMaxRounds, the highest round index read from ligovezapasy below.
  const int rounds = std::min(LeagueRounds(g.aktliga), kMaxRounds);
  for (int c = 1; c <= n; ++c) {
    const Ttym& club = g.tymy[c];
    // Balances leave out the user's club, vastym, which is kept apart in user_balance.
    if (c != g.vastym) f.balances.push_back(club.penize);
    for (int r = 1; r <= rounds; ++r) {
      const Tzapas& z = g.ligovezapasy[c][r];
      // Only the entry whose strana[1] is this club counts, so each match is taken once. A
      // capacity of zero or less is skipped, which also keeps the division below from being by
      // zero.
      if (z.strana[1].nazev != club.kod || z.kapacita <= 0) continue;
      const auto band = static_cast<size_t>(GroundBand(z.kapacita));
      // Fill is capped at 1, so 12000 spectators in a 10000-seat ground count as 1.0, and that
      // match also counts as sold out.
      f.fill_by_ground[band] += std::min(1.0, double(z.divaci) / z.kapacita);
      ++f.matches_by_ground[band];
      f.sold_out_by_ground[band] += z.divaci >= z.kapacita;
    }
  }
  // Sorted ascending so that AddCareer reads least, median and most from front, middle and back.
  std::sort(f.balances.begin(), f.balances.end());
  f.user_balance = g.tymy[g.vastym].penize;
}

// %.*f takes its precision from `decimals`, e.g. Fixed(0.5, 1) gives "0.5"; text longer than the
// buffer is cut short by snprintf.
std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Right-aligns to `width`, e.g. Pad("7", 6) gives five spaces and 7. A longer string is returned
// whole, so it pushes the following columns right.
std::string Pad(const std::string& s, size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// A figure averaged over the seeds.
struct Mean {
  double sum = 0;
  int n = 0;
  void Add(double v) {
    sum += v;
    ++n;
  }
  double value() const { return n == 0 ? 0 : sum / n; }
};

// One row per season index, filled by every seed's career; its Means average that season over the
// seeds.
struct SeasonRow {
  Mean champion, median, last, spread, age, old_share, retention;
  std::vector<Mean> skill_by_band = std::vector<Mean>(kAgeBands);
  std::vector<Mean> share_by_band = std::vector<Mean>(kAgeBands);  // of the players, percent
  // Percent of the seats filled, and of the matches sold out, by ground band.
  std::vector<Mean> fill = std::vector<Mean>(kGroundBands);
  std::vector<Mean> sold_out = std::vector<Mean>(kGroundBands);
  Mean least_cash, median_cash, most_cash, user_cash;  // millions
};

// Kept per league key over all seeds. The first_ and last_ figures come from each career's first
// and last season, and `champions` gathers the distinct winners.
struct LeagueRow {
  Mean first_skill, last_skill, first_age, last_age, transfers, retention;
  std::set<std::string> champions;
  bool played = false;
};

// The maps order their output by key, which fixes the order of the printed and JSON league lists.
struct Report {
  std::vector<SeasonRow> seasons;
  std::map<std::string, LeagueRow> leagues;
  std::map<std::string, int> champions_league;
  // Per country of the user's league: seasons with a club of it in the groups, seasons played.
  std::map<std::string, std::pair<int, int>> group_stage;
};

// The band of the strongest players among those that hold at least one player in fifty: a band
// of a handful of survivors says nothing of how footballers age.
int BestBand(const SeasonRow& row) {
  int best = -1;
  for (int b = 0; b < kAgeBands; ++b) {
    const auto i = static_cast<size_t>(b);
    if (row.share_by_band[i].value() < 2) continue;
    // Ties keep the younger band, since only a strictly higher skill replaces `best`; when no band
    // holds 2 percent, band 0 is returned.
    if (best < 0 ||
        row.skill_by_band[i].value() > row.skill_by_band[static_cast<size_t>(best)].value())
      best = b;
  }
  return std::max(best, 0);
}

// One seed's career into the report: the figures seen at each season's end, and the champions
// of the final standings the career's JSON names.
void AddCareer(const std::vector<SeasonFigures>& seasons, const nlohmann::json& career, Report& r) {
  // Each league's champion of the season before, within this career only; it starts empty for
  // every seed.
  std::map<std::string, std::string> previous;
  for (size_t s = 0; s < seasons.size(); ++s) {
    const SeasonFigures& f = seasons[s];
    if (r.seasons.size() <= s) r.seasons.resize(s + 1);
    SeasonRow& row = r.seasons[s];
    int players = 0, old = 0;
    double ages = 0;
    for (const auto& [key, l] : f.leagues) {
      players += l.players;
      ages += l.mean_age * l.players;
      // The 33+ count adds the band of age 33 and the band of age 36, e.g. 33-35 and 36+.
      old += l.ages[static_cast<size_t>(AgeBand(33))] + l.ages[static_cast<size_t>(AgeBand(36))];
      LeagueRow& lr = r.leagues[key];
      // A league's first and last figures come only from the career's first and last season; a
      // league missing from those seasons' figures gets none from this seed.
      if (s == 0) {
        lr.first_skill.Add(l.mean_skill);
        lr.first_age.Add(l.mean_age);
      }
      if (s + 1 == seasons.size()) {
        lr.last_skill.Add(l.mean_skill);
        lr.last_age.Add(l.mean_age);
      }
      lr.transfers.Add(l.transfers_in);
      lr.played = lr.played || l.played;
    }
    // at() throws std::out_of_range when the user's league is not among the season's leagues.
    const LeagueSeasonFigures& user = f.leagues.at(f.user_league);
    row.champion.Add(user.champion_ppg);
    row.median.Add(user.median_ppg);
    row.last.Add(user.last_ppg);
    row.spread.Add(user.spread_ppg);
    row.age.Add(players == 0 ? 0 : ages / players);
    row.old_share.Add(players == 0 ? 0 : 100.0 * old / players);
    for (int b = 0; b < kAgeBands; ++b) {
      const auto i = static_cast<size_t>(b);
      // Skill is averaged only over seeds with players in the band, so an empty band does not pull
      // the mean towards 0; the share is added for every seed.
      if (f.players_by_band[i] > 0) row.skill_by_band[i].Add(f.skill_by_band[i]);
      row.share_by_band[i].Add(players == 0 ? 0 : 100.0 * f.players_by_band[i] / players);
    }
    for (int b = 0; b < kGroundBands; ++b) {
      const auto i = static_cast<size_t>(b);
      const int matches = f.matches_by_ground[i];
      if (matches == 0) continue;
      // fill_by_ground holds a sum of fractions, so two matches at 0.5 and 1.0 give 100 * 1.5 / 2
      // = 75 percent.
      row.fill[i].Add(100.0 * f.fill_by_ground[i] / matches);
      row.sold_out[i].Add(100.0 * f.sold_out_by_ground[i] / matches);
    }
    if (!f.balances.empty()) {
      row.least_cash.Add(f.balances.front() / 1e6);
      // The balances are sorted ascending, so index size / 2 is the median, the upper middle one
      // for an even count.
      row.median_cash.Add(f.balances[f.balances.size() / 2] / 1e6);
      row.most_cash.Add(f.balances.back() / 1e6);
      row.user_cash.Add(f.user_balance / 1e6);
    }
    // An empty country means no Champions League winner was recorded for that season.
    if (!f.champions_league_country.empty()) ++r.champions_league[f.champions_league_country];
    if (f.groups_drawn) {
      // Counted only in seasons whose groups were drawn, so `played` counts those seasons, not all
      // of them.
      auto& [reached, played] = r.group_stage[f.user_country];
      reached += f.user_country_in_groups ? 1 : 0;
      ++played;
    }
    // The champions of the final standings.
    if (s >= career["seasons"].size()) continue;
    // Seasons beyond those in the career's JSON were skipped just above. Here `kept` and
    // `compared` count only the leagues whose champion of the season before is known.
    int kept = 0, compared = 0;
    for (const auto& league : career["seasons"][s]["leagues"]) {
      const std::string key = league["league"];
      const std::string champion = league["champion"];
      LeagueRow& lr = r.leagues[key];
      lr.champions.insert(champion);
      // A league seen for the first time in this career is only recorded. With the same champion
      // in seasons 1 and 2, the second season counts as 1 kept of 1 compared, 100 percent.
      if (previous.count(key) != 0) {
        ++compared;
        kept += previous[key] == champion;
        lr.retention.Add(previous[key] == champion ? 100 : 0);
      }
      previous[key] = champion;
    }
    if (compared > 0) row.retention.Add(100.0 * kept / compared);
  }
}

void PrintReport(const CareerStatsOptions& o, const Report& r, std::ostream& out) {
  out << "Careers in " << o.league << ", " << o.seasons << " seasons, seeds " << o.first_seed
      << ".." << o.last_seed << (o.living_world ? ", living world" : ", the game's own world")
      << (o.realistic ? ", realistic results" : "") << (o.automatic ? ", automatic mode" : "")
      << "\n\n";
  out << "The user's league and the world, season by season (means over the seeds):\n";
  out << "Season  Champion  Median    Last  Spread  Titles kept %   Mean age  33+ %  Best ages\n";
  // Column widths in the Pad calls match the header above. Titles kept show "-" for a season in
  // which no league could be compared, such as the first.
  for (size_t s = 0; s < r.seasons.size(); ++s) {
    const SeasonRow& row = r.seasons[s];
    out << Pad(std::to_string(s + 1), 6) << Pad(Fixed(row.champion.value(), 2), 10)
        << Pad(Fixed(row.median.value(), 2), 8) << Pad(Fixed(row.last.value(), 2), 8)
        << Pad(Fixed(row.spread.value(), 2), 8)
        << Pad(row.retention.n == 0 ? "-" : Fixed(row.retention.value(), 0), 15)
        << Pad(Fixed(row.age.value(), 1), 11) << Pad(Fixed(row.old_share.value(), 1), 7) << "  "
        << AgeBandLabel(BestBand(row)) << '\n';
  }
  out << "Real: champion " << kRealChampion << ", last " << kRealLast << ", spread " << kRealSpread
      << ", titles kept " << kRealRetention << ", mean age " << kRealAge << ", 33+ " << kRealOld
      << ", best ages " << kRealBestBand << "\n\n";

  out << "The user's league's crowds and cash, season by season (seats filled % / matches sold "
         "out %, by ground; cash in millions):\n";
  out << "Season";
  for (int b = 0; b < kGroundBands; ++b) out << Pad(GroundBandLabel(b), 14);
  out << "    Least   Median     Most     User  (cash: the computer clubs, then the user's)\n";
  for (size_t s = 0; s < r.seasons.size(); ++s) {
    const SeasonRow& row = r.seasons[s];
    out << Pad(std::to_string(s + 1), 6);
    for (int b = 0; b < kGroundBands; ++b) {
      const auto i = static_cast<size_t>(b);
      // A ground band with no matches in any seed prints "-"; otherwise it prints percent filled
      // and percent sold out.
      out << Pad(row.fill[i].n == 0
                     ? "-"
                     : Fixed(row.fill[i].value(), 0) + " / " + Fixed(row.sold_out[i].value(), 0),
                 14);
    }
    out << Pad(Fixed(row.least_cash.value(), 1), 9) << Pad(Fixed(row.median_cash.value(), 1), 9)
        << Pad(Fixed(row.most_cash.value(), 1), 9) << Pad(Fixed(row.user_cash.value(), 1), 9)
        << '\n';
  }
  out << "Real: seats filled " << kRealFill << "\n\n";

  out << "Mean skill by age (last season):";
  // The age bands are from the last season only, and are left out when no season was played.
  if (!r.seasons.empty()) {
    for (int b = 0; b < kAgeBands; ++b) {
      out << "  " << AgeBandLabel(b) << ' '
          << Fixed(r.seasons.back().skill_by_band[static_cast<size_t>(b)].value(), 1);
    }
  }
  out << "\n\n";
  out << "League  Skill first -> last  Age first -> last  Transfers in a club  Champions  "
         "Titles kept %\n";
  for (const auto& [key, l] : r.leagues) {
    out << key << (l.played ? "* " : "  ") << Pad(Fixed(l.first_skill.value(), 1), 12) << " -> "
        << Pad(Fixed(l.last_skill.value(), 1), 5) << Pad(Fixed(l.first_age.value(), 1), 11)
        << " -> " << Pad(Fixed(l.last_age.value(), 1), 5) << Pad(Fixed(l.transfers.value(), 2), 21)
        << Pad(std::to_string(l.champions.size()), 11)
        << Pad(l.retention.n == 0 ? "-" : Fixed(l.retention.value(), 0), 15) << '\n';
  }
  out << "(* a league that played its season; the others are ranked by their clubs' rating)\n\n";
  out << "Champions League winners by country:";
  if (r.champions_league.empty()) out << " none played";
  for (const auto& [country, n] : r.champions_league) out << ' ' << country << ' ' << n;
  out << "\n  real " << kRealChampionsLeague << '\n';
  out << "Seasons with a club of the user's country in the Champions League groups:";
  if (r.group_stage.empty()) out << " none played";
  for (const auto& [country, n] : r.group_stage) {
    out << ' ' << country << ' ' << n.first << " of " << n.second;
    // When FindRealGroupStage gives no entry, the real figures are left out.
    if (const RealGroupStage* real = FindRealGroupStage(country))
      out << " (real " << real->seasons << " of " << real->of << ")";
  }
  out << '\n';
}

// Bands without matches are left out of the array rather than written as 0.
nlohmann::ordered_json GroundsJson(const SeasonRow& row) {
  nlohmann::ordered_json grounds = nlohmann::ordered_json::array();
  for (int b = 0; b < kGroundBands; ++b) {
    const auto i = static_cast<size_t>(b);
    if (row.fill[i].n == 0) continue;
    grounds.push_back({{"ground", GroundBandLabel(b)},
                       {"filled_percent", row.fill[i].value()},
                       {"sold_out_percent", row.sold_out[i].value()}});
  }
  return grounds;
}

// ordered_json keeps the keys in the order written here. Unlike the text report, a season with no
// titles compared writes 0 for titles_kept_percent, as Mean gives.
nlohmann::ordered_json ReportJson(const Report& r) {
  nlohmann::ordered_json seasons = nlohmann::ordered_json::array();
  for (size_t s = 0; s < r.seasons.size(); ++s) {
    const SeasonRow& row = r.seasons[s];
    nlohmann::ordered_json bands = nlohmann::ordered_json::object();
    for (int b = 0; b < kAgeBands; ++b)
      bands[AgeBandLabel(b)] = row.skill_by_band[static_cast<size_t>(b)].value();
    seasons.push_back({{"season", s + 1},
                       {"champion_ppg", row.champion.value()},
                       {"median_ppg", row.median.value()},
                       {"last_ppg", row.last.value()},
                       {"spread_ppg", row.spread.value()},
                       {"titles_kept_percent", row.retention.value()},
                       {"mean_age", row.age.value()},
                       {"aged_33_plus_percent", row.old_share.value()},
                       {"best_age_band", AgeBandLabel(BestBand(row))},
                       {"skill_by_age", bands},
                       {"grounds", GroundsJson(row)},
                       {"cash_millions",
                        {{"least", row.least_cash.value()},
                         {"median", row.median_cash.value()},
                         {"most", row.most_cash.value()},
                         {"user", row.user_cash.value()}}}});
  }
  nlohmann::ordered_json leagues = nlohmann::ordered_json::array();
  for (const auto& [key, l] : r.leagues) {
    leagues.push_back({{"league", key},
                       {"played", l.played},
                       {"first_skill", l.first_skill.value()},
                       {"last_skill", l.last_skill.value()},
                       {"first_age", l.first_age.value()},
                       {"last_age", l.last_age.value()},
                       {"transfers_in_per_club", l.transfers.value()},
                       {"distinct_champions", l.champions.size()},
                       {"titles_kept_percent", l.retention.value()}});
  }
  nlohmann::ordered_json groups = nlohmann::ordered_json::object();
  for (const auto& [country, n] : r.group_stage)
    groups[country] = {{"seasons_in_groups", n.first}, {"seasons", n.second}};
  // The std::map of winners converts to a JSON object keyed by country.
  return {{"seasons", seasons},
          {"leagues", leagues},
          {"champions_league_by_country", r.champions_league},
          {"champions_league_groups_by_users_country", groups}};
}

}  // namespace

// Bands of three years from 21: 20 and under give 0, 21-23 give 1, 24-26 give 2, 33 gives (33 -
// 21) / 3 + 1 = 5, and 36 or more give the last band.
int AgeBand(int age) {
  if (age <= 20) return 0;
  if (age >= 36) return kAgeBands - 1;
  return (age - 21) / 3 + 1;
}

// The inverse of AgeBand for labels: band 2 starts at 21 + 3 = 24 and reads "24-26".
std::string AgeBandLabel(int band) {
  if (band <= 0) return "-20";
  if (band >= kAgeBands - 1) return "36+";
  const int from = 21 + (band - 1) * 3;
  return std::to_string(from) + "-" + std::to_string(from + 2);
}

// Each bound belongs to the band above it: a capacity of 10000 gives band 1, and 50000 gives band
// 3.
int GroundBand(int capacity) {
  if (capacity < 10000) return 0;
  if (capacity < 25000) return 1;
  if (capacity < 50000) return 2;
  return 3;
}

std::string GroundBandLabel(int band) {
  static constexpr const char* kLabels[kGroundBands] = {"under 10k", "10k-25k", "25k-50k", "50k+"};
  return kLabels[std::clamp(band, 0, kGroundBands - 1)];
}

SeasonFigures WorldFigures(const Game& g) {
  SeasonFigures f;
  f.user_league = g.aktliga.klic.str();
  f.skill_by_band.assign(kAgeBands, 0);
  f.players_by_band.assign(kAgeBands, 0);
  // Deals are counted by the league they go to, kamliga. Only entries from index 1 up to
  // kSeasonTransfers are read, even when pocetobchodu is larger.
  std::map<std::string, int> deals_in;
  for (int i = 1; i <= g.trh.pocetobchodu && i <= kSeasonTransfers; ++i)
    ++deals_in[std::string(g.trh.obchody[i].kamliga.raw())];
  for (int l = 1; l <= g.pocetlig; ++l) {
    const std::vector<Ttym> clubs = LeagueClubs(g, l);
    LeagueSeasonFigures& lf = f.leagues[std::string(g.ligy[l].klic.raw())];
    lf.ages.assign(kAgeBands, 0);
    // Table figures are taken for the user's league always, and for the others only when the world
    // rules let leagues play.
    if (g.ligy[l].klic == g.aktliga.klic || WorldRulesOf(g).leagues_play)
      TableFigures(g, l, clubs, lf);
    int64_t skill = 0, ages = 0;
    for (const Ttym& club : clubs) {
      for (const Thrac& p : club.hraci) {
        if (!p.occupied()) continue;
        const int band = AgeBand(p.vek);
        ++lf.players;
        ++lf.ages[static_cast<size_t>(band)];
        skill += p.schopnost1 + p.schopnost2;
        ages += p.vek;
        // Each player's skill is the mean of his two skills, e.g. 60 and 70 give 65; the band sums
        // are divided by the band's players after the loop.
        f.skill_by_band[static_cast<size_t>(band)] += (p.schopnost1 + p.schopnost2) / 2.0;
        ++f.players_by_band[static_cast<size_t>(band)];
      }
    }
    if (lf.players > 0) {
      // `skill` holds both skills of every player, so it is divided by twice the number of
      // players.
      lf.mean_skill = double(skill) / (2.0 * lf.players);
      lf.mean_age = double(ages) / lf.players;
    }
    // Transfers in per club: 6 deals into an 18-club league give 0.33.
    if (!clubs.empty())
      lf.transfers_in = double(deals_in[std::string(g.ligy[l].klic.raw())]) / clubs.size();
  }
  for (int b = 0; b < kAgeBands; ++b) {
    if (f.players_by_band[static_cast<size_t>(b)] > 0)
      f.skill_by_band[static_cast<size_t>(b)] /= f.players_by_band[static_cast<size_t>(b)];
  }
  // The Champions League country is taken only once lmkolo is past kChampionsLeagueRounds.
  if (g.europe.lmkolo > kChampionsLeagueRounds)
    f.champions_league_country = g.europe.drzitellm.zeme.str();
  f.user_country = g.aktliga.zeme.str();
  f.groups_drawn = g.europe.lmkolo >= kFirstGroupRound;
  for (const auto& group : g.europe.lmtabs) {
    for (const Tskupinatym& t : group) {
      // A group line counts only once groups are drawn, with a non-empty name and the user's
      // league's country; one such line is enough to set the flag.
      if (f.groups_drawn && !t.nazev.empty() && t.zeme == g.aktliga.zeme)
        f.user_country_in_groups = true;
    }
  }
  ClubFigures(g, f);
  return f;
}

int PrintCareerStats(const CareerStatsOptions& o, std::ostream& out, std::ostream& err) {
  // Checks run before any simulation: seasons must be 1..kMaxSeasons, and there may be at most 100
  // seeds (1..100 passes with last - first = 99, while 1..101 is refused). Both a league and a
  // club must be named.
  if (o.seasons < 1 || o.seasons > kMaxSeasons) {
    err << "error: --seasons must be 1.." << kMaxSeasons << '\n';
    return kExitFailure;
  }
  if (o.last_seed < o.first_seed || o.last_seed - o.first_seed >= 100) {
    err << "error: --seeds A..B must hold 1..100 seeds\n";
    return kExitFailure;
  }
  if (o.league.empty() || o.club.empty()) {
    err << "error: --career plays careers: --league and --club name the user's club\n";
    return kExitFailure;
  }
  Report report;
  // Each seed plays a whole career. The season-end hook gathers the world's figures after every
  // season, the JSON goes to a string that AddCareer parses, and the progress text is kept and
  // shown only on failure.
  for (uint64_t seed = o.first_seed; seed <= o.last_seed; ++seed) {
    SimulateOptions so;
    so.league = o.league;
    so.club = o.club;
    so.seasons = o.seasons;
    so.seed = seed;
    so.automatic = o.automatic;
    so.realistic = o.realistic;
    so.living_world = o.living_world;
    so.autosave = false;
    so.json = true;
    so.world = o.world;
    std::vector<SeasonFigures> seasons;
    so.on_season_end = [&](const Game& g, int) { seasons.push_back(WorldFigures(g)); };
    std::ostringstream json;
    std::ostringstream progress;
    const int status = Simulate(so, json, progress);
    // One failing seed ends the run with its status, and the seeds already played are not
    // reported.
    if (status != kExitOk) {
      err << progress.str();
      return status;
    }
    // The user's club may move to another league; the table followed is the one he plays in.
    AddCareer(seasons, nlohmann::json::parse(json.str()), report);
    // Progress goes to `err` so that `out` holds only the report, which keeps the --json output
    // parseable.
    err << "Seed " << seed << ": " << seasons.size() << " seasons played\n";
  }
  if (o.json) {
    out << ReportJson(report).dump(1) << '\n';
  } else {
    PrintReport(o, report, out);
  }
  return kExitOk;
}

}  // namespace dux::tool
