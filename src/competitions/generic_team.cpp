// Building the generic opponents.
#include "competitions/generic_team.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "frontend/record_message.h"
#include "model/game_paths.h"
#include "model/numeric.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

struct GenericRole {
  const char* jmeno;
  const char* post;
  int skill;      // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
  int reduction;  // the substitutes are a little weaker
};

constexpr GenericRole kRoles[kLastSubstitute] = {
    {",Brankář", "B", 0, 0},
    {",1. obránce", "O", 1, 0},
    {",2. obránce", "O", 1, 0},
    {",3. obránce", "O", 1, 0},
    {",4. obránce", "O", 1, 0},
    {",1. záložník", "Z", 2, 0},
    {",2. záložník", "Z", 2, 0},
    {",3. záložník", "Z", 2, 0},
    {",4. záložník", "Z", 2, 0},
    {",1. útočník", "U", 3, 0},
    {",2. útočník", "U", 3, 0},
    {",Náhradní brankář", "B", 0, 3},
    {",1. náhradní obránce", "O", 1, 3},
    {",1. náhradní záložník", "Z", 2, 3},
    {",2. náhradní záložník", "Z", 2, 3},
    {",1. náhradní útočník", "U", 3, 3},
};

constexpr const char* kForeignClubs = "evropa.dux";

int8_t SkillOf(const GenericSkills& s, int role) {
  switch (role) {
    case 0:
      return s.brankar;
    case 1:
      return s.obrance;
    case 2:
      return s.zaloznik;
    default:
      return s.utocnik;
  }
}

int8_t ReadSkill(ValueReader& in) {
  return static_cast<int8_t>(std::clamp(in.ReadNumber(), 0, 50));
}

void LogMissing(Game& g, const std::string& file, const Text<40>& nazev) {
  RecordMessage(g,
                "Klub " + nazev.str() + " v souboru " + file + " chybí; hraje s náhradním kádrem.");
}

}  // namespace

void BuildGenericTeam(Game& g, Ttym& club, GenericSkills skills, const Text<3>& zeme) {
  for (Thrac& p : club.hraci) p = Thrac{};
  for (int i = 1; i <= kLastSubstitute; ++i) {
    const GenericRole& role = kRoles[i - 1];
    Thrac& p = club.hraci[i];
    p.jmeno = role.jmeno;
    p.post = role.post;
    const int8_t skill = SaturateI8(SkillOf(skills, role.skill) - role.reduction);
    p.schopnost1 = skill;
    p.schopnost2 = skill;
    p.stat = zeme;
    p.vek = static_cast<int8_t>(22 + g.random(13));
  }
}

bool IsLowerDivisionCode(const Text<10>& liga, const Text<3>& zeme) {
  std::string expected = std::string(zeme.raw()) + "rtymy";
  std::string code(liga.raw());
  if (code.size() != expected.size()) return false;
  return std::equal(code.begin(), code.end(), expected.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

void BuildLowerDivisionClub(Game& g, const Text<10>& liga, const Text<40>& nazev, Ttym& club) {
  club = g.BlankClub;
  club.nazev = nazev;
  club.kratkynazev = nazev;
  club.stadion = "Stadion";
  club.zeme = g.aktliga.zeme;
  club.kapacita = 5000;
  GenericSkills skills = kFallbackSkills;
  bool found = false;
  const std::string file = std::string(liga.raw()) + ".dux";
  if (IsSafeNamePart(liga.raw())) {
    ValueFile data(g.paths.output(file));
    ValueReader& in = data.reader();
    in.SkipHeader();
    in.ReadNumber();
    // Record by record to the end of the file: a name it does not hold ends the search there.
    while (!found) {
      const Text<40> name = in.ReadTextField<40>();
      const int level = in.ReadNumber();
      GenericSkills s;
      s.brankar = ReadSkill(in);
      s.obrance = ReadSkill(in);
      s.zaloznik = ReadSkill(in);
      s.utocnik = ReadSkill(in);
      if (in.eof()) break;
      if (name == nazev) {
        found = true;
        skills = s;
        club.uroven = SaturateI8(level);
      }
    }
  }
  if (!found) LogMissing(g, file, nazev);
  BuildGenericTeam(g, club, skills, club.zeme);
}

void BuildForeignClub(Game& g, const Text<40>& nazev, const Text<3>& zeme, Ttym& club) {
  club = g.BlankClub;
  club.nazev = nazev;
  club.kratkynazev = nazev;
  club.uroven = 1;
  club.zeme = zeme;
  club.stadion = "Stadion";
  GenericSkills skills = kFallbackSkills;
  bool found = false;
  ValueFile data(g.paths.output(kForeignClubs));
  ValueReader& in = data.reader();
  in.SkipHeader();
  in.ReadNumber();
  while (!found) {
    in.ReadText();  // the country
    const Text<40> name = in.ReadTextField<40>();
    const Text<40> stadium = in.ReadTextField<40>();
    GenericSkills s;
    s.brankar = ReadSkill(in);
    s.obrance = ReadSkill(in);
    s.zaloznik = ReadSkill(in);
    s.utocnik = ReadSkill(in);
    if (in.eof()) break;
    if (name == nazev) {
      found = true;
      skills = s;
      club.stadion = stadium;
    }
  }
  if (!found) LogMissing(g, kForeignClubs, nazev);
  BuildGenericTeam(g, club, skills, zeme);
  int sum = 0;
  for (int i = 1; i <= kStarters; ++i) sum += club.hraci[i].schopnost1 + club.hraci[i].schopnost2;
  club.kapacita = sum / 22 * 1000;
}

}  // namespace dux
