// The rows of the league's statistics views.
#include "views/league_tables.h"

#include <algorithm>

#include "engine/names.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/season_data_files.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "services/rankings.h"

namespace dux {

std::optional<EuropeanPlaceCounts> ReadEuropeanPlaceCounts(const Game& g,
                                                           const std::string& country) {
  // The whole file is read at once. The ValueReader is also given the path.
  const std::string bytes = ReadFileBytes(g.paths.output(kEuropeanPlacesFile));
  ValueReader in(bytes, g.paths.output(kEuropeanPlacesFile));
  in.SkipHeader();
  // The number after the header is read and dropped; country records follow it, each a code and
  // then eight counts.
  in.ReadNumber();
  // A country the file does not list has no European places: the search ends at the file's end.
  while (!in.AtEnd()) {
    const std::string code = in.ReadText();
    // A record cut short by the file's end ends the search with no result, so its counts are never
    // used.
    if (in.eof()) break;
    EuropeanPlaceCounts counts{};
    for (int& n : counts) n = in.ReadNumber();
    if (in.eof()) break;
    if (code == country) return counts;
  }
  return std::nullopt;
}

// The vector has n + 1 entries: index 0 is empty and every place starts as "---". A league with a
// higher league marks only its promotion places "1L" and returns, so it never gets relegation or
// European marks.
std::vector<std::string> QualificationMarks(const Tliga& liga,
                                            const std::optional<EuropeanPlaceCounts>& places) {
  const int n = std::max<int>(0, liga.pocettymu);
  std::vector<std::string> marks(static_cast<size_t>(n) + 1, "---");
  marks[0].clear();
  // Every range is clamped to the table: a count larger than the league marks what there is.
  const auto mark = [&](int from, int to, const char* text) {
    for (int r = std::max(1, from); r <= std::min(n, to); ++r) marks[static_cast<size_t>(r)] = text;
  };
  if (!liga.vyssi.empty()) {
    mark(1, liga.postupuje, "1L");
    return marks;
  }
  if (!liga.nizsi.empty()) mark(n - liga.sestupuje + 1, n, "2L");
  // The European marks are written after "2L", so they overwrite it where the ranges meet in a
  // short table.
  if (places) {
    const int a = (*places)[0] + (*places)[1] + (*places)[2] + (*places)[3];
    const int b = (*places)[4] + (*places)[5] + (*places)[6] + (*places)[7];
    // Example: counts {1,1,0,0, 1,1,1,0} give a = 2 and b = 3, so places 1..2 get "LM" and places
    // 3..4 get "PU", because the UEFA range ends at a + b - 1.
    mark(1, a, "LM");
    mark(a + 1, a + b - 1, "PU");
  }
  return marks;
}

std::vector<LeagueTableRow> LeagueTableRows(const Game& g, const std::vector<std::string>& marks) {
  const int n = std::min<int>(g.aktliga.pocettymu, kMaxLeagueClubs);
  // The rows are sized and numbered first, so a place that no club claims keeps its number with
  // empty fields. A club whose poradi is outside 1..n is left out, and two clubs on the same place
  // leave the later slot in the row.
  std::vector<LeagueTableRow> rows(static_cast<size_t>(std::max(0, n)));
  for (int place = 1; place <= n; ++place) rows[static_cast<size_t>(place - 1)].place = place;
  for (int c = 1; c <= n; ++c) {
    const Ttym& club = g.tymy[c];
    if (club.poradi < 1 || club.poradi > n) continue;
    LeagueTableRow& row = rows[static_cast<size_t>(club.poradi - 1)];
    row.slot = c;
    row.nazev = club.nazev.str();
    row.body = club.body;
    // The match count comes from the round counter, kolo - 1, and is the same for every club; it
    // is not counted per club.
    row.zapasy = std::max(0, g.kolo - 1);
    row.skore = std::to_string(club.golydane) + ":" + std::to_string(club.golydostane);
    row.vyhry = club.vyhry;
    row.remizy = club.remizy;
    row.prohry = club.prohry;
    row.mvp = club.poradipolovina < 1 ? "   -" : std::to_string(club.poradipolovina);
    row.user = c == g.vastym;
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    // Row r shows place r + 1, so its mark is marks[r + 1]; a marks list that is too short gives
    // "---".
    rows[r].mark = r + 1 < marks.size() ? marks[r + 1] : "---";
  }
  return rows;
}

std::vector<LeagueTableRow> OtherLeagueTableRows(const Game& g, int league) {
  const std::vector<Ttym> clubs = ReadClubFile(LeagueClubFile(g, league));
  std::vector<LeagueTableRow> rows;
  for (int i : WorldTableOrder(g, league, clubs)) {
    const Ttym& club = clubs[static_cast<size_t>(i)];
    const Tradeksveta* line = FindWorldTableLine(g.svet, league, club.kod);
    // A club with no line in the world tables shows a default Tradeksveta. Its played count is the
    // sum of wins, draws and losses.
    const Tradeksveta blank;
    const Tradeksveta& t = line != nullptr ? *line : blank;
    LeagueTableRow row;
    row.place = static_cast<int>(rows.size()) + 1;
    // The slot is the club's 1-based index in the file, not a slot in `tymy`.
    row.slot = i + 1;
    row.nazev = club.nazev.str();
    row.body = t.body;
    row.zapasy = t.vyhry + t.remizy + t.prohry;
    row.skore = std::to_string(t.golydane) + ":" + std::to_string(t.golydostane);
    row.vyhry = t.vyhry;
    row.remizy = t.remizy;
    row.prohry = t.prohry;
    row.mvp = "   -";
    row.mark = "---";
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<RankingRow> OtherLeagueScorerRows(const Game& g, int league) {
  if (league < 1 || league > std::min<int>(g.pocetlig, kMaxLeagues)) return {};
  const std::vector<Ttym> clubs = ReadClubFile(LeagueClubFile(g, league));
  const Tligasveta& w = g.svet.ligy[league];
  std::vector<const Tstrelecsveta*> scorers;
  for (int i = 1; i <= std::min<int>(w.pocetstrelcu, kWorldScorers); ++i) {
    // Only scorers with at least one goal are kept. At most min(pocetstrelcu, kWorldScorers)
    // entries of the world list are looked at.
    if (w.strelci[i].goly > 0) scorers.push_back(&w.strelci[i]);
  }
  std::stable_sort(scorers.begin(), scorers.end(),
                   [](const auto* a, const auto* b) { return a->goly > b->goly; });
  std::vector<RankingRow> rows;
  for (size_t i = 0; i < scorers.size(); ++i) {
    const Tstrelecsveta& s = *scorers[i];
    RankingRow row;
    // A tie takes the place of the row above. Goals 5, 5, 3 give places 1, 1, 3.
    row.place =
        i > 0 && s.goly == scorers[i - 1]->goly ? rows.back().place : static_cast<int>(i) + 1;
    row.name = GivenName(s.jmeno) + FamilyName(s.jmeno);
    row.value = std::to_string(s.goly);
    row.zapasy = -1;
    // Until the club is found in the file, the club name is the raw club code.
    row.club_name = s.klub.str();
    for (size_t c = 0; c < clubs.size(); ++c) {
      if (clubs[c].kod != s.klub) continue;
      row.club = static_cast<int>(c) + 1;
      row.club_name = clubs[c].kratkynazev.str();
      row.slot = FindPlayer(clubs[c], s.jmeno);
      break;
    }
    // Position and skills are filled only when both the club and the player were found; otherwise
    // those fields stay at their defaults.
    if (row.club != 0 && row.slot != 0) {
      const Thrac& p = clubs[static_cast<size_t>(row.club - 1)].hraci[row.slot];
      row.post = p.post.str();
      row.schopnost1 = p.schopnost1;
      row.schopnost2 = p.schopnost2;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string RankingListName(RankingList list) {
  switch (list) {
    case RankingList::kScorers:
      return "Nejlepší střelci";
    case RankingList::kGoalkeepers:
      return "Nejlepší brankáři";
    case RankingList::kMarks:
      return "Nejvyšší známky";
  }
  return {};
}

std::vector<RankingRow> RankingRows(const Game& g, RankingList list) {
  std::vector<RankingRow> rows;
  const int n = std::min<int>(g.aktliga.pocettymu, kMaxLeagueClubs);
  // Zero matches gives "0" instead of a division. If FourCharacterText turns 7 goals in 4 matches
  // into "1.75", the row shows "1,75".
  const auto per_match = [](int value, int matches) {
    // The ranking's four characters, written with the decimal comma.
    std::string text =
        matches > 0 ? FourCharacterText(static_cast<double>(value) / matches) : std::string("0");
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
  };
  for (int c = 1; c <= n; ++c) {
    const Ttym& club = g.tymy[c];
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = club.hraci[s];
      if (!p.occupied()) continue;
      // Goalkeepers are ranked by their poradistrelcu in the keepers' list and left out of the
      // scorers' list. A place below 1 means the player is not ranked, so he is skipped.
      const bool keeper = p.post == "B";
      int32_t place = 0;
      switch (list) {
        case RankingList::kScorers:
          place = keeper ? 0 : p.poradistrelcu;
          break;
        case RankingList::kGoalkeepers:
          place = keeper ? p.poradistrelcu : 0;
          break;
        case RankingList::kMarks:
          place = p.poradiznamek;
          break;
      }
      if (place < 1) continue;
      RankingRow row;
      row.place = place;
      row.club = c;
      row.slot = s;
      row.name = GivenName(p.jmeno) + FamilyName(p.jmeno);
      row.zapasy = p.zapasy;
      row.club_name = club.kratkynazev.str();
      row.post = p.post.str();
      row.schopnost1 = p.schopnost1;
      row.schopnost2 = p.schopnost2;
      row.user = c == g.vastym;
      switch (list) {
        case RankingList::kScorers:
          row.value = std::to_string(p.goly);
          row.last = per_match(p.goly, p.zapasy);
          break;
        case RankingList::kGoalkeepers:
          row.value = per_match(p.goly, p.zapasy);
          row.last = std::to_string(p.nuly);
          break;
        case RankingList::kMarks:
          row.value = per_match(p.znamky, p.zapasy);
          row.last = p.stat.str();
          break;
      }
      rows.push_back(std::move(row));
    }
  }
  // The sort is stable, so players with equal places stay in club order and then squad order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RankingRow& a, const RankingRow& b) { return a.place < b.place; });
  return rows;
}

std::vector<AttendanceRow> AttendanceRows(const Game& g) {
  struct Entry {
    int slot = 0;
    int count = 0;
    int64_t sum = 0;
    int32_t lowest = 0;
    int32_t highest = 0;
    int lowest_against = 0;
    int highest_against = 0;
  };
  const int n = std::min<int>(g.aktliga.pocettymu, kMaxLeagueClubs);
  // Only rounds already played are looked at, and never more than kMaxRounds.
  const int played = std::min<int>(g.kolo - 1, kMaxRounds);
  const auto slot_of = [&](const Text<40>& kod) {
    for (int c = 1; c <= n; ++c) {
      // An opponent code that matches no club gives slot 0, and short_name turns it into an empty
      // name.
      if (g.tymy[c].kod.raw() == kod.raw()) return c;
    }
    return 0;
  };
  std::vector<Entry> entries;
  for (int c = 1; c <= n; ++c) {
    Entry e;
    e.slot = c;
    for (int j = 1; j <= played; ++j) {
      const Tzapas& match = g.ligovezapasy[c][j];
      // A match counts as a home match only when side 1 carries this club's code.
      if (match.strana[1].nazev.raw() != g.tymy[c].kod.raw()) continue;
      const int32_t divaci = match.divaci;
      e.sum += divaci;
      ++e.count;
      // Later matches win ties.
      if (divaci >= e.highest) {
        e.highest = divaci;
        e.highest_against = slot_of(match.strana[2].nazev);
      }
      // A lowest of 0 means no home match has been seen yet. A 0-attendance match therefore keeps
      // being replaced by each later match, and ties go to the later match.
      if (e.lowest == 0 || e.lowest >= divaci) {
        e.lowest = divaci;
        e.lowest_against = slot_of(match.strana[2].nazev);
      }
    }
    entries.push_back(e);
  }
  // A club without a home match yet averages 0 rather than dividing by nothing.
  const auto average = [](const Entry& e) {
    return e.count > 0 ? static_cast<double>(e.sum) / e.count : 0.0;
  };
  // The sort compares the exact averages, but the row shows a truncated integer average: 25001
  // spectators over 2 matches sort as 12500.5 and show 12500.
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry& a, const Entry& b) { return average(a) > average(b); });
  const auto short_name = [&](int slot) {
    return slot >= 1 ? g.tymy[slot].kratkynazev.str() : std::string();
  };
  std::vector<AttendanceRow> rows;
  for (const Entry& e : entries) {
    AttendanceRow row;
    row.slot = e.slot;
    row.club = short_name(e.slot);
    row.average = e.count > 0 ? static_cast<int32_t>(e.sum / e.count) : 0;
    row.highest = e.highest;
    row.highest_against = short_name(e.highest_against);
    row.lowest = e.lowest;
    row.lowest_against = short_name(e.lowest_against);
    row.user = e.slot == g.vastym;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace dux
