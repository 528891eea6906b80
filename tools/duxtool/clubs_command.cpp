// duxtool clubs: a club file as JSON, and a club file written from JSON.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/club_file.h"
#include "model/file_error.h"
#include "tools/duxtool/club_json.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/json_fields.h"

namespace dux::tool {
namespace {

// Reads exactly count clubs from the start of the file, as a reader holding the league registry's
// count would, and fails rather than return fewer.
std::vector<Ttym> ReadFirstClubs(const std::filesystem::path& file, int count, ClubFileMode mode) {
  ValueFile f(file);
  f->SkipHeader();
  std::vector<Ttym> clubs;
  for (int i = 0; i < count; ++i) {
    // The club is read before the eof test, so a club whose read ran into the end of the file is
    // not kept. In the message, i is the number of clubs kept before this read.
    Ttym club = ReadClub(f.reader(), mode);
    // The game would go on with blank clubs here; the tool reports the short file.
    if (f->eof()) {
      throw FileError(file, "holds " + std::to_string(i) + " clubs, fewer than the " +
                                std::to_string(count) + " asked for");
    }
    clubs.push_back(club);
  }
  return clubs;
}

}  // namespace

int PrintClubs(const std::filesystem::path& file, std::optional<int> count, ClubFileMode mode,
               std::ostream& out, std::ostream& err) {
  try {
    // A negative count takes the same FileError path as a bad file. A count of 0 reads nothing and
    // prints an empty array.
    if (count && *count < 0) throw FileError(file, "a club count cannot be negative");
    const std::vector<Ttym> clubs =
        count ? ReadFirstClubs(file, *count, mode) : ReadClubFile(file, mode);
    out << ClubsToJson(clubs, mode).dump(2) << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

int WriteClubs(const std::filesystem::path& file, ClubFileMode mode, std::istream& in,
               std::ostream& err) {
  std::vector<Ttym> clubs;
  try {
    // Parsing and conversion both finish before the file is touched, so bad JSON or a bad field
    // never reaches WriteClubFile. Only the FileError of the write itself is caught below.
    clubs = ClubsFromJson(nlohmann::json::parse(in), mode);
  } catch (const nlohmann::json::exception& e) {
    err << "error: " << file.string()
        << ": not written, standard input is not valid JSON: " << e.what() << '\n';
    return kExitFailure;
  } catch (const JsonFieldError& e) {
    err << "error: " << file.string() << ": not written, " << e.what() << '\n';
    return kExitFailure;
  }
  try {
    WriteClubFile(file, clubs, mode);
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterClubsCommand(CLI::App& app, ToolContext& ctx) {
  struct Options {
    std::string file;
    int count = 0;
    bool repr = false;
    bool write = false;
  };
  // add_option binds to the addresses of these fields, and the callback runs after this function
  // returns, so the options must live on the heap, shared with the callback.
  auto o = std::make_shared<Options>();  // kept alive by the callback
  CLI::App* clubs =
      app.add_subcommand("clubs", "Print a club file as JSON, or write one from JSON");
  clubs->add_option("FILE", o->file, "The club file")->required();
  CLI::Option* count = clubs->add_option(
      "--count", o->count, "Read only the first N clubs, as the league registry's count would");
  clubs->add_flag("--repr", o->repr,
                  "National squad file: every player carries his national-team fields");
  clubs->add_flag("--write", o->write, "Write FILE from the JSON array on standard input")
      ->excludes(count);
  clubs->callback([&ctx, o, count] {
    const ClubFileMode mode = o->repr ? ClubFileMode::kRepr : ClubFileMode::kPlain;
    if (o->write) {
      ctx.status = WriteClubs(o->file, mode, ctx.in, ctx.err);
    } else {
      // count->count() tells whether --count appeared at all. An explicit --count 0 still reads
      // zero clubs, while leaving the option out reads the whole file.
      const std::optional<int> n = count->count() > 0 ? std::optional<int>(o->count) : std::nullopt;
      ctx.status = PrintClubs(o->file, n, mode, ctx.out, ctx.err);
    }
  });
}

}  // namespace dux::tool
