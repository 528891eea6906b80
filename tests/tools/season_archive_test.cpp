// A career's archive: the season snapshots played again, the kept matches replayed exactly, the
// bug report replayed from its one file, and damaged snapshots and reports refused.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/kept_matches.h"
#include "engine/names.h"
#include "frontend/headless_frontend.h"
#include "model/bug_report.h"
#include "model/save_game.h"
#include "model/season_snapshot.h"
#include "model/squad.h"
#include "model/value_encoding.h"
#include "season/new_career.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/match_command.h"
#include "tools/duxtool/simulate_command.h"
#include "views/career_record.h"
#include "week/week.h"

namespace dux {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Sets up a headless career whose game writes its files under `folder` and reports to `ui`.
// Because `ui` is declared before `g`, `g` is destroyed first, so the game's pointer to its
// frontend stays valid for the game's whole life.
struct Career {
  explicit Career(const fs::path& folder) {
    ui.headless_screens().SetLineupPolicy(AutoManageLineup);
    // The world data comes from the game data folder. Everything this career writes, such as saves
    // and the `sezony` snapshot tree, lands under `folder`.
    g->paths = GamePaths(DUX_GAMEDATA_DIR, folder);
    g->frontend = &ui;
  }
  void Play(int weeks) {
    for (int i = 0; i < weeks; ++i) {
      // The log is cleared after every week, so each week starts with an empty log even over long
      // runs like the 80 weeks played below.
      Continue(*g);
      ui.ClearLog();
    }
  }
  HeadlessFrontend ui;
  std::unique_ptr<Game> g = NewGame();
};

struct SimRun {
  int status;
  std::string out, err;
};

// Always reads the shared game data and asks for JSON, so the tests can compare parsed seasons
// field by field. The exit status and both streams are returned, and `err` serves as the assertion
// message.
SimRun Simulate(tool::SimulateOptions o) {
  o.world = DUX_GAMEDATA_DIR;
  o.json = true;
  std::ostringstream out, err;
  const int status = tool::Simulate(o, out, err);
  return {status, out.str(), err.str()};
}

// The snapshot files under a career folder, of every branch.
std::vector<fs::path> Snapshots(const fs::path& career, const std::string& name) {
  std::vector<fs::path> found;
  std::error_code ec;
  // With the error_code overload, a career that has no `sezony` folder yet gives an empty list
  // instead of throwing.
  for (const auto& e : fs::recursive_directory_iterator(career / "sezony", ec)) {
    if (e.path().filename() == name) found.push_back(e.path());
  }
  // The order of directory iteration is unspecified, so the results are sorted to keep the index
  // of each branch's file stable.
  std::sort(found.begin(), found.end());
  return found;
}

void Damage(const fs::path& file, size_t at) {
  std::string bytes = ReadFileBytes(file);
  // A position past the end is clamped onto the last byte.
  at = std::min(at, bytes.size() - 1);
  // The mask is non-zero, so the byte always changes; for example, 0x41 ^ 0x21 = 0x60.
  bytes[at] = static_cast<char>(bytes[at] ^ 0x21);
  // Truncating rewrites the whole file, so only the one flipped byte differs from before.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SeasonArchive, ASeasonPlayedAgainFromItsSnapshotReplaysAlikeAndOtherwiseWithANewSeed) {
  testing::TestDir dir;
  tool::SimulateOptions o;
  o.league = "CZE1";
  o.club = "CZEHVEZD";
  o.seed = 23;
  o.seasons = 2;
  o.game = dir / "original";
  const SimRun original = Simulate(o);
  ASSERT_EQ(original.status, 0) << original.err;
  const auto first = Snapshots(o.game, "sezona-01.dxs");
  const auto second = Snapshots(o.game, "sezona-02.dxs");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Both seasons of one run belong to a single branch folder.
  EXPECT_EQ(first[0].parent_path(), second[0].parent_path());
  // Kept so the test can show that replaying the first snapshot leaves the original branch's files
  // byte for byte as they were.
  const std::string second_bytes = ReadFileBytes(second[0]);

  // The snapshot played again in the same folder: a new branch beside the original.
  tool::SimulateOptions again;
  again.seasons = 2;
  again.game = o.game;
  // Neither league, club nor seed is given: the snapshot alone has to reproduce the original
  // seasons.
  again.load = first[0];
  const SimRun same = Simulate(again);
  ASSERT_EQ(same.status, 0) << same.err;
  const json a = json::parse(original.out), b = json::parse(same.out);
  // Season one is checked on its own first, so a divergence there is reported apart from the whole
  // array.
  EXPECT_EQ(a["seasons"][0], b["seasons"][0]);
  EXPECT_EQ(a["seasons"], b["seasons"]);
  // The original branch keeps its snapshots; the new one has the seasons up to it and its own.
  EXPECT_EQ(ReadFileBytes(second[0]), second_bytes);
  // Two of each: the original branch's file and the new branch's file.
  EXPECT_EQ(Snapshots(o.game, "sezona-01.dxs").size(), 2u);
  EXPECT_EQ(Snapshots(o.game, "sezona-02.dxs").size(), 2u);

  tool::SimulateOptions other = again;
  other.reseed = 991;
  const SimRun reseeded = Simulate(other);
  ASSERT_EQ(reseeded.status, 0) << reseeded.err;
  // Only the seed differs from the replay above, so a different first season shows the new seed is
  // used.
  EXPECT_NE(json::parse(reseeded.out)["seasons"][0], a["seasons"][0]);
}

TEST(SeasonArchive, SnapshotsAreListedWithTheirSeasonAndPlaceAndDamagedOnesAreRefused) {
  testing::TestDir dir;
  Career c(dir / "kariera");
  NewCareer(*c.g, "CZE1", "CZEHVEZD", 31);
  AfterCareerStart(*c.g, 2001, 8);
  auto list = ListSeasonSnapshots(*c.g);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_TRUE(list[0].info) << list[0].error;
  EXPECT_EQ(list[0].season, 1);
  EXPECT_EQ(list[0].info->club, c.g->tymy[c.g->vastym].nazev.str());
  // A place of 0 marks the season that is still being played.
  EXPECT_EQ(list[0].place, 0);  // the season is being played
  // The career record shows the squad the season began with.
  const CareerSquad squad = CareerSeasonSquad(*c.g, 1);
  EXPECT_EQ(squad.error, "");
  EXPECT_EQ(squad.rows.size(), static_cast<size_t>(PlayerCount(c.g->tymy[c.g->vastym])));
  ASSERT_FALSE(squad.rows.empty());
  // The squad slots start at 1, so the first row is the player in slot 1.
  EXPECT_EQ(squad.rows[0].jmeno, FullName(c.g->tymy[c.g->vastym].hraci[1].jmeno));
  // No snapshot of season 2 exists yet, so asking for its squad yields an error instead of rows.
  EXPECT_FALSE(CareerSeasonSquad(*c.g, 2).error.empty());

  c.Play(4);
  const std::string before = SaveImage(*c.g);
  const fs::path file = list[0].file;
  const std::string good = ReadFileBytes(file);
  // The damage goes near the header, early, in the middle and near the end. The good bytes are
  // written back before each flip, so every try holds exactly one damaged byte.
  for (size_t at : {size_t{3}, size_t{40}, good.size() / 2, good.size() - 2}) {
    SCOPED_TRACE(at);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
    Damage(file, at);
    try {
      PlaySeasonAgain(*c.g, file);
      ADD_FAILURE() << "a damaged snapshot was played";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("sezona-01.dxs"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("snímek sezóny"), std::string::npos) << e.what();
    }
    // A refused snapshot must leave the running career exactly as it was.
    EXPECT_EQ(SaveImage(*c.g), before);
    list = ListSeasonSnapshots(*c.g);
    ASSERT_EQ(list.size(), 1u);
    // The damaged file stays in the listing, with an error in place of its info.
    EXPECT_FALSE(list[0].info);
    EXPECT_FALSE(list[0].error.empty());
  }
  // A snapshot cut short, and a save passed off as a snapshot.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 3);
  EXPECT_THROW(PlaySeasonAgain(*c.g, file), FileError);
  // A save written at the snapshot's path must be refused as a snapshot.
  SaveGame(*c.g, file);
  EXPECT_THROW(PlaySeasonAgain(*c.g, file), FileError);
  EXPECT_EQ(SaveImage(*c.g), before);
  c.Play(1);  // and the career plays on
}

// Plays weeks of a career whose user watches his matches, so both the watched and the quick
// matches are kept.
void PlayKept(Career& c, int weeks) {
  NewCareer(*c.g, "CZE1", "CZEHVEZD", 12);
  AfterCareerStart(*c.g, 2001, 8);
  for (int i = 0; i < weeks; ++i) {
    // Matches are watched on even weeks (0, 2, 4…) and quick on odd ones, so the archive holds
    // both kinds.
    c.g->engine.sledovatzapasy = i % 2 == 0;
    c.Play(1);
  }
}

TEST(SeasonArchive, EveryKeptMatchReplaysWithEveryEventAndTheCareerDoesNotMove) {
  testing::TestDir dir;
  Career c(dir / "kariera");
  PlayKept(c, 30);
  const auto& kept = c.g->archiv.zapasy;
  // At least five matches are kept, and never more than the ring holds.
  ASSERT_GE(kept.size(), 5u);
  ASSERT_LE(static_cast<int>(kept.size()), kReplayMatches);
  const std::string before = SaveImage(*c.g);
  int watched = 0;
  for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
    SCOPED_TRACE(i);
    // A fresh view for each replay, so the commentary check sees only this replay's lines.
    HeadlessFrontend view;
    const KeptMatchReplay r = ReplayKeptMatch(*c.g, i, &view);
    EXPECT_TRUE(r.same);
    EXPECT_EQ(MatchRecordBytes(r.replayed), MatchRecordBytes(r.record->po));
    EXPECT_EQ(r.replayed.strana[1].goly, r.record->po.strana[1].goly);
    EXPECT_EQ(r.replayed.strana[2].goly, r.record->po.strana[2].goly);
    if (r.record->sledovany) {
      ++watched;
      EXPECT_FALSE(view.recorded_match().lines.empty());  // with its commentary
    }
    // Looking up the recorded result leads back to the same ring index.
    EXPECT_EQ(FindKeptMatch(*c.g, r.record->po), i);
  }
  EXPECT_GT(watched, 0);
  // The count lies strictly between zero and all, so the watched and the quick paths are both
  // exercised.
  EXPECT_LT(watched, static_cast<int>(kept.size()));
  EXPECT_EQ(SaveImage(*c.g), before);  // neither the generator nor the state moved

  // The ring keeps only the last matches, and a save keeps them: the weeks played give the user's
  // club more matches than the ring holds, however its cup runs end.
  c.g->engine.sledovatzapasy = false;
  c.Play(80);
  EXPECT_EQ(static_cast<int>(c.g->archiv.zapasy.size()), kReplayMatches);
  const fs::path file = dir / "hra.sav";
  SaveGame(*c.g, file);
  Career loaded(dir / "nahrana");
  LoadGame(*loaded.g, file);
  EXPECT_EQ(loaded.g->archiv.zapasy, c.g->archiv.zapasy);
  EXPECT_EQ(loaded.g->archiv.vetev, c.g->archiv.vetev);

  tool::MatchOptions o;
  o.world = DUX_GAMEDATA_DIR;
  o.replay = file;
  // Indices 0, 1 and kReplayMatches are accepted and kReplayMatches + 1 is refused; these are the
  // tool's bounds.
  for (int index : {0, 1, kReplayMatches}) {
    SCOPED_TRACE(index);
    o.index = index;
    std::ostringstream out, err;
    EXPECT_EQ(tool::PlayMatches(o, out, err), tool::kExitOk) << err.str();
    EXPECT_NE(out.str().find("Same as recorded: yes"), std::string::npos) << out.str();
  }
  o.index = kReplayMatches + 1;
  std::ostringstream out, err;
  EXPECT_EQ(tool::PlayMatches(o, out, err), tool::kExitFailure);
}

TEST(SeasonArchive, ABugReportRoundTripsThroughReplayBugAndADamagedOneIsRefused) {
  testing::TestDir dir;
  Career c(dir / "kariera");
  PlayKept(c, 25);
  const fs::path file = dir / "chyba.dxb";
  // The bug report is given the version, the compiler and two log lines. The checks below look for
  // each of them in the report.
  WriteBugReport(*c.g, file, {"1.2.3", "gcc", {"zpráva jedna", "zpráva dvě"}});
  const BugReport report = ReadBugReport(file);
  // The report carries the exact current save image.
  EXPECT_EQ(report.save, SaveImage(*c.g));
  EXPECT_FALSE(report.snapshot.empty());
  EXPECT_NE(report.version.find("1.2.3"), std::string::npos);
  EXPECT_NE(report.log.find("zpráva dvě"), std::string::npos);
  EXPECT_NE(report.settings.find("realisticke_vysledky: ne"), std::string::npos);
  EXPECT_NE(report.seeds.find("zapas: sezona 1"), std::string::npos);

  std::ostringstream out, err;
  EXPECT_EQ(tool::ReplayBugReport(file, DUX_GAMEDATA_DIR, out, err), tool::kExitOk) << err.str();
  EXPECT_NE(out.str().find("The week replays as it was played."), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("DIFFERENT"), std::string::npos) << out.str();

  // One byte flipped in the middle of the report is enough for it to be refused.
  Damage(file, ReadFileBytes(file).size() / 2);
  std::ostringstream out2, err2;
  EXPECT_EQ(tool::ReplayBugReport(file, DUX_GAMEDATA_DIR, out2, err2), tool::kExitFailure);
  // The error names both the file and the kind of file (a bug report).
  EXPECT_NE(err2.str().find("chyba.dxb"), std::string::npos) << err2.str();
  EXPECT_NE(err2.str().find("hlášení chyby"), std::string::npos) << err2.str();
}

}  // namespace
}  // namespace dux
