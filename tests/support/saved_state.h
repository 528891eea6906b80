// Compares two games over everything a save is meant to keep, byte for byte, so that a member
// added to Game and forgotten by the save shows up as a difference.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/game.h"

namespace dux::testing {

struct ByteRange {
  std::string name;
  size_t offset = 0;
  size_t size = 0;
};

template <typename T>
ByteRange RangeOf(const Game& g, const T& member, std::string name) {
  return {std::move(name),
          static_cast<size_t>(reinterpret_cast<const char*>(&member) -
                              reinterpret_cast<const char*>(&g)),
          sizeof(T)};
}

// The members of Game a save leaves out on purpose, each with its reason.
inline std::vector<ByteRange> UnsavedState(const Game& g) {
  std::vector<ByteRange> r = {
      // The program's own: where the files are, the windows.
      RangeOf(g, g.paths, "paths"),
      RangeOf(g, g.frontend, "frontend"),
      // Scratch slots and hand-over values: blank between two weeks.
      RangeOf(g, g.tymy[0], "tymy[0]"),
      RangeOf(g, g.ligy[0], "ligy[0]"),
      RangeOf(g, g.sestavatym, "sestavatym"),
      RangeOf(g, g.sestavaklic, "sestavaklic"),
      RangeOf(g, g.sestavaliga, "sestavaliga"),
      RangeOf(g, g.sestavahrac, "sestavahrac"),
      RangeOf(g, g.pohledklic, "pohledklic"),
      RangeOf(g, g.pohledkolo, "pohledkolo"),
      RangeOf(g, g.tabulkarezim, "tabulkarezim"),
      // The match being played, set up anew for every match.
      RangeOf(g, g.zapastymy, "zapastymy"),
      RangeOf(g, g.aktzapas, "aktzapas"),
      RangeOf(g, g.engine, "engine"),
      // Whether a scenario has ended the career: a loaded career may go on.
      RangeOf(g, g.scenario_over, "scenario_over"),
      // The hub's newspaper page: the hub window's picture, not the career's.
      RangeOf(g, g.noviny, "noviny"),
      // The cup matches of the week being played: counted anew from every week's start.
      RangeOf(g, g.week.pohartyden, "week.pohartyden"),
      // The transfer day's working values: blank between two days.
      RangeOf(g, g.trh.faze, "trh.faze"),
      RangeOf(g, g.trh.duvod, "trh.duvod"),
      RangeOf(g, g.trh.jinaliga, "trh.jinaliga"),
      RangeOf(g, g.trh.kupujiciliga, "trh.kupujiciliga"),
      RangeOf(g, g.trh.dotaz, "trh.dotaz"),
      RangeOf(g, g.trh.evropskytrh[0], "trh.evropskytrh[0]"),
      // Saved, but its kept matches live on the heap: SavedStateDifference compares them by
      // value instead.
      RangeOf(g, g.archiv, "archiv"),
  };
  for (int k = 1; k <= kMaxLeagues; ++k) {
    r.push_back(RangeOf(g, g.ligy[k].kluby[0], "ligy[].kluby[0]"));  // a slot for swaps
  }
  // A match record's slot 0 of the line-ups is the engine's scratch, its side 0 unused.
  const auto match_scratch = [&](const Tzapas& z) {
    r.push_back(RangeOf(g, z.sestavy[0], "sestavy[0]"));
    r.push_back(RangeOf(g, z.strana[0], "strana[0]"));
  };
  for (const auto& club : g.ligovezapasy) {
    for (const Tzapas& z : club) match_scratch(z);
  }
  // The national cup's round 0 and each round's match 0 are never played.
  r.push_back(RangeOf(g, g.cups.pohar[0], "pohar[0]"));
  for (const auto& round : g.cups.pohar) {
    r.push_back(RangeOf(g, round[0], "pohar[][0]"));
    for (const Tzapas& z : round) match_scratch(z);
  }
  // The European tables' round 0, rounds past the last and each round's match 0 stay unused.
  for (int round = 0; round <= kChampionsLeagueTableRounds; ++round) {
    if (round == 0 || round > kChampionsLeagueRounds) {
      r.push_back(RangeOf(g, g.europe.lm[round], "lm[]"));
      continue;
    }
    r.push_back(RangeOf(g, g.europe.lm[round][0], "lm[][0]"));
    for (const Tzapas& z : g.europe.lm[round]) match_scratch(z);
  }
  r.push_back(RangeOf(g, g.europe.pu[0], "pu[0]"));
  for (const auto& round : g.europe.pu) {
    r.push_back(RangeOf(g, round[0], "pu[][0]"));
    for (const Tzapas& z : round) match_scratch(z);
  }
  // Block 0 of the entrant lists and entry 0 of every block are the draw's swap slot.
  r.push_back(RangeOf(g, g.europe.lmucast[0], "lmucast[0]"));
  for (const auto& block : g.europe.lmucast) r.push_back(RangeOf(g, block[0], "lmucast[][0]"));
  r.push_back(RangeOf(g, g.europe.puucast[0], "puucast[0]"));
  for (const auto& block : g.europe.puucast) r.push_back(RangeOf(g, block[0], "puucast[][0]"));
  match_scratch(g.cups.superpohar);
  match_scratch(g.cups.pohardux);
  for (const auto& stage : g.repre.turnaj) {
    for (const Tzapas& z : stage) match_scratch(z);
  }
  for (const Trocnik& season : g.kariera.rocniky) {
    for (const Tzapas& z : season.finale) match_scratch(z);
  }
  for (int c = 1; c <= kMaxLeagueClubs; ++c) {
    const Ttym& t = g.tymy[c];
    // Slot 0 of the offer lists is the negotiation's transient slot.
    r.push_back(RangeOf(g, t.nakupy[0], "nakupy[0]"));
    r.push_back(RangeOf(g, t.prodeje[0], "prodeje[0]"));
    r.push_back(RangeOf(g, t.vymeny[0], "vymeny[0]"));
    for (const Thrac& p : t.hraci) {
      // Per match: cleared at the next match set-up.
      // With the padding that follows it up to `kondice`, which no copy is bound to keep.
      const auto from = reinterpret_cast<const char*>(&p.stridani);
      r.push_back({"stridani", static_cast<size_t>(from - reinterpret_cast<const char*>(&g)),
                   static_cast<size_t>(reinterpret_cast<const char*>(&p.kondice) - from)});
      r.push_back(RangeOf(g, p.zlutakarta, "zlutakarta"));
      r.push_back(RangeOf(g, p.vyloucen, "vyloucen"));
    }
  }
  return r;
}

// Every member of Game by name, to say where a difference lies.
inline std::vector<ByteRange> NamedMembers(const Game& g) {
#define DUX_MEMBER(m) RangeOf(g, g.m, #m)
  return {DUX_MEMBER(paths),         DUX_MEMBER(frontend),      DUX_MEMBER(random),
          DUX_MEMBER(BlankClub),     DUX_MEMBER(prazdnyzapas),  DUX_MEMBER(tymy),
          DUX_MEMBER(vastym),        DUX_MEMBER(aktliga),       DUX_MEMBER(ligy),
          DUX_MEMBER(pocetlig),      DUX_MEMBER(rezimsouboru),  DUX_MEMBER(sestavatym),
          DUX_MEMBER(sestavaklic),   DUX_MEMBER(sestavaliga),   DUX_MEMBER(sestavahrac),
          DUX_MEMBER(zapastymy),     DUX_MEMBER(aktzapas),      DUX_MEMBER(engine),
          DUX_MEMBER(rozlosovani),   DUX_MEMBER(souperi),       DUX_MEMBER(ligovezapasy),
          DUX_MEMBER(week),          DUX_MEMBER(tyden),         DUX_MEMBER(dalsityden),
          DUX_MEMBER(pozice),        DUX_MEMBER(kolo),          DUX_MEMBER(automat),
          DUX_MEMBER(novinky),       DUX_MEMBER(kariera),       DUX_MEMBER(nastaveni),
          DUX_MEMBER(konecneporadi), DUX_MEMBER(evropskamista), DUX_MEMBER(pohledklic),
          DUX_MEMBER(pohledkolo),    DUX_MEMBER(tabulkarezim),  DUX_MEMBER(cups),
          DUX_MEMBER(repre),         DUX_MEMBER(pratelskekolo), DUX_MEMBER(europe),
          DUX_MEMBER(scenar),        DUX_MEMBER(archiv),        DUX_MEMBER(trh)};
#undef DUX_MEMBER
}

// GCC copies a record's padding with it, so two games holding the same state agree byte for
// byte; clang may leave the padding of a copied record unspecified, so under clang (the
// sanitizer build) the comparison is left to the GCC build.
#if defined(__clang__)
inline constexpr bool kGameBytesComparable = false;
#else
inline constexpr bool kGameBytesComparable = true;
#endif

// Empty when `a` and `b` agree on every byte a save keeps; otherwise where they first differ.
// Both games must come from NewGame() (which zeroes them) so that padding compares equal.
inline std::string SavedStateDifference(const Game& a, const Game& b) {
  if (a.archiv.vetev != b.archiv.vetev) return "Game::archiv.vetev differs";
  if (a.archiv.zapasy != b.archiv.zapasy) return "Game::archiv.zapasy differs";
  std::vector<unsigned char> x(sizeof(Game)), y(sizeof(Game));
  std::memcpy(x.data(), static_cast<const void*>(&a), sizeof(Game));
  std::memcpy(y.data(), static_cast<const void*>(&b), sizeof(Game));
  for (const ByteRange& r : UnsavedState(a)) {
    std::memset(x.data() + r.offset, 0, r.size);
    std::memset(y.data() + r.offset, 0, r.size);
  }
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i] == y[i]) continue;
    for (const ByteRange& m : NamedMembers(a)) {
      if (i >= m.offset && i < m.offset + m.size)
        return "Game::" + m.name + " differs at its byte " + std::to_string(i - m.offset);
    }
    return "byte " + std::to_string(i) +
           " of Game belongs to no member this test knows: a member added to Game is missing "
           "from the save (save_sections.cpp) and from NamedMembers";
  }
  return {};
}

}  // namespace dux::testing
