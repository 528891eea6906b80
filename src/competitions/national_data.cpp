// Reading the national teams' fixed data and the lookups by country code.
#include "competitions/national_data.h"

#include <algorithm>

#include "model/country_data.h"
#include "model/file_error.h"
#include "model/parsed_file.h"
#include "model/value_encoding.h"

namespace dux {
namespace {

int8_t Skill(ValueReader& in) {
  // Out-of-range skill values are clamped to 0..50 rather than rejected.
  return static_cast<int8_t>(std::clamp<int32_t>(in.ReadNumber(), 0, 50));
}

// Bytes follow the count's line break in the fixture files.
void SkipToBytes(ValueReader& in) {
  // Consumes the line break characters and seeks back to the first other character. At the end of
  // the data it just stops.
  while (!in.AtEnd()) {
    const size_t at = in.position();
    const char c = in.ReadMarker();
    if (c != '\n' && c != '\r') {
      in.Seek(at);
      return;
    }
  }
}

std::vector<Text<3>> ReadCodeList(const std::filesystem::path& path) {
  ValueFile file(path);
  ValueReader& in = file.reader();
  in.SkipHeader();
  // The file holds a count and then that many codes. A file that ends early or holds a code that
  // is not a safe name part fails.
  const int count = in.ReadCount("country codes");
  std::vector<Text<3>> codes;
  for (int i = 0; i < count; ++i) {
    const std::string code = in.ReadText();
    if (in.eof()) in.Fail("the file ends before country code " + std::to_string(i + 1));
    if (!IsSafeNamePart(code)) in.Fail("\"" + code + "\" is not a country code");
    codes.push_back(Text<3>::FromRaw(code));
  }
  return codes;
}

std::vector<NationalTeamData> ParseNationalTeams(std::string_view bytes,
                                                 const std::filesystem::path& path) {
  ValueReader in(bytes, path);
  in.SkipHeader();
  const int lines = in.ReadCount("lines");
  std::vector<NationalTeamData> teams;
  // Each country takes six values: code, name and four skills. Example: 64 lines give 10
  // countries, and leftover lines are ignored.
  for (int i = 0; i < lines / 6; ++i) {
    NationalTeamData t;
    t.kod = in.ReadTextField<3>();
    t.nazev = in.ReadTextField<40>();
    t.skills.brankar = Skill(in);
    t.skills.obrance = Skill(in);
    t.skills.zaloznik = Skill(in);
    t.skills.utocnik = Skill(in);
    if (in.eof()) in.Fail("the file ends inside country " + std::to_string(i + 1));
    teams.push_back(t);
  }
  return teams;
}

// The national teams of the fixed data, decoded once while the file stays the same.
const std::vector<NationalTeamData>& NationalTeams(const GamePaths& paths) {
  // Returns a reference to the cached decode. ReadNationalTeams and the lookups below share it.
  return ParsedFile<ParseNationalTeams>(paths.repre(kNationalTeamsFile));
}

}  // namespace

std::vector<NationalTeamData> ReadNationalTeams(const GamePaths& paths) {
  return NationalTeams(paths);
}

std::vector<QualificationPot> ReadQualificationPots(const GamePaths& paths, const char* file) {
  ValueFile pots(paths.repre(file));
  ValueReader& in = pots.reader();
  in.SkipHeader();
  // The first number of the file is skipped. The second is the total number of countries over all
  // pots.
  in.ReadNumber();
  const int total = in.ReadNumber();
  if (total < 6 || total / 6 > kQualificationGroups)
    in.Fail(std::to_string(total) + " countries do not make 1..16 groups of six");
  std::vector<QualificationPot> result;
  int counted = 0;
  // Pots are read until their counts add up to the total. Example: a total of 18 could be pots of
  // 12 and 6. Each pot must be a positive multiple of six that does not overshoot the total.
  while (counted < total) {
    QualificationPot pot;
    pot.name = in.ReadText();
    const int count = in.ReadNumber();
    if (in.eof()) in.Fail("the pots end before their countries add up to " + std::to_string(total));
    if (!IsSafeNamePart(pot.name)) in.Fail("\"" + pot.name + "\" is not a pot file name");
    if (count < 6 || count % 6 != 0 || counted + count > total)
      in.Fail("pot " + pot.name + " of " + std::to_string(count) + " countries");
    pot.countries = ReadCodeList(paths.repre(pot.name + ".dux"));
    if (static_cast<int>(pot.countries.size()) < count)
      throw FileError(paths.repre(pot.name + ".dux"), "holds fewer countries than its pot");
    // A pot file may list more codes than its pot. Only the first `count` are kept.
    pot.countries.resize(static_cast<size_t>(count));
    counted += count;
    result.push_back(std::move(pot));
  }
  return result;
}

std::vector<Text<3>> ReadHostCandidates(const GamePaths& paths, const char* file) {
  return ReadCodeList(paths.repre(file));
}

std::vector<MatchdayPairs> ReadQualificationFixtures(const GamePaths& paths) {
  ValueFile file(paths.repre(kQualificationFixturesFile));
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int rounds = in.ReadCount("matchdays");
  if (rounds < kQualificationMatchdays)
    in.Fail("the qualification needs " + std::to_string(kQualificationMatchdays) + " matchdays");
  SkipToBytes(in);
  // Every matchday in the file is read, not just the first kQualificationMatchdays. Each has
  // kGroupFixtures byte pairs of distinct places.
  std::vector<MatchdayPairs> days(static_cast<size_t>(rounds));
  for (auto& day : days) {
    for (int m = 0; m < kGroupFixtures; ++m) {
      const int home = in.ReadByte();
      const int away = in.ReadByte();
      if (in.eof() || home < 1 || home > kGroupPlaces || away < 1 || away > kGroupPlaces ||
          home == away) {
        in.Fail("a qualification fixture needs two group places 1..6");
      }
      day.emplace_back(home, away);
    }
  }
  return days;
}

TitleHolders ReadTitleHolders(const GamePaths& paths) {
  const std::vector<Text<3>> codes = ReadCodeList(paths.repre(kTitleHoldersFile));
  if (codes.size() < 4)
    throw FileError(paths.repre(kTitleHoldersFile), "needs the two holders and the two hosts");
  // The first four codes are taken in the field order mistrsveta, mistrevropy, hostitelms,
  // hostitelme. Any further codes are ignored.
  return TitleHolders{codes[0], codes[1], codes[2], codes[3]};
}

std::vector<MatchdayPairs> ReadTournamentGroupFixtures(const GamePaths& paths) {
  ValueFile file(paths.data("lmtabs.dux"));
  ValueReader& in = file.reader();
  in.SkipHeader();
  const int count = in.ReadCount("group fixtures");
  // Three matchdays of two pairs need 12 numbers. Unlike the qualification fixtures, these are
  // read as numbers, not bytes.
  if (count < 12) in.Fail("the group stages need three matchdays of two matches");
  std::vector<MatchdayPairs> days(3);
  for (auto& day : days) {
    for (int m = 0; m < 2; ++m) {
      const int home = in.ReadNumber();
      const int away = in.ReadNumber();
      if (home < 1 || home > 4 || away < 1 || away > 4 || home == away)
        in.Fail("a group fixture needs two group places 1..4");
      day.emplace_back(home, away);
    }
  }
  return days;
}

void CheckNationalData(const GamePaths& paths) {
  // The readers' results are discarded. Only their FileError throws matter here.
  if (ReadNationalTeams(paths).size() <= kNationalMatches)
    throw FileError(paths.repre(kNationalTeamsFile), "needs more than ten countries");
  for (const char* pots : {kWorldCupPotsFile, kEuroPotsFile}) ReadQualificationPots(paths, pots);
  for (const char* hosts : {kWorldCupHostsFile, kEuroHostsFile}) {
    if (ReadHostCandidates(paths, hosts).empty())
      throw FileError(paths.repre(hosts), "names no country to host a tournament");
  }
  ReadQualificationFixtures(paths);
  ReadTitleHolders(paths);
  ReadTournamentGroupFixtures(paths);
}

// A linear search over the cached list that returns a copy of the match.
std::optional<NationalTeamData> FindNationalTeam(const GamePaths& paths, const Text<3>& kod) {
  for (const NationalTeamData& t : NationalTeams(paths)) {
    if (t.kod == kod) return t;
  }
  return std::nullopt;
}

Text<40> CountryName(const Game& g, const Text<3>& kod) {
  if (auto t = FindNationalTeam(g.paths, kod)) return t->nazev;
  return Text<40>(kod);
}

Text<3> CountryCode(const Game& g, const Text<40>& nazev) {
  for (const NationalTeamData& t : NationalTeams(g.paths)) {
    if (t.nazev == nazev) return t.kod;
  }
  return {};
}

bool HasLoadedLeague(const Game& g, const Text<3>& kod) {
  // An empty code never matches, even a league with an empty country.
  if (kod.empty()) return false;
  for (int l = 1; l <= g.pocetlig; ++l) {
    if (g.ligy[l].zeme == kod) return true;
  }
  return false;
}

std::string CountryInfo(const Game& g, const Text<3>& kod, char what) {
  const NationalState& n = g.repre;
  // Only the country of the kept national stadium, and only when it has a name, answers from the
  // game state. Any `what` other than 'n' gives the capacity.
  if (kod == n.stadionzeme && !n.narodnistadion.empty()) {
    return what == 'n' ? n.narodnistadion.str() : std::to_string(n.narodnikapacita);
  }
  const CountryData c = NationalStadium(g.paths, kod);
  return what == 'n' ? c.stadion.str() : std::to_string(c.kapacita);
}

}  // namespace dux
