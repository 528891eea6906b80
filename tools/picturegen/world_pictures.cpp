// Crests, flags, captions and motifs drawn from the world's JSON sources.
#include "world_pictures.h"

#include <QColor>
#include <QString>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "painter.h"
#include "ui/kit/picture_encode.h"

namespace dux::picturegen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Opens and parses one JSON source and puts the path in front of each error. A file that cannot be
// opened gives "<path>: cannot read", and a parse error is rethrown as std::runtime_error. Only
// parsing is wrapped: a missing key that callers later meet through at() leaves as the library's
// own json exception.
json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(path.string() + ": " + e.what());
  }
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Keeps the order of the colour strings. Anything but an array yields an empty list. A string that
// QColor cannot read is dropped without error, so ["#ff0000", "x", "navy"] gives two colours. An
// entry that is not a string throws from get.
std::vector<QColor> Colours(const json& list) {
  std::vector<QColor> out;
  if (!list.is_array()) return out;
  for (const json& c : list) {
    const QColor colour(Q(c.get<std::string>()));
    if (colour.isValid()) out.push_back(colour);
  }
  return out;
}

// The same crest pattern for a club on every machine.
unsigned Fnv(const std::string& s) {
  // Xors each byte of the key in and then multiplies, with unsigned overflow wrapping. The pattern
  // therefore depends only on the club key: renaming a club keeps its crest, while changing its
  // key can change it.
  unsigned h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// Checks presence only, not content. menu.json and scenarios.json are optional and are tested by
// their own functions.
bool HasWorld(const fs::path& world) {
  return fs::exists(world / "countries.json") && fs::exists(world / "leagues.json") &&
         fs::is_directory(world / "clubs");
}

// Works in three passes: the countries, then the leagues with their clubs, then the captions and
// motifs of each country that has a league. The first pass fills flags and countries, which the
// third pass reads, so the passes cannot be reordered.
WorldPictureCount AddWorldPictures(const fs::path& world, ArchiveSet& archives) {
  WorldPictureCount count;
  std::map<std::string, QImage> flags;
  std::map<std::string, json> countries;
  const json country_source = ReadJson(world / "countries.json");
  for (const json& c : country_source.at("countries")) {
    const std::string code = c.at("code").get<std::string>();
    const json& flag = c.at("flag");
    // Drawn once and reused by the flags archive, the national crest and, later, the country
    // motifs.
    const QImage image =
        DrawFlag(flag.at("layout").get<std::string>(), Colours(flag.at("colours")));
    flags[code] = image;
    countries[code] = c;
    // operator[] creates an archive's writer the first time its name is used, so no archive needs
    // setting up beforehand.
    archives[std::string(archives::kFlags)].Add(code + ".gif", EncodeGif(image));
    archives[archives::CrestArchive(archives::kNationalCrests)].Add(
        code + ".gif", EncodeGif(DrawNationalCrest(image, Q(code))));
    ++count.countries;
  }

  // A set, so each country gets its pictures once, visited in code order whatever the league
  // order.
  std::set<std::string> league_countries;
  const json league_source = ReadJson(world / "leagues.json");
  for (const json& league : league_source.at("leagues")) {
    const std::string key = league.at("key").get<std::string>();
    const std::string country = league.at("country").get<std::string>();
    league_countries.insert(country);
    ++count.leagues;
    // Only the first six characters of the league key go into the member name: "abcdefgh" gives
    // "i_abcdef.jpg", and a shorter key is used whole.
    archives[std::string(archives::kCaptions)].Add(
        "i_" + key.substr(0, 6) + ".jpg",
        EncodeJpeg(DrawCaption(Q(league.at("name").get<std::string>()))));
    const fs::path club_file = world / "clubs" / (key + ".json");
    // A league without a club file still gets its caption and is counted, but it adds no clubs.
    if (!fs::exists(club_file)) continue;
    const json club_source = ReadJson(club_file);
    for (const json& club : club_source.at("clubs")) {
      const std::string club_key = club.at("key").get<std::string>();
      const std::vector<QColor> colours = Colours(club.value("colours", json::array()));
      // Encoded once; the same GIF bytes go into both the league's crest archive and the
      // country's.
      const std::string crest =
          EncodeGif(DrawCrest(Q(club.at("short").get<std::string>()), colours, Fnv(club_key)));
      // A league's crests, and the crests of its country's leagues together.
      archives[archives::CrestArchive(key)].Add(club_key + ".gif", crest);
      archives[archives::CrestArchive(country)].Add(club_key + ".gif", crest);
      archives[archives::MotifArchive("stmots")].Add(
          "is_" + club_key + ".jpg",
          EncodeJpeg(DrawStadiumMotif(Q(club.at("stadium").get<std::string>()),
                                      Q(club.at("name").get<std::string>()), colours)));
      const QString short_name = Q(club.at("short").get<std::string>());
      archives[std::string(archives::kAdverts)].Add(
          club_key + "_banner.gif",
          EncodeGif(DrawBanner(Q(club.at("name").get<std::string>()),
                               Q(club.value("city", std::string())), colours)));
      archives[std::string(archives::kAdverts)].Add(club_key + "_www.gif",
                                                    EncodeGif(DrawWebSign(short_name, colours)));
      ++count.clubs;
    }
  }

  for (const std::string& code : league_countries) {
    const auto it = countries.find(code);
    // Thrown after the earlier pictures are already in the set, which then holds them without the
    // country pictures.
    if (it == countries.end())
      throw std::runtime_error("a league's country " + code + " is not among the countries");
    const json& c = it->second;
    const QString name = Q(c.at("name").get<std::string>());
    // team falls back to the country's name, and cup falls back to a fixed caption.
    const QString team = Q(c.value("team", c.at("name").get<std::string>()));
    const QString cup = Q(c.value("cup", std::string("Národní pohár")));
    archives[std::string(archives::kCaptions)].Add("i_cup_" + code + ".jpg",
                                                   EncodeJpeg(DrawCaption(cup)));
    // Cut to seven characters here, so "ABCDEFGHI" gives "i_s_ABCDEFG.jpg".
    archives[std::string(archives::kCaptions)].Add(
        "i_s_" + code.substr(0, 7) + ".jpg",
        EncodeJpeg(DrawCaption(QStringLiteral("Reprezentace – ") + team)));
    // Variant 0 is the national team's motif, while the country motifs below use 1 to 3.
    // flags[code] finds the flag, because the same loop step filled both maps.
    archives[archives::MotifArchive("repmots")].Add(
        "ir_" + code + ".jpg",
        EncodeJpeg(DrawCountryMotif(QStringLiteral("Reprezentace – ") + team, flags[code], 0)));
    // A country's motifs stand behind its league matches and its cup's early rounds alike, so
    // none of them names a competition.
    const QString titles[] = {QStringLiteral("Fotbal – ") + name, QStringLiteral("Den zápasu"),
                              QStringLiteral("Fotbalový svátek")};
    for (int v = 0; v < 3; ++v) {
      archives[archives::MotifArchive(code + "mots")].Add(
          code + "_" + std::to_string(v + 1) + ".jpg",
          EncodeJpeg(DrawCountryMotif(titles[v], flags[code], v + 1)));
    }
  }
  return count;
}

// Without menu.json nothing is added. Each item gives "<picture>.gif" and "<picture>_over.gif",
// the same names that the world generator lists in items.dat.
std::vector<std::string> AddMenuPictures(const fs::path& world, ArchiveSet& archives) {
  std::vector<std::string> names;
  const fs::path path = world / "menu.json";
  if (!fs::exists(path)) return names;
  const json source = ReadJson(path);
  ArchiveWriter& menu = archives[std::string(archives::kMenu)];
  // The over kind appends "over" ("menu" gives "menuover"). Width and height 0 go to DrawKind, and
  // only the first drawing's frames are encoded, so each kind must yield at least one drawing.
  auto draw = [&](const json& item, const char* kind) {
    const std::string picture = item.at("picture").get<std::string>();
    const QString caption = Q(item.at("caption").get<std::string>());
    const std::string over_kind = std::string(kind) + "over";
    const std::string normal_name = picture + ".gif", over_name = picture + "_over.gif";
    menu.Add(normal_name, EncodeGif(DrawKind(kind, 0, 0, caption).front().frames));
    menu.Add(over_name, EncodeGif(DrawKind(over_kind, 0, 0, caption).front().frames));
    names.push_back(normal_name);
    names.push_back(over_name);
  };
  // Names come out as a main item's pair, then its sub-items' pairs, then the next main item.
  for (const json& main : source.at("menu")) {
    draw(main, "menu");
    for (const json& sub : main.at("items")) draw(sub, "sub");
  }
  return names;
}

// Without scenarios.json nothing is added. A scenario without "picture" gets no colours and the
// "shield" motif.
std::vector<std::string> AddScenarioPictures(const fs::path& world, ArchiveSet& archives) {
  std::vector<std::string> names;
  const fs::path path = world / "scenarios.json";
  if (!fs::exists(path)) return names;
  const json source = ReadJson(path);
  for (const json& s : source.at("scenarios")) {
    const json picture = s.value("picture", json::object());
    const std::string name = s.at("key").get<std::string>() + ".gif";
    archives[std::string(archives::kScenario)].Add(
        name, EncodeGif(DrawScenarioPicture(Q(s.at("name").get<std::string>()),
                                            Colours(picture.value("colours", json::array())),
                                            picture.value("motif", std::string("shield")))));
    names.push_back(name);
  }
  return names;
}

}  // namespace dux::picturegen
