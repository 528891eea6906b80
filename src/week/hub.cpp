// The hub's rules: programme, information panel, menu answers, line-up and fixtures rows.
#include "week/hub.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/club_file.h"
#include "model/cp1250.h"
#include "model/game_paths.h"
#include "model/league_registry.h"
#include "model/schedule_file.h"
#include "model/squad.h"
#include "valuation/valuation.h"
#include "week/league_round.h"
#include "week/schedule.h"

namespace dux {
namespace {

// Returns the single character of a one-character Text, or '\0' when it is empty, so the
// comparisons with week codes never read from an empty value.
char Code(const Text<1>& t) {
  return t.empty() ? '\0' : t.raw()[0];
}

// Joins a number and a suffix, for example 3 and ". kolo" give "3. kolo".
std::string Numbered(int n, const char* what) {
  return std::to_string(n) + what;
}

// The round names of the cups by the week of the competition (1-based).
std::string NationalCupRound(int week) {
  static const std::array<const char*, 6> kNames = {"2. kolo",     "3. kolo",    "4. kolo",
                                                    "Čtvrtfinále", "Semifinále", "Finále"};
  // Week n of the cup takes the n-th name, so week 1 is "2. kolo" and week 6 is "Finále". From
  // week 7 on the label falls back to a plain number, for example "7. kolo".
  return week >= 1 && week <= 6 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

std::string UefaRound(int week) {
  static const std::array<const char*, 15> kNames = {
      "3. předkolo", "Odvety 3. předkola", "1. kolo",     "Odvety 1. kola",
      "2. kolo",     "Odvety 2. kola",     "3. kolo",     "Odvety 3. kola",
      "4. kolo",     "Odvety 4. kola",     "Čtvrtfinále", "Odvety čtvrtfinále",
      "Semifinále",  "Odvety semifinále",  "Finále"};
  // Each first leg is followed by its return leg, for example week 2 gives "Odvety 3. předkola".
  // Weeks after 15, or below 1, get a numbered label.
  return week >= 1 && week <= 15 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

std::string ChampionsLeagueRound(int week) {
  static const std::array<const char*, 19> kNames = {"1. předkolo",
                                                     "Odvety 1. předkola",
                                                     "2. předkolo",
                                                     "Odvety 2. předkola",
                                                     "3. předkolo",
                                                     "Odvety 3. předkola",
                                                     "Skupiny - 1. kolo",
                                                     "Skupiny - 2. kolo",
                                                     "Skupiny - 3. kolo",
                                                     "Skupiny - 4. kolo",
                                                     "Skupiny - 5. kolo",
                                                     "Skupiny - 6. kolo",
                                                     "Osmifinále",
                                                     "Odvety osmifinále",
                                                     "Čtvrtfinále",
                                                     "Odvety čtvrtfinále",
                                                     "Semifinále",
                                                     "Odvety semifinále",
                                                     "Finále"};
  // Weeks 7–12 are the six group rounds and week 13 is "Osmifinále". Any week outside 1–19 gets a
  // numbered label.
  return week >= 1 && week <= 19 ? kNames[static_cast<size_t>(week - 1)] : Numbered(week, ". kolo");
}

// The user's slot must lie within 1..pocettymu. Every function here that indexes g.tymy[g.vastym]
// checks this first.
bool UserSlotValid(const Game& g) {
  return g.vastym >= 1 && g.vastym <= g.aktliga.pocettymu;
}

// Lower-case Windows-1250 letters and their capitals.
unsigned char UpperCp1250(unsigned char c) {
  // ASCII lower-case letters move down by 32, for example 'a' (97) becomes 'A' (65).
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Most accented lower-case letters sit 0x20 above their capitals in this block. The one excluded
  // byte falls through to the switch and is returned unchanged.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  // Letters whose capitals are not at a fixed offset are mapped one by one. Every other byte,
  // including capitals, digits and punctuation, comes back as it is.
  switch (c) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // ś
    case 0x9D:
      return 0x8D;  // ť
    case 0x9E:
      return 0x8E;  // ž
    case 0x9F:
      return 0x8F;  // ź
    case 0xB3:
      return 0xA3;  // ł
    case 0xB9:
      return 0xA5;  // ą
    case 0xBA:
      return 0xAA;  // ş
    case 0xBE:
      return 0xBC;  // ľ
    case 0xBF:
      return 0xAF;  // ż
    default:
      return c;
  }
}

}  // namespace

// Builds one row per counted week. It uses seen[] to count how often each week code has occurred
// so far, so the n-th league week becomes "n. kolo" and the n-th cup week takes the n-th cup round
// name.
SeasonProgramme BuildSeasonProgramme(const Game& g, const std::vector<std::string>& schedule) {
  SeasonProgramme out;
  const std::vector<char> weeks = CountedWeeks(schedule, ExtraRoundsPerHalf(g.aktliga));
  // The counter is indexed through unsigned char, so a code with a negative char value still lands
  // within 0–255.
  std::array<int, 256> seen{};
  const std::string league = g.aktliga.nazevligy.str();
  // A league that has no cup name of its own shows "Národní pohár".
  const std::string cup =
      g.aktliga.nazevpoharu.empty() ? std::string("Národní pohár") : g.aktliga.nazevpoharu.str();
  for (char code : weeks) {
    // n is 1-based: the first time a code appears it gets 1.
    const int n = ++seen[static_cast<unsigned char>(code)];
    ProgrammeRow row;
    row.code = code;
    switch (code) {
      case kWeekFriendly:
        row = {code, "Přátelské utkání", Numbered(n, ". zápas")};
        break;
      case kWeekSuperCup:
        row = {code, "Evropský superpohár", "Finále"};
        break;
      case kWeekDuxCup:
        row = {code, "Pohár DUX", "Finále"};
        break;
      case kWeekLeague:
        row = {code, league, Numbered(n, ". kolo")};
        break;
      case kWeekNationalCup:
        row = {code, cup, NationalCupRound(n)};
        break;
      case kWeekNationalTeam:
        row = {code, "Reprezentační utkání", Numbered(n, ". zápas")};
        break;
      case kWeekUefaCup:
        row = {code, "Pohár UEFA", UefaRound(n)};
        break;
      case kWeekChampionsLeague:
        row = {code, "Liga mistrů", ChampionsLeagueRound(n)};
        break;
      default:
        // An unknown code shows itself as the competition name, with no round label.
        row = {code, std::string(1, code), ""};
        break;
    }
    // programsezony and rows grow in step, so week w is entry w-1 in both.
    out.programsezony.push_back(code);
    out.rows.push_back(std::move(row));
  }
  // The end-of-season marker is added only to programsezony, which is therefore one entry longer
  // than rows. NextMatch stops on this marker, and CurrentWeekLabel treats a position past the
  // rows as the season's end.
  out.programsezony.push_back(kWeekSeasonEnd);
  return out;
}

SeasonProgramme ReadSeasonProgramme(const Game& g) {
  return BuildSeasonProgramme(g, ReadSchedule(g.paths.output("rozpis.dux")));
}

// Czech plural of "point": 1 gives " bod", 2–4 give " body", and 0 or 5 and more give " bodů", for
// example 7 gives "7 bodů".
std::string PointsUnit(int points) {
  if (points == 1) return " bod";
  if (points >= 2 && points <= 4) return " body";
  return " bodů";
}

// Groups the digits in threes with spaces. For 1234567 (len 7), spaces go before i=1 and i=4,
// giving "1 234 567". For -1500 the result is "-1 500".
std::string FormatMoney(int64_t amount) {
  const bool negative = amount < 0;
  std::string digits = std::to_string(negative ? -amount : amount);
  std::string out;
  const int len = static_cast<int>(digits.size());
  for (int i = 0; i < len; ++i) {
    // A space goes before a digit when the number of digits from it to the end is a multiple of
    // three. The first digit never gets one.
    if (i > 0 && (len - i) % 3 == 0) out.push_back(' ');
    out.push_back(digits[static_cast<size_t>(i)]);
  }
  return negative ? "-" + out : out;
}

// Converts the text to Windows-1250 so each Czech letter is a single byte, upper-cases byte by
// byte, then converts back to UTF-8.
std::string CzechUpper(const std::string& text) {
  std::string bytes = Utf8ToCp1250(text);
  for (char& c : bytes) c = static_cast<char>(UpperCp1250(static_cast<unsigned char>(c)));
  return Cp1250ToUtf8(bytes);
}

void RefreshInfoState(Game& g, int today_year, int today_month) {
  // The season is clamped to 1..kMaxSeasons, so the rocniky index stays in range even if sezona is
  // out of range.
  const int season = std::clamp<int>(g.kariera.sezona, 1, kMaxSeasons);
  const int n = g.aktliga.pocettymu;
  if (UserSlotValid(g)) {
    Trocnik& entry = g.kariera.rocniky[season];
    entry.klub = g.tymy[g.vastym].nazev;
    entry.kod = g.tymy[g.vastym].kod;
    entry.liga = static_cast<int8_t>(LeagueIndex(g, g.aktliga.klic));
  }
  for (int c = 1; c <= n; ++c) {
    Ttym& club = g.tymy[c];
    // kolo is the next round, so kolo-1 rounds have been played. Success is the points as a
    // percentage of the maximum 3 per round: kolo 5 with 7 points gives 7/12*100 = 58.3 before
    // ToInteger. Before round 2 it is 0, which also avoids dividing by zero.
    club.uspesnost =
        g.kolo < 2 ? 0 : ToInteger(static_cast<double>(club.body) / (3.0 * (g.kolo - 1)) * 100.0);
  }
  if (UserSlotValid(g)) {
    // The value is clamped to 0..100 before it is narrowed to int8_t.
    g.kariera.uspesnostsezony =
        static_cast<int8_t>(std::clamp<int32_t>(g.tymy[g.vastym].uspesnost, 0, 100));
    g.kariera.rocniky[season].uspesnost = g.kariera.uspesnostsezony;
  }
  // Set only once. Months before August belong to a season begun the previous year: March 2005
  // gives 2004, September 2005 gives 2005. The year is never below 2001.
  if (g.kariera.rok == 0) {
    const int year = today_month < 8 ? today_year - 1 : today_year;
    g.kariera.rok = std::max(2001, year);
  }
  // From round 2, a club still without a place gets its slot number, so every place has a club for
  // TableExcerpt to find.
  if (g.kolo >= 2) {
    for (int c = 1; c <= n; ++c) {
      if (g.tymy[c].poradi == 0) g.tymy[c].poradi = static_cast<int8_t>(c);
    }
  }
}

std::string SeasonLabel(const Game& g) {
  // Each elapsed season adds a year. For example rok 2001 and sezona 3 give "Sezóna  2003 /
  // 2004:".
  const int year = g.kariera.rok + std::max(0, g.kariera.sezona - 1);
  return "Sezóna  " + std::to_string(year) + " / " + std::to_string(year + 1) + ":";
}

std::vector<TableExcerptRow> TableExcerpt(const Game& g) {
  std::vector<TableExcerptRow> rows;
  const int n = g.aktliga.pocettymu;
  if (g.kolo < 2 || !UserSlotValid(g)) return rows;
  // Fewer than five clubs show them all.
  const int start = std::max(1, std::min(g.tymy[g.vastym].poradi - 2, n - 4));
  for (int place = start; place < start + 5 && place <= n; ++place) {
    // Searches for the club holding this place. A place held by no club is skipped, so the excerpt
    // can have fewer than five rows.
    for (int c = 1; c <= n; ++c) {
      if (g.tymy[c].poradi != place) continue;
      rows.push_back(
          {place, CzechUpper(g.tymy[c].kratkynazev.str()), g.tymy[c].body, c == g.vastym});
      break;
    }
  }
  return rows;
}

std::string StandingText(const Game& g) {
  if (g.kolo < 2 || !UserSlotValid(g)) return {};
  const Ttym& club = g.tymy[g.vastym];
  return std::to_string(club.poradi) + ". místo, " + std::to_string(club.body) +
         PointsUnit(club.body);
}

int SeasonGaugeMaximum(const Game& g) {
  return SeasonWeeks(g.aktliga);
}

int SeasonGaugePosition(const Game& g) {
  // pozice is the 1-based current week, so the gauge shows the weeks already completed, clamped to
  // 0..the season's week count.
  return std::clamp(g.pozice - 1, 0, SeasonGaugeMaximum(g));
}

std::string CurrentWeekLabel(const Game& g, const SeasonProgramme& programme) {
  const int w = g.pozice;
  // A position past the last row, or a current week coded as season's end, reads "Konec sezóny".
  // This is checked before the lower bound.
  if (w > static_cast<int>(programme.rows.size()) || Code(g.tyden) == kWeekSeasonEnd)
    return "Konec sezóny";
  if (w < 1) return {};
  const ProgrammeRow& row = programme.rows[static_cast<size_t>(w - 1)];
  // The label joins competition and round, for example "Pohár UEFA - 1. kolo".
  return row.druh + " - " + row.kolo;
}

// Scans from the current week (at least 1) for the first league week. The opponent comes from
// souperi for round kolo, not from the week's index. Reaching the end marker, or any out-of-range
// value, gives no match.
std::optional<NextMatchInfo> NextMatch(const Game& g, const SeasonProgramme& programme) {
  if (!UserSlotValid(g)) return std::nullopt;
  const int rounds = LeagueRounds(g.aktliga);
  for (size_t w = static_cast<size_t>(std::max(1, static_cast<int>(g.pozice)));
       w <= programme.programsezony.size(); ++w) {
    const char code = programme.programsezony[w - 1];
    if (code == kWeekSeasonEnd) return std::nullopt;
    if (code != kWeekLeague) continue;
    // kolo outside 1..rounds means every league round has been played, so there is no next league
    // match.
    if (g.kolo < 1 || g.kolo > rounds) return std::nullopt;
    const Tsouper& s = g.souperi[g.vastym][g.kolo];
    if (s.souper < 1 || s.souper > g.aktliga.pocettymu) return std::nullopt;
    return NextMatchInfo{g.tymy[s.souper].nazev.str(), std::to_string(g.kolo) + ". kolo ligy",
                         s.misto.str(), s.souper};
  }
  return std::nullopt;
}

std::string NewsTickerText(const Game& g) {
  std::string out;
  bool first = true;
  for (const auto& news : g.novinky) {
    if (news.empty()) continue;
    // The first news item is preceded by 20 blanks and each later one by 60. Empty slots are
    // skipped.
    out += std::string(first ? 20 : 60, ' ') + news.str();
    first = false;
  }
  return out;
}

// Stores the text in the first empty slot. When every slot is full, the text is dropped. Empty
// text is ignored because an empty slot marks a free place.
void AddNews(Game& g, const std::string& text) {
  if (text.empty()) return;
  for (auto& news : g.novinky) {
    if (news.empty()) {
      news = text;
      return;
    }
  }
}

// The tags come in tens whose tens digit matches one of the single-digit tags 1–6. An unknown tag
// gets "DUX".
std::string MenuCommandName(int tag) {
  switch (tag) {
    case 1:
      return "Hra";
    case 2:
      return "Klub";
    case 3:
      return "Liga";
    case 4:
      return "Zápasy";
    case 5:
      return "Poháry";
    case 6:
      return "Reprezentace";
    case 11:
      return "Návod";
    case 12:
      return "Autoři";
    case 13:
      return "Uložit hru";
    case 14:
      return "Konec hry";
    case 21:
      return "Můj tým";
    case 22:
      return "Ostatní týmy";
    case 23:
      return "Stadion";
    case 24:
      return "Domácí trh hráčů";
    case 25:
      return "Evropský trh hráčů";
    case 26:
      return "Vyhledávání hráčů";
    case 27:
      return "Kariéra";
    case 31:
      return "Tabulka týmů";
    case 32:
      return "Nejlepší střelci";
    case 33:
      return "Nejlepší brankáři";
    case 34:
      return "Nejvyšší známky";
    case 35:
      return "All-Stars ligy";
    case 36:
      return "Přestupová listina";
    case 37:
      return "Návštěvnost";
    case 41:
      return "Zápasy ligy";
    case 42:
      return "Program sezóny";
    case 43:
      return "Přátelská utkání";
    case 51:
      return "Národní pohár";
    case 52:
      return "Liga mistrů";
    case 53:
      return "Pohár UEFA";
    case 54:
      return "Superpohár";
    case 55:
      return "Pohár DUX";
    case 61:
      return "Zápasy reprezentace";
    case 62:
      return "Nominace";
    case 63:
      return "Nominace soupeřů";
    case 64:
      return "Mistrovství";
    default:
      return "DUX";
  }
}

// Commands that open a screen return only their action. Every other command answers either with a
// message explaining why it is not open yet, or with kNotAvailable. Both of these carry the
// command's name as caption.
HubAnswer AnswerMenuCommand(const Game& g, int tag) {
  const auto message = [&](std::string text) {
    return HubAnswer{HubAction::kMessage, MenuCommandName(tag), std::move(text)};
  };
  const HubAnswer not_yet{HubAction::kNotAvailable, MenuCommandName(tag),
                          "Tato část hry zatím není k dispozici."};
  switch (tag) {
    case 14:
      return {HubAction::kQuit, {}, {}};
    case 21:
      return {HubAction::kLineup, {}, {}};
    case 22:
      return {HubAction::kOtherClubs, {}, {}};
    case 41:
      return {HubAction::kFixtures, {}, {}};
    case 42:
      return {HubAction::kProgramme, {}, {}};
    case 31:
    case 32:
    case 33:
    case 34:
      // League statistics need at least one played round, which means kolo of 2 or more.
      return g.kolo < 2 ? message("Liga ještě nebyla rozehrána.") : not_yet;
    case 35:
      // kolo below 6 means fewer than five rounds have been played.
      return g.kolo < 6 ? message("Tato statistika je přístupná až po 5. ligovém kole.") : not_yet;
    case 37:
      return g.kolo < 6 ? message("Tato tabulka je přístupná až po 5. ligovém kole.") : not_yet;
    case 55:
      // An empty vyssi means no league above, so this is a top league. In a top league, the answer
      // after all rounds are played (kolo past LeagueRounds) is kNotAvailable.
      if (!g.aktliga.vyssi.empty()) return message("O tento pohár se hraje pouze v první lize.");
      if (g.kolo <= LeagueRounds(g.aktliga))
        return message("Liga ještě nebyla dohrána, toto menu tedy ještě není přístupné.");
      return not_yet;
    case 62:
      return g.week.narodnivyber == 0 ? message("Reprezentační tým zatím nebyl nominován.")
                                      : not_yet;
    case 63:
      return g.week.narodnisoubor == 0
                 ? message("Soupisky soupeřů reprezentace zatím nejsou k dispozici.")
                 : not_yet;
    default:
      return not_yet;
  }
}

// Averages both abilities of the occupied starters, rounding half up. For example (60,70) and
// (55,56) sum to 241 over 4 values, and (241+2)/4 = 60. No starters gives 0.
int AverageStrength(const Ttym& club) {
  int sum = 0;
  int count = 0;
  for (int i = 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    sum += p.schopnost1 + p.schopnost2;
    count += 2;
  }
  return count == 0 ? 0 : (sum + count / 2) / count;
}

bool LineupEditable(const std::string& mode) {
  return mode == "vastym" || mode == "zapas";
}

bool CanSwapSlots(const Ttym& club, const std::string& mode, int a, int b) {
  const int count = PlayerCount(club);
  // Both slots must differ and lie within 1..PlayerCount. Any mode other than the two editable
  // ones refuses the swap.
  if (a == b || a < 1 || b < 1 || a > count || b > count) return false;
  if (mode == "vastym") return true;
  if (mode == "zapas") {
    // During a match only a player on the pitch and one on the bench change places.
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    // Only a starter and a substitute may swap. Two starters, two bench players, or a slot past
    // kLastSubstitute are refused.
    return lo <= kStarters && hi > kStarters && hi <= kLastSubstitute;
  }
  return false;
}

bool SwapSquadSlots(Ttym& club, const std::string& mode, int a, int b) {
  if (!CanSwapSlots(club, mode, a, b)) return false;
  // Whole player records change slots, because slot order is the line-up.
  std::swap(club.hraci[a], club.hraci[b]);
  return true;
}

std::string FormationText(const Ttym& club) {
  int o = 0, z = 0, u = 0;
  for (int i = 1; i <= kStarters; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    // Only posts O, Z and U count, so other posts such as "B" are left out. Four O, four Z and two
    // U give "4-4-2".
    if (p.post == "O") ++o;
    if (p.post == "Z") ++z;
    if (p.post == "U") ++u;
  }
  return std::to_string(o) + "-" + std::to_string(z) + "-" + std::to_string(u);
}

std::string PlayerStatusText(const Thrac& p) {
  if (!p.occupied()) return {};
  // The first matching state wins, in this order: loan, ended trial, injury, ban, trial. A
  // trialist shows his cena in brackets.
  if (IsOnLoan(p)) return "Hostování";
  if (IsTrialEnded(p)) return "Konec zkoušky";
  if (p.zraneni > 0) return "Zraněn (" + std::to_string(p.zraneni) + ")";
  if (p.nehraje > 0) return "Trest (" + std::to_string(p.nehraje) + ")";
  if (IsOnTrial(p)) return "Zkouška (" + std::to_string(p.cena) + ")";
  return {};
}

bool ReleaseEndedTrialist(Ttym& club, int slot) {
  // Only a trialist whose trial has ended can be removed. Otherwise the function returns false and
  // the squad is unchanged.
  if (slot < 1 || slot > PlayerCount(club) || !IsTrialEnded(club.hraci[slot])) return false;
  RemovePlayer(club, slot);
  return true;
}

std::string LoadClubForView(Game& g, int league, int club, Ttym& out) {
  // out starts blank, so every failure leaves a blank club and an empty mode. Success returns
  // "vastym" or "jinytym" for the current league, held in memory, or "jinytymv" for a club read
  // from another league's file.
  out = g.BlankClub;
  if (league < 1 || league > g.pocetlig) return {};
  const Tligainfo& info = g.ligy[league];
  // The club index is bounded both by the league's club count and by the registry's capacity.
  if (club < 1 || club > std::min<int>(info.pocettymu, kMaxRegistryClubs)) return {};
  const Text<8>& kod = info.kluby[club].kod;
  // sestavaliga takes the viewed league's key even when the load then fails.
  g.sestavaliga = info.klic;
  if (info.klic == g.aktliga.klic) {
    const int slot = FindTeam(g, kod);
    if (slot == 0) return {};
    out = g.tymy[slot];
    return slot == g.vastym ? "vastym" : "jinytym";
  }
  // The key must pass IsSafeNamePart before it forms the file name "<klic>tymy.dux".
  if (!IsSafeNamePart(info.klic.raw())) return {};
  if (!LoadClub(g.paths.output(std::string(info.klic.raw()) + "tymy.dux"), kod, out)) return {};
  // A club file keeps no values: each player is valued at his league's level.
  for (Thrac& p : out.hraci) {
    // Players with no value, or for whom HasMarketValue holds, are priced by PlayerValue at the
    // league's uroven.
    if (p.occupied() && (p.cena == 0 || HasMarketValue(p))) {
      p.cena = PlayerValue(p.schopnost1, p.schopnost2, info.uroven, g.random);
    }
  }
  return "jinytymv";
}

int FixturesOpeningRound(const Game& g, bool results) {
  const int rounds = std::max(1, LeagueRounds(g.aktliga));
  // Results open on the last played round (kolo-1), fixtures on the next one (kolo), both clamped
  // to 1..rounds. At kolo 1, results give 0, clamped to 1.
  return std::clamp(results ? g.kolo - 1 : static_cast<int>(g.kolo), 1, rounds);
}

std::vector<FixtureRow> FixtureRows(const Game& g, int round) {
  std::vector<FixtureRow> rows;
  const int n = g.aktliga.pocettymu;
  if (round < 1 || round > std::min(LeagueRounds(g.aktliga), kMaxRounds)) return rows;
  // At most n/2 pairings and at most 12 rows are read per round. Pairings with a slot outside 1..n
  // are skipped.
  for (int k = 1; k <= n / 2 && k <= 12; ++k) {
    const int h = g.rozlosovani[round][k].domaci;
    const int a = g.rozlosovani[round][k].hoste;
    if (h < 1 || h > n || a < 1 || a > n) continue;
    FixtureRow row;
    row.home = h;
    row.away = a;
    row.home_name = g.tymy[h].nazev.str();
    row.away_name = g.tymy[a].nazev.str();
    // The match is read from the home club's record.
    const Tzapas& match = g.ligovezapasy[h][round];
    // Only rounds before kolo have been played and show their goals. Later rounds show "-:-".
    row.score = round < g.kolo ? std::to_string(match.strana[1].goly) + ":" +
                                     std::to_string(match.strana[2].goly)
                               : std::string("-:-");
    row.watched = match.sledovat == 1;
    row.user = h == g.vastym || a == g.vastym;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string FixturesCaption(const Game& g, int round) {
  return g.aktliga.nazevligy.str() + " - " + std::to_string(round) + ". kolo";
}

int StepRound(const Game& g, int round, int step) {
  const int rounds = std::max(1, LeagueRounds(g.aktliga));
  int next = round + step;
  // Stepping wraps around: going back from round 1 gives the last round, and going forward from
  // the last gives round 1.
  if (next < 1) next = rounds;
  if (next > rounds) next = 1;
  return next;
}

bool ToggleWatch(Game& g, int round, int k) {
  const std::vector<FixtureRow> rows = FixtureRows(g, round);
  // k is the 1-based row of FixtureRows, not the pairing index. Played rounds cannot be toggled.
  if (k < 1 || k > static_cast<int>(rows.size()) || round < g.kolo) return false;
  const FixtureRow& row = rows[static_cast<size_t>(k - 1)];
  if (row.user) return false;
  // The mark is kept in the home club's record. PlayRoundMatches watches a match if either club's
  // record carries it.
  int8_t& mark = g.ligovezapasy[row.home][round].sledovat;
  mark = mark == 1 ? 0 : 1;
  return true;
}

}  // namespace dux
