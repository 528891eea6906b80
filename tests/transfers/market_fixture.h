// A small market for the transfer tests: three clubs of the user's league and one club of
// another league in its club file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/headless_frontend.h"
#include "model/club_file.h"
#include "model/game.h"
#include "model/squad.h"
#include "support/club_factory.h"
#include "support/test_dir.h"
#include "transfers/market_common.h"

namespace dux::testing {

// An eleven, then a keeper, defender, midfielder and forward behind it twice and a few more:
// every position keeps three reserves (two keepers).
inline constexpr const char* kSquad = "BOOOOZZZZUUBOZUOZUOZUB";
inline constexpr int kReserveMidfielder = 14;
inline constexpr int kReserveKeeper = 12;

inline Ttym Club(const char* kod) {
  Ttym club = MakeClub(kod, kSquad, 30);
  for (int s = 1; s <= PlayerCount(club); ++s) {
    club.hraci[s].cena = 1000000;
    club.hraci[s].plat = 10000;
    club.hraci[s].urovenceny = 1;
    club.hraci[s].vek = 27;
  }
  club.penize = 50000000;
  return club;
}

// Adds a league to the registry whose clubs live only in its club file; returns its index.
inline int AddLeague(Game& g, const std::string& klic, int level, const std::vector<Ttym>& clubs) {
  const int l = ++g.pocetlig;
  Tligainfo& info = g.ligy[l];
  info = Tligainfo{};
  info.klic = klic;
  info.zeme = klic.substr(0, 3);
  info.uroven = static_cast<int8_t>(level);
  info.pocettymu = static_cast<int8_t>(clubs.size());
  for (size_t i = 0; i < clubs.size(); ++i) {
    info.kluby[static_cast<int>(i) + 1] = {clubs[i].nazev, clubs[i].kod,
                                           static_cast<int8_t>(level)};
  }
  WriteClubFile(g.paths.output(klic + "tymy.dux"), clubs);
  return l;
}

// Three clubs of the Czech first league (the user's is the first) and a Slovak league whose one
// club lives in its club file.
struct Market {
  Market() {
    g->paths = GamePaths(dir / "data", dir / "career");
    std::filesystem::create_directories(g->paths.output());
    g->frontend = &ui;
    g->random.Seed(3);
    g->aktliga.klic = "CZE1";
    g->aktliga.pocettymu = 3;
    g->aktliga.uroven = 1;
    g->aktliga.zeme = "CZE";
    g->aktliga.opakovani = 2;
    g->kariera.sezona = 1;
    g->pocetlig = 2;
    g->ligy[1].klic = "CZE1";
    g->ligy[1].pocettymu = 3;
    g->ligy[1].uroven = 1;
    g->ligy[2].klic = "SVK1";
    g->ligy[2].pocettymu = 1;
    g->ligy[2].uroven = 1;
    const char* keys[] = {"CZEHVEZD", "CZEPLZEN", "CZEBRNO"};
    for (int c = 1; c <= 3; ++c) {
      g->tymy[c] = Club(keys[c - 1]);
      g->ligy[1].kluby[c] = {g->tymy[c].nazev, g->tymy[c].kod, 1};
    }
    g->vastym = 1;
    Ttym zilina = MakeClub("SVKZILIN", kSquad, 30);
    g->ligy[2].kluby[1] = {zilina.nazev, zilina.kod, 1};
    WriteClubFile(g->paths.output("SVK1tymy.dux"), {zilina});
  }

  // A purchase offer of club `buyer` for the player in `slot` of club `seller` (of this league).
  Tnabidka& Offer(int buyer, int seller, int slot, int32_t castka, int8_t stav = 1) {
    Tnabidka& o = g->tymy[buyer].nakupy[FreeOfferSlot(g->tymy[buyer].nakupy)];
    o.tym = g->tymy[seller].kod;
    o.liga = "CZE1";
    o.hrac = g->tymy[seller].hraci[slot].jmeno;
    o.castka = castka;
    o.stav = stav;
    if (stav == 3) {
      o.roky = 3;
      o.plat = 12000;
    }
    return o;
  }

  int64_t Money() const {
    int64_t sum = 0;
    for (int c = 1; c <= 3; ++c) sum += g->tymy[c].penize;
    return sum;
  }

  TestDir dir;
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

}  // namespace dux::testing
