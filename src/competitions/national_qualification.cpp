// The qualification for a tournament: the groups drawn from the pots, their matchdays and
// tables, and the user's ten matches.
#include <algorithm>
#include <vector>

#include "competitions/national_data.h"
#include "competitions/national_team.h"
#include "competitions/national_team_parts.h"
#include "model/numeric.h"

namespace dux {

// The helpers the national team's files share.
using namespace national;

namespace {

Tkvalifikant* GroupEntry(NationalState& n, int group, const Text<3>& kod) {
  // Searches only the filled places 1..pocet. The result is nullptr when the country is not in the
  // group.
  for (int p = 1; p <= n.kvalifikace[group].pocet; ++p) {
    if (n.kvalifikace[group].zeme[p].kod == kod) return &n.kvalifikace[group].zeme[p];
  }
  return nullptr;
}

// The pots fill the groups block by block: a pot of a countries fills a/6 groups of its own,
// its first a/6 countries place 1 of them in random order, the next place 2, and so on.
void DrawGroups(Game& g, const std::vector<QualificationPot>& pots) {
  NationalState& n = g.repre;
  // Groups and their count are reset, so a new draw never mixes with the last.
  n.kvalifikace = {};
  n.pocetskupin = 0;
  const std::vector<NationalTeamData> teams = ReadNationalTeams(g.paths);
  const auto name = [&](const Text<3>& kod) {
    for (const auto& t : teams) {
      if (t.kod == kod) return t.nazev;
    }
    return Text<40>(kod);
  };
  int first = 1;
  for (const QualificationPot& pot : pots) {
    // Example: a pot of 12 fills 2 groups. Its countries 1-2 take place 1 of both in random order,
    // countries 3-4 place 2, and so on.
    const int groups = static_cast<int>(pot.countries.size()) / kGroupPlaces;
    for (int place = 1; place <= kGroupPlaces; ++place) {
      std::vector<int> open;
      for (int gi = first; gi < first + groups; ++gi) open.push_back(gi);
      for (int j = 0; j < groups; ++j) {
        const size_t pick = static_cast<size_t>(g.random(static_cast<int>(open.size())));
        const int gi = open[pick];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
        Tkvalifikant& entry = n.kvalifikace[gi].zeme[place];
        entry = Tkvalifikant{};
        entry.kod = pot.countries[static_cast<size_t>((place - 1) * groups + j)];
        entry.nazev = name(entry.kod);
      }
    }
    for (int gi = first; gi < first + groups; ++gi) n.kvalifikace[gi].pocet = kGroupPlaces;
    first += groups;
  }
  // `first` has advanced past every pot's groups, so this is the total group count.
  n.pocetskupin = static_cast<int8_t>(first - 1);
}

void RemoveFromGroups(NationalState& n, const Text<3>& kod) {
  // An empty code is ignored so it cannot match an emptied slot.
  if (kod.empty()) return;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    Tkvalskupina& group = n.kvalifikace[gi];
    for (int p = 1; p <= group.pocet; ++p) {
      if (!(group.zeme[p].kod == kod)) continue;
      // Later countries move up one place and the last slot is cleared. Only the first match in
      // each group is removed.
      for (int q = p; q < group.pocet; ++q) group.zeme[q] = group.zeme[q + 1];
      group.zeme[group.pocet] = Tkvalifikant{};
      --group.pocet;
      break;
    }
  }
}

// A group left with four countries takes the first of a full group: both count five.
void MendShortGroups(Game& g) {
  NationalState& n = g.repre;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    Tkvalskupina& group = n.kvalifikace[gi];
    if (group.pocet != 4) continue;
    std::vector<int> full;
    for (int o = 1; o <= n.pocetskupin; ++o) {
      if (o != gi && n.kvalifikace[o].pocet == kGroupPlaces) full.push_back(o);
    }
    if (full.empty()) continue;
    Tkvalskupina& other =
        n.kvalifikace[full[static_cast<size_t>(g.random(static_cast<int>(full.size())))]];
    group.zeme[5] = group.zeme[1];
    group.zeme[1] = other.zeme[1];
    for (int q = 1; q < other.pocet; ++q) other.zeme[q] = other.zeme[q + 1];
    other.zeme[other.pocet] = Tkvalifikant{};
    group.pocet = 5;
    other.pocet = 5;
  }
}

// The user's ten qualification matches from the group's fixtures; outside any group, friendlies
// against countries that a group of five leaves free on that matchday.
void SetQualificationMatches(Game& g) {
  NationalState& n = g.repre;
  n.zapasy = {};
  n.zapasrepre = 1;
  const Text<3>& user = g.aktliga.zeme;
  const std::vector<MatchdayPairs> days = ReadQualificationFixtures(g.paths);
  const int ug = UserQualificationGroup(g);
  int place = 0;
  if (ug != 0) {
    // `place` stays 0 when the user has no group, and no fixture then matches it.
    for (int p = 1; p <= n.kvalifikace[ug].pocet; ++p) {
      if (n.kvalifikace[ug].zeme[p].kod == user) place = p;
    }
  }
  for (int m = 1; m <= kQualificationMatchdays; ++m) {
    const MatchdayPairs& day = days[static_cast<size_t>(m - 1)];
    if (ug != 0) {
      const Tkvalskupina& group = n.kvalifikace[ug];
      for (const auto& [h, a] : day) {
        // Only pairs inside the group count. In a group of five, the user's pair with place 6 is
        // skipped, leaving that matchday without a match.
        if ((h == place || a == place) && h <= group.pocet && a <= group.pocet)
          n.zapasy[m] = NationalFixture(group.zeme[h].kod, group.zeme[a].kod);
      }
      continue;
    }
    std::vector<Text<3>> free;
    for (int gi = 1; gi <= n.pocetskupin; ++gi) {
      const Tkvalskupina& group = n.kvalifikace[gi];
      if (group.pocet != 5) continue;
      for (const auto& [h, a] : day) {
        // Countries paired with the empty place 6 of a group of five have no opponent that
        // matchday and can meet the user.
        if (h == 6 && a <= 5) free.push_back(group.zeme[a].kod);
        if (a == 6 && h <= 5) free.push_back(group.zeme[h].kod);
      }
    }
    if (free.empty()) continue;
    const Text<3> other = free[static_cast<size_t>(g.random(static_cast<int>(free.size())))];
    // Home or away is a coin toss. When no country is free, the matchday stays empty.
    n.zapasy[m] = g.random(2) == 0 ? NationalFixture(user, other) : NationalFixture(other, user);
  }
}

}  // namespace

namespace national {

void FillMatchday(Game& g) {
  NationalState& n = g.repre;
  // Cleared first, so groups and pairs skipped below hold no earlier fixtures.
  n.kvalzapasy = {};
  const int m = n.zapasrepre;
  if (m < 1 || m > kQualificationMatchdays) return;
  const std::vector<MatchdayPairs> days = ReadQualificationFixtures(g.paths);
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    const Tkvalskupina& group = n.kvalifikace[gi];
    for (int k = 1; k <= kGroupFixtures; ++k) {
      const auto [h, a] = days[static_cast<size_t>(m - 1)][static_cast<size_t>(k - 1)];
      // Pairs naming a place beyond the group's size (place 6 of a group of five) are left empty.
      if (h > group.pocet || a > group.pocet) continue;
      n.kvalzapasy[gi][k].domaci = group.zeme[h].kod;
      n.kvalzapasy[gi][k].hoste = group.zeme[a].kod;
    }
  }
}

void RecordQualifier(NationalState& n, int group, Tkvalzapas& f, int home_goals, int away_goals) {
  // Goals are stored saturated to int8. Score gets the full counts, each team's own goals first.
  f.golydomaci = SaturateI8(home_goals);
  f.golyhoste = SaturateI8(away_goals);
  f.odehran = 1;
  Tkvalifikant* h = GroupEntry(n, group, f.domaci);
  Tkvalifikant* a = GroupEntry(n, group, f.hoste);
  // A country not found in the group gets no table update.
  if (h != nullptr) Score(h->body, h->golydane, h->golydostane, home_goals, away_goals);
  if (a != nullptr) Score(a->body, a->golydane, a->golydostane, away_goals, home_goals);
}

Treprzapas NationalFixture(const Text<3>& home, const Text<3>& away) {
  Treprzapas z;
  z.strany[1].zeme = home;
  z.strany[2].zeme = away;
  return z;
}

void DrawQualification(Game& g, const char* pots_file, const Text<2>& tournament) {
  DrawGroups(g, ReadQualificationPots(g.paths, pots_file));
  NationalState& n = g.repre;
  // The holder and the host leave the groups before the mending, which can then rebalance a group
  // left with four.
  RemoveFromGroups(n, Holder(n, tournament));
  RemoveFromGroups(n, Host(g, tournament));
  MendShortGroups(g);
  n.kvalzapasy = {};
  SetQualificationMatches(g);
}

}  // namespace national

// Returns 0 when the user's country is in no group.
int UserQualificationGroup(const Game& g) {
  const NationalState& n = g.repre;
  for (int gi = 1; gi <= n.pocetskupin; ++gi) {
    for (int p = 1; p <= n.kvalifikace[gi].pocet; ++p) {
      if (n.kvalifikace[gi].zeme[p].kod == g.aktliga.zeme) return gi;
    }
  }
  return 0;
}

std::vector<Tkvalifikant> RankedGroup(const Game& g, int group) {
  const Tkvalskupina& q = g.repre.kvalifikace[group];
  std::vector<Tkvalifikant> table;
  for (int p = 1; p <= q.pocet; ++p) table.push_back(q.zeme[p]);
  // The stable sort keeps group order between countries that BetterInTable does not separate.
  std::stable_sort(table.begin(), table.end(), BetterInTable);
  return table;
}

}  // namespace dux
