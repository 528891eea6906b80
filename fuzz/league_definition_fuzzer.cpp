// Fuzzes the league definition reader: any bytes give a league the records can hold or a
// FileError naming the file. A league read writes back to a file that reads as the same league,
// and writing that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "model/league_definition_file.h"
#include "model/records.h"

namespace {

using dux::fuzz::Check;

bool SameLeague(const dux::Tliga& a, const dux::Tliga& b) {
  return a.klic == b.klic && a.nazevligy == b.nazevligy && a.pocettymu == b.pocettymu &&
         a.zeme == b.zeme && a.postupuje == b.postupuje && a.sestupuje == b.sestupuje &&
         a.vyssi == b.vyssi && a.nizsi == b.nizsi && a.nazevreprezentace == b.nazevreprezentace &&
         a.nazevpoharu == b.nazevpoharu && a.koef1 == b.koef1 && a.koef2 == b.koef2 &&
         a.uroven == b.uroven && a.text1 == b.text1 && a.text2 == b.text2 &&
         a.opakovani == b.opakovani;
}

void Run(std::string_view input) {
  static const dux::fuzz::FuzzDir dir("league");
  const auto file = dir.Put("FUZ1info.dux", input);
  dux::Tliga liga;
  try {
    liga = dux::ReadLeagueDefinitionFile(file);
  } catch (const dux::FileError& e) {
    dux::fuzz::CheckRefusal(e, file);
    return;
  }
  // What the reader promises the season code.
  Check(!liga.klic.empty() && !liga.zeme.empty());
  Check(liga.pocettymu >= 2 && liga.pocettymu <= dux::kMaxLeagueClubs);
  Check(liga.postupuje >= 0 && liga.postupuje <= liga.pocettymu);
  Check(liga.sestupuje >= 0 && liga.sestupuje <= liga.pocettymu);
  Check(liga.uroven >= 1 && liga.uroven <= 3);
  Check(liga.opakovani >= 1 && dux::LeagueRounds(liga) <= dux::kMaxRounds);

  const auto copy = dir.path() / "copy.dux";
  dux::WriteLeagueDefinitionFile(copy, liga);
  const std::string written = dux::ReadFileBytes(copy);
  const dux::Tliga back = dux::ReadLeagueDefinitionFile(copy);
  Check(SameLeague(liga, back));
  dux::WriteLeagueDefinitionFile(copy, back);
  Check(dux::ReadFileBytes(copy) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
