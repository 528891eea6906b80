// Shared rules of the clubs' market and the negotiations.
#include "transfers/market_common.h"

#include "engine/names.h"
#include "model/club_file.h"
#include "model/file_error.h"
#include "model/league_registry.h"
#include "model/numeric.h"
#include "model/offer_state.h"
#include "model/squad.h"
#include "valuation/valuation.h"

namespace dux {

// A key counts as marked when it holds an asterisk anywhere. UnmarkedLeague removes every
// asterisk, so "ab*" becomes "ab".
bool IsMarkedLeague(const Text<10>& liga) {
  return liga.raw().find('*') != std::string_view::npos;
}

Text<10> UnmarkedLeague(const Text<10>& liga) {
  std::string key(liga.raw());
  std::erase(key, '*');
  return Text<10>::FromRaw(key);
}

// An empty key never matches the current league, even when aktliga.klic is itself empty.
bool IsCurrentLeague(const Game& g, const Text<10>& liga) {
  return !liga.empty() && liga.raw() == g.aktliga.klic.raw();
}

// After unmarking, any key longer than four characters gives 0, which LeagueLevel treats as no
// league found.
int LeagueOfKey(const Game& g, const Text<10>& liga) {
  const Text<10> key = UnmarkedLeague(liga);
  if (key.size() > 4) return 0;
  return LeagueIndex(g, Text<4>::FromRaw(key.raw()));
}

// The current league is answered from g.aktliga before the league list is searched. An unknown key
// yields `fallback`.
int LeagueLevel(const Game& g, const Text<10>& liga, int fallback) {
  if (IsCurrentLeague(g, liga)) return g.aktliga.uroven;
  const int l = LeagueOfKey(g, liga);
  return l == 0 ? fallback : g.ligy[l].uroven;
}

namespace {

std::filesystem::path ClubFileOf(const Game& g, const Text<10>& liga) {
  return g.paths.output(std::string(UnmarkedLeague(liga).raw()) + "tymy.dux");
}

}  // namespace

// `out` starts as the blank club and is reset to it again after a read error. Unsafe keys, the
// current league and empty or over-long codes are refused before any file is touched. Codes of at
// most eight characters fit Text<8>.
bool LoadOtherClub(Game& g, const Text<10>& liga, const Text<40>& kod, Ttym& out) {
  out = g.BlankClub;
  const Text<10> key = UnmarkedLeague(liga);
  if (!IsSafeNamePart(key.raw()) || IsCurrentLeague(g, key) || kod.empty() || kod.size() > 8)
    return false;
  try {
    return LoadClub(ClubFileOf(g, key), Text<8>::FromRaw(kod.raw()), out);
  } catch (const FileError&) {
    out = g.BlankClub;
    return false;
  }
}

// Does nothing, and reports nothing, for an unsafe key or the current league.
void StoreOtherClub(Game& g, const Text<10>& liga, const Ttym& club) {
  const Text<10> key = UnmarkedLeague(liga);
  if (!IsSafeNamePart(key.raw()) || IsCurrentLeague(g, key)) return;
  ReplaceClub(ClubFileOf(g, key), club);
}

// An out-of-range index, an unsafe key and a file error all give an empty list. A caller therefore
// cannot tell an empty league from an unreadable one.
std::vector<SharedClub> ReadSharedLeagueClubs(const Game& g, int l) {
  if (l < 1 || l > g.pocetlig || !IsSafeNamePart(g.ligy[l].klic.raw())) return {};
  try {
    return ReadSharedClubs(LeagueClubFile(g, l));
  } catch (const FileError&) {
    return {};
  }
}

// Each club is copied out of its shared record, so the caller may change these without touching
// other readers.
std::vector<Ttym> ReadLeagueClubs(const Game& g, int l) {
  std::vector<Ttym> clubs;
  for (const SharedClub& club : ReadSharedLeagueClubs(g, l)) clubs.push_back(*club);
  return clubs;
}

// Reprices every occupied player for `level`. The price is the value plus prechod times
// prechodkrok, summed in 64 bits and saturated to 32. Each player also gets a new contract length
// and a new wage.
void RefreshOtherClub(Game& g, Ttym& club, int level) {
  for (int s = 1; s <= kMaxSquad; ++s) {
    Thrac& p = club.hraci[s];
    if (!p.occupied()) continue;
    p.cena = SaturateI32(int64_t{PlayerValue(p.schopnost1, p.schopnost2, level, g.random)} +
                         int64_t{p.prechod} * p.prechodkrok);
    p.smlouva = 2 + g.random(3);
    p.plat = PlayerWage(p.schopnost1, p.schopnost2, level, g.random);
  }
}

// Slot 0 is only cleared. Slots 1..kMaxOffers close the gap: dropping 2 moves 3 into 2, 4 into 3
// and so on, and the last slot is cleared. Out-of-range slots are ignored.
void DropOffer(OfferList& list, int s) {
  if (s < 0 || s > kMaxOffers) return;
  ClearRecord(list[s]);
  if (s == 0) return;
  for (int i = s; i < kMaxOffers; ++i) list[i] = list[i + 1];
  ClearRecord(list[kMaxOffers]);
}

// Exchanges use slots 1..kMaxExchanges only, so slot 0 is refused.
void DropExchange(Arr<Tvymena, 0, kMaxExchanges>& list, int s) {
  if (s < 1 || s > kMaxExchanges) return;
  for (int i = s; i < kMaxExchanges; ++i) list[i] = list[i + 1];
  ClearRecord(list[kMaxExchanges]);
}

// Slot 0 is never returned as free; 0 means every numbered slot is taken.
int FreeOfferSlot(const OfferList& list) {
  for (int i = 1; i <= kMaxOffers; ++i) {
    if (list[i].stav == kFreeOffer) return i;
  }
  return 0;
}

// Both skills of each starter are summed and divided by 22 with truncation. For example, a total
// of 1099 gives 49.
int ElevenStrength(const Ttym& club) {
  int sum = 0;
  for (int i = 1; i <= kStarters; ++i) sum += club.hraci[i].schopnost1 + club.hraci[i].schopnost2;
  return sum / 22;
}

int64_t WageBill(const Ttym& club) {
  int64_t sum = 0;
  for (int s = 1; s <= kMaxSquad; ++s) sum += club.hraci[s].plat;
  return sum;
}

// A post with no counted players averages 0 and is therefore wanted first. On a tie between O and
// Z, Z is chosen. U wins only when it is strictly below both.
char WantedPosition(const Ttym& club, bool valued_only) {
  const auto average = [&club, valued_only](char post) {
    int sum = 0;
    int n = 0;
    for (int s = 1; s <= kLastSubstitute; ++s) {
      const Thrac& p = club.hraci[s];
      if (!p.occupied() || p.post.raw().empty() || p.post.raw()[0] != post ||
          (valued_only && p.cena <= kMinMarketValue - 1))
        continue;
      sum += p.schopnost1 + p.schopnost2;
      n += 2;
    }
    return n == 0 ? 0.0 : double(sum) / n;
  };
  const double o = average('O');
  const double z = average('Z');
  const double u = average('U');
  char wanted = o < z ? 'O' : 'Z';
  if (u < o && u < z) wanted = 'U';
  return wanted;
}

// `from`..`to` is inclusive. With `valued`, only players priced at kMinMarketValue or more count.
int PositionCount(const Ttym& club, char post, int from, int to, bool valued) {
  int n = 0;
  for (int s = from; s <= to; ++s) {
    const Thrac& p = club.hraci[s];
    if (IsPost(p, post) && (!valued || p.cena > kMinMarketValue - 1)) ++n;
  }
  return n;
}

// The two classes are folded into one number, squad*3+money. For example, squad 1 and money 2 give
// 5, which is "klph". Unlisted pairs, such as squad 1 and money 0, give "pl".
std::string StrategyKey(int squad_class, int money_class, bool affords_weaker) {
  switch (squad_class * 3 + money_class) {
    case 1 * 3 + 2:
      return "klph";
    case 0 * 3 + 2:
      return "kl";
    case 0 * 3 + 1:
      return affords_weaker ? "kh" : "";
    case 0 * 3 + 0:
      return "vl";
    case 2 * 3 + 2:
      return "vhph";
    case 2 * 3 + 1:
    case 1 * 3 + 1:
      return "ph";
    default:
      return "pl";
  }
}

// Only the first occurrence becomes 'x'. If the letter is absent, the key is left unchanged.
void Weaken(std::string& key, char letter) {
  const size_t at = key.find(letter);
  if (at != std::string::npos) key[at] = 'x';
}

// Entries 1..24 shift down to 2..25, dropping the oldest, so the newest is always entry 1.
void LogTransfer(Game& g, std::string_view kind, const Text<60>& player, const Text<25>& from,
                 const Text<25>& to, int32_t amount) {
  auto& log = g.kariera.prestupy;
  for (int i = 25; i >= 2; --i) log[i] = log[i - 1];
  Tprestup& e = log[1];
  ClearRecord(e);
  e.druh = std::string(kind);
  e.jmeno = ShortName(player);
  e.odkud = from;
  e.kam = to;
  e.castka = amount;
}

void RecordSeasonTransfer(Game& g, std::string_view kind, const Thrac& player, const Ttym& seller,
                          const Text<10>& seller_league, const Ttym& buyer,
                          const Text<10>& buyer_league, int32_t amount) {
  TransferState& t = g.trh;
  // A full or negative count drops the record. Because the count is incremented first, records
  // occupy entries 1..kSeasonTransfers.
  if (t.pocetobchodu < 0 || t.pocetobchodu >= kSeasonTransfers) return;
  Tobchodsezony& e = t.obchody[++t.pocetobchodu];
  ClearRecord(e);
  e.druh = std::string(kind);
  e.hrac = player.jmeno;
  e.castka = amount;
  e.cena = player.cena;
  e.odkud = seller.nazev;
  e.odkudkod = seller.kod;
  e.odkudliga = UnmarkedLeague(seller_league);
  e.kam = buyer.nazev;
  e.kamkod = buyer.kod;
  e.kamliga = UnmarkedLeague(buyer_league);
}

// Without a short name, characters are taken from the end of the name. Collection stops at a space
// once more than three are held, or at 25. "FC Red Star" gives "Star", while "AC Bo" keeps its
// spaces and gives "AC Bo".
Text<25> ShortClubName(const Ttym& club) {
  if (!club.kratkynazev.empty()) return club.kratkynazev;
  const std::string_view name = club.nazev.raw();
  std::string out;
  for (size_t i = name.size(); i-- > 0;) {
    if (name[i] == ' ' && out.size() > 3) break;
    out.insert(out.begin(), name[i]);
    if (out.size() >= 25) break;
  }
  return Text<25>::FromRaw(out);
}

}  // namespace dux
