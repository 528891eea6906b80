// The player search.
#include "views/player_search.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/names.h"
#include "model/club_file.h"
#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/game_paths.h"
#include "model/league_registry.h"
#include "model/lineup_mode.h"
#include "model/squad.h"
#include "valuation/valuation.h"
#include "views/other_clubs.h"

namespace dux {
namespace {

constexpr std::string_view kFastMatchCode = "kvakvakvapesdomy";
constexpr int16_t kFastMatchSpeed = 50;

// Windows-1250 letters: lower case, and lower case without diacritics.
struct LetterTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> plain{};
  // Both tables start as the identity, so bytes that are not listed map to themselves. plain is
  // derived from lower, so an upper-case accented letter reaches its base letter through its
  // lower-case form.
  LetterTables() {
    for (int c = 0; c < 256; ++c) lower[c] = plain[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) lower[c] = static_cast<unsigned char>(c + 32);
    // Š Ś Ť Ž Ź Ł Ą Ş Ż Ľ, then À..Þ but × (0xD7).
    static constexpr std::pair<int, int> kPairs[] = {
        {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
        {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}};
    for (auto [upper, low] : kPairs) lower[upper] = static_cast<unsigned char>(low);
    for (int c = 0xC0; c <= 0xDE; ++c) {
      if (c != 0xD7) lower[c] = static_cast<unsigned char>(c + 0x20);
    }
    for (int c = 0; c < 256; ++c) plain[c] = lower[c];
    static constexpr std::pair<int, char> kPlain[] = {
        {0x9A, 's'}, {0x9C, 's'}, {0x9D, 't'}, {0x9E, 'z'}, {0x9F, 'z'}, {0xB3, 'l'}, {0xB9, 'a'},
        {0xBA, 's'}, {0xBF, 'z'}, {0xBE, 'l'}, {0xE0, 'r'}, {0xE1, 'a'}, {0xE2, 'a'}, {0xE3, 'a'},
        {0xE4, 'a'}, {0xE5, 'l'}, {0xE6, 'c'}, {0xE7, 'c'}, {0xE8, 'c'}, {0xE9, 'e'}, {0xEA, 'e'},
        {0xEB, 'e'}, {0xEC, 'e'}, {0xED, 'i'}, {0xEE, 'i'}, {0xEF, 'd'}, {0xF0, 'd'}, {0xF1, 'n'},
        {0xF2, 'n'}, {0xF3, 'o'}, {0xF4, 'o'}, {0xF5, 'o'}, {0xF6, 'o'}, {0xF8, 'r'}, {0xF9, 'u'},
        {0xFA, 'u'}, {0xFB, 'u'}, {0xFC, 'u'}, {0xFD, 'y'}, {0xFE, 't'}};
    // For each byte, plain takes the base letter of the byte's lower-case form when that form is
    // listed in kPlain.
    for (int c = 0; c < 256; ++c) {
      for (auto [accented, base] : kPlain) {
        if (lower[c] == accented) plain[c] = static_cast<unsigned char>(base);
      }
    }
  }
};

// Built once on first use; a function-local static is initialized only once, even with concurrent
// callers.
const LetterTables& Letters() {
  static const LetterTables tables;
  return tables;
}

// A byte-for-byte lookup, so the result keeps the input's length.
std::string Mapped(std::string_view cp1250, const std::array<unsigned char, 256>& table) {
  std::string out(cp1250);
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

bool Within(int value, int from, int to) {
  return from <= value && value <= to;
}

// The prepared form: the texts it compares, converted once per search.
struct Conditions {
  // Only a reference is held, so a Conditions must not outlive the form it was built from.
  const SearchForm& form;
  std::string country;
  std::string typed;

  // When the position check is on, a post other than the four letters never passes.
  bool PositionAllowed(const Text<1>& post) const {
    if (post == "B") return form.pb;
    if (post == "O") return form.po;
    if (post == "Z") return form.pz;
    if (post == "U") return form.pu;
    return false;
  }

  // Every switched-on check must pass, and a switched-off one is ignored. The country check
  // applies only for narcb 0 or 1 and compares the player's stat with the prepared country
  // exactly.
  bool Matches(const Thrac& p) const {
    if (form.fscb && !Within(p.schopnost1, form.fs1, form.fs2)) return false;
    if (form.tscb && !Within(p.schopnost2, form.ts1, form.ts2)) return false;
    if (form.vcb && !Within(p.vek, form.v1, form.v2)) return false;
    if (form.pcb && !PositionAllowed(p.post)) return false;
    if (form.ncb && (form.narcb == 0 || form.narcb == 1) && p.stat.str() != country) return false;
    if (form.jcb && !NameMatches(DisplayName(p.jmeno), typed)) return false;
    return true;
  }
};

void AddRows(Game& g, const Conditions& conditions, int league, std::span<const Ttym> clubs,
             std::vector<SearchRow>& rows) {
  const std::string liga = g.ligy[league].nazev.str();
  for (const Ttym& club : clubs) {
    // Computed per club, because in the registry's last league each club keeps its own level.
    const int level = ValuationLevel(g, league, club);
    for (int s = 1; s <= kMaxSquad; ++s) {
      const Thrac& p = club.hraci[s];
      // The loan test comes before the empty-slot test, and slots are read only up to the first
      // unoccupied one.
      if (IsAwayOnLoan(p)) continue;
      if (!p.occupied()) break;
      if (!conditions.Matches(p)) continue;
      SearchRow row;
      row.jmeno = p.jmeno;
      row.name = DisplayName(p.jmeno);
      row.post = p.post.str();
      row.stat = p.stat.str();
      row.vek = p.vek;
      // A positive stored price is kept; otherwise a price is computed for this row only, drawing
      // from g.random. A price of 50 or less, e.g. 40, is listed as "Dorostenec".
      row.cena = p.cena > 0 ? p.cena : PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
      row.price = row.cena <= 50 ? "Dorostenec" : FormatAmount(row.cena);
      row.schopnost1 = p.schopnost1;
      row.schopnost2 = p.schopnost2;
      row.klub = club.nazev.str();
      row.liga = liga;
      row.league = league;
      row.kod = club.kod;
      rows.push_back(std::move(row));
    }
  }
}

}  // namespace

bool NameMatches(const std::string& display_name, const std::string& typed) {
  const LetterTables& t = Letters();
  // Both texts are compared in Windows-1250, so each letter is one byte for the tables. The typed
  // text counts as plain when mapping it to plain letters gives the same as lower-casing it. "Dvo"
  // gives "dvo" both ways and is sought in the plain name. "ř" differs, so it is sought in the
  // lower-cased name and finds only names with that letter. An empty text is found in every name.
  const std::string typed_cp = Utf8ToCp1250(typed);
  const std::string name_cp = Utf8ToCp1250(display_name);
  const std::string typed_lower = Mapped(typed_cp, t.lower);
  const bool plain_typed = Mapped(typed_cp, t.plain) == typed_lower;
  if (plain_typed) return Mapped(name_cp, t.plain).find(typed_lower) != std::string::npos;
  return Mapped(name_cp, t.lower).find(typed_lower) != std::string::npos;
}

std::vector<std::string> SearchFormProblems(const SearchForm& form) {
  std::vector<std::string> problems;
  // The checks are independent, so several messages can come back at once. The typed country is
  // measured in Windows-1250 bytes, so a letter with diacritics counts as one character.
  if (form.one_league && form.league == 0)
    problems.emplace_back("Pokud chcete hledat v určité lize, musíte vybrat ve které.");
  if (form.ncb && form.narcb == 0 && form.seznar.empty())
    problems.emplace_back("Pokud chcete použít k vyhledávání národnost hráče, musíte ji zadat.");
  if (form.ncb && form.narcb == 1 && Utf8ToCp1250(form.jinanar).size() < kMaxTypedCountry)
    problems.emplace_back("Zadaná národnost není správná(musí být složena ze tří znaků).");
  return problems;
}

void ApplySearchCode(Game& g, const SearchForm& form) {
  // Only an exact match of the whole name entry sets the speed; the entry is not cleared, so the
  // search still runs with that text.
  if (form.jm == kFastMatchCode) g.nastaveni.rychlostzapasu = kFastMatchSpeed;
}

std::vector<std::string> SearchCountries(const Game& g) {
  std::vector<std::string> countries;
  for (int l = 1; l <= g.pocetlig; ++l) {
    const std::string code = g.ligy[l].zeme.str();
    // Empty codes are skipped, and a repeated code keeps the place of its first league.
    if (!code.empty() && std::find(countries.begin(), countries.end(), code) == countries.end())
      countries.push_back(code);
  }
  return countries;
}

std::vector<SearchRow> SearchPlayers(Game& g, const SearchForm& form) {
  // The country compared is seznar for narcb 0 and jinanar otherwise; Matches uses it only for
  // narcb 0 or 1.
  Conditions conditions{form, form.narcb == 0 ? form.seznar : form.jinanar, form.jm};
  std::vector<SearchRow> rows;
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (form.one_league && form.league != l) continue;
    const Tligainfo& info = g.ligy[l];
    if (info.pocettymu < 1) continue;
    // The user's league is told by its key: two leagues may share a name.
    if (info.klic == g.aktliga.klic) {
      // The user's league is read from the clubs in memory, tymy[1..pocettymu].
      AddRows(g, conditions, l,
              std::span<const Ttym>(&g.tymy[1], static_cast<size_t>(g.aktliga.pocettymu)), rows);
      continue;
    }
    // A key that IsSafeNamePart rejects is skipped, since it would become part of a file name.
    // Each other league's club file is read afresh on every search.
    if (!IsSafeNamePart(info.klic.raw())) continue;
    const std::vector<Ttym> clubs =
        ReadClubFile(g.paths.output(std::string(info.klic.raw()) + "tymy.dux"));
    AddRows(g, conditions, l, clubs, rows);
  }
  return rows;
}

std::string SearchResultMessage(size_t found) {
  const std::string n = std::to_string(found);
  // Czech number forms: 1 takes the singular; 2 to 4 take "hráči", e.g. 3 gives "Byli nalezeni 3
  // hráči."; 5 or more take "hráčů".
  if (found == 0) return "Žádný hráč nebyl nalezen.";
  if (found == 1) return "Byl nalezen " + n + " hráč.";
  if (found <= 4) return "Byli nalezeni " + n + " hráči.";
  return "Bylo nalezeno " + n + " hráčů.";
}

bool SortSearchRows(std::vector<SearchRow>& rows, SearchOrder order) {
  // Above kMaxSortedRows the rows are left untouched and false is returned.
  if (rows.size() > kMaxSortedRows) return false;
  const auto first_letter = [](const SearchRow& r) {
    return r.post.empty() ? 0 : static_cast<unsigned char>(r.post[0]);
  };
  // Each case is a strict "less", as std::stable_sort needs, so equal keys keep the search's
  // order. Position compares only the first byte of post, and an empty post sorts first.
  std::stable_sort(rows.begin(), rows.end(), [&](const SearchRow& a, const SearchRow& b) {
    switch (order) {
      case SearchOrder::kQuality:
        return a.schopnost1 + a.schopnost2 > b.schopnost1 + b.schopnost2;
      case SearchOrder::kPosition:
        return first_letter(a) < first_letter(b);
      case SearchOrder::kAge:
        return a.vek < b.vek;
    }
    return false;
  });
  return true;
}

ListedClub LoadListedClub(Game& g, const SearchRow& row) {
  ListedClub listed;
  // sestavahrac is cleared first, so every early return leaves no player selected.
  g.sestavahrac = 0;
  if (row.league < 1 || row.league > g.pocetlig) return listed;
  if (g.ligy[row.league].klic == g.aktliga.klic) {
    const int slot = FindTeam(g, row.kod);
    if (slot == 0) return listed;
    listed.slot = slot;
    // A club of the user's league is not copied: the line-up screen works on its slot in tymy.
    listed.mode = slot == g.vastym ? kLineupOwnClub : kLineupLeagueClubInPlace;
    g.sestavahrac = static_cast<int8_t>(FindPlayer(g.tymy[slot], row.jmeno));
    g.sestavaliga = g.aktliga.klic;
    return listed;
  }
  const Tligainfo& info = g.ligy[row.league];
  int index = 0;
  // The loop does not stop at a match, so the last registry club with the key wins. With none,
  // index stays 0 and LoadClubForView returns an empty mode.
  for (int i = 1; i <= info.pocettymu && i <= kMaxRegistryClubs; ++i) {
    if (info.kluby[i].kod == row.kod) index = i;
  }
  listed.mode = LoadClubForView(g, row.league, index, listed.club);
  if (listed.mode.empty()) return listed;
  // The player is looked up in the loaded copy, whose prices LoadClubForView has recomputed.
  g.sestavahrac = static_cast<int8_t>(FindPlayer(listed.club, row.jmeno));
  return listed;
}

}  // namespace dux
