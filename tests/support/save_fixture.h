// A small career for the save tests: two leagues, four clubs with squads and a filled history,
// and the career files a save archives.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "model/game.h"
#include "model/money_statement.h"
#include "model/save_game.h"
#include "model/save_io.h"
#include "model/save_sections.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux::testing {

// Parent folders are created first, so a name with subfolders still lands; binary mode writes
// every byte of `bytes`, embedded zeros included, with no line-break translation.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A Game whose sections hold values away from their defaults: clubs, the user's place, national
// and European records, market, scenario, settings, world tables and the random state. A save and
// load that drops or mangles any of them then shows as a difference.
class SaveFixture {
 public:
  SaveFixture() {
    // The data root and the career root both lie under the test's own folder, so both are removed
    // with it.
    g->paths = GamePaths(dir.path() / "data", dir.path() / "career");
    Game& x = *g;
    // Two leagues are described, but club entries are filled only for league 1.
    x.pocetlig = 2;
    x.ligy[1].nazev = "První liga";
    x.ligy[1].klic = "CZE1";
    x.ligy[1].zeme = "CZE";
    x.ligy[1].pocettymu = 4;
    x.ligy[1].uroven = 1;
    x.ligy[2].nazev = "Slovenská liga";
    x.ligy[2].klic = "SVK1";
    x.ligy[2].zeme = "SVK";
    x.ligy[2].pocettymu = 2;
    x.ligy[2].uroven = 1;
    x.aktliga.klic = "CZE1";
    x.aktliga.nazevligy = "První liga";
    x.aktliga.zeme = "CZE";
    x.aktliga.pocettymu = 4;
    x.aktliga.opakovani = 2;
    x.aktliga.uroven = 1;
    x.aktliga.nazevpoharu = "Pohár ČMFS";
    // Each key becomes one club's key through MakeClub, with one squad formation string shared by
    // all four.
    const char* keys[] = {"CZEHVEZD", "CZEPLZEN", "CZEOSTRA", "CZEBRNO"};
    for (int c = 1; c <= 4; ++c) {
      x.tymy[c] = MakeClub(keys[c - 1], "BOOOOZZZZUUBOZU", 20 + c);
      x.ligy[1].kluby[c] = {x.tymy[c].nazev, x.tymy[c].kod, 1};
      // The money differs per club and is not round (999993 for club 1, 3999993 for club 4), so a
      // save that mixes clubs up or drops low digits shows as a difference.
      x.tymy[c].penize = 1000000 * c - 7;
      x.tymy[c].vstupne[2] = 65000;
      // A negative figure, so that the sign of an income entry must survive the save.
      x.tymy[c].prijmy[kWages] = -123456;
      x.tymy[c].pratelske[3].souperkod = "SVKSLOVA";
      x.tymy[c].pratelske[3].cekajici = true;
      x.tymy[c].nakupy[2] = {"FC Žilina", "SVK1", 150000, 1, "Peter,Kováč", 2, 3, 40000};
      x.tymy[c].vymeny[1].hrac2 = "Ján,Novák";
      x.tymy[c].vymeny[1].plat2 = 77;
      // 87.25 is exact in binary floating point, so the loaded value can be compared byte for
      // byte.
      x.tymy[c].hraci[2].kondice = 87.25;
      x.tymy[c].hraci[3].cena = -2;
      x.tymy[c].hraci[4].historie[1].klub[2] = "Hvězda";
      x.tymy[c].hraci[4].historie[1].cena[1] = 2500000;
    }
    // The user's club is 2, not the first slot, so a save that assumes slot 1 fails.
    x.vastym = 2;
    x.pozice = 7;
    x.kolo = 3;
    x.tyden = "l";
    x.dalsityden = "p";
    x.novinky[1] = std::string(250, 'x');  // longer than a text of the value encoding holds
    x.kariera.sezona = 1;
    x.kariera.rok = 2026;
    x.kariera.pocitadla[6] = 4;
    x.kariera.prestupy[1] = {"p", "Peter Kováč", "", "Žilina", "Hvězda", 150000};
    x.kariera.rocniky[1].finale[2].strana[1].strelci[10] = "Jan,Novák";
    x.kariera.rocniky[1].finale[2].strana[1].minuty[10] = 121;
    // Single filled slots in the league fixtures, opponents and match records; the rest stays
    // blank.
    x.rozlosovani[1][1] = {1, 2, 0};
    x.souperi[1][1] = {2, "Doma"};
    x.ligovezapasy[2][1].divaci = 8000;
    x.ligovezapasy[2][1].sestavy[2].hraci[16].znamka = 7;
    x.week.nominovani[25].jmeno = "Jan,Novák";
    // The national team in the middle of a World Cup: every kind of record holds something,
    // the tenth scorer of a national team match too.
    x.pratelskekolo = 4;
    NationalState& n = x.repre;
    n.faze = "ms";
    n.zapasrepre = 3;
    n.zapasy[2].strany[1].zeme = "CZE";
    n.zapasy[2].strany[2].zeme = "AUT";
    // Ten goals fill the side's scorer list up to its tenth entry, which is then set.
    n.zapasy[2].strany[1].goly = 10;
    n.zapasy[2].strany[1].strelci[10] = "Jan,Novák";
    n.zapasy[2].strany[1].minuty[10] = 89;
    n.zapasy[2].tym = 3;
    n.zapasy[2].stadion = "Letná";
    n.zapasy[2].sestavy[2].hraci[16].znamka = 6;
    n.pocetskupin = 2;
    n.kvalifikace[2].pocet = 5;
    n.kvalifikace[2].zeme[5] = {7, 12, 3, "SVK", "Slovensko"};
    n.kvalzapasy[2][3] = {"SVK", "AUT", 2, 1, 1};
    n.turnajkolo = 4;
    n.turnajpocty[4] = 16;
    n.skupiny[8][4] = {"Brazílie", "BRA", "narodni", 9, 7, 1};
    n.turnaj[4][8].strana[2].nazev = "Brazílie (P)";
    n.turnaj[4][8].strana[2].minuty[3] = 121;
    n.turnajstadiony[8] = "Maracana";
    n.turnajkapacity[8] = 150000;
    n.mistrsveta = "Francie";
    n.mistrsvetazeme = "FRA";
    n.mistrevropyzeme = "FRA";
    n.poradatelems[4] = "KOR";
    n.vitezoveme[2] = "GER";
    n.pocetms = 2;
    n.stadionzeme = "CZE";
    n.narodnistadion = "Strahov";
    n.narodnikapacita = 40500;
    x.konecneporadi[2][1] = "FC Žilina";
    x.evropskamista[1].pu[9] = "FC Brno";
    EuropeState& e = x.europe;
    e.lmkolo = 8;
    e.pukolo = 4;
    e.lmpocty[19] = 2;
    e.pupocty[15] = 2;
    e.lm[19][16].strana[2].nazev = "Manchester Albion (P)";
    e.lm[7][1].strana[1].minuty[10] = 121;
    e.pu[15][48].divaci = 77000;
    e.lmucast[4][32] = {"SS Capitolina Roma", "evropa", "ITA"};
    e.puucast[2][96] = {"FC Brno", "CZE1", "CZE"};
    e.lmtabs[8][4] = {9, 12, 3, 6, "CZE1", "CZE", "AC Hvězda Praha"};
    e.drzitellm = {"Club Castellana Madrid", "ESP"};
    e.drzitelpu = {"AC Navigli Milano", "ITA"};
    e.finalelm = {"Stadio Nazionale", 82000};
    e.finalepu = {"Stadionul Carpaţi", 60000};
    e.cilkolalm[2] = 13;
    e.cilkolapu[1] = 9;
    x.trh.evropskytrh[1].pozice = 2;
    x.trh.evropskytrh[1].liga = 2;
    x.trh.evropskytrh[1].jmeno = "Marek,Hamšík";
    x.trh.evropskytrh[1].cena = 4560000;
    x.trh.pocetobchodu = 1;
    x.trh.obchody[1].druh = "z";
    x.trh.obchody[1].hrac = "Marek,Hamšík";
    x.trh.obchody[1].castka = 5100000;
    x.trh.obchody[1].kamliga = "rtymy";
    // Autosave is off, so the fixture writes no career files beyond the ones made below.
    x.nastaveni.autosave = false;
    x.scenar.aktivni = true;
    x.scenar.pokracovat = true;
    x.scenar.nazev = "Záchrana";
    x.scenar.klic = "zachrana";
    x.scenar.pocetpopisu = 2;
    x.scenar.popis[2] = "Klub je na dně.";
    x.scenar.pocetdoplnku = 1;
    x.scenar.doplnek[1] = "Hodně štěstí.";
    x.scenar.pocetcilu = 2;
    x.scenar.cile[2] = {"liga1", "<=", "14", "Udržet ligu", 1, 2, 1, true};
    x.engine.sledovatzapasy = true;
    x.nastaveni.rychlostzapasu = 600;
    x.nastaveni.nabidky = OfferPolicy::kAssistant;
    x.nastaveni.zpravydonovinek = true;
    x.nastaveni.zivy_svet = true;
    // A world league table line set through designated initializers, its club key set after it.
    Tradeksveta& line = x.svet.ligy[3].tabulka[2];
    line = {.body = 31, .vyhry = 9, .remizy = 4, .prohry = 5, .golydane = 28, .golydostane = 19};
    line.kod = "ENGMERSE";
    x.svet.ligy[3].pocetstrelcu = 2;
    x.svet.ligy[3].strelci[2] = {.goly = 11, .jmeno = Text<60>("Jack ,Doe"), .klub = line.kod};
    // One purse with a positive amount and one with a negative amount.
    OpenPurse(x.svet, Text<8>("GERISARM"), 4'500'000);
    OpenPurse(x.svet, line.kod, -120'000);
    x.engine.popisovat = false;
    // Drawing once after seeding moves the generator off its freshly seeded state, so the loaded
    // game must carry the generator's position and not only its seed.
    x.random.Seed(77);
    x.random.Next();
    // One file for each name the save archives; each file starts with its own name, so two files
    // swapped by the save differ.
    for (const std::string& name : ArchivedFileNames(x)) {
      // Binary bytes and line breaks of both kinds: archived files are copied raw.
      WriteBytes(x.paths.output(name),
                 name + std::string("\r\n\n\0\xff", 5) + std::string(50, '\x01'));
    }
  }

  // Declared before `g`, so the folder exists when the constructor sets the paths and is removed
  // only after the game is destroyed.
  TestDir dir;
  std::unique_ptr<Game> g = NewGame();
};

}  // namespace dux::testing
