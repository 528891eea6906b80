// A seeded watched match must tell the same story line by line: the stored transcript changes
// only on purpose (regenerate with DUX_UPDATE_GOLDEN=1 and commit it on its own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/match_day.h"
#include "engine_fixture.h"

namespace dux::testing {
namespace {

const char* const kColours[] = {"bílá", "žlutá", "červená", "zelená", "modrá"};

std::vector<std::pair<std::string, std::vector<std::string>>> CzechPhrases() {
  return {
      {"roz1pol", {"Zápas začíná, do hry posílá míč %s."}},
      {"roz2pol", {"Druhý poločas rozehrává %s."}},
      {"roz1pr", {"Prodloužení rozehrává %s."}},
      {"roz2pr", {"Druhé prodloužení rozehrává %s."}},
      {"utok", {"Útočí %s.", "Do útoku se dostává %s."}},
      {"kmici1", {"Míč má %s.", "U míče je %s."}},
      {"kmici", {"%s.", "Teď %s."}},
      {"primak", {"Přímý kop zahrává %s."}},
      {"umice", {"%s je stále u míče."}},
      {"prihs", {"Přihrávka dopředu.", "Posílá to před sebe."}},
      {"prihz", {"Přihrávka doleva."}},
      {"prihv", {"Přihrávka doprava."}},
      {"cens", {"Centr do vápna!"}},
      {"cenz", {"Centr na levou stranu."}},
      {"cenv", {"Centr na pravou stranu."}},
      {"cennep", {"Centr se nepovedl."}},
      {"bezi", {"Běží s míčem dopředu."}},
      {"strili", {"Střela!", "Vystřelil!"}},
      {"netref", {"Vedle.", "Nad branku."}},
      {"gol", {"GÓÓÓL!"}},
      {"chyta", {"%s chytá.", "Skvělý zákrok, %s."}},
      {"naroh", {"%s to vyráží na roh."}},
      {"roh", {"Roh kope %s."}},
      {"rohbran", {"%s míč sbírá."}},
      {"rohobr", {"%s odvrací."}},
      {"rohutok", {"Hlavička, %s!"}},
      {"rohnep", {"Roh se nepovedl."}},
      {"micbere", {"%s bere míč.", "Míč získává %s."}},
      {"ufaul", {"%s fauluje."}},
      {"ufaulsam", {"Útočník fauloval."}},
      {"ofaul", {"%s padá, provinil se %s."}},
      {"ofaulsam", {"Faul, provinil se %s."}},
      {"penalta", {"Penalta!"}},
      {"penkop1", {"K penaltě jde %s."}},
      {"penkop2", {"Rozbíhá se..."}},
      {"penkop3", {"...a kope."}},
      {"pennetref", {"Mimo!"}},
      {"penchyta", {"%s penaltu chytil!"}},
      {"pengol", {"Proměnil!"}},
      {"zluta", {"Žlutá karta."}},
      {"2zluta", {"Druhá žlutá, jde ven."}},
      {"cervena", {"Červená karta!"}},
      {"zraneni", {"%s se zranil."}},
      {"strida", {"Střídá %s."}},
      {"stridaoff", {"Odchází %s."}},
      {"stridaon", {"Přichází %s."}},
  };
}

Ttym NamedClub(std::string_view key, const char* nazev, int skill,
               const std::vector<const char*>& surnames) {
  Ttym club = EngineTest::Valued(MakeClub(key, "BOOOOZZZZUUBOZZU", skill));
  club.nazev = nazev;
  for (size_t i = 0; i < surnames.size() && i < 16; ++i) {
    club.hraci[static_cast<int>(i) + 1].jmeno = std::string("Jan ,") + surnames[i];
    club.hraci[static_cast<int>(i) + 1].schopnost1 =
        static_cast<int8_t>(skill + static_cast<int>(i % 5) - 2);
  }
  return club;
}

class GoldenMatch : public EngineTest {};

TEST_F(GoldenMatch, WatchedCupMatchTranscript) {
  WritePhraseFile(g->paths.data("komentar.dux"), CzechPhrases());
  g->random.Seed(20);
  g->tyden = "n";
  g->engine.kolosouteze = 3;
  SetClubs(
      NamedClub("SLA", "SK Slavia Praha", 34,
                {"Vaněk", "Dvořák", "Černý", "Procházka", "Kučera", "Veselý", "Horák", "Němec",
                 "Marek", "Pospíšil", "Hájek", "Král", "Jelínek", "Růžička", "Beneš", "Fiala"}),
      NamedClub("SPA", "AC Sparta Praha", 33,
                {"Sedláček", "Doležal", "Zeman", "Kolář", "Navrátil", "Čermák", "Vaňek", "Urban",
                 "Blažek", "Kříž", "Kovář", "Bartoš", "Vlček", "Polák", "Kopecký", "Šimek"}));
  MakeUserClub(g->zapastymy[1]);
  g->engine.sledovatzapasy = true;
  PlayMatch(*g);

  std::ostringstream actual;
  const RecordingMatchView& view = frontend.recorded_match();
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
  if (std::getenv("DUX_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual.str();
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual.str(), expected.str());
}

}  // namespace
}  // namespace dux::testing
