// duxtool odds and duxtool outlook: the figures the game's "Šance" show, without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace dux::tool {

struct OddsOptions {
  std::filesystem::path world;  // the generated world; empty: beside duxtool
  std::string home;             // club keys
  std::string away;
  bool realistic = false;  // the career's "Realistické výsledky" setting
  int runs = 0;            // 0: the game's own number
  uint64_t seed = 0;       // 0: the game's own seed
  bool json = false;
};

// The odds of a league match between two clubs of the world, as the match details show them.
int PrintMatchOdds(const OddsOptions& options, std::ostream& out, std::ostream& err);

struct OutlookOptions {
  std::filesystem::path world;
  std::filesystem::path load;  // the saved career
  int runs = 0;
  uint64_t seed = 0;
  bool json = false;
};

// The season's outlook of a saved career's league, as the outlook window shows it.
int PrintSeasonOutlook(const OutlookOptions& options, std::ostream& out, std::ostream& err);

}  // namespace dux::tool
