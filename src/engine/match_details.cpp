// The match details dialog's and the statistics screen's rows.
#include "engine/match_details.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/commentary.h"
#include "engine/names.h"
#include "model/competition_key.h"
#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/league_registry.h"
#include "model/picture_archive.h"
#include "model/value_encoding.h"
#include "model/week_code.h"

namespace dux {
namespace {

namespace fs = std::filesystem;

// A mode key of the details dialog with the week code of its competition; "zap" has no entry,
// because its code comes from the week being played.
struct KeyCode {
  std::string_view key;
  char code;
};
// IsMatchDetailsKey and CompetitionOfKey both search this table front to back; the empty key
// stands for the league archive and so gets the league code.
constexpr KeyCode kKeyCodes[] = {{"", kWeekLeague},
                                 {kFriendliesKey, kWeekFriendly},
                                 {kNationalMatchesKey, kWeekNationalTeam},
                                 {kTournamentDetailsKey, kWeekTournament},
                                 {kSuperCupDetailsKey, kWeekSuperCup},
                                 {kDuxCupKey, kWeekDuxCup},
                                 {kNationalCupDetailsKey, kWeekNationalCup},
                                 {kChampionsLeagueDetailsKey, kWeekChampionsLeague},
                                 {kUefaCupDetailsKey, kWeekUefaCup}};

std::string Lower(std::string_view s) {
  std::string out(s);
  // Each byte goes through unsigned char before std::tolower, because passing a negative char
  // value (as bytes above 127 are with a signed char) is undefined.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool FileExists(const fs::path& p) {
  std::error_code ec;
  // The error_code overload turns a missing or unreadable path into false instead of a thrown
  // filesystem_error; a directory also counts as missing.
  return fs::is_regular_file(p, ec);
}

// The archive's data file exists, so drawing from it cannot fail for want of the archive.
bool HasArchive(const Game& g, std::string_view archive) {
  try {
    // The archive is usable only when both its data file and its index file exist; a FileError
    // from resolving the name counts as no archive.
    return FileExists(ArchiveDataFile(ResolveArchive(g.paths.root, archive))) &&
           FileExists(ArchiveIndexFile(ResolveArchive(g.paths.root, archive)));
  } catch (const FileError&) {
    return false;
  }
}

bool HasMember(const Game& g, std::string_view archive, std::string_view member) {
  // The existence test runs first, so the index is read only for an archive whose files are
  // present; a FileError while reading it counts as no member.
  if (!HasArchive(g, archive)) return false;
  try {
    return ArchiveHasMember(member, ArchiveIndexFile(ResolveArchive(g.paths.root, archive)));
  } catch (const FileError&) {
    return false;
  }
}

// A member of the archive drawn with the game's generator; empty when there is none.
PictureRef RandomMember(Game& g, const std::string& archive) {
  // No draw is taken when the archive is missing; otherwise the name is drawn through g.random, so
  // building a picture advances the game's generator. A failure or an empty result gives an empty
  // reference.
  if (!HasArchive(g, archive)) return {};
  try {
    const auto name = RandomArchiveMemberName(ResolveArchive(g.paths.root, archive),
                                              [&](int32_t n) { return g.random(n); });
    if (name) return {archive, *name, {}};
  } catch (const FileError&) {
  }
  return {};
}

PictureRef StadiumPicture(const Game& g, std::string_view club_key) {
  // A side without a key has no stadium picture; otherwise the member is "is_<key>.jpg" of the
  // "stmots" archive, returned only when the index lists it.
  if (club_key.empty()) return {};
  const std::string archive = archives::MotifArchive("stmots");
  const std::string member = "is_" + std::string(club_key) + ".jpg";
  if (!HasMember(g, archive, member)) return {};
  return {archive, member, {}};
}

PictureRef CountryMotif(Game& g) {
  const std::string own = archives::MotifArchive(g.aktliga.zeme.str() + "mots");
  // The country code becomes part of an archive name, so its own "<country>mots" archive is tried
  // only for a code that passes IsSafeNamePart and whose archive exists; every other case draws
  // from "evmots".
  if (IsSafeNamePart(g.aktliga.zeme.raw()) && HasArchive(g, own)) return RandomMember(g, own);
  return RandomMember(g, archives::MotifArchive("evmots"));
}

PictureRef EuropeanMotif(Game& g) {
  return RandomMember(g, archives::MotifArchive("evmots"));
}

PictureRef CupMotif(std::string_view member) {
  // The fixed cup pictures are named directly, with no look-up in the archive's index.
  return {archives::MotifArchive("cupmots"), std::string(member), {}};
}

// The home club's stadium: the user's own only one time in five, any other club's whenever it
// has one; otherwise the fallback.
template <typename Fallback>
PictureRef HomeGroundMotif(Game& g, const std::string& home_key, Fallback fallback) {
  const bool own = UserSlotValid(g) && g.tymy[g.vastym].kod.str() == home_key;
  // For a club other than the user's the first test already holds, so random(5) is drawn only at
  // the user's own ground; in both cases a missing stadium picture falls through to the fallback.
  if (!own || g.random(5) == 0) {
    if (PictureRef p = StadiumPicture(g, home_key); !p.empty()) return p;
  }
  return fallback();
}

// The club key of a side: the league archive names its sides by key; other records by name
// (without the mark of a side that went through), found in the registry league of the side (or
// the user's league).
std::string SideClubKey(const Game& g, std::string_view key, const Tzapas& m, int t) {
  // In the live view the playing club's code in `zapastymy` is used as it is.
  if (key == "zap" && !g.zapastymy[t].kod.empty()) return g.zapastymy[t].kod.str();
  // League archive records store the club key in the name field.
  if (key.empty()) return m.strana[t].nazev.str();
  const Text<4> liga = Text<4>(m.strana[t].liga.str());
  const Text<40> nazev(WithoutWentThrough(m.strana[t].nazev));
  // The side's own league is searched first, then the user's league; an index below 1 means the
  // league is unknown. If neither holds the name, the key is empty, which leaves the side without
  // a crest or stadium picture and rules out the derby test.
  for (const int league : {LeagueIndex(g, liga), LeagueIndex(g, g.aktliga.klic)}) {
    if (league < 1) continue;
    const int c = ClubIndexInLeague(g, league, nazev);
    if (c >= 1) return g.ligy[league].kluby[c].kod.str();
  }
  return {};
}

// The side's name as the dialog shows it: the league archive holds the key, the club's name is
// in `tymy`.
std::string SideName(const Game& g, std::string_view key, const Tzapas& m, int t) {
  if (key.empty()) {
    // The stored name is a key here; the club's full name comes from its slot in `tymy`, and a key
    // with no slot falls back to the stored text.
    const int slot = FindTeam(g, Text<8>(m.strana[t].nazev.str()));
    if (slot >= 1) return g.tymy[slot].nazev.str();
  }
  return WithoutWentThrough(m.strana[t].nazev);
}

PictureRef Flag(const Tstrana& side) {
  // A national side shows "<country>.gif" from the flag archive; a code that fails IsSafeNamePart
  // shows nothing.
  if (!IsSafeNamePart(side.zeme.raw())) return {};
  return {std::string(archives::kFlags), side.zeme.str() + ".gif", {}};
}

// A club's crest: its own bitmap in the career folder, else the crest archive of its league, of
// its country, or of the user's league.
PictureRef ClubCrest(const Game& g, const std::string& club_key, const Tstrana& side) {
  if (club_key.empty() || !IsSafeNamePart(club_key)) return {};
  const fs::path bitmap = g.paths.output(club_key + ".bmp");
  // A bitmap named after the key in the career output folder wins over every archive.
  if (FileExists(bitmap)) return {{}, {}, bitmap};
  // Four codes are tried in order: the side's league, the side's country, the user's league and
  // the user's country. The first crest archive that lists "<key>.gif" supplies the crest, and
  // empty or unsafe codes are skipped.
  for (const std::string& code :
       {side.liga.str(), side.zeme.str(), g.aktliga.klic.str(), g.aktliga.zeme.str()}) {
    if (code.empty() || !IsSafeNamePart(code)) continue;
    const std::string archive = archives::CrestArchive(code);
    if (HasMember(g, archive, club_key + ".gif")) return {archive, club_key + ".gif", {}};
  }
  return {};
}

int RoundOfKey(const Game& g, std::string_view key, char code) {
  // The live league match takes the league round `kolo` and any other live match the competition's
  // `kolosouteze`; stored matches take `detailkolo`.
  if (key == "zap") return code == kWeekLeague ? g.kolo : g.engine.kolosouteze;
  return g.engine.detailkolo;
}

PictureRef Motif(Game& g, char code, int round, const std::string& home_key, const Tzapas& m) {
  // Example: a Champions League match in round 18 shows the home ground or a European motif, and
  // from round 19 on the fixed "it_lm.jpg"; for the UEFA Cup the switch comes at round 15.
  switch (code) {
    case kWeekLeague:
      return HomeGroundMotif(g, home_key, [&] { return CountryMotif(g); });
    case kWeekNationalCup:
      // From national cup round 6 on, the home key is not used. The picture is the stadium of the
      // first club in the user's league whose stadium name equals the match's, and otherwise a
      // country motif.
      if (round < 6) return HomeGroundMotif(g, home_key, [&] { return CountryMotif(g); });
      for (int c = 1; c <= g.aktliga.pocettymu; ++c) {
        if (!g.tymy[c].stadion.empty() && g.tymy[c].stadion == m.stadion) {
          if (PictureRef p = StadiumPicture(g, g.tymy[c].kod.str()); !p.empty()) return p;
        }
      }
      return CountryMotif(g);
    case kWeekChampionsLeague:
      if (round < 19) return HomeGroundMotif(g, home_key, [&] { return EuropeanMotif(g); });
      return CupMotif("it_lm.jpg");
    case kWeekUefaCup:
      if (round < 15) return HomeGroundMotif(g, home_key, [&] { return EuropeanMotif(g); });
      return CupMotif("it_uefa.jpg");
    case kWeekNationalTeam:
      return {archives::MotifArchive("repmots"), "ir_" + g.aktliga.zeme.str() + ".jpg", {}};
    case kWeekFriendly:
      return CupMotif("it_friendly.jpg");
    case kWeekTournament:
      return CupMotif(g.engine.turnaj == "ms" ? "it_ms.jpg" : "it_me.jpg");
    case kWeekSuperCup:
      return CupMotif("it_supercup.jpg");
    case kWeekDuxCup:
      return CupMotif("it_dux.jpg");
    default:
      return CountryMotif(g);
  }
}

}  // namespace

bool IsMatchDetailsKey(std::string_view key) {
  if (key == "zap") return true;
  return std::any_of(std::begin(kKeyCodes), std::end(kKeyCodes),
                     [&](const KeyCode& k) { return k.key == key; });
}

char CompetitionOfKey(const Game& g, std::string_view key) {
  // The live match takes the competition of the current week code; a key absent from the table
  // gives '\0', which Motif answers with a country motif.
  if (key == "zap") return WeekCode(g.tyden);
  for (const KeyCode& k : kKeyCodes) {
    if (k.key == key) return k.code;
  }
  return '\0';
}

const Tzapas* ShownMatch(const Game& g, std::string_view key) {
  if (key == "zap") return &g.aktzapas;
  if (key.empty()) {
    const int club = g.engine.detailtym;
    const int round = g.engine.detailkolo;
    // The league archive is indexed by club and round; coordinates outside it give null, which
    // BuildMatchDetails answers with default details.
    if (club < 1 || club > kMaxLeagueClubs || round < 1 || round > kMaxRounds) return nullptr;
    return &g.ligovezapasy[club][round];
  }
  return &g.engine.prohlizenyzapas;
}

bool IsDerby(const fs::path& file, std::string_view country, std::string_view key1,
             std::string_view key2) {
  // A side without a key would match "**" in every entry.
  if (key1.empty() || key2.empty()) return false;
  ValueFile f(file);
  ValueReader& r = f.reader();
  // The file begins with a text and a number that the search does not use.
  r.ReadText();
  r.ReadNumber();
  const std::string wanted = Lower(country);
  const std::string a = "*" + Lower(key1) + "*";
  const std::string b = "*" + Lower(key2) + "*";
  bool inside = false;
  // Lines are skipped until one equals the country; from then on each line is an entry until
  // "end". Example: for keys "SPA" and "SLA" the entry "*Spa*Sla*" matches, because both "*spa*"
  // and "*sla*" occur in its lower-case form, while the stars keep "spa" from matching inside
  // "*spart*".
  while (true) {
    const std::string text = r.ReadText();
    // A text read at the end of the file is not examined; "end." and "end" are compared as
    // written, not in lower case.
    if (r.eof() || text == "end.") return false;
    if (!inside) {
      inside = Lower(text) == wanted;
      continue;
    }
    if (text == "end") return false;  // the section ends without the pair
    const std::string entry = Lower(text);
    if (entry.find(a) != std::string::npos && entry.find(b) != std::string::npos) return true;
  }
}

std::string ScoreText(int home, int away) {
  return std::to_string(home) + " : " + std::to_string(away);
}

MatchDetails BuildMatchDetails(Game& g, std::string_view key) {
  MatchDetails d;
  const Tzapas* shown = ShownMatch(g, key);
  // When ShownMatch gives null, the details stay at their defaults: no names, pictures or score.
  if (shown == nullptr) return d;
  const Tzapas& m = *shown;
  const char code = CompetitionOfKey(g, key);
  const int round = RoundOfKey(g, key, code);
  d.live = key == "zap";
  // Attendance is hidden for the friendlies archive and for a friendly being played live.
  d.attendance_shown = !(key == kFriendliesKey || (d.live && code == kWeekFriendly));

  const std::string home_key = SideClubKey(g, key, m, 1);
  const std::string away_key = SideClubKey(g, key, m, 2);
  // Only league matches, from the archive or live, are tested for a derby, and only when both club
  // keys are known.
  if ((key.empty() || (d.live && code == kWeekLeague)) && !home_key.empty() && !away_key.empty()) {
    try {
      d.derby = IsDerby(g.paths.data("derby.dux"), g.aktliga.zeme.raw(), home_key, away_key);
    } catch (const FileError&) {
      // The world generator writes the derby file; without it a match is simply no derby.
      d.derby = false;
    }
  }
  d.prefix = d.derby ? "d_" : "";
  d.background = d.derby ? "derby.jpg" : "zapas.jpg";
  // Both branches may draw from the game's generator, so opening the dialog changes later random
  // numbers.
  d.motif = d.derby ? RandomMember(g, archives::MotifArchive("dmots"))
                    : Motif(g, code, round, home_key, m);

  d.stadium = m.stadion.str();
  d.attendance = FormatMoney(m.divaci) + " diváků (" + FormatMoney(m.kapacita) + ")";
  const bool national = code == kWeekNationalTeam || code == kWeekTournament;
  for (int t = 1; t <= 2; ++t) {
    MatchDetailsSide& side = d.sides[t];
    side.name = CzechUpper(SideName(g, key, m, t));
    // National-team and tournament matches show flags for both sides; in the Dux Cup only the home
    // side shows a flag and the away side keeps its crest.
    const bool flag = national || (code == kWeekDuxCup && t == 1);
    side.crest = flag ? Flag(m.strana[t]) : ClubCrest(g, t == 1 ? home_key : away_key, m.strana[t]);
  }
  // A live match that has not kicked off (no stage yet, or still minute 0, and not finished) shows
  // the placeholder score and returns with empty goal texts and no events.
  if (d.live && g.engine.faze != WatchStage::kFinished &&
      (g.engine.faze == WatchStage::kNone || g.engine.minuta == 0)) {
    d.score = std::string(kScoreBeforeKickOff);
    return d;
  }
  d.home_goals = std::to_string(m.strana[1].goly);
  d.away_goals = std::to_string(m.strana[2].goly);
  d.score = ScoreText(m.strana[1].goly, m.strana[2].goly);
  // Scorer events are built only for stored matches, from each side's minutes and scorers.
  if (!d.live) {
    for (int t = 1; t <= 2; ++t) {
      const Tstrana& s = m.strana[t];
      // The side block holds ten scorers; a goal beyond them has no entry to show.
      const int goals = std::clamp<int>(s.goly, 0, 10);
      for (int k = 1; k <= goals; ++k)
        d.sides[t].events.push_back({s.minuty[k], ShortName(s.strelci[k]), "mic.gif"});
    }
  }
  return d;
}

std::vector<StatisticsRow> StatisticsRows(const Arr<Tsestava, 0, 2>& b) {
  struct Field {
    const char* label;
    // A pointer to an int8_t member of Tsestava, so one table drives every numeric row.
    int8_t Tsestava::*value;
  };
  static constexpr Field kFields[] = {
      {"Střely", &Tsestava::strely},        {"Střely na bránu", &Tsestava::nabranu},
      {"Střely vedle", &Tsestava::vedle},   {"Zákroky brankářů", &Tsestava::zakroky},
      {"Rohové kopy", &Tsestava::rohy},     {"Přímé kopy", &Tsestava::primekopy},
      {"Fauly", &Tsestava::fauly},          {"Žluté karty", &Tsestava::zlute},
      {"Červené karty", &Tsestava::cervene}};
  std::vector<StatisticsRow> rows = {{"          STATISTIKY", "", ""}};
  for (const Field& f : kFields)
    rows.push_back({f.label, std::to_string(b[1].*f.value), std::to_string(b[2].*f.value)});
  rows.push_back(
      {"Držení míče", std::to_string(b[1].drzeni) + "%", std::to_string(b[2].drzeni) + "%"});
  return rows;
}

std::vector<StatisticsPlayerRow> StatisticsPlayerRows(const Tsestava& block) {
  std::vector<StatisticsPlayerRow> rows;
  // All sixteen rows are produced, empty slots included; a mark of 0 or below shows as an empty
  // cell.
  for (int i = 1; i <= 16; ++i) {
    const Tsestavahrac& p = block.hraci[i];
    rows.push_back({i, DisplayName(p.jmeno), p.post.str(),
                    p.znamka > 0 ? std::to_string(p.znamka) : std::string()});
  }
  return rows;
}

const Arr<Tsestava, 0, 2>& ShownStatistics(const Game& g, std::string_view key) {
  if (key == "zap") return g.engine.statistiky;
  const Tzapas* m = ShownMatch(g, key);
  // When ShownMatch gives null, the blocks of `prazdnyzapas` are returned, so callers always get a
  // valid reference.
  return m != nullptr ? m->sestavy : g.prazdnyzapas.sestavy;
}

std::string MoneyText(const Game& g) {
  // Without a valid user slot the balance shown is 0.
  const int32_t penize = UserSlotValid(g) ? g.tymy[g.vastym].penize : 0;
  return "Máte na kontě " + FormatAmount(penize) + ".";
}

}  // namespace dux
