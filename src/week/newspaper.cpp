// The hub's newspaper.
#include "week/newspaper.h"

#include "frontend/frontend.h"
#include "model/league_registry.h"

namespace dux {
namespace {

// A side keeps only the club's name. It is looked up as a club key among the league's clubs. A
// club found there gives its short name; otherwise the stored name is shown as it is.
std::string ShortName(const Game& g, const Tstrana& side) {
  const int c = FindTeam(g, Text<8>::FromRaw(side.nazev.raw()));
  return c >= 1 ? g.tymy[c].kratkynazev.str() : side.nazev.str();
}

// Said of the home side and the visitors, so that no club's name needs a Czech case or gender.
const char* Verdict(int home, int away) {
  // The verdict is chosen by the home side's margin. For example, 4:1 gives 3, a clear home win;
  // 2:1 gives 1; 0:0 gives the goalless draw; 1:3 gives -2, points to the visitors.
  const int d = home - away;
  if (d >= 3) return "Jasná výhra domácích";
  if (d > 0) return "Domácí slaví výhru";
  if (d == 0) return home == 0 ? "Bez branek, dělba bodů" : "Dělba bodů";
  if (d > -3) return "Body berou hosté";
  return "Hosté rozhodli jasně";
}

}  // namespace

void ChangeNewspaper(Game& g) {
  // Only one call in five changes anything. Of those, two in three turn the paper on and the rest
  // turn it off.
  if (g.random(5) != 0) return;
  Frontend& ui = *g.frontend;
  ui.ShowWait();
  ui.RepaintWait();
  g.noviny = g.random(3) != 0;
  ui.CloseWait();
}

std::optional<NewspaperPage> HubNewspaper(const Game& g) {
  // The page reports the round just played, one before `kolo`. There is no page while the paper is
  // off, the user's slot is invalid, or no league round has been played yet.
  const int round = g.kolo - 1;
  if (!g.noviny || !UserSlotValid(g) || round < 1 || round > LeagueRounds(g.aktliga))
    return std::nullopt;
  NewspaperPage page;
  page.kicker = std::to_string(round) + ". kolo, " + g.aktliga.nazevligy.str();
  const Tzapas& m = g.ligovezapasy[g.vastym][round];
  // An empty home-side name in the user's match of that round marks a round without a match.
  if (m.strana[1].nazev.empty()) {
    page.headline = g.tymy[g.vastym].kratkynazev.str();
    page.verdict = "V tomto kole volno";
    return page;
  }
  const int home = m.strana[1].goly;
  const int away = m.strana[2].goly;
  page.headline = ShortName(g, m.strana[1]) + " – " + ShortName(g, m.strana[2]);
  page.score = std::to_string(home) + ":" + std::to_string(away);
  page.verdict = Verdict(home, away);
  return page;
}

}  // namespace dux
