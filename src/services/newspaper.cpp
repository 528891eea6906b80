// The hub's newspaper.
#include "services/newspaper.h"

#include "engine/commentary.h"
#include "frontend/frontend.h"
#include "model/declension.h"
#include "model/file_error.h"
#include "model/league_registry.h"

namespace dux {
namespace {

// A side that FindTeam finds among the league's clubs (an index of 1 or more) is named by that
// club's short name. A side it does not find keeps the name stored in the match.
std::string ShortName(const Game& g, const Tstrana& side) {
  const int c = FindTeam(g, Text<8>::FromRaw(side.nazev.raw()));
  return c >= 1 ? g.tymy[c].kratkynazev.str() : side.nazev.str();
}

// The verdict names both clubs in the cases and genders their spoken forms take, as the
// commentary does (first the home side, then the visitors).
const char* Verdict(int home, int away) {
  // The verdict depends on the goal difference. For example, 4:1 gives d = 3, the "deklasoval"
  // phrase; 2:1 gives "porazil"; 0:0 gives "Bez branek"; 1:1 gives "Dělba bodů"; 1:2 gives d = -1,
  // the visitors winning on the home ground; 0:3 gives d = -3, "rozstřílel".
  const int d = home - away;
  if (d >= 3) return "%1s %1{deklasoval|deklasovala|deklasovalo|deklasovaly} %2s4";
  if (d > 0) return "%1s %1{porazil|porazila|porazilo|porazily} %2s4";
  if (d == 0) return home == 0 ? "Bez branek mezi %1s7 a %2s7" : "Dělba bodů mezi %1s7 a %2s7";
  if (d > -3) return "%2s %2{vyhrál|vyhrála|vyhrálo|vyhrály} na hřišti %1s2";
  return "%2s %2{rozstřílel|rozstřílela|rozstřílelo|rozstřílely} %1s4";
}

// When the declension file is missing or unreadable (FileError), this returns an empty table
// rather than letting the exception leave the newspaper.
DeclensionTable ReadDeclension(const Game& g) {
  try {
    return DeclensionTable::Read(g.paths.data(kDeclensionFile));
  } catch (const FileError&) {
    return {};  // worldgen checks the table; without one the clubs are called teams
  }
}

}  // namespace

void ChangeNewspaper(Game& g) {
  // Only one call in five goes on; the other four leave the page as it was.
  if (g.random(5) != 0) return;
  Frontend& ui = *g.frontend;
  ui.ShowWait();
  ui.RepaintWait();
  g.noviny = g.random(3) != 0;
  ui.CloseWait();
}

std::optional<NewspaperPage> HubNewspaper(const Game& g) {
  // The round counter already points at the next round, so kolo 16 writes about round 15.
  const int round = g.kolo - 1;
  // No page while the paper is hidden, while the user's slot is invalid, before round 1, or past
  // the league's last round.
  if (!g.noviny || !UserSlotValid(g) || round < 1 || round > LeagueRounds(g.aktliga))
    return std::nullopt;
  NewspaperPage page;
  page.kicker = std::to_string(round) + ". kolo, " + g.aktliga.nazevligy.str();
  const Tzapas& m = g.ligovezapasy[g.vastym][round];
  // An empty visitors' name marks a round without a match for the user's club. The headline is
  // then the club itself and the score stays empty.
  if (m.strana[1].nazev.empty()) {
    page.headline = g.tymy[g.vastym].kratkynazev.str();
    page.verdict = "V tomto kole volno";
    return page;
  }
  const int home = m.strana[1].goly;
  const int away = m.strana[2].goly;
  page.headline = ShortName(g, m.strana[1]) + " – " + ShortName(g, m.strana[2]);
  page.score = std::to_string(home) + ":" + std::to_string(away);
  const DeclensionTable table = ReadDeclension(g);
  // A known club takes its spoken forms from its code and full name. An unknown side uses its
  // stored name for both.
  const auto spoken = [&](const Tstrana& side) {
    const int c = FindTeam(g, Text<8>::FromRaw(side.nazev.raw()));
    return c >= 1 ? SpokenClubOf(table, g.tymy[c].kod.str(), g.tymy[c].nazev.str())
                  : SpokenClubOf(table, side.nazev.str(), side.nazev.str());
  };
  page.verdict =
      FillPhrase(Verdict(home, away), spoken(m.strana[1]), spoken(m.strana[2]), {0, home, away});
  return page;
}

}  // namespace dux
