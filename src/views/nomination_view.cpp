// The nominations window's rows.
#include "views/nomination_view.h"

#include "competitions/national_team.h"
#include "engine/names.h"
#include "model/club_file.h"
#include "model/display_text.h"
#include "model/national_formation_file.h"
#include "model/squad.h"

namespace dux {
namespace {

// The squads file, resolved under the game's output directory by FiledSquads.
constexpr const char* kSquadsFile = "repre.dux";

std::string Number(int value) {
  return std::to_string(value);
}

// A zero price shows as kUnknownValue; after that a loan and then a trial take precedence over the
// amount, tested in that order.
std::string Price(const Thrac& p) {
  // A squad picked from club files carries no price: those files keep no values.
  if (p.cena == 0) return kUnknownValue;
  if (IsOnLoan(p)) return "hostování";
  if (IsOnTrial(p)) return "dorostenec";
  return FormatAmount(p.cena);
}

// The columns every source holds: name, position, age and the two skills with their sum.
void FillKnown(NominationRow& row, const Text<60>& jmeno, const Text<1>& post, int vek, int s1,
               int s2) {
  // Every column starts as kUnknownValue, so any column the caller does not set shows "?"; column
  // 12 is the skills' sum, e.g. skills 7 and 9 give "16".
  row.cells.fill(kUnknownValue);
  row.cells[0] = FullName(jmeno);
  row.cells[1] = post.str();
  row.cells[3] = Number(vek);
  row.cells[5] = Number(s1);
  row.cells[6] = Number(s2);
  row.cells[12] = Number(s1 + s2);
}

NominationRow HomeRow(const Thrac& p, const Ttym& club, bool own) {
  NominationRow row;
  FillKnown(row, p.jmeno, p.post, p.vek, p.schopnost1, p.schopnost2);
  row.cells[2] = p.stat.str();
  row.cells[4] = Price(p);
  row.cells[7] = Number(p.zapasy);
  row.cells[8] = Number(p.goly);
  row.cells[9] = Number(p.nehraje);
  row.cells[10] = Number(p.zlute);
  row.cells[11] = Number(p.cervene);
  row.cells[13] = club.kratkynazev.str();
  row.own_club = own;
  return row;
}

// Only the columns the nominees' list holds are filled; price, season figures and weeks out stay
// "?".
NominationRow AbroadRow(const Game& g, const Tnominovany& n) {
  NominationRow row;
  FillKnown(row, n.jmeno, n.post, n.vek, n.schopnost1, n.schopnost2);
  // Only players of the user's country are nominated.
  row.cells[2] = g.aktliga.zeme.str();
  row.cells[13] = n.kratkynazev.str();
  return row;
}

// No file is read while narodnisoubor is zero, so the window then lists no countries without
// touching the disk.
std::vector<Ttym> FiledSquads(const Game& g) {
  if (g.week.narodnisoubor == 0) return {};
  return ReadClubFile(g.paths.output(kSquadsFile), ClubFileMode::kRepr);
}

}  // namespace

NominationView BuildNominatedSquad(const Game& g) {
  NominationView view;
  view.caption = "Nominace – " + NationalTeamName(g, g.aktliga.zeme).str();
  // Squad numbers are filled in order 1..kNationalSquad. A player of the user's league whose
  // reprezentace equals the number fills the row, the first found across clubs in slot order. Only
  // when none is found does the nominees' entry of that number fill it. A number with neither
  // leaves no row, so there can be fewer rows than the squad's size.
  if (g.week.narodnivyber == 0) return view;
  for (int i = 1; i <= kNationalSquad; ++i) {
    bool found = false;
    for (int c = 1; c <= g.aktliga.pocettymu && !found; ++c) {
      for (const Thrac& p : g.tymy[c].hraci) {
        if (!p.occupied() || p.reprezentace != i) continue;
        view.rows.push_back(HomeRow(p, g.tymy[c], c == g.vastym));
        found = true;
        break;
      }
    }
    if (found) continue;
    if (const Tnominovany& n = g.week.nominovani[i]; !n.jmeno.empty())
      view.rows.push_back(AbroadRow(g, n));
  }
  return view;
}

std::vector<NominationCountry> FiledSquadCountries(const Game& g) {
  std::vector<NominationCountry> countries;
  for (const Ttym& squad : FiledSquads(g)) {
    const Text<3> kod(squad.kod);
    countries.push_back({kod, NationalTeamName(g, kod).str()});
  }
  return countries;
}

Text<3> OpeningSquadCountry(const Game& g, const std::vector<NominationCountry>& countries) {
  if (countries.empty()) return {};
  const NationalState& n = g.repre;
  // The coming match's sides are checked only while zapasrepre is a valid match number. Empty
  // sides and the user's own country are skipped, and the first side present in `countries` is
  // chosen.
  if (n.zapasrepre >= 1 && n.zapasrepre <= kNationalMatches) {
    for (const Treprstrana& side : n.zapasy[n.zapasrepre].strany) {
      if (side.zeme.empty() || side.zeme == g.aktliga.zeme) continue;
      for (const NominationCountry& c : countries) {
        if (c.kod == side.zeme) return c.kod;
      }
    }
  }
  return countries.front().kod;
}

NominationView BuildFiledSquad(const Game& g, const Text<3>& kod) {
  NominationView view;
  view.caption = "Soupiska – " + NationalTeamName(g, kod).str();
  // Only the first squad with this code is shown, since the loop breaks after it; the club, season
  // and weeks-out columns stay "?".
  for (const Ttym& squad : FiledSquads(g)) {
    if (!(Text<3>(squad.kod) == kod)) continue;
    for (const Thrac& p : squad.hraci) {
      if (!p.occupied()) continue;
      NominationRow row;
      FillKnown(row, p.jmeno, p.post, p.vek, p.schopnost1, p.schopnost2);
      row.cells[2] = p.stat.str();
      row.cells[4] = Price(p);
      view.rows.push_back(std::move(row));
    }
    break;
  }
  return view;
}

}  // namespace dux
