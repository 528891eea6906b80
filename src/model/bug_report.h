// The bug report: one packed file with what it takes to see a fault again: the career's save,
// its last season snapshot, the game's version and build, the settings, the messages of the last
// weeks and the generator's seeds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/game.h"
#include "model/packed_file.h"

namespace dux {

inline constexpr PackedKind kBugReportKind{"chyba", "hlášení chyby"};
inline constexpr const char* kBugReportExtension = ".dxb";

struct BugReport {
  std::string save;      // the career's save (checked)
  std::string snapshot;  // the last season snapshot's file, empty when the career has none
  std::string version;   // the game's version and build
  std::string settings;  // one "name: value" a line
  std::string log;       // the messages, one a line
  std::string seeds;     // the generator's state, the branch and the kept matches' seeds
};

// The program's own part of a report: what only the program knows.
struct BugReportSource {
  std::string version;           // e.g. "1.4.0"
  std::string build;             // compiler and build type
  std::vector<std::string> log;  // the message log of the last weeks, oldest first
};

// Writes the report of the game durably into `file`. Throws FileError (Czech); the game is
// never changed.
void WriteBugReport(const Game& g, const std::filesystem::path& file,
                    const BugReportSource& source);

// Reads and checks a report: its save must load as a save does, its snapshot as a snapshot.
// Throws FileError (Czech) naming the file.
BugReport ReadBugReport(const std::filesystem::path& file);

}  // namespace dux
