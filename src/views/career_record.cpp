// The career record as its view and its export show it.
#include "views/career_record.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/match_setup.h"
#include "engine/names.h"
#include "model/competition_key.h"
#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/season_snapshot.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "views/info_panel.h"
#include "views/programme.h"

namespace dux {
namespace {

// Null when the season's recorded league index lies outside 1..min(pocetlig, kMaxLeagues). Callers
// then show an empty league name and 0 clubs.
const Tligainfo* LeagueOf(const Game& g, const Trocnik& r) {
  if (r.liga < 1 || r.liga > std::min<int>(g.pocetlig, kMaxLeagues)) return nullptr;
  return &g.ligy[r.liga];
}

CareerFinalRow FinalRow(const Tzapas& m) {
  CareerFinalRow row;
  row.home = m.strana[1].nazev.str();
  row.home_country = m.strana[1].zeme.str();
  row.away = m.strana[2].nazev.str();
  row.away_country = m.strana[2].zeme.str();
  // A final counts as played when its kapacita is nonzero. An unplayed one keeps an empty score,
  // which the text export prints as "-:-".
  row.played = m.kapacita != 0;
  if (row.played)
    row.score = std::to_string(m.strana[1].goly) + ":" + std::to_string(m.strana[2].goly);
  return row;
}

// Entries counted from the first until the first without a player.
template <typename Entry, typename IsFilled>
int Filled(const Arr<Entry, 1, 20>& list, IsFilled filled) {
  // Counting stops at the first empty entry, so entries after a gap are never counted. At most 20
  // are counted.
  int n = 0;
  while (n < 20 && filled(list[n + 1])) ++n;
  return n;
}

std::string Amount(int32_t castka) {
  return FormatAmount(castka);
}

std::vector<CareerDealRow> Deals(const Arr<Tobchod, 1, 20>& list) {
  std::vector<CareerDealRow> rows;
  // A purchase or sale is present when it names a player.
  const int n = Filled(list, [](const Tobchod& e) { return !e.hrac.empty(); });
  for (int k = 1; k <= n; ++k) {
    rows.push_back({{list[k].hrac.str(), list[k].klub.str(), Amount(list[k].castka)}});
  }
  return rows;
}

std::vector<CareerDealRow> Exchanges(const Arr<Tvymenaradek, 1, 20>& list) {
  std::vector<CareerDealRow> rows;
  // An exchange is present when its first text is non-empty.
  const int n = Filled(list, [](const Tvymenaradek& e) { return !e.texty[1].empty(); });
  for (int k = 1; k <= n; ++k) {
    const Tvymenaradek& e = list[k];
    rows.push_back({{e.texty[1].str(), e.texty[2].str(), e.texty[3].str(), Amount(e.castka)}});
  }
  return rows;
}

// The value of a season's best (goals, or an average the rankings keep as "8.66") is shown
// with the decimal comma.
std::array<std::string, 3> Triple(const Ttrojice& t) {
  std::string value = t.texty[2].str();
  // Only a value made wholly of digits and dots is changed: "8.66" becomes "8,66", while a text
  // such as a name with a dot stays as it is.
  if (!value.empty() && std::all_of(value.begin(), value.end(),
                                    [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
    std::replace(value.begin(), value.end(), '.', ',');
  return {t.texty[1].str(), value, t.texty[3].str()};
}

int LastRecordedRound(const Trocnik& r) {
  // Gives the highest round from 1 to 48 with a nonzero place, so empty rounds before it do not
  // matter. It is 0 when no round was recorded.
  int last = 0;
  for (int i = 1; i <= 48; ++i) {
    if (r.prubeh[i] != 0) last = i;
  }
  return last;
}

}  // namespace

std::string CareerRecordName(int k) {
  static const char* kNames[] = {"Nejvyšší výhra", "Nejvyšší porážka", "Nejlepší střelec",
                                 "Nejlepší známka", "Nejlepší brankář"};
  // Any k outside 1..5 gives an empty name.
  return k >= 1 && k <= 5 ? kNames[k - 1] : "";
}

int CareerCurrentSeason(const Game& g) {
  // The clamp keeps every later index into rocniky within 1..kMaxSeasons, even when sezona holds 0
  // or too large a number.
  return std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons);
}

int CareerSeasonPlace(const Trocnik& season) {
  const int last = LastRecordedRound(season);
  // The place after the last recorded round; 0 means none.
  return last > 0 ? season.prubeh[last] : 0;
}

CareerSquad CareerSeasonSquad(const Game& g, int season) {
  CareerSquad out;
  // The first snapshot listed for the season decides the result. A snapshot without info returns
  // its error, and a read failure keeps the rows read before it together with the message.
  for (const SnapshotEntry& e : ListSeasonSnapshots(g)) {
    if (e.season != season) continue;
    if (!e.info) {
      out.error = e.error;
      return out;
    }
    try {
      for (const Thrac& p : SnapshotSquad(e.file)) {
        out.rows.push_back(
            {FullName(p.jmeno), p.post.str(), p.vek, p.schopnost1, p.schopnost2, p.cena});
      }
    } catch (const FileError& err) {
      out.error = err.what();
    }
    return out;
  }
  // No snapshot of that season was listed at all.
  out.error = "Ze sezóny " + std::to_string(season) + " se nezachoval snímek.";
  return out;
}

CareerSeasonView CareerSeason(const Game& g, int s) {
  CareerSeasonView v;
  const int current = CareerCurrentSeason(g);
  // A requested season outside 1..current is moved to the nearest end, so the view always reads a
  // kept season.
  s = std::clamp(s, 1, current);
  const Trocnik& r = g.kariera.rocniky[s];
  const Tligainfo* league = LeagueOf(g, r);
  v.season = s;
  v.klub = r.klub.str();
  v.liga = league != nullptr ? league->nazev.str() : std::string();
  v.league_key = league != nullptr ? league->klic.str() : std::string();
  v.kod = r.kod.str();
  v.uspesnost = r.uspesnost;
  v.cups = {r.fazenp.str(), r.fazepu.str(), r.fazelm.str()};
  for (int k = 1; k <= 4; ++k) v.finals[static_cast<size_t>(k - 1)] = FinalRow(r.finale[k]);
  v.purchases = Deals(r.koupe);
  v.sales = Deals(r.prodej);
  v.exchanges = Exchanges(r.vymena);

  // Details appear for any finished season. The current one shows them only once kolo has passed
  // 1, that is, after a league round.
  v.details = s < current || g.kolo > 1;
  if (!v.details) return v;
  // Records 1 and 2 read name, value, club; the user's best players (3 to 5) name, club, value.
  for (int k = 1; k <= 5; ++k) {
    const auto t = Triple(r.rekordy[k]);
    // For records 3 to 5 the second and third texts trade places, so every row lists name, then
    // the text stored third, then the text stored second.
    v.records[static_cast<size_t>(k - 1)] = k <= 2 ? t : std::array{t[0], t[2], t[1]};
  }
  for (int k = 1; k <= 3; ++k) {
    v.scorers[static_cast<size_t>(k - 1)] = Triple(r.strelci[k]);
    v.marks[static_cast<size_t>(k - 1)] = Triple(r.znamkari[k]);
    v.goalkeepers[static_cast<size_t>(k - 1)] = Triple(r.brankari[k]);
  }
  // The table has the league's club count of rows, or the current league's count when the season's
  // league is unknown. The number is clamped to 0..kMaxLeagueClubs.
  const int clubs = std::clamp<int>(league != nullptr ? league->pocettymu : g.aktliga.pocettymu, 0,
                                    kMaxLeagueClubs);
  for (int i = 1; i <= clubs; ++i) {
    v.table.push_back({std::to_string(i) + ".", r.tabulka[i].nazev.str(), r.tabulka[i].body,
                       r.tabulka[i].skore.str()});
  }
  const int last = LastRecordedRound(r);
  // A past season highlights its final place and draws the chart up to its last recorded round.
  // The current season highlights the user's live position and spans all of the league's rounds.
  if (s < current) {
    v.table_selected = last > 0 ? r.prubeh[last] : 0;
    v.chart_rounds = last;
  } else {
    v.table_selected = UserSlotValid(g) ? g.tymy[g.vastym].poradi : 0;
    v.chart_rounds = LeagueRounds(g.aktliga);
  }
  // A highlighted place beyond the table's rows is dropped rather than pointing past the table.
  if (v.table_selected > clubs) v.table_selected = 0;
  v.chart_places = clubs;
  // The chart starts at the point (0, 0). After it come only the rounds with a recorded place, so
  // unrecorded rounds leave a gap instead of a zero.
  v.chart.emplace_back(0, 0);
  for (int i = 1; i <= 48; ++i) {
    if (r.prubeh[i] != 0) v.chart.emplace_back(i, r.prubeh[i]);
  }
  return v;
}

std::optional<CareerFinalDetails> CareerFinal(const Game& g, int season, int k) {
  // Besides k outside 1..4 and seasons outside 1..current, a final whose home side has no name
  // counts as not held.
  if (k < 1 || k > 4 || season < 1 || season > CareerCurrentSeason(g)) return std::nullopt;
  const Tzapas& m = g.kariera.rocniky[season].finale[k];
  if (m.strana[1].nazev.empty()) return std::nullopt;
  static constexpr const char* kKeys[] = {kSuperCupDetailsKey, kUefaCupDetailsKey,
                                          kNationalCupDetailsKey, kChampionsLeagueDetailsKey};
  // The last rounds of the UEFA cup, the national cup and the Champions League.
  static constexpr int kRounds[] = {0, kUefaCupRounds, kCupRounds, kChampionsLeagueRounds};
  return CareerFinalDetails{kKeys[k - 1], kRounds[k - 1], m};
}

std::string CareerExportText(const Game& g, const std::string& created) {
  std::ostringstream out;
  const int current = CareerCurrentSeason(g);
  out << "DUX – kariéra manažera\n";
  if (!g.kariera.text.empty()) out << g.kariera.text.str() << "\n";
  out << "Vytvořeno: " << created << "\n";
  // kolo is the next round to play, so the rounds played are kolo - 1. A kolo of 1 or less prints
  // 0.
  out << "Odehraná ligová kola letošní sezóny: " << std::max(0, g.kolo - 1) << " z "
      << LeagueRounds(g.aktliga) << "\n";
  out << "Počet sezón: " << current << "\n";
  static const char* kCups[] = {"Národní pohár", "Pohár UEFA", "Liga mistrů"};
  static const char* kFinals[] = {"Superpohár", "Finále poháru UEFA", "Finále národního poháru",
                                  "Finále Ligy mistrů"};
  for (int s = 1; s <= current; ++s) {
    const CareerSeasonView v = CareerSeason(g, s);
    const Trocnik& r = g.kariera.rocniky[s];
    out << "\n=== " << s << ". sezóna";
    // Season s covers the years rok + s - 1 and rok + s. When rok is 0 or less, the year span is
    // left out.
    if (g.kariera.rok > 0) out << " (" << g.kariera.rok + s - 1 << "/" << g.kariera.rok + s << ")";
    out << " ===\n";
    out << "Klub: " << v.klub << " (" << v.kod << ")\n";
    out << "Liga: " << v.liga << "\n";
    const int place = CareerSeasonPlace(r);
    // A season with no recorded round prints "-" instead of a place.
    out << "Umístění: " << (place > 0 ? std::to_string(place) + "." : std::string("-")) << "\n";
    out << "Úspěšnost: " << v.uspesnost << " %\n";
    for (size_t k = 0; k < 3; ++k) {
      out << kCups[k] << ": " << (v.cups[k].empty() ? "-" : v.cups[k]) << "\n";
    }
    out << "Finále:\n";
    for (size_t k = 0; k < 4; ++k) {
      const CareerFinalRow& f = v.finals[k];
      out << "  " << kFinals[k] << ": ";
      if (f.home.empty()) {
        out << "-\n";
        continue;
      }
      out << f.home << " (" << f.home_country << ") – " << f.away << " (" << f.away_country << ") "
          << (f.played ? f.score : std::string("-:-")) << "\n";
    }
    // Events are read until the first empty text, at most 20. The heading is printed only when a
    // first event exists.
    for (int e = 1; e <= 20 && !r.udalosti[e].text.empty(); ++e) {
      if (e == 1) out << "Události:\n";
      out << "  " << static_cast<int>(r.udalosti[e].kolo) << ". kolo: " << r.udalosti[e].text.str();
      if (!r.udalosti[e].doplnek.empty()) out << " " << r.udalosti[e].doplnek.str();
      out << "\n";
    }
    if (v.details) {
      out << "Tabulka:\n";
      for (const CareerTableRow& t : v.table) {
        out << "  " << t.place << " " << t.club << " " << t.body << " b. " << t.skore << "\n";
      }
      out << "Průběh (místo po kolech):";
      // Starts at 1 to skip the chart's (0, 0) origin point.
      for (size_t i = 1; i < v.chart.size(); ++i) out << " " << v.chart[i].second;
      out << "\n";
      for (size_t k = 0; k < 5; ++k) {
        // A record with no name was never set and is left out.
        if (v.records[k][0].empty()) continue;
        out << CareerRecordName(static_cast<int>(k) + 1) << ": " << v.records[k][0] << ", ";
        // The best players carry their place in the league's ranking.
        if (k < 2) {
          out << v.records[k][1] << ", " << v.records[k][2] << "\n";
        } else {
          // For records 3 to 5 the third text of the reordered row comes first, and the second is
          // printed with the ranking suffix.
          out << v.records[k][2] << " (" << v.records[k][1] << ". v lize)\n";
        }
      }
      const auto best = [&](const char* title, const auto& list) {
        out << title << ":\n";
        for (size_t k = 0; k < 3; ++k) {
          if (list[k][0].empty()) continue;
          out << "  " << k + 1 << ". " << list[k][0] << " " << list[k][1] << " (" << list[k][2]
              << ")\n";
        }
      };
      best("Nejlepší střelci", v.scorers);
      best("Nejvyšší známky", v.marks);
      best("Nejlepší brankáři", v.goalkeepers);
    }
    // Each cell of a deal row ends with a semicolon. An empty list prints "žádné" on the title
    // line.
    const auto deals = [&](const char* title, const std::vector<CareerDealRow>& rows) {
      out << title << ":";
      if (rows.empty()) out << " žádné";
      out << "\n";
      for (const CareerDealRow& d : rows) {
        out << " ";
        for (const std::string& cell : d.cells) out << " " << cell << ";";
        out << "\n";
      }
    };
    deals("Nákupy", v.purchases);
    deals("Prodeje", v.sales);
    deals("Výměny", v.exchanges);
  }
  // The club section is written only when the user's slot is valid.
  if (UserSlotValid(g)) {
    const Ttym& club = g.tymy[g.vastym];
    out << "\n=== Klub dnes ===\n";
    out << club.nazev.str() << " (" << club.kratkynazev.str() << "), " << club.zeme.str() << "\n";
    out << "Stadion: " << club.stadion.str() << ", " << FormatMoney(club.kapacita) << " míst\n";
    out << "Peníze: " << Amount(club.penize) << "\n";
    out << "Hráči (jméno; post; stát; věk; cena; schopnosti; zápasy; góly; smlouva; plat):\n";
    for (const Thrac& p : club.hraci) {
      // Empty squad slots are skipped, wherever they lie in the list.
      if (!p.occupied()) continue;
      out << "  " << DisplayName(p.jmeno) << "; " << p.post.str() << "; " << p.stat.str() << "; "
          << static_cast<int>(p.vek) << "; " << Amount(p.cena) << "; "
          << static_cast<int>(p.schopnost1) << "/" << static_cast<int>(p.schopnost2) << "; "
          << static_cast<int>(p.zapasy) << "; " << static_cast<int>(p.goly) << "; " << p.smlouva
          << "; " << Amount(p.plat) << "\n";
    }
  }
  return out.str();
}

HubSummary SummariseHub(const Game& g) {
  HubSummary hub;
  const SeasonProgramme programme = ReadSeasonProgramme(g);
  const int maximum = SeasonGaugeMaximum(g);
  // Whole-number division would divide by zero below a hundred weeks.
  if (maximum > 0)
    hub.percent = static_cast<int>(std::lround(100.0 * SeasonGaugePosition(g) / maximum));
  hub.week = CurrentWeekLabel(g, programme);
  if (const std::optional<NextMatchInfo> next = NextMatch(g, programme)) {
    // The venue, when present, follows the competition after a comma.
    hub.opponent = CzechUpper(next->opponent);
    hub.competition = next->competition;
    if (!next->venue.empty()) hub.competition += ", " + next->venue;
  }
  hub.season = SeasonLabel(g);
  return hub;
}

// Writes one flat record in a fixed order, so any reader must follow this same order. Texts built
// here in UTF-8 pass through Utf8ToCp1250, while the game's own text fields are written as they
// are stored.
std::string CareerExportValues(const Game& g, const HubSummary& hub, const std::string& created) {
  ValueWriter w;
  const auto text = [&w](const std::string& utf8) { w.WriteText(Utf8ToCp1250(utf8)); };
  const int seasons = CareerCurrentSeason(g);
  w.WriteByte(g.kolo);
  w.WriteByte(hub.percent);
  for (const std::string* label : {&hub.week, &hub.opponent, &hub.competition, &hub.season})
    text(*label);
  w.WriteText(g.kariera.text);
  text(created);
  w.WriteNumber(LeagueRounds(g.aktliga));
  w.WriteByte(seasons);
  for (int s = 1; s <= seasons; ++s) {
    const Trocnik& r = g.kariera.rocniky[s];
    // Uses the same stop-at-first-empty rule as the text export, so both list the same events.
    const int events = Filled(r.udalosti, [](const Tudalost& e) { return !e.text.empty(); });
    w.WriteByte(events);
    for (int e = 1; e <= events; ++e) {
      w.WriteByte(r.udalosti[e].kolo);
      w.WriteText(r.udalosti[e].text);
      w.WriteText(r.udalosti[e].doplnek);
    }
    const Tligainfo* league = LeagueOf(g, r);
    w.WriteText(r.klub);
    w.WriteText(league != nullptr ? league->nazev.raw() : std::string_view());
    // An unknown league writes an empty name and a club count of 0, so the record keeps its shape.
    w.WriteByte(league != nullptr ? league->pocettymu : 0);
    w.WriteText(r.kod);
    w.WriteByte(r.uspesnost);
    w.WriteText(r.fazenp);
    w.WriteText(r.fazepu);
    w.WriteText(r.fazelm);
    // Every table row and every prubeh entry is written whatever the league's size. The reader
    // therefore sees a fixed number of entries per season.
    for (const Tradektabulky& t : r.tabulka) {
      w.WriteText(t.nazev);
      w.WriteNumber(t.body);
      w.WriteText(t.skore);
    }
    for (int8_t place : r.prubeh) w.WriteByte(place);
    const auto triple = [&w](const Ttrojice& t) {
      for (const auto& entry : t.texty) w.WriteText(entry);
    };
    for (const Ttrojice& t : r.rekordy) triple(t);
    for (int k = 1; k <= 3; ++k) {
      triple(r.strelci[k]);
      triple(r.znamkari[k]);
      triple(r.brankari[k]);
    }
    for (const Tzapas& f : r.finale) {
      for (int side = 1; side <= 2; ++side) {
        w.WriteText(f.strana[side].nazev);
        w.WriteText(f.strana[side].zeme);
        w.WriteByte(f.strana[side].goly);
      }
    }
    for (int k = 1; k <= 20; ++k) {
      for (const Tobchod* deal : {&r.koupe[k], &r.prodej[k]}) {
        w.WriteText(deal->hrac);
        w.WriteText(deal->klub);
        w.WriteNumber(deal->castka);
      }
      // The exchange's texts are wrapped in a Ttrojice so they go through the same writer as the
      // records.
      triple(Ttrojice{r.vymena[k].texty});
      w.WriteNumber(r.vymena[k].castka);
    }
  }
  // Without a valid user slot, the blank club's fields are written, so the record keeps its
  // layout.
  const Ttym& club = UserSlotValid(g) ? g.tymy[g.vastym] : g.BlankClub;
  w.WriteText(club.nazev);
  w.WriteText(club.kratkynazev);
  w.WriteText(club.stadion);
  w.WriteText(club.zeme);
  w.WriteByte(club.vybaveni);
  w.WriteByte(club.travnik);
  w.WriteNumber(club.penize);
  w.WriteNumber(club.stavba);
  w.WriteNumber(club.kapacita);
  for (int32_t income : club.prijmy) w.WriteNumber(income);
  // Writes slots 1..PlayerCount in order, without the occupied() check used by the text export.
  const int players = PlayerCount(club);
  w.WriteByte(players);
  for (int i = 1; i <= players; ++i) {
    const Thrac& p = club.hraci[i];
    w.WriteText(p.jmeno);
    w.WriteText(p.post);
    w.WriteText(p.stat);
    w.WriteByte(p.vek);
    w.WriteNumber(p.cena);
    w.WriteByte(p.schopnost1);
    w.WriteByte(p.schopnost2);
    w.WriteByte(FormClass(p.forma));
    // Condition goes out as text of its rounded value, not as a byte.
    w.WriteText(std::to_string(std::lround(p.kondice)));
    w.WriteByte(p.nehraje);
    w.WriteByte(p.zlute);
    w.WriteByte(p.cervene);
    w.WriteNumber(p.znamky);
    w.WriteByte(p.zapasy);
    // A contract's years are a whole number; the byte keeps the years a player can have.
    w.WriteByte(p.smlouva);
    w.WriteNumber(p.plat);
  }
  return w.bytes();
}

void ExportCareer(const Game& g, const std::filesystem::path& file, const std::string& created,
                  CareerExportFormat format) {
  if (format == CareerExportFormat::kText) {
    WriteFileAtomic(file, CareerExportText(g, created));
    return;
  }
  // The hub's summary is read first, so that a schedule that cannot be read leaves no file.
  const HubSummary hub = SummariseHub(g);
  WriteFileAtomic(file, CareerExportValues(g, hub, created));
}

}  // namespace dux
