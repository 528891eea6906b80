// Arranging, booking and playing the friendlies.
#include "competitions/friendlies.h"

#include <algorithm>
#include <cstdlib>

#include "club/league_upkeep.h"
#include "competitions/cup_week.h"
#include "competitions/midseason_friendlies.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/club_file.h"
#include "model/competition_key.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "model/week_code.h"

namespace dux {
namespace {

// The first half of the season has friendly dates 1..5; ArrangeFriendlies draws the computer
// clubs' opponents for them and opens them for the user, while dates 6..10 wait for
// ArrangeSecondHalfFriendlies.
constexpr int kFirstHalfDates = 5;
// Draws of an opponent for one of the automatic manager's dates before the date stays free.
constexpr int kAutoBookDraws = 200;

// A date counts as played once the current date has passed it, an opponent was booked and the
// waiting flag is off; PlayFriendlies clears that flag and then advances `pratelskekolo`, so with
// `pratelskekolo` at 3 the booked dates 1 and 2 are played.
bool Played(const Game& g, int date, const Tpratelsky& f) {
  return date < g.pratelskekolo && !f.souperkod.empty() && !f.cekajici;
}

// The current date is still open, so a booking can be made or cancelled up to the week the date is
// played.
bool IsOpen(const Game& g, int date, const Tpratelsky& f) {
  return f.cekajici && date >= g.pratelskekolo;
}

// The club file of a league in the output directory, `<liga>tymy.dux`; every caller checks the
// code with IsSafeNamePart before it builds a path from it.
std::filesystem::path ClubFileOf(const Game& g, const Text<10>& liga) {
  return g.paths.output(std::string(liga.raw()) + "tymy.dux");
}

// The side's code is taken from the club that played it.
Tpratelskastrana SideOf(const Tstrana& side, const Ttym& club) {
  Tpratelskastrana s;
  s.nazev = side.nazev;
  s.liga = side.liga;
  s.goly = side.goly;
  s.kod = club.kod;
  s.strelci = side.strelci;
  s.minuty = side.minuty;
  return s;
}

// Index 1 is the home side and 2 the away side in every record; clearing the waiting flag is what
// lets Played report the date once it has passed.
void RecordResult(Tpratelsky& f, const Tzapas& z, const Ttym& home, const Ttym& away) {
  f.sestavy[1] = z.sestavy[1];
  f.sestavy[2] = z.sestavy[2];
  f.divaci = z.divaci;
  f.kapacita = z.kapacita;
  f.misto = z.stadion;
  f.vysledky[1] = SideOf(z.strana[1], home);
  f.vysledky[2] = SideOf(z.strana[2], away);
  f.cekajici = false;
}

// Club c's friendly of the date: played by the club at home, or by the club of the user's
// league whose opponent plays elsewhere, so that a match of two league clubs is played once.
void PlayClubFriendly(Game& g, int c, int date) {
  Tpratelsky& f = g.tymy[c].pratelske[date];
  const bool in_league = Text<4>(f.souperliga) == g.aktliga.klic;
  const bool home = f.domavenku == "Doma";
  // The two dates of a league pair have opposite venues, so exactly one club has "Doma"; the away
  // club returns here and the home club's turn plays the match for both.
  if (in_league && !home) return;
  // A zero from FindTeam means the opponent is no longer in the league, and `o != c` stops a club
  // from playing itself.
  const int o = in_league ? FindTeam(g, f.souperkod) : 0;
  Ttym opponent = g.BlankClub;
  bool found = false;
  if (in_league) {
    found = o != 0 && o != c;
    if (found) opponent = g.tymy[o];
  } else if (IsSafeNamePart(f.souperliga.raw()) && !f.souperliga.empty()) {
    found = LoadClub(ClubFileOf(g, f.souperliga), f.souperkod, opponent);
  }
  if (!found) {
    RecordMessage(g, "Přátelský zápas klubu " + g.tymy[c].nazev.str() + " se nehrál: soupeř " +
                         f.soupernazev.str() + " už v soutěži " + f.souperliga.str() + " není.");
    return;
  }
  // The match slots are cleared before the match and again after it, so neither slot keeps a club
  // from an earlier match.
  ClearMatchSlots(g);
  // Home puts the club in slot 1, away in slot 2; `3 - club_slot` is always the other slot, so 1
  // gives 2 and 2 gives 1.
  const int club_slot = home ? 1 : 2;
  g.zapastymy[club_slot] = g.tymy[c];
  g.zapastymy[3 - club_slot] = opponent;
  g.aktzapas.strana[club_slot].liga = g.aktliga.klic;
  g.aktzapas.strana[3 - club_slot].liga = f.souperliga;
  g.aktzapas.sledovat = f.sledovat;
  // The copy is taken after both sides' leagues are set; PlayCupMatch fills in this copy, and
  // RecordResult then reads the result from it.
  Tzapas match = g.aktzapas;
  PlayCupMatch(g, match);
  // The match works on the copies in `zapastymy`, so whatever it changed in the clubs is lost
  // unless they are copied back.
  g.tymy[c] = g.zapastymy[club_slot];
  const Ttym& home_club = g.zapastymy[1];
  const Ttym& away_club = g.zapastymy[2];
  RecordResult(g.tymy[c].pratelske[date], match, home_club, away_club);
  if (in_league) {
    // Both league clubs get the same record in home-then-away order; ScoreText turns it around for
    // the away club.
    g.tymy[o] = g.zapastymy[3 - club_slot];
    RecordResult(g.tymy[o].pratelske[date], match, home_club, away_club);
  } else {
    // A club from outside the league is written back to its own league's file.
    ReplaceClub(ClubFileOf(g, f.souperliga), g.zapastymy[3 - club_slot]);
  }
  ClearMatchSlots(g);
}

// The stored result is home first, so an away club's score is swapped to put its own goals first:
// 1:3 with the club away shows as "3:1".
std::string ScoreText(const Tpratelsky& f) {
  const int home = f.vysledky[1].goly;
  const int away = f.vysledky[2].goly;
  const bool at_home = f.domavenku == "Doma";
  return std::to_string(at_home ? home : away) + ":" + std::to_string(at_home ? away : home);
}

}  // namespace

void ArrangeFriendlies(Game& g) {
  // The computer clubs are drawn opponents that are not much stronger; `pratelskekolo` then goes
  // back to 1 so that every date is still ahead.
  DrawComputerFriendlies(g, 1, kFirstHalfDates, FriendlyStrength::kNotMuchStronger);
  g.pratelskekolo = 1;
  if (!UserSlotValid(g)) return;
  // Only dates 1..5 of the user's club are marked waiting, which is the condition IsOpen checks;
  // 6..10 stay closed until the second half.
  for (int k = 1; k <= kMaxFriendlies; ++k)
    g.tymy[g.vastym].pratelske[k].cekajici = k <= kFirstHalfDates;
  // Without a frontend or its screens, the user is offered nothing here.
  if (g.frontend != nullptr && g.frontend->screens() != nullptr)
    g.frontend->screens()->OfferFriendlies(g);
}

void PlayFriendlies(Game& g) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("POKR_P");
  // The counter reaches 11 after date 10, so it is clamped to stay a valid index; a later call
  // replays date 10's view.
  const int date = std::clamp<int>(g.pratelskekolo, 1, kMaxFriendlies);
  g.engine.kolosouteze = date;
  ShowCupView(g, kFriendliesKey, date);
  if (UserSlotValid(g)) {
    const Tpratelsky& own = g.tymy[g.vastym].pratelske[date];
    // The lineup check runs only when the user's club has a booked match that is still waiting on
    // this date.
    if (!own.souperkod.empty() && own.cekajici) {
      CupLineupCheck(g, "Přátelský zápas", " je zraněn a nemůže nastoupit do utkání.",
                     TrialistCheck::kWholeSquad);
    }
  }
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    const Tpratelsky& f = g.tymy[c].pratelske[date];
    if (!f.souperkod.empty() && f.cekajici) PlayClubFriendly(g, c, date);
  }
  // Every club's date is closed here, including those whose match was not played because its
  // opponent was missing, so no date stays open after its week.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) g.tymy[c].pratelske[date].cekajici = false;
  if (g.pratelskekolo <= kMaxFriendlies) g.pratelskekolo = SaturateI8(g.pratelskekolo + 1);
  ShowCupView(g, kFriendliesKey, date);
  ++g.pozice;
}

// Row d-1 holds date d. A free open date offers Arrange, a played date offers Show and a booked
// open date offers Cancel; a closed date that is not played offers nothing.
std::vector<FriendlyRow> FriendlyRows(const Game& g) {
  std::vector<FriendlyRow> rows;
  if (!UserSlotValid(g)) return rows;
  for (int d = 1; d <= kMaxFriendlies; ++d) {
    const Tpratelsky& f = g.tymy[g.vastym].pratelske[d];
    FriendlyRow row;
    if (f.souperkod.empty()) {
      row.opponent = "Žádný soupeř";
      if (IsOpen(g, d, f)) row.action = FriendlyAction::kArrange;
    } else {
      row.opponent = f.soupernazev.str();
      row.venue = f.domavenku.str();
      const bool played = Played(g, d, f);
      row.score = played ? ScoreText(f) : "-:-";
      if (played) {
        row.action = FriendlyAction::kShow;
      } else if (IsOpen(g, d, f)) {
        row.action = FriendlyAction::kCancel;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

int CurrentFriendlyDate(const Game& g) {
  // This uses the same clamp as PlayFriendlies, so after the last date the screen stays on date
  // 10.
  return std::clamp<int>(g.pratelskekolo, 1, kMaxFriendlies);
}

std::string BookFriendly(Game& g, int date, int league, int club, bool home) {
  if (!UserSlotValid(g) || date < 1 || date > kMaxFriendlies) return "Tento termín nelze obsadit.";
  Ttym& user = g.tymy[g.vastym];
  Tpratelsky& f = user.pratelske[date];
  // The date must be open and still free; a date that is played, closed or booked is refused.
  if (!IsOpen(g, date, f) || !f.souperkod.empty())
    return "Na tento termín nelze přátelský zápas domluvit.";
  if (league < 1 || league > g.pocetlig || club < 1 || club > g.ligy[league].pocettymu)
    return "Tento klub neexistuje.";
  const Tligainfo& info = g.ligy[league];
  const Tligaklub& entry = info.kluby[club];
  if (entry.kod.empty() || entry.kod == user.kod) return "Se svým vlastním týmem hrát nelze.";
  const bool in_league = info.klic == g.aktliga.klic;
  const int o = in_league ? FindTeam(g, entry.kod) : 0;
  // A league opponent takes the country of the user's league; a club of another league takes the
  // country found in its club file.
  Text<3> zeme = g.aktliga.zeme;
  if (in_league) {
    if (o == 0) return "Tento klub neexistuje.";
    if (!g.tymy[o].pratelske[date].souperkod.empty())
      return "Klub " + entry.nazev.str() + " má na tento termín již domluvený jiný zápas.";
  } else {
    // BookedOnDate looks only at the clubs of the user's league, so a club from outside it is
    // refused when one of them already plays it on this date.
    if (BookedOnDate(g, entry.kod, date))
      return "Klub " + entry.nazev.str() + " hraje v tomto termínu jiný přátelský zápas.";
    Ttym loaded;
    if (!IsSafeNamePart(info.klic.raw()) ||
        !LoadClub(g.paths.output(std::string(info.klic.raw()) + "tymy.dux"), entry.kod, loaded))
      return "Tento klub neexistuje.";
    zeme = loaded.zeme;
  }
  f.souperkod = entry.kod;
  f.soupernazev = entry.nazev;
  f.souperliga = info.klic;
  f.souperzeme = zeme;
  f.domavenku = home ? "Doma" : "Venku";
  // Only a club of the user's league gets a mirror date, with the opposite venue and marked
  // waiting so that PlayFriendlies plays it; another league's file is not touched.
  if (in_league) {
    Tpratelsky& mirror = g.tymy[o].pratelske[date];
    mirror.souperkod = user.kod;
    mirror.soupernazev = user.nazev;
    mirror.souperliga = g.aktliga.klic;
    mirror.souperzeme = g.aktliga.zeme;
    mirror.domavenku = home ? "Venku" : "Doma";
    mirror.cekajici = true;
  }
  return {};
}

bool CancelFriendly(Game& g, int date) {
  if (!UserSlotValid(g) || date < 1 || date > kMaxFriendlies) return false;
  Ttym& user = g.tymy[g.vastym];
  Tpratelsky& f = user.pratelske[date];
  // Nothing is cancelled on a free, played or closed date.
  if (f.souperkod.empty() || !IsOpen(g, date, f)) return false;
  if (Text<4>(f.souperliga) == g.aktliga.klic) {
    if (const int o = FindTeam(g, f.souperkod)) {
      Tpratelsky& mirror = g.tymy[o].pratelske[date];
      // The mirror date is cleared only while it still names the user's club, so an opponent's
      // later booking is kept; PlayFriendlies skips a date with no opponent code.
      if (mirror.souperkod == user.kod) {
        mirror.souperkod.clear();
        mirror.soupernazev.clear();
        mirror.souperliga.clear();
        mirror.souperzeme.clear();
        mirror.domavenku.clear();
      }
    }
  }
  f.souperkod.clear();
  f.soupernazev.clear();
  f.souperliga.clear();
  f.souperzeme.clear();
  f.domavenku.clear();
  return true;
}

// Each open free date gets up to kAutoBookDraws random tries: a league at most one level away, a
// random club in it and a coin toss for the venue. A refusal from BookFriendly only uses up a try,
// and the first accepted booking ends the search for that date.
void AutoBookFriendlies(Game& g) {
  if (!UserSlotValid(g) || g.pocetlig < 1) return;
  for (int d = 1; d <= kMaxFriendlies; ++d) {
    const Tpratelsky& f = g.tymy[g.vastym].pratelske[d];
    if (!IsOpen(g, d, f) || !f.souperkod.empty()) continue;
    for (int draw = 0; draw < kAutoBookDraws; ++draw) {
      const int l = g.random(g.pocetlig) + 1;
      if (g.ligy[l].pocettymu < 1 || std::abs(g.ligy[l].uroven - g.aktliga.uroven) > 1) continue;
      const int k = g.random(g.ligy[l].pocettymu) + 1;
      if (BookFriendly(g, d, l, k, g.random(2) == 0).empty()) break;
    }
  }
}

}  // namespace dux
