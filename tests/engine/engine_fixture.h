// A game with two clubs in the match slots, a headless frontend and a small phrase file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/commentary_keys.h"
#include "frontend/headless_frontend.h"
#include "model/game.h"
#include "model/value_encoding.h"
#include "support/club_factory.h"
#include "support/test_dir.h"

namespace dux::testing {

inline constexpr std::string_view kEleven = "BOOOOZZZZUUBOZZU";  // 4-4-2 and five substitutes

// Writes a phrase file: sections of a key and its phrases.
inline void WritePhraseFile(
    const std::filesystem::path& file,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& sections) {
  ValueWriter w;
  w.WriteText(Utf8ToCp1250("komentář"));
  w.WriteNumber(1);
  for (const auto& [key, phrases] : sections) {
    w.WriteText(Utf8ToCp1250(key));
    for (const std::string& p : phrases) w.WriteText(Utf8ToCp1250(p));
    w.WriteText("end");
  }
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomic(file, w.bytes());
}

// Every key the engine writes, each with one phrase that shows the key and its names.
inline std::vector<std::pair<std::string, std::vector<std::string>>> AllKeysPhrases() {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (size_t i = 0; i < kCommentaryKeys.size(); ++i) {
    const bool two = kCommentaryNameKinds[i].size() == 2;
    out.push_back({std::string(kCommentaryKeys[i]),
                   {std::string(kCommentaryKeys[i]) + (two ? "[%s|%s]" : "[%s|]")}});
  }
  return out;
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : g(NewGame()) {
    g->paths = GamePaths(dir.path());
    g->frontend = &frontend;
    g->random.Seed(1);
    g->tyden = "l";
    g->kolo = 10;
    g->aktliga.uroven = 1;
    g->aktliga.pocettymu = 16;
    g->kariera.sezona = 1;
  }

  // Home club in slot 1, away in slot 2, as a competition hands them over.
  void SetClubs(const Ttym& home, const Ttym& away) {
    g->aktzapas = g->prazdnyzapas;
    g->zapastymy[1] = home;
    g->zapastymy[2] = away;
    g->aktzapas.strana[1].liga = "CZE1";
    g->aktzapas.strana[2].liga = "CZE1";
  }

  // Marks every player as valued so PrepareMatch keeps the squads as built.
 public:
  static Ttym Valued(Ttym club) {
    for (int i = 1; i <= kMaxSquad; ++i) {
      if (club.hraci[i].occupied()) club.hraci[i].cena = 100000;
    }
    return club;
  }

 protected:
  void MakeUserClub(const Ttym& club, int slot_in_league = 1) {
    g->tymy[slot_in_league] = club;
    g->vastym = static_cast<int8_t>(slot_in_league);
  }

  TestDir dir;
  HeadlessFrontend frontend;
  std::unique_ptr<Game> g;
};

}  // namespace dux::testing
