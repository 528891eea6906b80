// Clubs to and from JSON.
#include "tools/duxtool/club_json.h"

#include "model/squad.h"
#include "tools/duxtool/json_fields.h"

namespace dux::tool {
namespace {

using nlohmann::json;

// Plain files carry only the name, position, country, age and two skill bytes. kRepr adds the
// national-team fields, and PlayerFromJson reads exactly these keys under the same mode.
json PlayerToJson(const Thrac& p, ClubFileMode mode) {
  json j = json::object();
  j["jmeno"] = TextJson(p.jmeno);
  j["post"] = TextJson(p.post);
  j["stat"] = TextJson(p.stat);
  j["vek"] = p.vek;
  j["schopnost1"] = p.schopnost1;
  j["schopnost2"] = p.schopnost2;
  if (mode == ClubFileMode::kRepr) {
    j["cena"] = p.cena;
    j["urovenceny"] = p.urovenceny;
    j["poznamka"] = TextJson(p.poznamka);
    j["forma"] = p.forma;
    j["zraneni"] = p.zraneni;
    j["cervenaliga"] = p.cervenaliga;
    j["zluteliga"] = p.zluteliga;
    j["trestliga"] = p.trestliga;
    j["nehraje"] = p.nehraje;
    j["cervene"] = p.cervene;
    j["zlute"] = p.zlute;
    j["zapasy"] = p.zapasy;
    j["goly"] = p.goly;
    j["znamky"] = p.znamky;
  }
  return j;
}

// where goes into the reader and the name error, so a bad value points to the player's place in
// the array.
Thrac PlayerFromJson(const json& j, ClubFileMode mode, const std::string& where) {
  Thrac p;
  JsonObjectReader r(j, where);
  r.Text("jmeno", p.jmeno);
  r.Text("post", p.post);
  r.Text("stat", p.stat);
  r.Byte("vek", p.vek);
  r.Byte("schopnost1", p.schopnost1);
  r.Byte("schopnost2", p.schopnost2);
  if (mode == ClubFileMode::kRepr) {
    r.Number("cena", p.cena);
    r.Byte("urovenceny", p.urovenceny);
    r.Text("poznamka", p.poznamka);
    r.Byte("forma", p.forma);
    r.Byte("zraneni", p.zraneni);
    r.Byte("cervenaliga", p.cervenaliga);
    r.Byte("zluteliga", p.zluteliga);
    r.Byte("trestliga", p.trestliga);
    r.Byte("nehraje", p.nehraje);
    r.Byte("cervene", p.cervene);
    r.Byte("zlute", p.zlute);
    r.Byte("zapasy", p.zapasy);
    r.Byte("goly", p.goly);
    r.Number("znamky", p.znamky);
  }
  r.Finish();
  // An empty name marks a free slot: the player would silently vanish from the file.
  if (!p.occupied()) throw JsonFieldError(r.Name("jmeno") + ": a player needs a name");
  return p;
}

}  // namespace

json ClubToJson(const Ttym& club, ClubFileMode mode) {
  json j = json::object();
  j["kod"] = TextJson(club.kod);
  j["nazev"] = TextJson(club.nazev);
  j["kratkynazev"] = TextJson(club.kratkynazev);
  j["stadion"] = TextJson(club.stadion);
  j["kapacita"] = club.kapacita;
  j["zeme"] = TextJson(club.zeme);
  j["uroven"] = club.uroven;
  json players = json::array();
  // Squad slots are 1-based: players are taken from hraci[1] to hraci[PlayerCount(club)], and slot
  // 0 is never written.
  for (int s = 1; s <= PlayerCount(club); ++s) players.push_back(PlayerToJson(club.hraci[s], mode));
  j["hraci"] = std::move(players);
  return j;
}

Ttym ClubFromJson(const json& j, ClubFileMode mode, const std::string& where) {
  Ttym club;
  JsonObjectReader r(j, where);
  r.Text("kod", club.kod);
  r.Text("nazev", club.nazev);
  r.Text("kratkynazev", club.kratkynazev);
  r.Text("stadion", club.stadion);
  r.Number("kapacita", club.kapacita);
  r.Text("zeme", club.zeme);
  r.Byte("uroven", club.uroven);
  if (const json* players = r.Array("hraci")) {
    // The length is checked before any slot is filled, so s below never passes kMaxSquad.
    if (players->size() > static_cast<size_t>(kMaxSquad)) {
      throw JsonFieldError(r.Name("hraci") + ": a club holds at most " + std::to_string(kMaxSquad) +
                           " players");
    }
    // s is the 1-based slot and s-1 the array index used in the path. The third element of the
    // array goes to hraci[3], and its errors end in "[2]".
    int s = 0;
    for (const json& p : *players) {
      ++s;
      // Slots past the array's length keep the players a default Ttym holds.
      club.hraci[s] = PlayerFromJson(p, mode, r.Name("hraci") + "[" + std::to_string(s - 1) + "]");
    }
  }
  r.Finish();
  return club;
}

json ClubsToJson(const std::vector<Ttym>& clubs, ClubFileMode mode) {
  json j = json::array();
  for (const Ttym& club : clubs) j.push_back(ClubToJson(club, mode));
  return j;
}

std::vector<Ttym> ClubsFromJson(const json& j, ClubFileMode mode) {
  // A non-array input fails before any club is built. Each club's path is its index, such as "[0]"
  // or "[1]".
  if (!j.is_array()) throw JsonFieldError("the top level: expected an array of clubs");
  std::vector<Ttym> clubs;
  clubs.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i)
    clubs.push_back(ClubFromJson(j[i], mode, "[" + std::to_string(i) + "]"));
  return clubs;
}

}  // namespace dux::tool
