// Job offers and dismissal at the end of a season.
#include "season/job_offers.h"

#include <algorithm>
#include <string>

#include "engine/tactics.h"
#include "frontend/frontend.h"
#include "model/career.h"
#include "model/club_file.h"
#include "model/game_paths.h"
#include "model/league_definitions.h"
#include "model/league_registry.h"
#include "model/world_rules.h"
#include "season/new_season.h"
#include "season/squad_turnover.h"
#include "services/lineup.h"

namespace dux {
namespace {

// Level 12 names the second league of a country whose leagues are first-level.
constexpr int kSecondLeagueOfTopCountry = 12;
// The status label's width in the offers' grid.
constexpr int kStatusLength = 20;
// DrawJobOffers mixes the offers with this many swaps of two random indexes. A swap may pick the
// same index twice and then changes nothing.
constexpr int kShuffleExchanges = 10;

// The slot in `tymy` of the club at this final place of the user's league, 0 when none.
int TeamAtPosition(const Game& g, int place) {
  // This scans slots 1..pocettymu. A place that no club carries in poradi gives 0, which
  // OffersFromCurrentLeague treats as a place with no club to offer.
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    if (g.tymy[c].poradi == place) return c;
  }
  return 0;
}

// The place in registry league l's final standings of the club with this name, 0 when absent.
int FinalPlace(const Game& g, int league, const Text<40>& nazev) {
  // Only places up to 25 are read. Empty entries are skipped, so an empty name never matches.
  for (int place = 1; place <= 25; ++place) {
    const Text<255>& name = g.konecneporadi[league][place];
    if (!name.empty() && name == nazev) return place;
  }
  return 0;
}

// This collects offers in the order they are added. It drops a league outside 1..pocetlig, a club
// index below 1, a club past the current league's size or past the registry league's first
// kMaxRegistryClubs, the user's own club, and any repeated league and club pair.
class OfferList {
 public:
  // current_ is the registry index of the user's league. DrawJobOffers returns no offers when it
  // is 0.
  explicit OfferList(const Game& g) : g_(g), current_(LeagueIndex(g, g.aktliga.klic)) {}

  void Add(int league, int club) {
    if (league < 1 || league > g_.pocetlig || club < 1) return;
    if (league == current_ && (club > g_.aktliga.pocettymu || club == g_.vastym)) return;
    if (league != current_ && club > std::min<int>(g_.ligy[league].pocettymu, kMaxRegistryClubs))
      return;
    for (const JobOffer& o : offers_) {
      if (o.league == league && o.club == club) return;
    }
    JobOffer offer;
    offer.league = league;
    offer.club = club;
    offers_.push_back(offer);
  }
  void Add(const std::optional<RegistryClub>& pick) {
    if (pick) Add(pick->league, pick->club);
  }
  std::vector<JobOffer>& offers() { return offers_; }
  int current() const { return current_; }

 private:
  const Game& g_;
  int current_;
  std::vector<JobOffer> offers_;
};

// Step 3: offers of the user's league from a window of final places by the grade.
void OffersFromCurrentLeague(Game& g, const SeasonVerdict& v, OfferList& list) {
  const int p = v.place;
  const int n = v.clubs;
  int lo = 0;
  int hi = 0;
  int count = 0;
  // a pulls lo down so the window spans at least hi-5..hi, six places. b caps hi at n and pushes
  // hi up to lo+5 when the window is narrower.
  const auto a = [&] {
    lo = std::max(lo, 1);
    if (hi - 5 < lo) lo = hi - 5;
  };
  const auto b = [&] {
    if (n < hi) hi = n;
    lo = std::max(lo, 1);
    if (hi < lo + 5) hi = lo + 5;
  };
  switch (v.grade) {
    // Example p=14, n=16: lo 15, hi 16, then lo drops to 12, giving window 12..16. The user's own
    // place 14 is left out below.
    case 0:
      lo = p + 1;
      hi = std::min(p + 5, n);
      if (hi - 4 < lo) lo = hi - 4;
      count = 1 + g.random(2);
      break;
    // Example p=16, n=16: lo 13, hi 16; a lowers lo to 11, giving window 11..16.
    case 1:
      lo = p - 3;
      hi = std::min(p + 3, n);
      a();
      b();
      count = 2 + g.random(3);
      break;
    case 2:
      lo = p - 5;
      hi = std::min(p + 2, n);
      a();
      b();
      count = 2 + g.random(3);
      break;
    // Example p=2: lo is raised to 1 and hi is 1; b lifts hi to 6, giving places 1 and 3..6.
    case 3:
      lo = p - 6;
      hi = std::min(p - 1, n);
      lo = std::max(lo, 1);
      b();
      count = 2 + g.random(4);
      break;
    // Any other grade, including 4 in normal play, draws from the top six places.
    default:
      lo = 1;
      hi = std::min(6, n);
      a();
      b();
      count = 2 + g.random(3);
      break;
  }
  // A small league's window would reach past its table; and where fewer free places remain
  // than offers, the offers are as many as the places.
  lo = std::max(lo, 1);
  // The final clamp matters where b pushed hi past n. For example, a window of 1..6 in a five-club
  // league becomes 1..5.
  hi = std::min(hi, n);
  std::vector<int> free;
  for (int place = lo; place <= hi; ++place) {
    if (place != p && TeamAtPosition(g, place) != 0) free.push_back(place);
  }
  // Each drawn place is removed, so no place is offered twice. The loop ends early when fewer
  // places remain than `count`.
  for (int k = 0; k < count && !free.empty(); ++k) {
    const size_t i = static_cast<size_t>(g.random(static_cast<int>(free.size())));
    list.Add(list.current(), TeamAtPosition(g, free[i]));
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Steps 4 and 5: one or two clubs from a window of places of a neighbouring league's standings,
// never the place drawn just before.
void OffersFromNeighbour(Game& g, const Text<4>& key, bool top_places, OfferList& list) {
  const int league = LeagueIndex(g, key);
  if (league == 0) return;
  // This is capped at 25 because the final standings are read only to place 25, as in FinalPlace.
  const int n = std::min<int>(g.ligy[league].pocettymu, 25);
  if (n < 1) return;
  const int count = 1 + g.random(2);
  int previous = 0;
  for (int k = 0; k < count; ++k) {
    std::vector<int> places;
    // Example n=18: top places give 1..4 and bottom places give 15..18. With n=2, both windows are
    // 1..2.
    const int first = top_places ? 1 : std::max(n - 3, 1);
    const int last = top_places ? std::min(4, n) : n;
    for (int place = first; place <= last; ++place) {
      if (place != previous) places.push_back(place);
    }
    // With a one-place window, the second draw finds nothing once that place was taken, and the
    // function stops.
    if (places.empty()) return;
    const int place = places[static_cast<size_t>(g.random(static_cast<int>(places.size())))];
    previous = place;
    const Text<255>& name = g.konecneporadi[league][place];
    // An index below 1 for the looked-up name is dropped by Add.
    list.Add(league, ClubIndexInLeague(g, league, Text<40>(name)));
  }
}

// Step 6: offers from other countries' leagues.
void OffersFromAbroad(Game& g, const SeasonVerdict& v, OfferList& list) {
  const int grade = v.grade;
  const int s = v.seasons;
  const int e = v.europe;
  const int p = v.place;
  const auto near = [&](int place, int level) { list.Add(PickClubNearPlace(g, place, level)); };
  const auto low = [&](int place, int level) { list.Add(PickClubNearPlaceLow(g, place, level)); };
  // Level 1 here means a first-level league with no league above it, because JudgeSeason gives
  // level 12 otherwise.
  if (v.level == 1) {
    if (LevelExistsElsewhere(g, 1)) {
      // Grade 1 needs four seasons and grade 2 three; grade 3 or more below needs only two and
      // picks through the low variant.
      if ((grade == 1 && s >= 4) || (grade == 2 && s >= 3)) near(p, 1);
      if (grade >= 3 && s >= 2) low(p, 1);
    }
    if (LevelExistsElsewhere(g, 2) && grade <= 2 && s >= 8 && g.random(3) == 0) near(1, 2);
    return;
  }
  const int l = v.level;
  // Grade 2 with the top European rating is offered for sure; grade 1, and grade 2 otherwise,
  // depend on a random draw.
  if (s >= 2 && LevelExistsElsewhere(g, l)) {
    if (grade == 1) {
      if (g.random(2) == 0) near(p, l);
    } else if (grade == 2) {
      if (e == 2 || g.random(2) == 0) near(p, l);
    } else if (grade >= 3) {
      low(p, l);
    }
  }
  // Level 12 and every level from 3 up stop here, so the European branches below are reached only
  // from level 2.
  if (l >= 3) return;
  // From two to eight seasons, rating 1 aims at the second league of a top country and rating 2
  // mostly at a first league near place 9. From nine seasons on, ratings 1 and 2 aim at first
  // leagues near places 9 and 4.
  if (s >= 2 && s <= 8) {
    if (e == 1 && (s >= 4 || g.random(2) == 0)) {
      if (LevelExistsElsewhere(g, kSecondLeagueOfTopCountry)) near(4, kSecondLeagueOfTopCountry);
    } else if (e == 2) {
      if (g.random(4) == 0 && LevelExistsElsewhere(g, kSecondLeagueOfTopCountry)) {
        near(4, kSecondLeagueOfTopCountry);
      } else if (LevelExistsElsewhere(g, 1)) {
        near(9, 1);
      }
    }
  } else if (s >= 9 && LevelExistsElsewhere(g, 1)) {
    if (e == 1) near(9, 1);
    if (e == 2) near(4, 1);
  }
}

void FillRowTexts(const Game& g, int current, JobOffer& offer) {
  const Tligainfo& info = g.ligy[offer.league];
  offer.liga = info.nazev.str();
  int place = 0;
  // A club of the current league is read from `tymy` with its live place; other clubs come from
  // the registry and their final standings.
  if (offer.league == current) {
    const Ttym& club = g.tymy[offer.club];
    offer.tym = club.nazev.str();
    place = club.poradi;
  } else {
    offer.tym = info.kluby[offer.club].nazev.str();
    place = FinalPlace(g, offer.league, info.kluby[offer.club].nazev);
  }
  // The place text stays empty when no place was found, as with FinalPlace returning 0.
  offer.tabulka = place >= 1 ? std::to_string(place) + ". místo" : "";
  offer.poznamka = LeagueStatusLabel(g, offer.league, offer.club, kStatusLength);
}

// The bench a coach takes over holds a midfielder, two defenders and a forward (slots 13..16).
void ShapeBench(Ttym& club) {
  static constexpr const char* kBench[] = {"O", "Z", "Z", "U"};
  for (int k = 0; k < 4; ++k) {
    const int slot = kStarters + 2 + k;
    // An empty bench slot, or one already holding the wanted post, is left as it is.
    if (!club.hraci[slot].occupied() || club.hraci[slot].post == kBench[k]) continue;
    // The first later player with the wanted post is swapped in; when there is none, the slot
    // keeps its player.
    for (int j = slot + 1; j <= kMaxSquad; ++j) {
      if (club.hraci[j].occupied() && club.hraci[j].post == kBench[k]) {
        std::swap(club.hraci[slot], club.hraci[j]);
        break;
      }
    }
  }
  // The line-up is ordered only after every bench slot has been shaped.
  OrderLineup(club, true);
}

// The club of an offer as it stands, without valuing its players; false when it cannot be read.
bool ReadOfferedClub(const Game& g, const JobOffer& offer, Ttym& out) {
  if (offer.league < 1 || offer.league > g.pocetlig) return false;
  if (g.ligy[offer.league].klic == g.aktliga.klic) {
    if (offer.club < 1 || offer.club > g.aktliga.pocettymu) return false;
    out = g.tymy[offer.club];
    return true;
  }
  const Tligainfo& info = g.ligy[offer.league];
  if (offer.club < 1 || offer.club > std::min<int>(info.pocettymu, kMaxRegistryClubs)) return false;
  // A key that IsSafeNamePart rejects gives false before any file path is built from it.
  if (!IsSafeNamePart(info.klic.raw())) return false;
  return LoadClub(g.paths.output(std::string(info.klic.raw()) + "tymy.dux"),
                  info.kluby[offer.club].kod, out);
}

}  // namespace

// The rules run in order and later ones win. Example n=16, R0=3, P=12: P-9=3 ≥ R0, so the verdict
// is 0. Example P=5, R0=12: P ≤ 5 and P+6 ≤ R0, so it is 2.
SeasonVerdict JudgeSeason(const Game& g, const VerdictOverrides& overrides) {
  SeasonVerdict v;
  v.level = g.aktliga.uroven;
  if (g.aktliga.uroven == 1 && !g.aktliga.vyssi.empty()) v.level = kSecondLeagueOfTopCountry;
  v.seasons = g.kariera.sezona - 1;
  // Counter values outside 0..2 are clamped.
  v.europe = std::clamp<int>(g.kariera.pocitadla[kEuropeanRatingCounter], 0, 2);
  v.clubs = g.aktliga.pocettymu;
  const bool valid = UserSlotValid(g);
  v.place = valid ? g.tymy[g.vastym].poradi : 0;
  v.rank = g.kariera.pocitadla[kPreSeasonRankCounter];
  const int p = v.place;
  const int r0 = v.rank;
  const int n = v.clubs;
  int verdict = 1;
  if (r0 <= n - 4 && p >= n - 1) verdict = 0;
  if (r0 <= 2 && p >= 6) verdict = 0;
  if (p - 9 >= r0) verdict = 0;
  if (valid && !g.cups.drzitelpoharu.nazev.empty() &&
      g.cups.drzitelpoharu.nazev == g.tymy[g.vastym].nazev) {
    verdict = 2;
  }
  if (p <= 2 || (p == 3 && r0 > 1)) verdict = 2;
  if (p <= 5 && p + 6 <= r0) verdict = 2;
  // A living world's board counts the club's debt: a season that ends in it is a grade worse.
  if (valid && WorldRulesOf(g).debt_counts && g.tymy[g.vastym].penize < 0)
    verdict = std::max(verdict - 1, 0);
  // The overrides are applied after the debt penalty, so an overridden verdict is taken as given.
  v.verdict = verdict;
  if (overrides.verdict >= 0) v.verdict = overrides.verdict;
  if (overrides.europe >= 0) v.europe = overrides.europe;
  if (overrides.seasons >= 0) v.seasons = overrides.seasons;
  // Example V=1, E=2 gives grade 3. In normal play, grades run 0..4.
  v.grade = v.verdict + v.europe;
  // Dismissal needs grade 0 and more than one completed season as counted in `seasons`.
  v.dismissed = v.grade == 0 && v.seasons > 1;
  return v;
}

std::vector<JobOffer> DrawJobOffers(Game& g, const SeasonVerdict& v) {
  OfferList list(g);
  if (list.current() == 0 || !UserSlotValid(g)) return {};
  OffersFromCurrentLeague(g, v, list);
  // The last four places qualify; with n=16 that means places 13..16. Offers then come from the
  // top four of the league below.
  if (v.grade <= 1 && !g.aktliga.nizsi.empty() && v.place > v.clubs - 4)
    OffersFromNeighbour(g, g.aktliga.nizsi, true, list);
  // Places 1..4 qualify for offers from the bottom four of the league above.
  if (v.grade >= 1 && !g.aktliga.vyssi.empty() && v.place < 5)
    OffersFromNeighbour(g, g.aktliga.vyssi, false, list);
  OffersFromAbroad(g, v, list);
  std::vector<JobOffer>& offers = list.offers();
  const int n = static_cast<int>(offers.size());
  if (n >= 2) {
    for (int k = 0; k < kShuffleExchanges; ++k) {
      const int i = g.random(n);
      const int j = g.random(n);
      std::swap(offers[static_cast<size_t>(i)], offers[static_cast<size_t>(j)]);
    }
  }
  // Row texts are filled after shuffling, so each row's text matches the offer it shows.
  for (JobOffer& offer : offers) FillRowTexts(g, list.current(), offer);
  return offers;
}

// Offers whose club cannot be read are skipped. On equal strength the earlier offer is kept,
// because only a strictly stronger club replaces the best.
std::optional<int> AutomaticJobChoice(Game& g, const JobOffersRequest& request) {
  if (!UserSlotValid(g)) return std::nullopt;
  int best = -1;
  int best_strength = 0;
  for (size_t i = 0; i < request.offers.size(); ++i) {
    Ttym club;
    if (!ReadOfferedClub(g, request.offers[i], club)) continue;
    const int strength = StartingSkillSum(club);
    if (best < 0 || strength > best_strength) {
      best = static_cast<int>(i);
      best_strength = strength;
    }
  }
  if (best < 0) return std::nullopt;
  // A better club is one whose eleven is at least a point stronger on average.
  if (request.dismissed || best_strength >= StartingSkillSum(g.tymy[g.vastym]) + 22) return best;
  return std::nullopt;
}

bool MoveUserToClub(Game& g, WorldClubs& world, const JobOffer& offer) {
  if (offer.league < 1 || offer.league > g.pocetlig) return false;
  if (g.ligy[offer.league].klic == g.aktliga.klic) {
    if (offer.club < 1 || offer.club > g.aktliga.pocettymu) return false;
    // Within the user's league, only the user's slot changes.
    g.vastym = static_cast<int8_t>(offer.club);
  } else {
    const Tligainfo& info = g.ligy[offer.league];
    if (offer.club < 1 || offer.club > std::min<int>(info.pocettymu, kMaxRegistryClubs))
      return false;
    const Text<8> kod = info.kluby[offer.club].kod;
    // The club's code must be among the league's stored clubs before MakeCurrentLeague changes
    // anything.
    const std::vector<Ttym>& stored = world.Stored(offer.league);
    const bool present = std::any_of(stored.begin(), stored.end(),
                                     [&](const Ttym& club) { return club.kod == kod; });
    if (!present) return false;
    MakeCurrentLeague(g, world, offer.league, kod);
    if (!UserSlotValid(g)) return false;
  }
  // Bench shaping and tactics apply to the club now in the user's slot, whether it came from the
  // same league or another.
  ShapeBench(g.tymy[g.vastym]);
  TakeOverTactics(g.tymy[g.vastym]);
  return true;
}

void OfferJobs(Game& g, WorldClubs& world) {
  if (g.automat != 0 || !UserSlotValid(g)) return;
  // A scenario may forbid moving to another club while it is played.
  if (g.scenar.aktivni && !g.scenar.nabidky) return;
  Screens* screens = g.frontend->screens();
  if (screens == nullptr) return;
  const SeasonVerdict verdict = JudgeSeason(g);
  JobOffersRequest request;
  request.klub = g.tymy[g.vastym].nazev.str();
  request.verdict = verdict.verdict;
  request.europe = verdict.europe;
  request.grade = verdict.grade;
  request.dismissed = verdict.dismissed;
  // A dismissed user sees this message before the offers are drawn and shown.
  if (verdict.dismissed) {
    g.frontend->MessageDialog(request.klub,
                              "Vedení klubu z důvodu nespokojenosti s uplynulou sezonou ukončilo "
                              "Vaše působení u týmu. Budete tedy nucen přijmout nabídku jiného "
                              "týmu.",
                              "OK");
  }
  request.offers = DrawJobOffers(g, verdict);
  const std::optional<int> accepted = screens->ShowJobOffers(g, request);
  // A declined or out-of-range answer leaves the user at his club. The result of MoveUserToClub is
  // not checked.
  if (!accepted || *accepted < 0 || *accepted >= static_cast<int>(request.offers.size())) return;
  MoveUserToClub(g, world, request.offers[static_cast<size_t>(*accepted)]);
}

}  // namespace dux
