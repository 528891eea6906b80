// Building the generic opponents.
#include "competitions/generic_team.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "frontend/record_message.h"
#include "model/file_error.h"
#include "model/game_paths.h"
#include "model/numeric.h"
#include "model/parsed_career_file.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

// One of the sixteen squad places: `skill` picks the value in SkillOf, and `reduction` is
// subtracted from it.
struct GenericRole {
  const char* jmeno;
  const char* post;
  int skill;      // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
  int reduction;  // the substitutes are a little weaker
};

// Entry i-1 describes player slot i: the first eleven are the starters without reduction, and the
// last five are substitutes 3 weaker, so a defender skill of 40 gives a substitute defender 37.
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

// Every role index other than 0..2 reads the forward's value.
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
  // A skill read from a file is kept within 0..50, so 70 becomes 50 and -5 becomes 0 before the
  // cast to int8_t.
  return static_cast<int8_t>(std::clamp(in.ReadNumber(), 0, 50));
}

// One club of a generic-club file, in the file's order.
struct GenericClub {
  Text<40> nazev;
  Text<40> stadion;  // the European clubs' files only
  int level = 0;     // the lower divisions' files only
  GenericSkills skills;
};

// The clubs of a generic-club file up to its end or to the first record that does not read;
// a search that gets that far fails as a search of the file itself would.
struct GenericClubs {
  std::vector<GenericClub> clubs;
  std::exception_ptr error;

  // The search is a linear, exact match, and the first of two equal names wins. When the club is
  // missing and the parse stopped on a bad record, the stored FileError is rethrown; clubs read
  // before the bad record are still found.
  const GenericClub* Find(const Text<40>& nazev) const {
    for (const GenericClub& c : clubs) {
      if (c.nazev == nazev) return &c;
    }
    if (error) std::rethrow_exception(error);
    return nullptr;
  }
};

// Reads records of a generic-club file after its header and count until the data ends.
template <class ReadRecord>
GenericClubs ParseGenericClubs(const std::string& bytes, const std::filesystem::path& path,
                               ReadRecord read_record) {
  GenericClubs out;
  ValueReader in(bytes, path);
  try {
    // The header and the record count are skipped; the records are read until the data runs out.
    in.SkipHeader();
    in.ReadNumber();
    while (true) {
      GenericClub c = read_record(in);
      // The end is checked after each read, so the record whose read reached the end of the data
      // is dropped and never stored.
      if (in.eof()) break;
      out.clubs.push_back(c);
    }
  } catch (const FileError&) {
    // Only a FileError is stored for Find; any other exception leaves the parse.
    out.error = std::current_exception();
  }
  return out;
}

std::shared_ptr<const GenericClubs> ForeignClubs(const std::filesystem::path& path) {
  return ParsedCareerFile<GenericClubs>(path, [&path](const std::string& bytes) {
    return ParseGenericClubs(bytes, path, [](ValueReader& in) {
      GenericClub c;
      // The country is read past and dropped, because BuildForeignClub gets the country from its
      // caller.
      in.ReadText();  // the country
      c.nazev = in.ReadTextField<40>();
      c.stadion = in.ReadTextField<40>();
      c.skills.brankar = ReadSkill(in);
      c.skills.obrance = ReadSkill(in);
      c.skills.zaloznik = ReadSkill(in);
      c.skills.utocnik = ReadSkill(in);
      return c;
    });
  });
}

std::shared_ptr<const GenericClubs> LowerDivisionClubs(const std::filesystem::path& path) {
  return ParsedCareerFile<GenericClubs>(path, [&path](const std::string& bytes) {
    return ParseGenericClubs(bytes, path, [](ValueReader& in) {
      GenericClub c;
      c.nazev = in.ReadTextField<40>();
      c.level = in.ReadNumber();
      c.skills.brankar = ReadSkill(in);
      c.skills.obrance = ReadSkill(in);
      c.skills.zaloznik = ReadSkill(in);
      c.skills.utocnik = ReadSkill(in);
      return c;
    });
  });
}

void LogMissing(Game& g, const std::string& file, const Text<40>& nazev) {
  RecordMessage(g,
                "Klub " + nazev.str() + " v souboru " + file + " chybí; hraje s náhradním kádrem.");
}

}  // namespace

void BuildGenericTeam(Game& g, Ttym& club, GenericSkills skills, const Text<3>& zeme) {
  // The whole squad array is reset first, so no player survives beyond the sixteen slots filled
  // below.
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
    // The age is 22 plus a draw from g.random(13), which gives 22..34.
    p.vek = static_cast<int8_t>(22 + g.random(13));
  }
}

bool IsLowerDivisionCode(const Text<10>& liga, const Text<3>& zeme) {
  // With country code "CZ" the expected code is "CZrtymy", and "czRTYMY" also matches. The size
  // check comes first so that the three-iterator std::equal never reads past the expected string.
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
  // Every lower-division club gets the user's league's country and a 5000 capacity; only its
  // skills and level come from the file.
  club.kapacita = 5000;
  GenericSkills skills = kFallbackSkills;
  bool found = false;
  const std::string file = std::string(liga.raw()) + ".dux";
  // A code that cannot be part of a file name skips the lookup, and the club is logged as missing
  // and given kFallbackSkills.
  if (IsSafeNamePart(liga.raw())) {
    // The parse is held while its club is read: without a career in memory it is this call's own.
    const auto clubs = LowerDivisionClubs(g.paths.output(file));
    // Find can throw the file's FileError when the file broke off before reaching this name.
    if (const GenericClub* c = clubs->Find(nazev)) {
      found = true;
      skills = c->skills;
      club.uroven = SaturateI8(c->level);
    }
  }
  if (!found) LogMissing(g, file, nazev);
  BuildGenericTeam(g, club, skills, club.zeme);
}

void BuildForeignClub(Game& g, const Text<40>& nazev, const Text<3>& zeme, Ttym& club) {
  club = g.BlankClub;
  club.nazev = nazev;
  club.kratkynazev = nazev;
  // Every foreign club is level 1; its stadium name is taken from the file when the club is found.
  club.uroven = 1;
  club.zeme = zeme;
  club.stadion = "Stadion";
  GenericSkills skills = kFallbackSkills;
  const auto clubs = ForeignClubs(g.paths.output(kForeignClubs));
  const GenericClub* found = clubs->Find(nazev);
  if (found != nullptr) {
    skills = found->skills;
    club.stadion = found->stadion;
  }
  if (!found) LogMissing(g, kForeignClubs, nazev);
  BuildGenericTeam(g, club, skills, zeme);
  int sum = 0;
  for (int i = 1; i <= kStarters; ++i) sum += club.hraci[i].schopnost1 + club.hraci[i].schopnost2;
  // The capacity is the starters' average skill in whole thousands: eleven starters at 30 give a
  // sum of 660, 660/22 is 30, and that gives 30000; the division truncates before the
  // multiplication.
  club.kapacita = sum / 22 * 1000;
}

}  // namespace dux
