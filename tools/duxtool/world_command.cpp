// duxtool world: a summary of the generated world.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>

#include "model/club_file.h"
#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "model/season_data_files.h"
#include "model/squad.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/world_commands.h"

namespace dux::tool {
namespace {

// Average of both skills over the given squad slots.
double Average(const Ttym& club, int first, int last) {
  // Sums both skills of every occupied slot and counts two values per player, so the result is the
  // mean over skills. Example: slots with skills 60/70 and 50/40 give sum 220 and n 4, so 55.0.
  // Slots past kMaxSquad are never read even when `last` is larger. A range with no occupied slot
  // gives 0.0 instead of dividing by zero.
  int sum = 0;
  int n = 0;
  for (int i = first; i <= last && i <= kMaxSquad; ++i) {
    const Thrac& p = club.hraci[i];
    if (!p.occupied()) continue;
    sum += p.schopnost1 + p.schopnost2;
    n += 2;
  }
  return n == 0 ? 0.0 : static_cast<double>(sum) / n;
}

// The name padded to `width` characters (not bytes), so the columns line up in UTF-8.
std::string Padded(const std::string& utf8, size_t width) {
  size_t chars = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so only lead bytes are counted.
  // Example: a 5-byte name with one two-byte letter counts 4, and padding it to 9 adds 5 spaces.
  for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
  // A name already as wide as the column still gets one space, so it stays apart from the next
  // column.
  return chars >= width ? utf8 + ' ' : utf8 + std::string(width - chars, ' ');
}

}  // namespace

int PrintWorld(const std::filesystem::path& world, std::ostream& out, std::ostream& err) {
  try {
    // A FileError from the league list or from any league's files ends the whole summary with
    // kExitFailure; lines already written stay on `out`.
    const auto keys = ReadLeagueList(world / "ligy" / kLeagueListFile);
    // Fixed notation with one decimal holds for every average printed below.
    out << std::fixed << std::setprecision(1);
    // std::map keeps its keys sorted, so the closing totals print in ascending age, position text
    // and squad size.
    std::map<int, int> ages;
    std::map<std::string, int> posts;
    std::map<int, int> sizes;
    int players = 0;
    int foreign = 0;
    for (const auto& key : keys) {
      const std::string k(key.raw());
      const Tliga liga = ReadLeagueDefinitionFile(world / "ligy" / LeagueDefinitionFileName(key));
      const auto clubs = ReadClubFile(world / "ligy" / (k + "tymy.dux"));
      double league_sum = 0;
      // Each club's starting-eleven average weighs the same in the league figure, however many
      // starters it has.
      for (const auto& c : clubs) league_sum += Average(c, 1, kStarters);
      out << k << "  " << liga.nazevligy.str() << ": " << clubs.size() << " clubs, level "
          << int{liga.uroven} << ", " << int{liga.opakovani}
          << " meetings of each pair, starting eleven average "
          << (clubs.empty() ? 0.0 : league_sum / clubs.size()) << '\n';
      // The pointers point into `clubs`, which must not change while `order` is in use.
      std::vector<const Ttym*> order;
      for (const auto& c : clubs) order.push_back(&c);
      // A stable sort keeps clubs with equal averages in file order; the average is recomputed on
      // every comparison.
      std::stable_sort(order.begin(), order.end(), [](const Ttym* a, const Ttym* b) {
        return Average(*a, 1, kStarters) > Average(*b, 1, kStarters);
      });
      for (const Ttym* c : order) {
        const int n = PlayerCount(*c);
        out << "    " << Padded(c->kod.str(), 9) << Padded(c->nazev.str(), 34) << " eleven "
            << Average(*c, 1, kStarters) << ", bench " << Average(*c, 12, kLastSubstitute)
            << ", squad " << Average(*c, 1, kMaxSquad) << ", players " << n << '\n';
        ++sizes[n];
        for (int i = 1; i <= n; ++i) {
          const Thrac& p = c->hraci[i];
          ++ages[p.vek];
          ++posts[p.post.str()];
          ++players;
          // The comparison yields 0 or 1, so a player counts as foreign when his stat differs from
          // the club's zeme.
          foreign += p.stat != c->zeme;
        }
      }
    }
    out << "Players: " << players << ", of them foreign " << foreign << '\n';
    out << "Squad sizes:";
    for (const auto& [n, count] : sizes) out << ' ' << n << ":" << count;
    out << "\nPositions:";
    for (const auto& [post, count] : posts) out << ' ' << post << ":" << count;
    out << "\nAges:";
    for (const auto& [age, count] : ages) out << ' ' << age << ":" << count;
    out << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterWorldCommand(CLI::App& app, ToolContext& ctx) {
  // CLI11 writes the option value during parsing, after this function has returned, so the path
  // lives on the heap and the callback holds its own copy of the pointer.
  auto world = std::make_shared<std::filesystem::path>();
  CLI::App* cmd =
      app.add_subcommand("world", "Summarise the generated world: leagues, clubs, skills, squads");
  cmd->add_option("--world", *world, "Root of the generated world (ligy below it)");
  // ctx is captured by reference and must outlive the parsing of `app`.
  cmd->callback([&ctx, world] {
    // Without --world the summary reads DefaultWorld().
    ctx.status = PrintWorld(world->empty() ? DefaultWorld() : *world, ctx.out, ctx.err);
  });
}

}  // namespace dux::tool
