// Club files: a header text, then one club block after another. The clubs of every league but
// the user's current one live only here. A key names one club of a file: every reader and writer
// refuses (FileError) a file in which two clubs share a key.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/records.h"
#include "model/value_encoding.h"

namespace dux {

struct Game;

// National squad files carry more of every player ("repr" mode of `rezimsouboru`).
enum class ClubFileMode { kPlain, kRepr };

ClubFileMode ClubFileModeOf(const Game& g);

// The club file of registry league l in the career's output folder ("CZE1tymy.dux").
std::filesystem::path LeagueClubFile(const Game& g, int l);

// The next club block, starting from a blank club. At the end of the data the club is blank
// and the reader's eof() is set. Throws FileError when the block does not start with the
// club marker or a value in it is malformed.
Ttym ReadClub(ValueReader& in, ClubFileMode mode = ClubFileMode::kPlain);
// The marker and the club block with PlayerCount players.
void WriteClub(ValueWriter& out, const Ttym& club, ClubFileMode mode = ClubFileMode::kPlain);

// Every club of a club file, read to its end.
std::vector<Ttym> ReadClubFile(const std::filesystem::path& path,
                               ClubFileMode mode = ClubFileMode::kPlain);
void WriteClubFile(const std::filesystem::path& path, const std::vector<Ttym>& clubs,
                   ClubFileMode mode = ClubFileMode::kPlain);
// Every club of a club file, for a reader that changes none: a file the career holds in memory
// is decoded once, its clubs shared by every reader and passed on by a rewrite that leaves them.
using SharedClub = std::shared_ptr<const Ttym>;
std::vector<SharedClub> ReadSharedClubs(const std::filesystem::path& path,
                                        ClubFileMode mode = ClubFileMode::kPlain);
// Every club of a club file in turn, as ReadClubFile reads them, each in one club record that
// `visit` may read until it returns: for a reader that keeps only a little of every club.
void ForEachClub(const std::filesystem::path& path, const std::function<void(const Ttym&)>& visit,
                 ClubFileMode mode = ClubFileMode::kPlain);

// Finds the club with this key by searching the file for the marker followed by the encoded key.
// Returns false and leaves `out` blank when the file does not hold the key.
bool LoadClub(const std::filesystem::path& path, const Text<8>& kod, Ttym& out,
              ClubFileMode mode = ClubFileMode::kPlain);

// The club with this key as LoadClub finds it, shared with every reader of a file the career
// holds in memory; null when the file does not hold the key.
SharedClub FindSharedClub(const std::filesystem::path& path, const Text<8>& kod,
                          ClubFileMode mode = ClubFileMode::kPlain);

// The rewrites read the file to its end (never trusting a count), write a temporary file
// beside it and rename it over the old one, so a failure leaves the old file whole.
// ReplaceClub and RemoveClub return false, and change nothing, when the key is not in the file;
// AppendClub refuses a club whose key the file already holds.
bool ReplaceClub(const std::filesystem::path& path, const Ttym& club,
                 ClubFileMode mode = ClubFileMode::kPlain);
void AppendClub(const std::filesystem::path& path, const Ttym& club,
                ClubFileMode mode = ClubFileMode::kPlain);
bool RemoveClub(const std::filesystem::path& path, const Text<8>& kod,
                ClubFileMode mode = ClubFileMode::kPlain);

}  // namespace dux
