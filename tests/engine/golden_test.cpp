// A seeded watched match must tell the same story line by line: the stored transcript changes
// only on purpose (regenerate with DUX_UPDATE_GOLDEN=1 and commit it on its own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/commentary_keys.h"
#include "engine/match_day.h"
#include "engine_fixture.h"
#include "model/declension.h"

namespace dux::testing {
namespace {

// The transcript writes each line's colour by indexing this array with the colour's numeric value,
// so the five names must follow that numbering in order.
const char* const kColours[] = {"bílá", "žlutá", "červená", "zelená", "modrá"};

// The game's own phrases and declension table, so the transcript reads as a player hears it.
std::vector<std::pair<std::string, std::vector<std::string>>> GamePhrases() {
  // Reads the game's own commentary file from the assets directory and takes its "phrases" object;
  // every engine key is then looked up there, so that file must hold a phrase list for each of
  // them.
  std::ifstream in(std::filesystem::path(DUX_ASSETS_DIR) / "commentary" / "komentar.json");
  const nlohmann::json phrases = nlohmann::json::parse(in)["phrases"];
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const std::string_view key : kCommentaryKeys) {
    out.push_back({std::string(key), phrases[std::string(key)].get<std::vector<std::string>>()});
  }
  return out;
}

void WriteGameDeclension(const std::filesystem::path& data) {
  std::ifstream in(std::filesystem::path(DUX_ASSETS_DIR) / "world" / kDeclensionFile);
  std::stringstream table;
  // Two club lines are appended to the game's declension table, for the keys SLA and SPA that
  // NamedClub gives the derby's clubs; without them the clubs' names would have no declension
  // entry.
  table << in.rdbuf() << "\nclub SLA f Slavia\nclub SPA f Sparta\n";
  std::ofstream(data / kDeclensionFile, std::ios::binary) << table.str();
}

Ttym NamedClub(std::string_view key, const char* nazev, int skill,
               const std::vector<const char*>& surnames) {
  Ttym club = EngineTest::Valued(MakeClub(key, "BOOOOZZZZUUBOZZU", skill));
  club.nazev = nazev;
  // Only the first sixteen players get a surname, however long the list is. Their first skill
  // spreads around the given one by i % 5 - 2, so at skill 34 players 1 to 5 get 32, 33, 34, 35,
  // 36 and the pattern repeats.
  for (size_t i = 0; i < surnames.size() && i < 16; ++i) {
    club.hraci[static_cast<int>(i) + 1].jmeno = std::string("Jan ,") + surnames[i];
    club.hraci[static_cast<int>(i) + 1].schopnost1 =
        static_cast<int8_t>(skill + static_cast<int>(i % 5) - 2);
  }
  return club;
}

class GoldenMatch : public EngineTest {
 protected:
  // The Prague derby watched as a cup match, Slavia the user's side at home.
  void PlayDerby(int sparta_skill) {
    SetClubs(
        NamedClub("SLA", "SK Slavia Praha", 34,
                  {"Vaněk", "Dvořák", "Černý", "Procházka", "Kučera", "Veselý", "Horák", "Němec",
                   "Marek", "Pospíšil", "Hájek", "Král", "Jelínek", "Růžička", "Beneš", "Fiala"}),
        NamedClub("SPA", "AC Sparta Praha", sparta_skill,
                  {"Sedláček", "Doležal", "Zeman", "Kolář", "Navrátil", "Čermák", "Vaňek", "Urban",
                   "Blažek", "Kříž", "Kovář", "Bartoš", "Vlček", "Polák", "Kopecký", "Šimek"}));
    // Slot 1 is copied in as the user's club, so the user's side plays at home.
    MakeUserClub(g->zapastymy[1]);
    // The match is played watched, so the headless frontend records every commentary line and
    // event that the transcript reads back.
    g->engine.sledovatzapasy = true;
    PlayMatch(*g);
  }
};

TEST_F(GoldenMatch, WatchedCupMatchTranscript) {
  WritePhraseFile(g->paths.data("komentar.dux"), GamePhrases());
  WriteGameDeclension(g->paths.data("komentar.dux").parent_path());
  // The seed, the cup code "n" and round 3 all feed the match, so changing any of them changes
  // every stored line.
  g->random.Seed(20);
  g->tyden = "n";
  g->engine.kolosouteze = 3;
  PlayDerby(33);

  std::ostringstream actual;
  const RecordingMatchView& view = frontend.recorded_match();
  // Lines come first, then events, the score and each side's statistics with all sixteen marks, so
  // a change anywhere in the match shows in the comparison.
  for (const auto& line : view.lines)
    actual << kColours[static_cast<int>(line.colour)] << " | " << line.text << "\n";
  for (const auto& e : view.events)
    actual << "událost " << e.team << " " << e.minute << " " << e.player << " " << e.icon << "\n";
  actual << "výsledek " << int{g->aktzapas.strana[1].goly} << ":" << int{g->aktzapas.strana[2].goly}
         << "\n";
  for (int t = 1; t <= 2; ++t) {
    const Tsestava& b = g->aktzapas.sestavy[t];
    actual << "statistika " << t << ": střely " << int{b.strely} << ", na branku " << int{b.nabranu}
           << ", rohy " << int{b.rohy} << ", fauly " << int{b.fauly} << ", držení " << int{b.drzeni}
           << ", známky";
    for (int i = 1; i <= 16; ++i) actual << " " << int{b.hraci[i].znamka};
    actual << "\n";
  }

  const std::string path = std::string(DUX_ENGINE_GOLDEN_DIR) + "/watched_cup_match.txt";
  // With the variable set, the file is overwritten before it is read, so the comparison below then
  // passes against what was just written.
  if (std::getenv("DUX_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual.str();
  }
  std::ifstream in(path, std::ios::binary);
  // A missing golden file stops the test here instead of comparing against an empty text.
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual.str(), expected.str());
}

// A whole match told with the game's phrases says no line more than a few times.
TEST_F(GoldenMatch, AMatchRepeatsNoLineMoreThanAFewTimes) {
  WritePhraseFile(g->paths.data("komentar.dux"), GamePhrases());
  WriteGameDeclension(g->paths.data("komentar.dux").parent_path());
  for (const uint64_t seed : {20u, 21u, 22u, 23u}) {
    SCOPED_TRACE(seed);
    // The frontend keeps its recording across the four seeds, so it is cleared first; otherwise
    // each match's counts would include the earlier matches' lines.
    frontend.recorded_match().lines.clear();
    g->random.Seed(seed);
    g->tyden = "n";
    g->engine.kolosouteze = 3;
    PlayDerby(34);
    std::map<std::string, int> said;
    for (const auto& line : frontend.recorded_match().lines) {
      // Lines in these two colours and lines naming a minute are left out of the count; only the
      // other lines are held to the limit.
      if (line.colour == CommentaryColour::kLime || line.colour == CommentaryColour::kBlue)
        continue;
      if (line.text.find(". minuta") != std::string::npos) continue;
      ++said[line.text];
    }
    // More than fifty distinct lines are required, so a match that says almost nothing cannot pass
    // the limit trivially.
    ASSERT_GT(said.size(), 50u);
    for (const auto& [text, times] : said) EXPECT_LE(times, 4) << text;
  }
}

}  // namespace
}  // namespace dux::testing
