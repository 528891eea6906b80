// Squad turnover at the end of a season.
#include "season/squad_turnover.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "competitions/european_setup.h"
#include "frontend/frontend.h"
#include "frontend/screens.h"
#include "model/career_files.h"
#include "model/club_file.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "model/league_definitions.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "model/squad.h"
#include "model/user_club.h"
#include "model/world_rules.h"
#include "season/job_offers.h"
#include "season/new_career.h"
#include "season/new_season.h"
#include "season/player_ageing.h"
#include "services/lineup.h"
#include "services/notify.h"
#include "services/rankings.h"
#include "valuation/valuation.h"

namespace dux {
namespace {

// Computer squads are cut back to this size after the youth intake.
constexpr int kCutSquadTo = 26;
// A player who leaves the user's club joins a club with room below this slot.
constexpr int kRoomSlot = 28;
// The most rounds ExpireUserContracts makes over the squad for players left without a contract.
constexpr int kRenegotiationPasses = 15;
// The highest demanded wage; a demand above it is drawn again just below it.
constexpr int32_t kWageCap = 350000;
// The weakest a living world's youth can come up.
constexpr int kLowestYouthSkill = 10;

// A blank position reads as ' ', which matches none of the position cases below.
char Post(const Thrac& p) {
  return p.post.empty() ? ' ' : p.post.raw()[0];
}

bool IsCurrentLeague(const Game& g, int l) {
  return g.ligy[l].klic == g.aktliga.klic;
}

// The current league's level comes from the loaded definition, every other league's from the
// registry.
int LeagueLevel(const Game& g, int l) {
  return IsCurrentLeague(g, l) ? g.aktliga.uroven : g.ligy[l].uroven;
}

// The youth position that a squad lacks most among its reserves (slots 17..30).
struct Reserves {
  // Counts of reserves with position U, Z and O.
  int u = 0, z = 0, o = 0;
};
Reserves CountReserves(const Ttym& club) {
  Reserves r;
  // Only slots after the last substitute are counted, and goalkeepers not at all.
  for (int s = kLastSubstitute + 1; s <= kMaxSquad; ++s) {
    const char post = Post(club.hraci[s]);
    if (!club.hraci[s].occupied()) continue;
    if (post == 'U') ++r.u;
    if (post == 'Z') ++r.z;
    if (post == 'O') ++r.o;
  }
  return r;
}
const char* YouthPosition(const Reserves& r) {
  const char* post = "U";
  // Later tests override earlier ones, and u counts double. With u=1, z=4, o=4, neither the O test
  // (2 ≥ 4) nor the Z test holds, so U stays. With u=2, z=3, o=3, both hold and Z wins.
  if (r.o >= 2 * r.u && r.z >= 2 * r.u) post = "U";
  if (2 * r.u >= r.o && r.z >= r.o) post = "O";
  if (2 * r.u >= r.z && r.o >= r.z) post = "Z";
  return post;
}
// The position a computer squad has most of among its reserves.
const char* SurplusPosition(const Reserves& r) {
  const char* post = "U";
  // Later tests override earlier ones. With u=1, z=2, o=5, the U test fails (2 ≥ 5), the O test
  // holds and the Z test fails (2 ≥ 5), so O is the surplus.
  if (2 * r.u >= r.o && 2 * r.u >= r.z) post = "U";
  if (r.o >= 2 * r.u && r.o >= r.z) post = "O";
  if (r.z >= 2 * r.u && r.z >= r.o) post = "Z";
  return post;
}

// How a skill of a player outside the user's league grows at the season's end: young players
// try often, and the last points below 50 are the hardest.
enum class GrowthTest { kYoung, kTeen, kKeeper };

bool Grows(Game& g, int v, GrowthTest test) {
  switch (test) {
    case GrowthTest::kYoung:
      // A skill below 47 always grows and 50 never does. At 47, random(2) must not be 1. At 48 or
      // 49, random(3) must also be 0 (kYoung also needs random(2) ≠ 1). Each call draws only for
      // the clauses it reaches.
      return (v < 47 || g.random(2) != 1) && (v < 48 || g.random(3) < 1) && v < 50;
    case GrowthTest::kTeen:
      return (v < 47 || g.random(3) < 1) && (v < 48 || g.random(3) < 1) && v < 50;
    case GrowthTest::kKeeper:
      return v < 50;
  }
  return false;
}

void Grow(Game& g, Thrac& p) {
  // Nothing to grow once both skills are at 50.
  if (p.schopnost1 >= 50 && p.schopnost2 >= 50) return;
  int attempts = 0;
  GrowthTest test = GrowthTest::kYoung;
  // The age bracket sets the number of attempts and the test. Ages outside the brackets, and
  // outfield players from 30 on, get no attempts.
  if (p.vek >= 16 && p.vek <= 17) {
    attempts = 1 + g.random(3);
  } else if (p.vek >= 18 && p.vek <= 19) {
    attempts = std::min(2 + g.random(3), 3);
    test = GrowthTest::kTeen;
  } else if (p.vek >= 20 && p.vek <= 21) {
    attempts = std::min(1 + g.random(3), 2);
    test = GrowthTest::kTeen;
  } else if (p.vek >= 22 && p.vek <= 26) {
    attempts = 1 + g.random(2);
  } else if (p.vek >= 27 && p.vek <= 29) {
    attempts = g.random(2);
  } else if (p.vek >= 30 && p.vek <= 32 && Post(p) == 'B') {
    attempts = g.random(2);
    test = GrowthTest::kKeeper;
  }
  for (int a = 0; a < attempts; ++a) {
    // Each attempt picks one skill: schopnost1 when random(2) is 1, otherwise schopnost2.
    int8_t& v = g.random(2) == 1 ? p.schopnost1 : p.schopnost2;
    if (Grows(g, v, test)) ++v;
  }
}

// Old outfield players lose skill, never below the floor of the league's level.
void Decline(Game& g, Thrac& p, int level) {
  // Goalkeepers never decline.
  if (Post(p) == 'B') return;
  const int floor = ValueFloor(level);
  int attempts = 0;
  // Players under 31 or over 39 get no attempts.
  if (p.vek >= 31 && p.vek <= 34) {
    attempts = std::min(g.random(2), 1);
  } else if (p.vek >= 35 && p.vek <= 36) {
    attempts = g.random(3);
  } else if (p.vek >= 37 && p.vek <= 39) {
    attempts = std::min(1 + g.random(3), 2);
  }
  for (int a = 0; a < attempts; ++a) {
    // random(8) below 3 picks schopnost2, anything else schopnost1.
    int8_t& v = g.random(8) < 3 ? p.schopnost2 : p.schopnost1;
    // A skill already at or below the floor stays where it is.
    if (v > floor) --v;
  }
}

// The base skill of the club's new players: the game's youth start at the floor of the league's
// level; a living world's from the club's own strength (its players' mean skill, plus the
// world's youth_edge), so that each league and each club keep their level over the seasons.
int YouthBase(const Game& g, const Ttym& club) {
  const WorldRules& rules = WorldRulesOf(g);
  // Under the game's rules the base is 0, so GeneratePlayer lifts every skill to just above the
  // level's floor.
  if (!rules.youth_from_club) return 0;
  int players = 0;
  int skill = 0;
  for (const Thrac& p : club.hraci) {
    if (!p.occupied()) continue;
    ++players;
    skill += p.schopnost1 + p.schopnost2;
  }
  // For example, 20 players whose skills sum to 1200 give 1200 / 40 = 30, plus youth_edge.
  return players == 0 ? 0 : skill / (2 * players) + rules.youth_edge;
}

bool RetiresByTheGame(Game& g, const Thrac& p) {
  switch (Post(p)) {
    case 'U':
      // For example, a U player of 35 retires when random(4) draws 2 or more; any U player of 37
      // retires.
      return g.random(4) + p.vek >= 37;
    case 'Z':
      return g.random(4) + p.vek >= 38;
    case 'O':
      return g.random(3) + p.vek >= 39;
    case 'B':
      return g.random(3) + p.vek >= 40;
    default:
      return false;
  }
}

void Retire(Game& g, const PlayerNames& names, Ttym& club, int level, bool users) {
  const bool footballers = WorldRulesOf(g).footballer_ageing;
  for (int s = 1; s <= kMaxSquad; ++s) {
    const Thrac& p = club.hraci[s];
    if (!p.occupied()) continue;
    // The world's rules choose between footballer-style retirement and the fixed age thresholds
    // above.
    const bool retires = footballers ? RetiresLikeFootballer(g, p) : RetiresByTheGame(g, p);
    if (!retires) continue;
    if (users && !g.automat) {
      ShowMessage(g, "Ukončení kariéry",
                  PlayerDisplayName(p) + " ukončil fotbalovou kariéru ve věku " +
                      std::to_string(p.vek - 1) + " let.");
    }
    const Text<1> post = p.post;
    // The slot is emptied first, so the retiring player no longer counts in YouthBase's mean.
    club.hraci[s] = Thrac{};
    // The replacement takes the same slot and the same position.
    GeneratePlayer(g, names, club, s, post, YouthBase(g, club), level);
  }
}

void TakeYouth(Game& g, const PlayerNames& names, Ttym& club, int level) {
  int n = PlayerCount(club);
  int count = 0;
  // With 18 players, 4 youths come in; with 22 or 23, 1 + random(2); with 24 or more, none.
  if (n < 22) {
    count = 22 - n;
  } else if (n < 24) {
    count = 1 + g.random(2);
  }
  for (int k = 0; k < count && n < kMaxSquad; ++k) {
    // Each youth is written to the slot after the current count, and the lacking position is
    // counted again after every new player.
    GeneratePlayer(g, names, club, ++n, Text<1>(YouthPosition(CountReserves(club))),
                   YouthBase(g, club), level);
  }
}

void CutSquad(Ttym& club) {
  // One reserve leaves per round until the squad is down to kCutSquadTo.
  while (PlayerCount(club) > kCutSquadTo) {
    const Text<1> post(SurplusPosition(CountReserves(club)));
    int leaving = 0;
    for (int s = kLastSubstitute + 1; s <= kMaxSquad && leaving == 0; ++s) {
      if (club.hraci[s].occupied() && club.hraci[s].post == post) leaving = s;
    }
    // Reserves of none of the outfield positions (only goalkeepers): the last one leaves, so
    // the cut always ends.
    if (leaving == 0) leaving = PlayerCount(club);
    club.hraci[leaving] = Thrac{};
    // CloseSquadGap is called so the count-based slot choices in the next round still hold.
    CloseSquadGap(club, leaving);
  }
}

// The wage a player asks for a new contract.
int32_t DemandedWage(Game& g, const Thrac& p) {
  const int32_t w = PlayerWage(p.schopnost1, p.schopnost2, p.urovenceny);
  // A player paid at least the table wage asks for 10% more, truncated: 100000 becomes 110000.
  // Otherwise he asks for a freshly drawn table wage.
  int32_t wage = p.plat >= w ? SaturateI32(static_cast<int64_t>(std::trunc(p.plat * 1.1)))
                             : PlayerWage(p.schopnost1, p.schopnost2, p.urovenceny, g.random);
  // A demand over the cap becomes the cap less random(5001).
  if (wage > kWageCap) wage = kWageCap - g.random(5001);
  return wage;
}

// An offer of the whole demanded wage is always enough: a player who asks nothing (a weak
// player's wage can be 0) would otherwise refuse every offer and the talks would never end.
bool Accepts(const ContractOffer& offer, int32_t years, int32_t wage) {
  // Years must be within one of the request. The wage must beat 97% of the demand: against a
  // demand of 100000, 97001 is accepted and 97000 is not.
  return std::abs(offer.roky - years) < 2 && (offer.plat > 0.97 * wage || offer.plat >= wage);
}

// The user's talks with one player. True when a contract is made; false when the user lets him
// go (only a player the club can release).
bool Negotiate(Game& g, Thrac& p, const ContractRequest& request) {
  while (true) {
    Screens* screens = g.frontend->screens();
    const std::optional<ContractOffer> offer =
        screens != nullptr ? screens->ShowContract(g, request) : std::nullopt;
    if (!offer || Accepts(*offer, request.roky, request.plat)) {
      p.smlouva = offer ? offer->roky : request.roky;
      p.plat = offer ? offer->plat : request.plat;
      return true;
    }
    // An offer of fewer than one year counts as a cancelled offer.
    const bool cancelled = offer->roky < 1;
    // An empty mode marks a youth contract, which changes only the wording.
    const bool youth = request.mode.empty();
    // When the player must be signed, the talks start again until an offer is accepted.
    if (request.must_sign) {
      std::string text;
      if (youth) {
        text = cancelled ? "Nabídka smlouvy byla zrušena. Musíte hráči nabídnout novou smlouvu."
                         : "Hráč vaši nabídku nepřijal. Musíte mu nabídnout novou smlouvu.";
      } else {
        text = cancelled ? "Nabídka smlouvy byla zrušena. Musíte hráči prodloužit smlouvu."
                         : "Hráč vaši nabídku nepřijal. Musíte mu navrhnout novou.";
      }
      ShowMessage(g, "Smlouva", text);
      continue;
    }
    const std::string question =
        cancelled ? "Nabídka smlouvy byla zrušena. Chcete hráči prodloužit smlouvu?"
                  : "Hráč vaši nabídku nepřijal. Chcete mu navrhnout novou?";
    // Any answer but "Ano" ends the talks without a contract.
    if (g.frontend->MessageDialog("Smlouva", question, "Ano", "", "Ne") != "Ano") return false;
  }
}

void SignComputerContract(Game& g, Thrac& p, int32_t years) {
  p.smlouva = years;
  p.plat = DemandedWage(g, p);
}

void SignNewPlayers(Game& g, Ttym& club, bool users) {
  for (int s = 1; s <= kMaxSquad; ++s) {
    Thrac& p = club.hraci[s];
    // Only players whose smlouva is 0 are taken: the new players from Retire and TakeYouth, unless
    // their slot already held a contract.
    if (!p.occupied() || p.smlouva != 0) continue;
    if (!users || g.automat) {
      // Computer clubs, and the user's club when the game plays itself, sign for 4 + random(3)
      // years at the demanded wage.
      SignComputerContract(g, p, 4 + g.random(3));
      continue;
    }
    ShowMessage(g, "Dorostenec",
                "Z dorostu do týmu přišel " + PlayerDisplayName(p) +
                    ". Nyní s ním musíte uzavřít smlouvu.");
    ContractRequest request;
    request.player = PlayerDisplayName(p);
    request.post = p.post.str();
    request.schopnost1 = p.schopnost1;
    request.schopnost2 = p.schopnost2;
    request.roky = 3 + g.random(3);
    request.plat = DemandedWage(g, p);
    request.must_sign = true;
    // must_sign is set, so Negotiate returns only once a contract is made, and its result can be
    // ignored.
    Negotiate(g, p, request);
  }
}

// Whether the user's club needs the player in slot s: without him fewer than two goalkeepers,
// or three of his outfield position, would stand among its valued players from slot 12 on.
bool CannotRelease(const Ttym& club, int s) {
  const Thrac& p = club.hraci[s];
  int same = 0;
  // The count starts after the starters and includes the player himself when he is valued at 51 or
  // more.
  for (int i = kStarters + 1; i <= kMaxSquad; ++i) {
    const Thrac& q = club.hraci[i];
    if (q.occupied() && q.cena >= 51 && q.post == p.post) ++same;
  }
  // For example, a goalkeeper who is one of only two valued goalkeepers gives same = 2, so he may
  // be released; if he is the only one, same = 1 and he must be signed.
  return Post(p) == 'B' ? same < 2 : same < 3;
}

// A player the user's club lets go joins a club of the league of about his strength; the user
// is paid a fifth of his value.
void PlaceDepartingPlayer(Game& g, int slot, int32_t years, int32_t wage) {
  Ttym& user = g.tymy[g.vastym];
  // A copy is taken because the slot is removed at the end.
  Thrac p = user.hraci[slot];
  const int n = g.aktliga.pocettymu;
  const int h = (p.schopnost1 + p.schopnost2) / 2;
  const auto has_room = [&](int c) {
    // A club has room when slot kRoomSlot is empty; the user's club never counts.
    return c != g.vastym && !g.tymy[c].hraci[kRoomSlot].occupied();
  };
  int buyer = 0;
  int f = h;
  // Up to 100 random clubs are drawn. For h = 30, a club of strength 27..35 is taken.
  for (int draw = 0; draw < 100 && buyer == 0; ++draw) {
    const int c = g.random(n) + 1;
    if (!has_room(c)) continue;
    f = StartingStrength(g.tymy[c]);
    if (h - 3 <= f && f <= h + 5) buyer = c;
  }
  if (buyer == 0) {
    // Up the standings from the last place for a weaker player, down from the first otherwise.
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const int pa = g.tymy[a].poradi == 0 ? kMaxLeagueClubs + a : g.tymy[a].poradi;
      const int pb = g.tymy[b].poradi == 0 ? kMaxLeagueClubs + b : g.tymy[b].poradi;
      return pa < pb;
    });
    // f is the strength of the last club drawn that had room, or h when none had room, in which
    // case the order is not reversed.
    if (h < f) std::reverse(order.begin(), order.end());
    for (int c : order) {
      if (has_room(c)) {
        buyer = c;
        break;
      }
    }
  }
  // The user gets a fifth of the player's value, for example 200000 for a player worth 1000000,
  // whether or not a buyer is found.
  const int32_t amount = p.cena / 5;
  AddSaturating(user.penize, amount);
  if (buyer != 0) {
    Ttym& club = g.tymy[buyer];
    AddSaturating(club.penize, -int64_t{amount});
    p.smlouva = years;
    p.plat = wage;
    // He goes to the slot after the buyer's last player, but never into a starter's slot.
    club.hraci[std::max(PlayerCount(club) + 1, kStarters + 1)] = p;
    ShowMessage(g, PlayerDisplayName(p),
                "Vašeho hráče angažoval tým " + club.nazev.str() + ". Vašemu klubu vyplatí " +
                    FormatAmount(amount) + ".");
  }
  // With no club that has room he ends his career in this league; the user is paid all the same.
  RemovePlayer(user, slot);
}

void ExpireUserContracts(Game& g) {
  Ttym& user = g.tymy[g.vastym];
  // Every contract loses one year once, before the rounds of talks.
  for (Thrac& p : user.hraci) {
    if (p.occupied()) --p.smlouva;
  }
  // Each round goes over the whole squad again; players with a contract running are skipped.
  for (int pass = 0; pass < kRenegotiationPasses; ++pass) {
    for (int s = 1; s <= kMaxSquad; ++s) {
      Thrac& p = user.hraci[s];
      if (!p.occupied() || p.smlouva > 0) continue;
      const bool must_sign = CannotRelease(user, s);
      const int32_t years = 2 + g.random(3);
      const int32_t wage = DemandedWage(g, p);
      // Only a player the club can release may refuse outright, when random(8) is 1.
      if (!must_sign && g.random(8) == 1) {
        g.frontend->MessageDialog(PlayerDisplayName(p), "Tento hráč nemá zájem prodloužit smlouvu.",
                                  "OK");
        PlaceDepartingPlayer(g, s, years, wage);
        --s;  // another player now stands in this slot
        continue;
      }
      g.frontend->MessageDialog(
          PlayerDisplayName(p),
          must_sign ? "Tomuto hráči vypršela smlouva. Musíte ji prodloužit, protože váš tým nemá "
                      "dostatek náhradníků na tomto postu."
                    : "Tomuto hráči vypršela smlouva. Pokud ji neprodloužíte, bude hráč k "
                      "dispozici jinému týmu za zlomek původní ceny.",
          "OK");
      ContractRequest request;
      request.player = PlayerDisplayName(p);
      request.post = p.post.str();
      request.schopnost1 = p.schopnost1;
      request.schopnost2 = p.schopnost2;
      request.mode = "prodl";
      request.roky = years;
      request.plat = wage;
      request.must_sign = must_sign;
      if (!Negotiate(g, p, request)) {
        PlaceDepartingPlayer(g, s, years, wage);
        --s;
      }
    }
  }
}

// Places in a league's final standings, for the clubs of registry league l in registry order.
std::vector<int> RatedOrder(Game& g, std::span<const Ttym> clubs) {
  std::vector<int> rating(clubs.size());
  for (size_t i = 0; i < clubs.size(); ++i)
    rating[i] = StartingSkillSum(clubs[i]) / 22 + g.random(4);
  std::vector<int> order(clubs.size());
  std::iota(order.begin(), order.end(), 0);
  // Equal ratings: the later club moves ahead.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return rating[static_cast<size_t>(a)] != rating[static_cast<size_t>(b)]
               ? rating[static_cast<size_t>(a)] > rating[static_cast<size_t>(b)]
               : a > b;
  });
  // The indices returned are 0-based into clubs.
  return order;
}

// The indices are 0-based, so index i is the club in slot i + 1 of tymy.
std::vector<int> TableOrder(const Game& g) {
  const int n = g.aktliga.pocettymu;
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  const auto place = [&](int i) {
    const int p = g.tymy[i + 1].poradi;
    return p >= 1 ? p : kMaxLeagueClubs + i + 1;  // a table not yet sorted keeps the slots' order
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return place(a) < place(b); });
  return order;
}

void StoreStandings(Game& g, int l, std::span<const Ttym> clubs, const std::vector<int>& order) {
  auto& standings = g.konecneporadi[l];
  for (auto& entry : standings) entry.clear();
  // At most 25 places are stored, from place 1; all other entries stay cleared.
  for (size_t place = 0; place < order.size() && place < 25; ++place)
    standings[static_cast<int>(place) + 1] = clubs[static_cast<size_t>(order[place])].nazev;
}

void Gauge(Game& g, int percent) {
  g.frontend->SetWaitProgress(percent);
  g.frontend->RepaintWait();
}

// The club with this name in league l, nullptr when none.
Ttym* FindByName(std::span<Ttym> clubs, const Text<40>& nazev, int& index) {
  for (size_t i = 0; i < clubs.size(); ++i) {
    if (clubs[i].nazev == nazev) {
      // The index written out is 1-based, matching the registry's kluby.
      index = static_cast<int>(i) + 1;
      return &clubs[i];
    }
  }
  return nullptr;
}

}  // namespace

void MakeCurrentLeague(Game& g, WorldClubs& world, int l, const Text<8>& user_key) {
  const int left = LeagueIndex(g, g.aktliga.klic);
  // The league being left is saved from tymy first, while aktliga still gives its key and team
  // count.
  world.Stored(left).assign(&g.tymy[1], &g.tymy[1] + g.aktliga.pocettymu);
  // The joining league's clubs are moved out of the world store, which then holds nothing for it,
  // since its clubs now live in tymy.
  std::vector<Ttym> joined = std::move(world.Stored(l));
  world.Stored(l).clear();
  ReadLeagueDefinition(g, g.ligy[l].klic);
  // Every slot is blanked before the new clubs are copied, so a smaller league leaves no clubs of
  // the old one behind.
  for (auto& slot : g.tymy) slot = g.BlankClub;
  for (int i = 1; i <= g.aktliga.pocettymu && i <= static_cast<int>(joined.size()); ++i)
    g.tymy[i] = joined[static_cast<size_t>(i) - 1];
  g.vastym = static_cast<int8_t>(FindTeam(g, user_key));
  for (int i = 1; i <= g.aktliga.pocettymu; ++i) PrepareEnteringClub(g, g.tymy[i]);
}

namespace {

void Exchange(Game& g, WorldClubs& world, const PromotionExchange& x) {
  const std::span<Ttym> upper = world.Clubs(g, x.upper);
  const std::span<Ttym> lower = world.Clubs(g, x.lower);
  const bool upper_current = IsCurrentLeague(g, x.upper);
  const bool lower_current = IsCurrentLeague(g, x.lower);
  const Text<8> user_key = g.vastym >= 1 ? g.tymy[g.vastym].kod : Text<8>();
  std::vector<int> arrived;  // slots in `tymy` of the clubs that came into the user's league
  int user_joins = 0;        // the league the user's club moves to
  // The k-th promoted club is paired with the k-th relegated one; any surplus on either side is
  // ignored.
  for (size_t k = 0; k < x.up.size() && k < x.down.size(); ++k) {
    int a = 0;
    int b = 0;
    Ttym* going_down = FindByName(upper, x.down[k], a);
    Ttym* going_up = FindByName(lower, x.up[k], b);
    // A pair where either name is not found in its league is skipped.
    if (going_down == nullptr || going_up == nullptr) continue;
    going_down->uroven = 2;
    going_up->uroven = 1;
    if (going_down->kod == user_key && upper_current) user_joins = x.lower;
    if (going_up->kod == user_key && lower_current) user_joins = x.upper;
    // Swapping the records moves each club into the other's slot, so both leagues keep their
    // sizes; the registry entries are swapped to match, and their levels set after the swap.
    std::swap(*going_down, *going_up);
    std::swap(g.ligy[x.upper].kluby[a], g.ligy[x.lower].kluby[b]);
    g.ligy[x.upper].kluby[a].uroven = 1;
    g.ligy[x.lower].kluby[b].uroven = 2;
    // A slot is remembered only when its league is the one held in tymy.
    if (upper_current) arrived.push_back(a);
    if (lower_current) arrived.push_back(b);
  }
  // MakeCurrentLeague prepares every club of the league the user joins, so the arrived list is not
  // needed on this path.
  if (user_joins != 0) {
    MakeCurrentLeague(g, world, user_joins, user_key);
    if (!g.automat && g.vastym >= 1) {
      ShowMessage(g, g.tymy[g.vastym].kratkynazev.str(),
                  user_joins == x.upper ? "Váš tým postoupil do první ligy."
                                        : "Váš tým sestoupil do druhé ligy.");
    }
    return;
  }
  for (int slot : arrived) PrepareEnteringClub(g, g.tymy[slot]);
  // The user's slot is looked up again by code after the swaps.
  if (!arrived.empty()) g.vastym = static_cast<int8_t>(FindTeam(g, user_key));
}

}  // namespace

WorldClubs::WorldClubs(const Game& g) : leagues_(static_cast<size_t>(g.pocetlig) + 1) {
  for (int l = 1; l <= g.pocetlig; ++l) {
    // The current league's clubs live in tymy, so it has no stored list.
    if (!IsCurrentLeague(g, l))
      leagues_[static_cast<size_t>(l)] = ReadClubFile(LeagueClubFile(g, l));
  }
}

std::span<Ttym> WorldClubs::Clubs(Game& g, int l) {
  if (IsCurrentLeague(g, l))
    return std::span<Ttym>(&g.tymy[1], static_cast<size_t>(g.aktliga.pocettymu));
  return Stored(l);
}

void WorldClubs::Write(const Game& g) const {
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (!IsCurrentLeague(g, l))
      WriteClubFile(LeagueClubFile(g, l), leagues_[static_cast<size_t>(l)]);
  }
  // The current league's club file is removed, since its clubs are held in tymy.
  RemoveCareerFile(LeagueClubFile(g, LeagueIndex(g, g.aktliga.klic)));
}

PlayerNames::PlayerNames(const Game& g) {
  for (int l = 1; l <= g.pocetlig; ++l) {
    const std::string country(g.ligy[l].zeme.raw());
    // One set of name lists is read per country; the first country read becomes the fallback.
    if (lists_.count(country) != 0) continue;
    lists_[country] = ReadNameLists(g.paths.jmena(NameFileName(country)));
    if (first_.empty()) first_ = country;
  }
}

Text<60> PlayerNames::Draw(const Text<3>& country, Random& random) const {
  auto it = lists_.find(std::string(country.raw()));
  // A club of an unread country draws from the first country's lists.
  if (it == lists_.end()) it = lists_.find(first_);
  if (it == lists_.end()) throw FileError(std::filesystem::path(), "no name lists");
  return DrawPlayerName(it->second, random);
}

void GeneratePlayer(Game& g, const PlayerNames& names, Ttym& club, int slot, const Text<1>& post,
                    int base, int level) {
  // An out-of-range slot is ignored.
  if (slot < 1 || slot > kMaxSquad) return;
  Thrac p;
  std::string name(names.Draw(club.zeme, g.random).raw());
  // One asterisk is added for each season of the career: in season 3 the name gets "***".
  name.append(static_cast<size_t>(std::clamp<int>(g.kariera.sezona, 0, kMaxSeasons)), '*');
  p.jmeno = Text<60>::FromRaw(name);
  p.post = post;
  p.stat = club.zeme;
  p.urovenceny = static_cast<int8_t>(level);
  const WorldRules& world = WorldRulesOf(g);
  // The age is youth_age plus random(youth_ages).
  p.vek = static_cast<int8_t>(world.youth_age + g.random(world.youth_ages));
  // A living world's youth come from their club's strength, below the level's floor too.
  const int floor = world.youth_from_club ? kLowestYouthSkill : ValueFloor(level);
  for (int8_t* skill : {&p.schopnost1, &p.schopnost2}) {
    // For base 30, a skill is 23..26 before the floor check. A value under the floor becomes floor
    // + random(3), then is clamped to 0..50.
    int v = g.random(4) + base - 7;
    if (v < floor) v = floor + g.random(3);
    *skill = static_cast<int8_t>(std::clamp(v, 0, 50));
  }
  p.cena = PlayerValue(p.schopnost1, p.schopnost2, level, g.random);
  club.hraci[slot] = p;
}

void RecordFinalStandings(Game& g, WorldClubs& world) {
  for (int l = 1; l <= g.pocetlig; ++l) {
    // The current league's order comes from its table; other leagues come from their played tables
    // when the world's leagues play, and from the rated draw otherwise.
    if (IsCurrentLeague(g, l)) {
      StoreStandings(g, l, world.Clubs(g, l), TableOrder(g));
    } else if (WorldRulesOf(g).leagues_play) {
      StoreStandings(g, l, world.Clubs(g, l), WorldTableOrder(g, l, world.Clubs(g, l)));
    } else {
      StoreStandings(g, l, world.Clubs(g, l), RatedOrder(g, world.Clubs(g, l)));
    }
  }
}

void DevelopAndAge(Game& g, Ttym& club, int level, bool current_league) {
  const WorldRules& rules = WorldRulesOf(g);
  for (Thrac& p : club.hraci) {
    if (!p.occupied()) continue;
    if (rules.footballer_ageing) {
      AgeLikeFootballer(g, p);
    } else if (!current_league) {
      Grow(g, p);
      Decline(g, p, level);
    }
    // Every player ages one year, saturating.
    p.vek = SaturateI8(p.vek + 1);
  }
}

void RenewSquad(Game& g, const PlayerNames& names, Ttym& club, int level, bool current_league) {
  // Only the user's club in the current league is treated as the user's.
  const bool users = current_league && IsUserClub(g, club);
  Retire(g, names, club, level, users);
  TakeYouth(g, names, club, level);
  // The user's squad is never cut.
  if (!users) CutSquad(club);
  // Clubs outside the current league sign no contracts and set no line-up here.
  if (!current_league) return;
  SignNewPlayers(g, club, users);
  if (!users) OrderLineup(club, true);
}

void ExpireContracts(Game& g) {
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
    // The user's club is skipped here unless the game plays itself; it is handled by
    // ExpireUserContracts below.
    if (c == g.vastym && !g.automat) continue;
    for (Thrac& p : g.tymy[c].hraci) {
      if (!p.occupied()) continue;
      // A contract at 1 drops to 0 and is renewed at once for 2 + random(4) years.
      if (--p.smlouva <= 0) SignComputerContract(g, p, 2 + g.random(4));
    }
  }
  if (g.vastym >= 1 && g.vastym <= g.aktliga.pocettymu && !g.automat) ExpireUserContracts(g);
}

std::vector<PromotionExchange> PromotionExchanges(const Game& g) {
  std::vector<PromotionExchange> exchanges;
  for (int l2 = 1; l2 <= g.pocetlig; ++l2) {
    const std::string key(g.ligy[l2].klic.raw());
    // A key containing '2' names a lower league; its upper league's key is the first three
    // characters plus "1", so "ABC2" pairs with "ABC1".
    if (key.find('2') == std::string::npos || key.size() < 3) continue;
    const int l1 = LeagueIndex(g, Text<4>::FromRaw(key.substr(0, 3) + "1"));
    if (l1 == 0) continue;
    const Tliga definition =
        ReadLeagueDefinitionFile(g.paths.output(LeagueDefinitionFileName(g.ligy[l2].klic)));
    const int n1 = g.ligy[l1].pocettymu;
    const int n2 = g.ligy[l2].pocettymu;
    // The number of places is clamped to 0..the smaller team count.
    const int places = std::clamp<int>(definition.postupuje, 0, std::min(n1, n2));
    PromotionExchange x;
    x.upper = l1;
    x.lower = l2;
    for (int k = 1; k <= places; ++k) {
      x.up.emplace_back(g.konecneporadi[l2][k]);
      // The lower league's top clubs go up and the upper league's last clubs go down: with n1 = 16
      // and 2 places, places 15 and 16 go down.
      x.down.emplace_back(g.konecneporadi[l1][n1 - places + k]);
    }
    exchanges.push_back(std::move(x));
  }
  return exchanges;
}

void PromoteAndRelegate(Game& g, WorldClubs& world) {
  for (const PromotionExchange& x : PromotionExchanges(g)) Exchange(g, world, x);
}

void TurnOverSquads(Game& g, WorldClubs& world, const PlayerNames& names) {
  Frontend& ui = *g.frontend;
  ui.TraceStep("0%");
  Gauge(g, 3);
  // Standings must come first: PromotionExchanges reads them from konecneporadi.
  RecordFinalStandings(g, world);
  ui.TraceStep("0.1%");
  AllocateEuropeanPlaces(g);
  ui.TraceStep("0.2%");
  Gauge(g, 20);
  // Ageing runs before renewal, so retirement sees this season's ages.
  for (int l = 1; l <= g.pocetlig; ++l) {
    const bool current = IsCurrentLeague(g, l);
    for (Ttym& club : world.Clubs(g, l)) {
      DevelopAndAge(g, club, LeagueLevel(g, l), current);
      ui.TraceStep("1%*" + std::string(g.ligy[l].klic.raw()) + "*" + std::string(club.kod.raw()));
    }
    ui.RepaintWait();
  }
  ui.TraceStep("1%");
  Gauge(g, 40);
  OfferJobs(g, world);
  for (int l = 1; l <= g.pocetlig; ++l) {
    const bool current = IsCurrentLeague(g, l);
    for (Ttym& club : world.Clubs(g, l)) {
      RenewSquad(g, names, club, LeagueLevel(g, l), current);
      ui.TraceStep("2%*" + std::string(g.ligy[l].klic.raw()) + "*" + std::string(club.kod.raw()));
    }
    ui.RepaintWait();
  }
  ui.TraceStep("2%");
  Gauge(g, 60);
  // Contracts expire after the renewal, so new players signed there are not shortened in the same
  // change.
  ExpireContracts(g);
  Gauge(g, 70);
  // Promotion runs last among the club changes, since it may replace the league held in tymy.
  PromoteAndRelegate(g, world);
  ui.TraceStep("3%");
  // The registry follows the user's league as it now stands.
  const int w = LeagueIndex(g, g.aktliga.klic);
  if (w != 0) {
    // Each registry entry of the user's league is rewritten from tymy: name, code and level.
    for (int i = 1; i <= g.aktliga.pocettymu; ++i)
      g.ligy[w].kluby[i] = Tligaklub{g.tymy[i].nazev, g.tymy[i].kod, g.tymy[i].uroven};
  }
  // The other leagues' clubs are written back only once all changes are made.
  world.Write(g);
  Gauge(g, 82);
}

}  // namespace dux
