// Every state section of a save, written and read by one template each.
#include "model/save_sections.h"

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "model/cup_records.h"
#include "model/europe_records.h"
#include "model/match_replay_record.h"
#include "model/squad.h"

namespace dux {
namespace {

// Competitions whose state the game does not hold yet keep their place in the file: their
// tables are written blank and read into a scratch record, so the layout stays whole.
constexpr int kNationalCupRounds = 7;
// These counts fix the layout in the file. The static_asserts in the sections tie them to the
// game's own sizes, so a change there stops the build instead of shifting every later byte.
constexpr int kNationalCupMatches = 32;
constexpr int kNationalFixtures = 10;
constexpr int kNationalFixtureScorers = 9;
constexpr int kCompetitionCounters = 8;  // friendly week .. DUX cup counter, section 16

// A side's match statistics: ten team figures, then each player line in the array's order. Each
// value is one byte, so each figure must fit the field's own range.
template <typename IO, typename S>
void Statistics(IO& io, S& s) {
  io.Byte(s.strely);
  io.Byte(s.nabranu);
  io.Byte(s.vedle);
  io.Byte(s.zakroky);
  io.Byte(s.rohy);
  io.Byte(s.primekopy);
  io.Byte(s.zlute);
  io.Byte(s.cervene);
  io.Byte(s.drzeni);
  io.Byte(s.fauly);
  for (auto& h : s.hraci) {
    io.Txt(h.jmeno);
    io.Txt(h.post);
    io.Byte(h.znamka);
  }
}

// Writes a blank record's values as one copy when `r` is blank: most of a season's match slots
// are, and a week's state image writes every slot. Without padding, and with the bytes past a
// text kept zero, a record equal to the blank one byte for byte has its values.
template <typename R, void (*kValues)(SaveOut&, const R&)>
bool WroteBlank(SaveOut& out, const R& r) {
  // With no padding bytes, memcmp compares only values, so "equal bytes" means "equal record".
  static_assert(std::has_unique_object_representations_v<R>);
  // Both statics are made once per instantiation, on first use. `values` is what kValues writes
  // for a value-initialized record.
  static const R blank{};
  static const std::string values = [] {
    SaveOut o;
    kValues(o, blank);
    return std::move(o.bytes());
  }();
  // Any byte that differs, even inside a text's unused tail, sends the record down the normal
  // path. That path writes the same values a field at a time.
  if (std::memcmp(&r, &blank, sizeof(R)) != 0) return false;
  // The cached bytes are exactly what kValues would write for r, so a reader cannot tell the
  // shortcut from a normal write.
  out.writer().WriteRaw(values);
  return true;
}

template <typename IO, typename M>
void MatchValues(IO& io, M& z) {
  io.Num(z.divaci);
  io.Num(z.kapacita);
  io.Txt(z.stadion);
  io.Byte(z.sledovat);
  // Sides are indexed 1 and 2; element 0 of these arrays is never saved.
  for (int s = 1; s <= 2; ++s) Statistics(io, z.sestavy[s]);
  for (int s = 1; s <= 2; ++s) {
    auto& side = z.strana[s];
    io.Txt(side.liga);
    io.Txt(side.nazev);
    io.Txt(side.zeme);
    io.Byte(side.uroven);
    io.Byte(side.goly);
    for (int k = 1; k <= 10; ++k) {
      io.Txt(side.strelci[k]);
      io.Byte(side.minuty[k]);
    }
  }
}

template <typename IO, typename M>
void Match(IO& io, M& z) {
  // Only the writer takes the shortcut. The reader always reads the values in full, and blank
  // values read back into a blank record.
  if constexpr (!IO::kReading) {
    // The function pointer is MatchValues instantiated for writing a const Tzapas, the same code
    // the slow path runs.
    if (WroteBlank<Tzapas, MatchValues<SaveOut, const Tzapas>>(io, z)) return;
  }
  MatchValues(io, z);
}

template <typename IO, typename T>
void EuropeanEntrant(IO& io, T& e) {
  io.Txt(e.nazev);
  io.Txt(e.liga);
  io.Txt(e.zeme);
}

template <typename IO, typename T>
void Offer(IO& io, T& o) {
  io.Txt(o.tym);
  io.Txt(o.liga);
  io.Txt(o.hrac);
  io.Byte(o.stav);
  io.Num(o.castka);
  io.Num(o.cekal);
  io.Num(o.roky);
  io.Num(o.plat);
}

template <typename IO, typename T>
void Exchange(IO& io, T& v) {
  io.Txt(v.tym);
  io.Txt(v.liga);
  io.Byte(v.stav);
  io.Txt(v.hrac1);
  io.Txt(v.hrac2);
  io.Num(v.doplatek1);
  io.Num(v.doplatek2);
  io.Num(v.cekal);
  io.Num(v.roky1);
  io.Num(v.plat1);
  io.Num(v.roky2);
  io.Num(v.plat2);
}

template <typename IO, typename T>
void Friendly(IO& io, T& f) {
  io.Txt(f.souperkod);
  io.Txt(f.soupernazev);
  io.Txt(f.souperliga);
  io.Txt(f.misto);
  io.Txt(f.domavenku);
  io.Txt(f.souperzeme);
  io.Byte(f.sledovat);
  // Read through Bool, so this flag must be stored as exactly 0 or 1.
  io.Bool(f.cekajici);
  io.Num(f.divaci);
  io.Num(f.kapacita);
  for (int s = 1; s <= 2; ++s) Statistics(io, f.sestavy[s]);
  for (int s = 1; s <= 2; ++s) {
    auto& side = f.vysledky[s];
    io.Txt(side.liga);
    io.Txt(side.nazev);
    io.Txt(side.kod);
    io.Byte(side.goly);
    for (int j = 1; j <= 10; ++j) {
      io.Txt(side.strelci[j]);
      io.Byte(side.minuty[j]);
    }
  }
}

// A player's state without his seasons' history.
template <typename IO, typename P>
void PlayerCore(IO& io, P& p) {
  io.Txt(p.jmeno);
  io.Txt(p.post);
  io.Txt(p.stat);
  io.Txt(p.poznamka);
  io.Byte(p.schopnost1);
  io.Byte(p.schopnost2);
  io.Byte(p.nehraje);
  io.Byte(p.zapasy);
  io.Byte(p.goly);
  io.Byte(p.vek);
  io.Byte(p.zlute);
  io.Byte(p.cervene);
  io.Byte(p.zluteliga);
  io.Byte(p.cervenaliga);
  io.Byte(p.zluteevropa);
  io.Byte(p.cervenaevropa);
  io.Byte(p.zlutepohar);
  io.Byte(p.cervenapohar);
  io.Byte(p.zraneni);
  io.Byte(p.trestliga);
  io.Byte(p.trestpohar);
  io.Byte(p.tresteuropa);
  io.Byte(p.reprezentace);
  io.Byte(p.vyvoj);
  io.Num(p.poradistrelcu);
  io.Num(p.poradiznamek);
  io.Byte(p.urovenceny);
  io.Byte(p.prechod);
  io.Num(p.prechodkrok);
  io.Num(p.cena);
  io.Num(p.hral);
  io.Num(p.smlouva);
  io.Num(p.plat);
  io.Byte(p.nuly);
  io.Byte(p.forma);
  io.Num(p.znamky);
  // Written through SaveOut::Double, so a condition that is not finite comes back as 0.
  io.Double(p.kondice);
}

template <typename IO, typename P>
void Player(IO& io, P& p) {
  // The full player is the core values followed by every history entry, used or not.
  PlayerCore(io, p);
  for (auto& h : p.historie) {
    for (int i = 1; i <= 2; ++i) {
      io.Txt(h.klub[i]);
      io.Byte(h.schopnost1[i]);
      io.Byte(h.schopnost2[i]);
      io.Num(h.cena[i]);
      // The season totals stand in both snapshots.
      io.Byte(h.zapasy);
      io.Byte(h.goly);
    }
  }
}

// A club's squad: its count, then each player as `player` reads or writes him.
template <typename IO, typename T, typename PlayerFn>
void Squad(IO& io, T& t, PlayerFn player) {
  if constexpr (IO::kReading) {
    // Read into an int, so Byte's own range check allows any byte value. The check below then
    // holds it to 0..kMaxSquad.
    int count = 0;
    io.Byte(count);
    if (count < 0 || count > kMaxSquad) io.Fail("počet hráčů " + std::to_string(count));
    for (int s = 1; s <= count; ++s) {
      player(io, t.hraci[s]);
      // Each slot inside the count must hold a named player. A count of 3 whose second player has
      // no name fails here.
      if (!t.hraci[s].occupied()) io.Fail("hráč bez jména v kádru");
    }
    // The slots after the count are empty whatever the club held before, so a section read into
    // a game that already holds a state leaves it exactly as a read into a fresh one.
    for (int s = count + 1; s <= kMaxSquad; ++s) t.hraci[s] = {};
  } else {
    // Only the first PlayerCount(t) slots are written. A squad therefore has to be packed from
    // slot 1 for its players to survive a save.
    const int count = PlayerCount(t);
    io.Byte(count);
    for (int s = 1; s <= count; ++s) player(io, t.hraci[s]);
  }
}

template <typename IO, typename T>
void ClubState(IO& io, T& t) {
  io.Txt(t.nazev);
  io.Txt(t.kratkynazev);
  io.Txt(t.kod);
  io.Txt(t.stadion);
  io.Txt(t.zeme);
  io.Byte(t.uroven);
  io.Byte(t.poradi);
  io.Num(t.body);
  io.Byte(t.vyhry);
  io.Byte(t.remizy);
  io.Byte(t.prohry);
  io.Byte(t.cilporadi);
  io.Byte(t.poradipolovina);
  io.Byte(t.vybaveni);
  io.Byte(t.travnik);
  io.Num(t.penize);
  io.Num(t.stavba);
  io.Num(t.evropskeprijmy);
  io.Num(t.kapacita);
  for (auto& v : t.vstupne) io.Num(v);
  io.Num(t.golydane);
  io.Num(t.golydostane);
  io.Byte(t.uspesnost);
  for (auto& v : t.prijmy) io.Num(v);
  io.Byte(t.utok);
  io.Txt(t.styl);
  io.Byte(t.kopacrohu);
  io.Byte(t.kopacvolnych);
  io.Byte(t.kopacpenalt);
  // After the exchanges, each offer slot k is written as purchase, sale, then friendly,
  // interleaved. Reordering these three changes the layout.
  for (int k = 1; k <= kMaxExchanges; ++k) Exchange(io, t.vymeny[k]);
  for (int k = 1; k <= kMaxOffers; ++k) {
    Offer(io, t.nakupy[k]);
    Offer(io, t.prodeje[k]);
    Friendly(io, t.pratelske[k]);
  }
  // Players of a club's full state carry their history; MatchClub writes only their core.
  Squad(io, t, [](IO& in_out, auto& p) { Player(in_out, p); });
}

// A club as a match reads it: its own fields and players, without the offers, the friendlies
// and the players' histories, which no match looks at.
template <typename IO, typename T>
void MatchClub(IO& io, T& t) {
  io.Txt(t.nazev);
  io.Txt(t.kratkynazev);
  io.Txt(t.kod);
  io.Txt(t.stadion);
  io.Txt(t.zeme);
  io.Byte(t.uroven);
  io.Byte(t.poradi);
  io.Num(t.body);
  io.Byte(t.vybaveni);
  io.Byte(t.travnik);
  io.Num(t.penize);
  io.Num(t.kapacita);
  for (auto& v : t.vstupne) io.Num(v);
  io.Byte(t.uspesnost);
  io.Byte(t.utok);
  io.Txt(t.styl);
  io.Byte(t.kopacrohu);
  io.Byte(t.kopacvolnych);
  io.Byte(t.kopacpenalt);
  // Core values only, so a replay record holds no player history and its clubs cannot be read by
  // ClubState.
  Squad(io, t, [](IO& in_out, auto& p) { PlayerCore(in_out, p); });
}

template <typename IO, typename R>
void ReplayRecord(IO& io, R& r) {
  io.Byte(r.sezona);
  io.Byte(r.pozice);
  io.Txt(r.tyden);
  io.Byte(r.kolo);
  io.Txt(r.uzivatel);
  io.Txt(r.liga);
  // The generator's two halves are stored as decimal texts, so a replay can restart the same
  // random sequence.
  io.U64(r.generator.state);
  io.U64(r.generator.inc);
  io.Bool(r.realisticke);
  io.Bool(r.sledovany);
  io.Bool(r.popisovat);
  io.Byte(r.rychlost);
  io.Num(r.kolosouteze);
  io.Txt(r.turnaj);
  io.Txt(r.hostitelms);
  io.Txt(r.hostitelme);
  io.Txt(r.prvninoha);
  io.Txt(r.finalovystadion);
  io.Num(r.finalovakapacita);
  io.Txt(r.prvnizapas);
  io.Txt(r.druhzapasu);
  io.Bool(r.domaci);
  io.Byte(r.maxstridani);
  io.Bool(r.pravidlotaktiky1);
  io.Bool(r.pravidlotaktiky2);
  // Both clubs come first, then the match record before and after it was played.
  MatchClub(io, r.tym1);
  MatchClub(io, r.tym2);
  Match(io, r.pred);
  Match(io, r.po);
}

template <typename IO, typename R>
void Trio(IO& io, R& r) {
  // Every text of the trio is written, empty ones included.
  for (auto& t : r.texty) io.Txt(t);
}

// --- The sections, in the file's order ---

// A byte count and that many texts of a list of at most kMaxScenarioTexts.
template <typename IO, typename C, typename L>
void CountedTexts(IO& io, C& count, L& texts) {
  // The count is read before it is checked, so its field type must be able to hold any byte.
  io.Byte(count);
  if constexpr (IO::kReading) {
    if (count < 0 || count > kMaxScenarioTexts) io.Fail("počet textů mimo rozsah");
    // Slots past the count are cleared, so reading into a game that already holds texts matches a
    // read into a fresh one.
    for (int i = count + 1; i <= kMaxScenarioTexts; ++i) texts[i] = {};
  }
  for (int i = 1; i <= count; ++i) io.Txt(texts[i]);
}

template <typename IO, typename G>
void Scenario(IO& io, G& g) {
  auto& s = g.scenar;
  io.Bool(s.aktivni);
  io.Bool(s.nabidky);
  io.Bool(s.pokracovat);
  io.Txt(s.nazev);
  io.Txt(s.klic);
  CountedTexts(io, s.pocetpopisu, s.popis);
  CountedTexts(io, s.pocetdoplnku, s.doplnek);
  io.Byte(s.pocetcilu);
  if constexpr (IO::kReading) {
    if (s.pocetcilu < 0 || s.pocetcilu > kMaxScenarioGoals) io.Fail("počet cílů mimo rozsah");
    // The goals follow the same rule: range-checked count, then the slots past it cleared.
    for (int i = s.pocetcilu + 1; i <= kMaxScenarioGoals; ++i) s.cile[i] = {};
  }
  for (int i = 1; i <= s.pocetcilu; ++i) {
    auto& c = s.cile[i];
    io.Txt(c.druh);
    io.Txt(c.relace);
    io.Txt(c.hodnota);
    io.Txt(c.nazev);
    io.Byte(c.odsezony);
    io.Byte(c.dosezony);
    io.Byte(c.skupina);
    io.Bool(c.splnen);
  }
}

template <typename IO, typename G>
void CareerHeader(IO& io, G& g) {
  auto& k = g.kariera;
  io.Byte(k.sezona);
  io.Byte(k.uspesnostsezony);
  io.Num(k.rok);
  io.Txt(k.text);
  // The file keeps counter 6 directly after counter 1, then 2..5. The file's order is not the
  // array's order.
  io.Byte(k.pocitadla[1]);
  io.Byte(k.pocitadla[6]);
  for (int i = 2; i <= 5; ++i) io.Byte(k.pocitadla[i]);
}

template <typename IO, typename G>
void TransferLog(IO& io, G& g) {
  // Every slot of the log is written, used or not, so the section's size does not depend on the
  // career.
  for (auto& p : g.kariera.prestupy) {
    io.Txt(p.druh);
    io.Txt(p.jmeno);
    io.Txt(p.druhy);
    io.Txt(p.odkud);
    io.Txt(p.kam);
    io.Num(p.castka);
  }
}

template <typename IO, typename G>
void CareerSeasons(IO& io, G& g) {
  // Each season record is written whole, in a fixed layout, including seasons not yet played.
  for (auto& r : g.kariera.rocniky) {
    for (auto& u : r.udalosti) {
      io.Byte(u.kolo);
      io.Txt(u.text);
      io.Txt(u.doplnek);
    }
    io.Txt(r.klub);
    io.Byte(r.liga);
    io.Txt(r.kod);
    io.Byte(r.uspesnost);
    io.Txt(r.fazenp);
    io.Txt(r.fazepu);
    io.Txt(r.fazelm);
    for (auto& row : r.tabulka) {
      io.Txt(row.nazev);
      io.Num(row.body);
      io.Txt(row.skore);
    }
    for (auto& b : r.prubeh) io.Byte(b);
    for (auto& t : r.rekordy) Trio(io, t);
    for (int k = 1; k <= 3; ++k) {
      Trio(io, r.strelci[k]);
      Trio(io, r.znamkari[k]);
      Trio(io, r.brankari[k]);
    }
    // The finals go through Match, so an unplayed final costs only the cached blank bytes.
    for (auto& z : r.finale) Match(io, z);
    // Twenty slots, each written as purchase, sale and exchange together, before the next slot.
    for (int k = 1; k <= 20; ++k) {
      io.Txt(r.koupe[k].hrac);
      io.Txt(r.koupe[k].klub);
      io.Num(r.koupe[k].castka);
      io.Txt(r.prodej[k].hrac);
      io.Txt(r.prodej[k].klub);
      io.Num(r.prodej[k].castka);
      Trio(io, r.vymena[k]);
      io.Num(r.vymena[k].castka);
    }
  }
}

template <typename IO, typename G>
void LeagueMatches(IO& io, G& g) {
  // Every match slot of every club's schedule is written. Most of these are blank, which is what
  // WroteBlank exists for.
  for (auto& club : g.ligovezapasy) {
    for (auto& z : club) Match(io, z);
  }
}

template <typename IO, typename G>
void NationalCup(IO& io, G& g) {
  static_assert(kNationalCupRounds == kCupRounds + 1 && kNationalCupMatches == kCupMatches);
  // The file keeps kCupRounds + 1 rows of kCupMatches slots each, the static_assert above guarding
  // both numbers.
  for (int r = 1; r <= kNationalCupRounds; ++r) {
    for (int m = 1; m <= kNationalCupMatches; ++m) Match(io, g.cups.pohar[r][m]);
  }
}

template <typename IO, typename G>
void ChampionsLeague(IO& io, G& g) {
  for (int r = 1; r <= kChampionsLeagueRounds; ++r) {
    for (int k = 1; k <= kChampionsLeagueMatches; ++k) Match(io, g.europe.lm[r][k]);
  }
}

template <typename IO, typename G>
void UefaCup(IO& io, G& g) {
  for (int r = 1; r <= kUefaCupRounds; ++r) {
    for (int k = 1; k <= kUefaCupMatches; ++k) Match(io, g.europe.pu[r][k]);
  }
}

template <typename IO, typename G>
void Registry(IO& io, G& g) {
  // All kMaxLeagues leagues, each with all kMaxRegistryClubs club slots, are written whatever
  // pocettymu says.
  for (int k = 1; k <= kMaxLeagues; ++k) {
    auto& l = g.ligy[k];
    io.Txt(l.nazev);
    io.Txt(l.klic);
    io.Txt(l.zeme);
    io.Byte(l.pocettymu);
    io.Byte(l.uroven);
    for (int c = 1; c <= kMaxRegistryClubs; ++c) {
      io.Txt(l.kluby[c].nazev);
      io.Txt(l.kluby[c].kod);
      io.Byte(l.kluby[c].uroven);
    }
  }
}

template <typename IO, typename G>
void CurrentLeague(IO& io, G& g) {
  auto& l = g.aktliga;
  io.Txt(l.klic);
  io.Txt(l.nazevligy);
  io.Txt(l.zeme);
  io.Txt(l.nazevreprezentace);
  io.Txt(l.nazevpoharu);
  io.Txt(l.vyssi);
  io.Txt(l.nizsi);
  io.Txt(l.text1);
  io.Txt(l.text2);
  io.Byte(l.pocettymu);
  io.Byte(l.postupuje);
  io.Byte(l.sestupuje);
  io.Byte(l.koef1);
  io.Byte(l.koef2);
  io.Byte(l.uroven);
  io.Byte(l.opakovani);
}

template <typename IO, typename G>
void Clubs(IO& io, G& g) {
  // Every club slot is written, not just the league's pocettymu.
  for (int c = 1; c <= kMaxLeagueClubs; ++c) ClubState(io, g.tymy[c]);
}

template <typename IO, typename G>
void Fixtures(IO& io, G& g) {
  for (auto& round : g.rozlosovani) {
    for (auto& pair : round) {
      io.Byte(pair.domaci);
      io.Byte(pair.hoste);
    }
  }
}

template <typename IO, typename G>
void Opponents(IO& io, G& g) {
  for (auto& club : g.souperi) {
    for (auto& s : club) {
      io.Txt(s.misto);
      io.Byte(s.souper);
    }
  }
}

template <typename IO, typename G>
void NationalFixtures(IO& io, G& g) {
  // The fixed count of national matches in the file must equal the game's kNationalMatches.
  static_assert(kNationalFixtures == kNationalMatches);
  for (auto& z : g.repre.zapasy) {
    io.Txt(z.stadion);
    io.Byte(z.tym);
    io.Byte(z.sledovat);
    io.Num(z.kapacita);
    io.Num(z.divaci);
    for (auto& s : z.sestavy) Statistics(io, s);
    for (auto& side : z.strany) {
      io.Txt(side.zeme);
      io.Byte(side.goly);
      // The section keeps nine scorers a side; the tenth follows the specified sections.
      for (int k = 1; k <= kNationalFixtureScorers; ++k) {
        io.Txt(side.strelci[k]);
        io.Byte(side.minuty[k]);
      }
    }
  }
}

template <typename IO, typename G>
void Nominees(IO& io, G& g) {
  for (auto& n : g.week.nominovani) {
    io.Txt(n.jmeno);
    io.Byte(n.schopnost1);
    io.Byte(n.schopnost2);
    io.Byte(n.vek);
    io.Txt(n.klub);
    io.Byte(n.uroven);
    io.Byte(n.cislo);
    io.Txt(n.post);
    io.Txt(n.liga);
    io.Txt(n.kratkynazev);
  }
}

template <typename IO, typename G>
void Counters(IO& io, G& g) {
  io.Byte(g.pocetlig);
  io.Byte(g.vastym);
  io.Byte(g.pozice);
  io.Byte(g.kolo);
  // In order: the friendly week, the national cup round, the Champions League and UEFA cup
  // rounds, the national match index, the tournament stage, the super cup and DUX cup counters.
  // The counters of competitions the game does not hold yet keep their place blank.
  int8_t scratch[kCompetitionCounters] = {};
  // The file order follows i, not the order of the branches: i = 4, for example, is the national
  // match index, the fifth byte.
  for (int i = 0; i < kCompetitionCounters; ++i) {
    if (i == 0) {
      io.Byte(g.pratelskekolo);
    } else if (i == 4) {
      io.Byte(g.repre.zapasrepre);
    } else if (i == 5) {
      io.Byte(g.repre.turnajkolo);
    } else if (i == 1) {
      io.Byte(g.cups.poharkolo);
    } else if (i == 2) {
      io.Byte(g.europe.lmkolo);
    } else if (i == 3) {
      io.Byte(g.europe.pukolo);
    } else if (i == 6) {
      io.Byte(g.cups.superpoharkolo);
    } else if (i == 7) {
      io.Byte(g.cups.pohardukolo);
    } else {
      io.Byte(scratch[i]);
    }
  }
}

// The qualification and the tournament: the phase, the groups with their fixtures, holders,
// hosts and the tournament's venues.
template <typename IO, typename N, typename E>
void NationalGroups(IO& io, N& n, E& e) {
  io.Txt(n.faze);
  for (auto& count : n.turnajpocty) io.Byte(count);
  for (auto& group : n.skupiny) {
    for (auto& t : group) {
      io.Txt(t.nazev);
      io.Txt(t.kod);
      io.Txt(t.zdroj);
      io.Num(t.body);
      io.Num(t.golydane);
      io.Num(t.golydostane);
    }
  }
  io.Byte(n.pocetskupin);
  for (auto& group : n.kvalifikace) {
    io.Byte(group.pocet);
    for (auto& c : group.zeme) {
      io.Num(c.body);
      io.Num(c.golydane);
      io.Num(c.golydostane);
      io.Txt(c.kod);
      io.Txt(c.nazev);
    }
  }
  for (auto& group : n.kvalzapasy) {
    for (auto& f : group) {
      io.Txt(f.domaci);
      io.Txt(f.hoste);
      io.Byte(f.golydomaci);
      io.Byte(f.golyhoste);
      io.Byte(f.odehran);
    }
  }
  io.Txt(n.mistrsveta);
  io.Txt(n.mistrsvetazeme);
  io.Txt(n.mistrevropy);
  io.Txt(n.mistrevropyzeme);
  io.Txt(e.hostitelms);
  io.Txt(e.hostitelme);
  // The four code lists are written in this order, each in full.
  for (auto* list : {&n.poradatelems, &n.poradatelemee, &n.vitezovems, &n.vitezoveme}) {
    for (auto& kod : *list) io.Txt(kod);
  }
  io.Byte(n.pocetms);
  io.Byte(n.pocetme);
  // One venue and capacity for each stage, plus one more.
  for (int k = 1; k <= kTournamentStages + 1; ++k) {
    io.Txt(n.turnajstadiony[k]);
    io.Num(n.turnajkapacity[k]);
  }
}

// The national stadium and the tournament's match tables.
template <typename IO, typename N>
void NationalTables(IO& io, N& n) {
  io.Txt(n.stadionzeme);
  io.Txt(n.narodnistadion);
  io.Num(n.narodnikapacita);
  for (auto& stage : n.turnaj) {
    for (auto& z : stage) Match(io, z);
  }
}

template <typename IO, typename G>
void CupsAndTournaments(IO& io, G& g) {
  io.Byte(g.week.narodnivyber);
  io.Byte(g.week.narodnisoubor);
  io.Txt(g.cups.drzitelpoharu.nazev);
  io.Byte(g.cups.drzitelpoharu.uroven);
  for (auto& n : g.cups.poharpocty) io.Byte(n);
  for (auto& block : g.cups.poharucast) {
    for (auto& u : block) {
      io.Txt(u.nazev);
      io.Txt(u.liga);
      io.Byte(u.uroven);
    }
  }
  for (int b = 1; b <= 4; ++b) {
    for (int i = 1; i <= kChampionsLeagueBlock; ++i) EuropeanEntrant(io, g.europe.lmucast[b][i]);
  }
  for (int b = 1; b <= 2; ++b) {
    for (int i = 1; i <= kUefaCupBlock; ++i) EuropeanEntrant(io, g.europe.puucast[b][i]);
  }
  // The tournament hosts live in g.engine, not g.repre, hence the second argument.
  NationalGroups(io, g.repre, g.engine);
  Match(io, g.cups.superpohar);
  Match(io, g.cups.pohardux);
  NationalTables(io, g.repre);
  // A trailing flag is written as false. On reading it goes into a local that is then dropped, but
  // it must still be 0 or 1.
  bool last = false;
  io.Bool(last);
}

// --- Blocks after the last section ---

// What the European competitions keep beside their tables and entrants: the clubs per round, the
// groups, the holders, the venues of the finals and the user's goal rounds.
template <typename IO, typename G>
void Europe(IO& io, G& g) {
  auto& e = g.europe;
  for (auto& n : e.lmpocty) io.Byte(n);
  for (auto& n : e.pupocty) io.Byte(n);
  for (auto& group : e.lmtabs) {
    for (auto& t : group) {
      io.Byte(t.body);
      io.Byte(t.golydane);
      io.Byte(t.golydostane);
      io.Byte(t.zapasy);
      io.Txt(t.liga);
      io.Txt(t.zeme);
      io.Txt(t.nazev);
    }
  }
  for (auto* h : {&e.drzitellm, &e.drzitelpu}) {
    io.Txt(h->nazev);
    io.Txt(h->zeme);
  }
  for (auto* v : {&e.finalelm, &e.finalepu}) {
    io.Txt(v->stadion);
    io.Num(v->kapacita);
  }
  for (auto& n : e.cilkolalm) io.Byte(n);
  for (auto& n : e.cilkolapu) io.Byte(n);
}

template <typename IO, typename G>
void Generator(IO& io, G& g) {
  // The state is copied out, written or read as two numbers, and put back only when reading.
  // Writing never touches the generator, and a failed read leaves it as it was.
  Random::State s = g.random.state();
  io.U64(s.state);
  io.U64(s.inc);
  if constexpr (IO::kReading) g.random.set_state(s);
}

template <typename IO, typename G>
void Settings(IO& io, G& g) {
  io.Bool(g.nastaveni.autosave);
  io.Bool(g.nastaveni.realisticke_vysledky);
  io.Bool(g.engine.sledovatzapasy);
  // The policy goes through an int8_t. On reading, its range is checked before the cast, so no
  // enum value outside 0..kLastOfferPolicy is ever made.
  int8_t policy = static_cast<int8_t>(g.nastaveni.nabidky);
  io.Byte(policy);
  if constexpr (IO::kReading) {
    if (policy < 0 || policy > kLastOfferPolicy)
      io.Fail("nastavení nabídek na hráče " + std::to_string(policy));
    g.nastaveni.nabidky = static_cast<OfferPolicy>(policy);
  }
  io.Bool(g.nastaveni.zpravydonovinek);
}

// The setting "Živý svět", chosen with the career, and the season of the leagues it plays
// beside the user's: every league's table, then its scorers.
template <typename IO, typename G>
void World(IO& io, G& g) {
  io.Bool(g.nastaveni.zivy_svet);
  for (auto& league : g.svet.ligy) {
    for (auto& line : league.tabulka) {
      io.Txt(line.kod);
      // Six numbers follow each team code: points, wins, draws, losses, goals scored and goals
      // conceded.
      for (auto* n :
           {&line.body, &line.vyhry, &line.remizy, &line.prohry, &line.golydane, &line.golydostane})
        io.Num(*n);
    }
    io.Num(league.pocetstrelcu);
    // The scorer count is checked right after it is read, before it bounds the loop below.
    if constexpr (IO::kReading) {
      if (league.pocetstrelcu < 0 || league.pocetstrelcu > kWorldScorers)
        io.Fail("počet střelců ligy " + std::to_string(league.pocetstrelcu));
    }
    for (int i = 1; i <= league.pocetstrelcu; ++i) {
      io.Txt(league.strelci[i].jmeno);
      io.Txt(league.strelci[i].klub);
      io.Num(league.strelci[i].goly);
    }
  }
}

// The purses of a living world's other clubs, opened this season by the market.
template <typename IO, typename G>
void WorldPurses(IO& io, G& g) {
  io.Num(g.svet.pocetpokladen);
  if constexpr (IO::kReading) {
    if (g.svet.pocetpokladen < 0 || g.svet.pocetpokladen > kWorldPurses)
      io.Fail("počet pokladen klubů " + std::to_string(g.svet.pocetpokladen));
    // The purses past the count are cleared, as in the squad.
    for (int i = g.svet.pocetpokladen + 1; i <= kWorldPurses; ++i) g.svet.pokladny[i] = {};
  }
  for (int i = 1; i <= g.svet.pocetpokladen; ++i) {
    io.Txt(g.svet.pokladny[i].kod);
    io.Num(g.svet.pokladny[i].penize);
  }
}

// How the user watches a match: the speed of the live view and the details dialog's commentary
// option, which the specified layout leaves out.
template <typename IO, typename G>
void Watching(IO& io, G& g) {
  io.Num(g.nastaveni.rychlostzapasu);
  io.Bool(g.engine.popisovat);
}

// The week's codes, its news and the All-Stars squad: the specified sections leave them out,
// yet the hub shows them and the next continue reads the codes.
template <typename IO, typename G>
void Week(IO& io, G& g) {
  io.Txt(g.tyden);
  io.Txt(g.dalsityden);
  io.Byte(g.week.tydenhotov);
  // LongTxt writes a length followed by the raw bytes, so a news item is not held to Txt's limits.
  // On reading, it is held to the field's capacity and the bytes left.
  for (auto& n : g.novinky) io.LongTxt(n);
  for (auto& h : g.week.hvezdy) {
    io.Txt(h.jmeno);
    io.Txt(h.post);
    io.Byte(h.klub);
  }
}

// The finished season's standings and European places, which the next change of season reads.
template <typename IO, typename G>
void SeasonResults(IO& io, G& g) {
  for (auto& league : g.konecneporadi) {
    // The final standings use LongTxt as well, each name preceded by its length.
    for (auto& name : league) io.LongTxt(name);
  }
  for (auto& e : g.evropskamista) {
    for (auto& t : e.lm) io.Txt(t);
    for (auto& t : e.pu) io.Txt(t);
  }
}

// The tenth scorer of each side of the national team's matches, which section 14 has no room for.
template <typename IO, typename G>
void NationalTenthScorers(IO& io, G& g) {
  for (auto& z : g.repre.zapasy) {
    for (auto& side : z.strany) {
      // kNationalFixtureScorers + 1 is the tenth scorer, the one NationalFixtures leaves out.
      io.Txt(side.strelci[kNationalFixtureScorers + 1]);
      io.Byte(side.minuty[kNationalFixtureScorers + 1]);
    }
  }
}

// The other-league shortlist of the transfer market, which the next transfer days keep, and the
// season's completed transfers.
template <typename IO, typename G>
void Shortlist(IO& io, G& g) {
  for (int r = 1; r <= kShortlistSize; ++r) {
    auto& record = g.trh.evropskytrh[r];
    io.Byte(record.pozice);
    io.Byte(record.liga);
    io.Txt(record.jmeno);
    io.Num(record.cena);
  }
  io.Num(g.trh.pocetobchodu);
  if constexpr (IO::kReading) {
    if (g.trh.pocetobchodu < 0 || g.trh.pocetobchodu > kSeasonTransfers)
      io.Fail("počet přestupů sezóny " + std::to_string(g.trh.pocetobchodu));
    // The transfers past the count are cleared, so a previous state leaves nothing behind.
    for (int i = g.trh.pocetobchodu + 1; i <= kSeasonTransfers; ++i) g.trh.obchody[i] = {};
  }
  for (int i = 1; i <= g.trh.pocetobchodu; ++i) {
    auto& e = g.trh.obchody[i];
    io.Num(e.castka);
    io.Num(e.cena);
    io.Txt(e.druh);
    io.Txt(e.hrac);
    io.Txt(e.odkud);
    io.Txt(e.odkudkod);
    io.Txt(e.odkudliga);
    io.Txt(e.kam);
    io.Txt(e.kamkod);
    io.Txt(e.kamliga);
  }
}

// The career's branch and the matches kept to be played again.
template <typename IO, typename G>
void Archive(IO& io, G& g) {
  io.U64(g.archiv.vetev);
  if constexpr (IO::kReading) {
    // At most kReplayMatches records, and no more than the bytes left.
    const int32_t count = io.Count("počet uložených zápasů", kReplayMatches);
    // The list is emptied before reading. A failure partway through leaves only the records read
    // so far.
    g.archiv.zapasy.clear();
    for (int32_t i = 0; i < count; ++i) {
      // Each record's length is limited only by the bytes left, since int32 max is no real bound.
      const int32_t size = io.Count("délka záznamu zápasu", std::numeric_limits<int32_t>::max());
      // The absolute offset is taken before Raw moves on, so errors inside the record name
      // positions in the save file.
      const size_t base = io.offset();
      const std::string_view bytes = io.Raw(static_cast<size_t>(size));
      // A record that would not replay is damage like any other.
      ReadMatchReplayRecord(bytes, io.file(), base);
      // Only the bytes are kept, copied into a std::string. The parsed record was needed just for
      // its checks.
      g.archiv.zapasy.emplace_back(bytes);
    }
  } else {
    // The count is written as an int32, then each record as its length and raw bytes. This matches
    // the reader's Count and Raw.
    io.Num(static_cast<int32_t>(g.archiv.zapasy.size()));
    for (const std::string& record : g.archiv.zapasy) {
      io.writer().WriteNumber(static_cast<int64_t>(record.size()));
      io.writer().WriteRaw(record);
    }
  }
}

// Each entry pairs a key and a display name with a writer and a reader. Both instantiate the same
// template, once for SaveOut and const Game and once for SaveIn and Game.
#define DUX_SECTION(key, name, fn)                            \
  SaveSection {                                               \
    key, name, [](SaveOut& io, const Game& g) { fn(io, g); }, \
        [](SaveIn& io, Game& g) { fn(io, g); }                \
  }

// The state sections carry no key. Their order in this array is their order in the file, so moving
// one changes the layout.
const std::array kStateSections = {
    DUX_SECTION("", "Scénář", Scenario),
    DUX_SECTION("", "Kariéra", CareerHeader),
    DUX_SECTION("", "Přehled přestupů", TransferLog),
    DUX_SECTION("", "Sezóny kariéry", CareerSeasons),
    DUX_SECTION("", "Zápasy ligy", LeagueMatches),
    DUX_SECTION("", "Národní pohár", NationalCup),
    DUX_SECTION("", "Liga mistrů", ChampionsLeague),
    DUX_SECTION("", "Pohár UEFA", UefaCup),
    DUX_SECTION("", "Seznam lig", Registry),
    DUX_SECTION("", "Aktuální liga", CurrentLeague),
    DUX_SECTION("", "Kluby", Clubs),
    DUX_SECTION("", "Rozlosování", Fixtures),
    DUX_SECTION("", "Program klubů", Opponents),
    DUX_SECTION("", "Zápasy reprezentace", NationalFixtures),
    DUX_SECTION("", "Nominace", Nominees),
    DUX_SECTION("", "Počítadla", Counters),
    DUX_SECTION("", "Poháry a turnaje", CupsAndTournaments),
};

// The blocks that follow the sections carry keys. The last three give SaveSection a further value
// (3, 4, 5) that the others leave unset.
const std::array kExtensionBlocks = {
    DUX_SECTION("generator", "Generátor náhody", Generator),
    DUX_SECTION("nastaveni", "Nastavení", Settings),
    DUX_SECTION("tyden", "Týden", Week),
    DUX_SECTION("vysledky", "Výsledky sezóny", SeasonResults),
    DUX_SECTION("evropa", "Evropské poháry", Europe),
    DUX_SECTION("strelcirepre", "Střelci reprezentace", NationalTenthScorers),
    DUX_SECTION("trh", "Evropský trh hráčů", Shortlist),
    DUX_SECTION("sledovani", "Sledování zápasů", Watching),
    SaveSection{"archiv", "Archiv kariéry", [](SaveOut& io, const Game& g) { Archive(io, g); },
                [](SaveIn& io, Game& g) { Archive(io, g); }, 3},
    SaveSection{"svet", "Živý svět", [](SaveOut& io, const Game& g) { World(io, g); },
                [](SaveIn& io, Game& g) { World(io, g); }, 4},
    SaveSection{"pokladny", "Peníze klubů světa",
                [](SaveOut& io, const Game& g) { WorldPurses(io, g); },
                [](SaveIn& io, Game& g) { WorldPurses(io, g); }, 5},
};

#undef DUX_SECTION

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const SaveSection> StateSections() {
  return kStateSections;
}

std::span<const SaveSection> ExtensionBlocks() {
  return kExtensionBlocks;
}

// A replay record is written by the same template that reads it, so the two cannot drift apart.
std::string WriteMatchReplayRecord(const MatchReplayRecord& r) {
  SaveOut out;
  ReplayRecord(out, r);
  return std::move(out.bytes());
}

std::unique_ptr<MatchReplayRecord> ReadMatchReplayRecord(std::string_view bytes,
                                                         const std::filesystem::path& file,
                                                         size_t base) {
  auto r = std::make_unique<MatchReplayRecord>();
  // `base` makes errors report offsets in the enclosing save, not in the record.
  SaveIn in(bytes, file, base);
  in.Section("Záznam zápasu");
  ReplayRecord(in, *r);
  // Every byte of the record must be used; extra data counts as damage.
  if (!in.AtEnd()) in.Fail("záznam zápasu obsahuje víc dat, než hra čte");
  // Beyond parsing, a record needs a one-character week code, a non-negative competition round and
  // maxstridani in 0..5.
  if (!(r->tyden.size() == 1) || r->kolosouteze < 0 || r->maxstridani < 0 || r->maxstridani > 5)
    in.Fail("záznam zápasu není platný");
  return r;
}

std::string MatchRecordBytes(const Tzapas& z) {
  SaveOut out;
  Tzapas copy = z;
  // Written through Match, so a blank match gives the same cached bytes a save would hold.
  Match(out, copy);
  return std::move(out.bytes());
}

}  // namespace dux
