// The cup week frame.
#include "competitions/cup_week.h"

#include <algorithm>
#include <string>
#include <vector>

#include "competitions/european_cups.h"
#include "competitions/generic_team.h"
#include "competitions/national_cup.h"
#include "engine/match_day.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"
#include "frontend/screens.h"
#include "model/club_file.h"
#include "model/competition_key.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "model/week_code.h"
#include "services/lineup.h"
#include "services/lineup_rules.h"
#include "services/notify.h"

namespace dux {
namespace {

// Runs the shared steps of a cup week for every cup handler: the cup view or its news line, the
// user's line-up check, building the two match slots in `zapastymy`, playing through `aktzapas`,
// and copying clubs of the current league back into `tymy`. The condition, injury, ban and
// tiredness upkeep follows the match. PlayCupMatchOfSides keeps the order the match needs: clear
// the slots, bind or fill each side, play, turn cards into bans, write back, clear again. The
// goal-minute test here reads each side's first goals only, with the count clamped to 0..10, and
// stops at the first minute it accepts.
template <typename F>
bool AnyGoalMinute(const Tzapas& z, F f) {
  for (int s = 1; s <= 2; ++s) {
    const int goals = std::clamp<int>(z.strana[s].goly, 0, 10);
    for (int k = 1; k <= goals; ++k) {
      if (f(z.strana[s].minuty[k])) return true;
    }
  }
  return false;
}

// Null in the automatic mode, so a caller can skip any window with one check.
Screens* ScreensOf(Game& g) {
  return g.automat ? nullptr : g.frontend->screens();
}

void ReportEndedTrial(Game& g, std::string_view caption, const Thrac& p) {
  ShowMessage(g, caption,
              "Dorostenec " + PlayerDisplayName(p) +
                  " ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.");
}

// Reports who of slots 1..16 cannot play, and ended trialists up to `trialist_slots`; true when
// anyone was reported.
bool ReportUnavailable(Game& g, std::string_view caption, std::string_view injury_text,
                       int trialist_slots) {
  const Ttym& club = g.tymy[g.vastym];
  bool found = false;
  // Every occupied slot of the squad is walked and every problem is shown, not only the first. An
  // ended trialist past `trialist_slots` is skipped outright, so he is neither reported nor tested
  // by CanPlay. Other players count only in slots up to kLastSubstitute.
  for (int i = 1; i <= kMaxSquad; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    if (IsTrialEnded(p)) {
      if (i > trialist_slots) continue;
      found = true;
      ReportEndedTrial(g, caption, p);
    } else if (i <= kLastSubstitute && !CanPlay(p)) {
      found = true;
      // A player on loan elsewhere gets the loan text in place of the competition's injury text.
      ShowMessage(
          g, caption,
          PlayerDisplayName(p) + (IsAwayOnLoan(p) ? std::string(" je na hostování v jiném týmu.")
                                                  : std::string(injury_text)));
    }
  }
  return found;
}

// The recovery factor m of condition (+20 × m) by the handler and the next week's code.
int RecoveryFactor(CupKind kind, char next) {
  // The checks run in this order and the first match wins. A DUX week, or any week before the
  // season's end, the DUX cup or the national team, gives 10 (+200, capped at 100 later). A super
  // cup or friendly week, or a friendly next, gives 6. Example: a national cup week followed by a
  // league week gives 1 (+20); two national cup weeks in a row fall through to 2 (+40).
  if (kind == CupKind::kDux || next == kWeekSeasonEnd || next == kWeekDuxCup ||
      next == kWeekNationalTeam) {
    return 10;
  }
  if (kind == CupKind::kSuper || kind == CupKind::kFriendly || next == kWeekFriendly) return 6;
  const bool european = kind == CupKind::kChampionsLeague || kind == CupKind::kUefaCup;
  if (next == kWeekLeague || (european && next == kWeekNationalCup)) return 1;
  // A Champions League week followed by a UEFA cup week leaves no time to recover.
  if (kind == CupKind::kChampionsLeague && next == kWeekUefaCup) return 0;
  return 2;
}

// A ban message: one match in the singular, "v" in the log and "ve" in the dialog for more.
void ReportBan(Game& g, const Thrac& p, int n, std::string_view singular, std::string_view plural) {
  const std::string name = PlayerDisplayName(p);
  const std::string count = std::to_string(n);
  // One match reads the same in the log and the dialog, so a single text is passed.
  if (n == 1) {
    Notify(g, "Trest za karty",
           name + " nesmí pro karty nastoupit v " + count + std::string(singular));
  } else {
    Notify(g, "Trest za karty",
           name + " nesmí pro karty nastoupit v " + count + std::string(plural),
           name + " nesmí pro karty nastoupit ve " + count + std::string(plural));
  }
}

void ReportUserPlayers(Game& g) {
  // Without a valid user club in the current league there is nothing to report.
  if (g.vastym < 1 || g.vastym > g.aktliga.pocettymu) return;
  // Bans are reported only for the competition of the current week's code; a league ban earned in
  // a national cup week is not announced here.
  const char week = WeekCode(g.tyden);
  for (const Thrac& p : g.tymy[g.vastym].hraci) {
    // Only players who took part (`hral` 1) are reported; the flag is reset only at the end of
    // AfterMatchUpkeep, after this runs.
    if (!p.occupied() || p.hral != 1) continue;
    const std::string name = PlayerDisplayName(p);
    if (p.zraneni == 1) {
      Notify(g, "Zranění", name + " se v zápase zranil. Nebude moci nastoupit po dobu 1 týdne.");
    } else if (p.zraneni > 1) {
      Notify(g, "Zranění",
             name + " se v zápase zranil. Nebude moci nastoupit po dobu " +
                 std::to_string(p.zraneni) + " týdnů.");
    }
    if (week == kWeekLeague && p.trestliga >= 1) {
      ReportBan(g, p, p.trestliga, " ligovém zápase.", " ligových zápasech.");
    }
    if (week == kWeekNationalCup && p.trestpohar >= 1) {
      ReportBan(g, p, p.trestpohar, " zápase národního poháru.", " zápasech národního poháru.");
    }
    if ((week == kWeekChampionsLeague || week == kWeekUefaCup) && p.tresteuropa >= 1) {
      ReportBan(g, p, p.tresteuropa, " zápase evropských pohárů.", " zápasech evropských pohárů.");
    }
  }
}

void MarkTired(Game& g) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      // An injured player is left alone, so tiredness never adds to an injury. Below 60 condition
      // a player is kept out for one week through `zraneni` 1. Every club of the current league is
      // treated, but only the user's players get a message.
      if (!p.occupied() || p.zraneni >= 1 || p.kondice >= 60) continue;
      p.zraneni = 1;
      if (c != g.vastym) continue;
      const std::string name = PlayerDisplayName(p);
      // When RecordMessage returns false, the message is shown in a dialog instead.
      if (!RecordMessage(g, name + " je unaven a nebude moci nastoupit po dobu jednoho týdne.")) {
        g.frontend->MessageDialog(
            name, "Tento hráč je unaven a nebude moci nastoupit po dobu jednoho týdne.", "OK");
      }
    }
  }
}

// A cup match's cards become the competition's bans; the counters start again.
void TurnCardsIntoBans(Game& g, Ttym& club, int8_t Thrac::*yellows, int8_t Thrac::*reds,
                       int8_t Thrac::*ban) {
  for (Thrac& p : club.hraci) {
    if (!p.occupied()) continue;
    // Bans are set, not added: more than two yellows give 2, and a red card then overwrites that
    // with 2 + g.random(2). Example: three yellows and a red leave the red card's ban, not the
    // sum.
    if (p.*yellows > 2) {
      p.*ban = 2;
      p.*yellows = 0;
    }
    if (p.*reds > 0) {
      p.*ban = static_cast<int8_t>(2 + g.random(2));
      p.*reds = 0;
    }
  }
}

}  // namespace

int WinnerSide(const Tzapas& z) {
  return z.strana[2].goly < z.strana[1].goly ? 1 : 2;
}

std::vector<int> PlayCupMatchOfSides(Game& g, Tzapas& z, int8_t Thrac::*yellows,
                                     int8_t Thrac::*reds, int8_t Thrac::*ban) {
  std::vector<int> written;
  // Cleared first, so nothing of an earlier match stays bound or filled in the slots.
  ClearMatchSlots(g);
  // A club of the current league plays on its own record: every change is written back below.
  for (int s = 1; s <= 2; ++s) {
    // A current-league side whose name is not found is built by FillCupSlot like any other side.
    // After the match its cards still become bans in the slot, but WriteBackSide finds no club and
    // no slot is returned for it.
    const int c = IsCurrentLeagueSide(g, z.strana[s]) ? FindTeamByName(g, z.strana[s].nazev) : 0;
    if (c != 0) {
      g.zapastymy.Bind(s, g.tymy[c]);
    } else {
      FillCupSlot(g, s, z.strana[s]);
    }
  }
  PlayCupMatch(g, z);
  for (int s = 1; s <= 2; ++s) {
    if (!IsCurrentLeagueSide(g, z.strana[s])) continue;
    // On a bound slot this changes the `tymy` record itself, and WriteBackSide then has nothing to
    // copy.
    TurnCardsIntoBans(g, g.zapastymy[s], yellows, reds, ban);
    WriteBackSide(g, s, z.strana[s]);
    if (const int t = FindTeamByName(g, z.strana[s].nazev)) written.push_back(t);
  }
  // Emptied again so that no binding outlives this match.
  ClearMatchSlots(g);
  // PlayMatches uses these slots to take one match off each written-back club's bans.
  return written;
}

int FindTeamByName(const Game& g, const Text<40>& nazev) {
  // An empty name never matches, not even an empty club name; with duplicate names the lowest slot
  // wins.
  if (nazev.empty()) return 0;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (g.tymy[c].nazev == nazev) return c;
  }
  return 0;
}

int TeamAtPosition(const Game& g, int place) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (g.tymy[c].poradi == place) return c;
  }
  // Example: in a 16-club league where no club holds a place yet, place 1 gives slot 1 and place
  // 17 gives 0.
  return place >= 1 && place <= g.aktliga.pocettymu ? place : 0;
}

int32_t ShareOfAmount(int32_t amount) {
  // Computed in double and int64, so large amounts cannot overflow before saturation. Example:
  // 80000 gives 32000, and 500000 gives 200000.
  return SaturateI32(static_cast<int64_t>(static_cast<double>(amount) * 22 / 55));
}

bool IsCurrentLeagueSide(const Game& g, const Tstrana& side) {
  // An empty name is never a current-league side, even when its league key matches.
  return !side.nazev.empty() && side.liga == g.aktliga.klic;
}

namespace {

std::string Score(int home, int away) {
  return std::to_string(home) + ":" + std::to_string(away);
}

// "Liga mistrů, 1. kolo: AC Hvězda Praha – FC Porto 2:1", the user's played match of a round of
// the competitions the cup view shows; empty when he had none.
std::string UserCupResultNews(const Game& g, std::string_view key, int round) {
  std::vector<const Tzapas*> matches;
  std::string caption;
  // A round counts as played only while it is below the competition's round counter, so the view
  // of a coming round gives no news.
  if (key == kNationalCupKey && round >= 1 && round <= kCupRounds && round < g.cups.poharkolo) {
    caption =
        g.aktliga.nazevpoharu.empty() ? std::string("Národní pohár") : g.aktliga.nazevpoharu.str();
    // Index 0 is unused: round 1 shows as "2. kolo", e.g. "Národní pohár, 2. kolo".
    static constexpr const char* kRounds[] = {
        "", "2. kolo", "3. kolo", "4. kolo", "čtvrtfinále", "semifinále", "finále"};
    caption += std::string(", ") + kRounds[round];
    for (int k = 1; k <= NationalCupMatches(g, round); ++k)
      matches.push_back(&g.cups.pohar[round][k]);
  } else if (key == kChampionsLeagueKey && round >= 1 && round < g.europe.lmkolo) {
    caption = "Liga mistrů, " + ChampionsLeagueRoundName(round);
    for (int k = 1; k <= ChampionsLeagueMatches(g, round); ++k)
      matches.push_back(&g.europe.lm[round][k]);
  } else if (key == kUefaCupKey && round >= 1 && round < g.europe.pukolo) {
    caption = "Pohár UEFA, " + UefaCupRoundName(round);
    for (int k = 1; k <= UefaCupMatches(g, round); ++k) matches.push_back(&g.europe.pu[round][k]);
  } else if (key == kSuperCupKey && g.cups.superpoharkolo > round) {
    caption = "Evropský superpohár";
    matches.push_back(&g.cups.superpohar);
  } else if (key == kDuxCupKey && g.cups.pohardukolo > round) {
    caption = "Pohár DUX";
    matches.push_back(&g.cups.pohardux);
  } else if (key == kFriendliesKey && round >= 1 && round <= kMaxFriendlies && UserSlotValid(g)) {
    const Tpratelsky& f = g.tymy[g.vastym].pratelske[round];
    if (f.souperkod.empty() || f.vysledky[1].kod.empty()) return {};
    const bool home = f.domavenku == "Doma";
    const std::string own = g.tymy[g.vastym].nazev.str();
    const std::string other = f.soupernazev.str();
    return "Přátelské utkání: " + (home ? own : other) + " – " + (home ? other : own) + " " +
           Score(f.vysledky[1].goly, f.vysledky[2].goly);
  }
  // The first filled match with the user's club on either side gives the line; an empty home name
  // marks an unused match slot.
  for (const Tzapas* z : matches) {
    if (z->strana[1].nazev.empty()) continue;
    if (IsUserSide(g, z->strana[1]) || IsUserSide(g, z->strana[2]))
      return caption + ": " + z->strana[1].nazev.str() + " – " + z->strana[2].nazev.str() + " " +
             Score(z->strana[1].goly, z->strana[2].goly);
  }
  return {};
}

}  // namespace

void ShowCupView(Game& g, std::string_view key, int round) {
  Screens* screens = ScreensOf(g);
  if (screens == nullptr) return;
  // The view of a round, before or after it is played, only informs: the setting keeps it out
  // of the user's way and tells the news his result (the hub's cup views still show it).
  if (InformativeToNews(g)) {
    // The news line replaces the window, and the hand-over fields are left untouched.
    AddNews(g, UserCupResultNews(g, key, round));
    return;
  }
  // The screen reads these hand-over values. They are cleared right after it closes, so later
  // views do not pick up this key or round. The round is saturated to int8.
  g.pohledklic = key;
  g.pohledkolo = SaturateI8(round);
  screens->ShowCupView(g);
  g.pohledklic.clear();
  g.pohledkolo = 0;
}

void CupLineupCheck(Game& g, std::string_view caption, std::string_view injury_text,
                    TrialistCheck trialists) {
  const int trialist_slots = trialists == TrialistCheck::kWholeSquad ? kMaxSquad : kLastSubstitute;
  // CheckLineupUntilSettled calls this again, so each pass reports afresh from the current
  // line-up.
  CheckLineupUntilSettled(
      g, [&](Game& game) { return ReportUnavailable(game, caption, injury_text, trialist_slots); });
}

void FillCupSlot(Game& g, int slot, const Tstrana& side) {
  // Every way below fills the whole record, so it is not blanked first.
  Ttym& club = g.zapastymy[slot];
  // This is a copy, unlike the binding in PlayCupMatchOfSides, so WriteBackSide is needed to keep
  // the match's changes.
  if (IsCurrentLeagueSide(g, side)) {
    if (const int c = FindTeamByName(g, side.nazev)) {
      club = g.tymy[c];
      return;
    }
  }
  if (IsLowerDivisionCode(side.liga, g.aktliga.zeme)) {
    BuildLowerDivisionClub(g, side.liga, side.nazev, club);
    return;
  }
  if (side.liga == "evropa") {
    BuildForeignClub(g, side.nazev, side.zeme, club);
    return;
  }
  // A league file is read only when both the league and the club are known and the key passes
  // IsSafeNamePart. The key becomes part of the file name `<key>tymy.dux` under the output path.
  const Text<4> liga(side.liga);
  const int l = LeagueIndex(g, liga);
  const int k = l == 0 ? 0 : ClubIndexInLeague(g, l, side.nazev);
  if (k != 0 && IsSafeNamePart(liga.raw()) &&
      LoadClub(g.paths.output(std::string(liga.raw()) + "tymy.dux"), g.ligy[l].kluby[k].kod,
               club)) {
    return;
  }
  RecordMessage(g, "Klub " + side.nazev.str() + " nebyl nalezen v soutěži " + side.liga.str() +
                       "; hraje s náhradním kádrem.");
  // The generic club keeps the side's name and level but takes the current league's country, a
  // 5000-seat stadium and generated players.
  club = g.BlankClub;
  club.nazev = side.nazev;
  club.kratkynazev = side.nazev;
  club.uroven = side.uroven;
  club.zeme = g.aktliga.zeme;
  club.stadion = "Stadion";
  club.kapacita = 5000;
  BuildGenericTeam(g, club, kFallbackSkills, club.zeme);
}

void PlayCupMatch(Game& g, Tzapas& match) {
  // The computer line-ups are prepared before the record is copied in. `match` is overwritten only
  // after PlayMatch, with whatever it left in `aktzapas`.
  PrepareComputerTeams(g);
  g.aktzapas = match;
  PlayMatch(g);
  g.frontend->RepaintWait();
  match = g.aktzapas;
}

void WriteBackSide(Game& g, int slot, const Tstrana& side) {
  if (!IsCurrentLeagueSide(g, side) || g.zapastymy.Bound(slot)) return;
  if (const int c = FindTeamByName(g, side.nazev)) g.tymy[c] = g.zapastymy[slot];
}

void ClearMatchSlots(Game& g) {
  g.aktzapas = g.prazdnyzapas;
  g.zapastymy.Clear();
}

void AfterMatchUpkeep(Game& g, CupKind kind) {
  // The factor comes from the code of the next week, not this one.
  const int m = RecoveryFactor(kind, WeekCode(g.dalsityden));
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      if (!p.occupied()) continue;
      // Example: factor 1 on condition 70 gives 90; factor 10 always reaches 100 before the caps
      // below.
      p.kondice = std::min(p.kondice + 20.0 * m, 100.0);
      if (kind == CupKind::kFriendly) {
        // A player of a running loan does not heal faster in a friendly week.
        if (p.cena < 0 && p.smlouva >= 1) continue;
        p.zraneni = static_cast<int8_t>(std::max(p.zraneni - 3, 0));
      }
      // The floor is applied last, so it wins over the cap. With 3 weeks of injury, condition is
      // capped at 70; with 9 weeks the cap is 10 and the floor lifts it to 20.
      p.kondice = std::min(p.kondice, 100.0 - 10.0 * p.zraneni);
      p.kondice = std::max(p.kondice, 20.0);
    }
  }
  // ReportUserPlayers must run before the reset below clears `hral`. MarkTired comes after it, so
  // a player it puts out for a week is not reported as injured in the match.
  if (kind == CupKind::kNational || kind == CupKind::kFriendly ||
      kind == CupKind::kChampionsLeague || kind == CupKind::kUefaCup) {
    ReportUserPlayers(g);
    MarkTired(g);
  }
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    for (Thrac& p : g.tymy[c].hraci) {
      if (!p.occupied()) continue;
      p.hral = 0;
      p.stridani.clear();
    }
  }
}

bool WentToExtraTime(const Tzapas& z) {
  return AnyGoalMinute(z, [](int minute) { return minute > 90; });
}

bool DecidedOnPenalties(const Tzapas& z) {
  // Minute 121 is also above 90, so a shoot-out always counts as extra time too.
  return AnyGoalMinute(z, [](int minute) { return minute == 121; });
}

}  // namespace dux
