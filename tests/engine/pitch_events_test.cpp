// The steps the attack model tells the live view's pitch: they follow the working grid exactly,
// the ball moves from where the last step left it, only players on the pitch are named, every
// attack ends as its commentary says, and telling changes no result and no draw.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/attack_model.h"
#include "engine/match_day.h"
#include "engine_fixture.h"
#include "model/squad.h"

namespace dux::testing {
namespace {

// A recording view that checks each step against the game as it is told.
class CheckingView : public RecordingMatchView {
 public:
  explicit CheckingView(const Game& g) : g_(g) {}

  void PitchStep(const PitchEvent& e, const PitchShape* shape) override {
    RecordingMatchView::PitchStep(e, shape);
    const std::string where = "step " + std::to_string(pitch.size()) + " minute " +
                              std::to_string(e.minute) + " kind " +
                              std::to_string(static_cast<int>(e.kind));
    SCOPED_TRACE(where);
    const EngineState& engine = g_.engine;
    if (e.kind == PitchEventKind::kShape || e.kind == PitchEventKind::kFormation) {
      ASSERT_NE(shape, nullptr);
      for (int t = 1; t <= 2; ++t) EXPECT_TRUE(SameGrid(*shape, t, engine.rozestaveni[t]));
      if (e.kind == PitchEventKind::kShape) {
        model_ = *shape;
        for (int t = 1; t <= 2; ++t) EXPECT_TRUE(SameGrid(model_, t, engine.hriste[t]));
      }
      return;
    }
    ASSERT_EQ(shape, nullptr);
    ASSERT_TRUE(e.team == 1 || e.team == 2);
    const int a = e.team;
    const int d = 3 - a;
    if (e.kind == PitchEventKind::kPenalty) {
      // A penalty from a foul, or a kick of the shoot-out.
      EXPECT_TRUE(OnPitch(a, e.slot));
      return;
    }
    if (e.kind == PitchEventKind::kAttack) {
      EXPECT_FALSE(in_attack_);
      in_attack_ = true;
      attacker_ = a;
      ball_ = e.from;
      starts.push_back(lines.size());
    } else {
      ASSERT_TRUE(in_attack_);
      // Only the defenders move for the other side, to mark the ball's zone.
      if (e.kind != PitchEventKind::kMove) EXPECT_EQ(a, attacker_);
    }
    const auto at = [&](int t, PitchZone z) {
      return model_.cells[static_cast<size_t>(t - 1)][static_cast<size_t>(z.row)]
                         [static_cast<size_t>(z.column)];
    };
    const auto holds_ball = [&] {
      EXPECT_EQ(e.from, ball_);
      EXPECT_EQ(at(a, e.from), e.slot);
    };
    switch (e.kind) {
      case PitchEventKind::kAttack:
        EXPECT_EQ(at(a, e.from), e.slot);
        break;
      case PitchEventKind::kPass:
        holds_ball();
        EXPECT_EQ(at(a, e.to), e.other);
        ball_ = e.to;
        break;
      case PitchEventKind::kCross:
        holds_ball();
        if (e.outcome != PitchOutcome::kFailed) {
          EXPECT_EQ(at(a, e.to), e.other);
          ball_ = e.to;
        }
        break;
      case PitchEventKind::kRun:
        holds_ball();
        Swap(a, e.from, e.to);
        ball_ = e.to;
        break;
      case PitchEventKind::kMove:
        EXPECT_EQ(at(a, e.from), e.slot);
        model_.cells[static_cast<size_t>(a - 1)][static_cast<size_t>(e.to.row)]
                    [static_cast<size_t>(e.to.column)] = e.slot;
        model_.cells[static_cast<size_t>(a - 1)][static_cast<size_t>(e.from.row)]
                    [static_cast<size_t>(e.from.column)] = 0;
        break;
      case PitchEventKind::kSwap:
        EXPECT_EQ(at(a, e.from), e.slot);
        Swap(a, e.from, e.to);
        break;
      case PitchEventKind::kDuel:
        holds_ball();
        EXPECT_TRUE(OnPitch(d, e.other));
        EXPECT_EQ(
            at(d, {static_cast<int8_t>(8 - e.from.row), static_cast<int8_t>(6 - e.from.column)}),
            e.other);
        break;
      case PitchEventKind::kFreeKick:
        EXPECT_EQ(e.from, ball_);
        EXPECT_EQ(at(a, e.from), e.slot);
        break;
      case PitchEventKind::kShot:
        holds_ball();
        break;
      case PitchEventKind::kHeader:
        if (e.outcome == PitchOutcome::kCleared) EXPECT_TRUE(OnPitch(d, e.other));
        break;
      case PitchEventKind::kAttackEnd:
        in_attack_ = false;
        ends.push_back({lines.size(), e.outcome});
        break;
      default:
        break;
    }
    if (e.kind != PitchEventKind::kAttackEnd) EXPECT_TRUE(OnPitch(a, e.slot));
    // The steps tell every change of the working grid.
    for (int t = 1; t <= 2; ++t) EXPECT_TRUE(SameGrid(model_, t, engine.hriste[t])) << t;
  }

  std::vector<size_t> starts;  // lines written when each attack began
  std::vector<std::pair<size_t, PitchOutcome>> ends;

 private:
  static bool SameGrid(const PitchShape& s, int t, const Tmrizka& grid) {
    for (int r = 0; r < kGridRows; ++r) {
      for (int c = 0; c < kGridColumns; ++c) {
        if (s.cells[static_cast<size_t>(t - 1)][static_cast<size_t>(r)][static_cast<size_t>(c)] !=
            grid.at(r, c))
          return false;
      }
    }
    return true;
  }
  bool OnPitch(int t, int slot) const {
    return slot >= 1 && slot <= kStarters && IsAvailable(g_.zapastymy[t].hraci[slot]);
  }
  void Swap(int t, PitchZone x, PitchZone y) {
    auto& cells = model_.cells[static_cast<size_t>(t - 1)];
    std::swap(cells[static_cast<size_t>(x.row)][static_cast<size_t>(x.column)],
              cells[static_cast<size_t>(y.row)][static_cast<size_t>(y.column)]);
  }

  const Game& g_;
  PitchShape model_;
  bool in_attack_ = false;
  int attacker_ = 0;
  PitchZone ball_;
};

class CheckingFrontend : public HeadlessFrontend {
 public:
  explicit CheckingFrontend(const Game& g) : view(g) {}
  MatchView* match_view() override { return &view; }
  CheckingView view;
};

// The headless frontend without a live view: nobody hears the match.
class DeafFrontend : public HeadlessFrontend {
 public:
  MatchView* match_view() override { return nullptr; }
};

class PitchEventsTest : public EngineTest {
 protected:
  void SetUp() override { WritePhraseFile(g->paths.data("komentar.dux"), AllKeysPhrases()); }

  // A watched league match of the user's club at home, with the styles given.
  void PlayWatched(uint64_t seed, const char* home_style, const char* away_style) {
    Ttym home = Valued(MakeClub("DOM", "BOOOOZZZZUUBOZZU", 33));
    Ttym away = Valued(MakeClub("HOS", "BOOOZZZZZUUBOZZU", 31));
    home.styl = home_style;
    away.styl = away_style;
    SetClubs(home, away);
    MakeUserClub(home);
    g->engine.sledovatzapasy = true;
    g->random.Seed(seed);
    PlayMatch(*g);
  }
};

// The outcome each end names, and the commentary keys that tell it.
const std::map<PitchOutcome, std::set<std::string>>& EndKeys() {
  static const std::map<PitchOutcome, std::set<std::string>> keys = {
      {PitchOutcome::kGoal, {"gol", "pengol"}},
      {PitchOutcome::kSaved, {"chyta", "penchyta"}},
      {PitchOutcome::kOffTarget, {"netref"}},
      {PitchOutcome::kCaught, {"rohbran"}},
      {PitchOutcome::kCleared, {"rohobr"}},
      {PitchOutcome::kFailed, {"cennep", "rohnep"}},
      {PitchOutcome::kTackled, {"micbere"}},
      {PitchOutcome::kAttackerFoul, {"ufaul", "ufaulsam"}},
      {PitchOutcome::kMissed, {"pennetref"}},
  };
  return keys;
}

// The key of a line written by the all-keys phrases ("key[name|name]"), or empty.
std::string KeyOf(const std::string& line) {
  const size_t bracket = line.find('[');
  return bracket == std::string::npos ? std::string() : line.substr(0, bracket);
}

TEST_F(PitchEventsTest, EveryAttackIsToldAsTheGridChangesAndEndsAsTheCommentarySays) {
  const char* const styles[] = {"n", "p", "l", "b"};
  int attacks = 0;
  int goals_told = 0;
  int goals = 0;
  std::set<PitchOutcome> seen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CheckingFrontend checking(*g);
    g->frontend = &checking;
    PlayWatched(seed, styles[seed % 4], styles[(seed / 4) % 4]);
    const CheckingView& view = checking.view;
    ASSERT_EQ(view.starts.size(), view.ends.size());
    std::set<std::string> outcome_keys;
    for (const auto& [outcome, keys] : EndKeys()) outcome_keys.insert(keys.begin(), keys.end());
    for (size_t k = 0; k < view.ends.size(); ++k) {
      const auto [end_line, outcome] = view.ends[k];
      // The end is told as its line is about to be written, and it is the last outcome the
      // commentary of the attack states (up to the next attack).
      EXPECT_GE(end_line, view.starts[k]);
      const size_t upto = k + 1 < view.starts.size() ? view.starts[k + 1] : view.lines.size();
      std::string last;
      for (size_t i = view.starts[k]; i < upto; ++i) {
        const std::string key = KeyOf(view.lines[i].text);
        if (outcome_keys.count(key) != 0) last = key;
      }
      ASSERT_EQ(EndKeys().count(outcome), 1u) << "attack " << k << " ends without an outcome";
      EXPECT_EQ(EndKeys().at(outcome).count(last), 1u)
          << "attack " << k << " line " << end_line << ": " << last;
      seen.insert(outcome);
      if (outcome == PitchOutcome::kGoal) ++goals_told;
    }
    attacks += static_cast<int>(view.ends.size());
    goals += g->aktzapas.strana[1].goly + g->aktzapas.strana[2].goly;
    g->frontend = &frontend;
  }
  // League matches: every goal comes from an attack.
  EXPECT_EQ(goals_told, goals);
  EXPECT_GT(attacks, 100);
  // The seeds reach the ends that matter: goals, saves, corners and fouls.
  for (PitchOutcome o : {PitchOutcome::kGoal, PitchOutcome::kSaved, PitchOutcome::kTackled,
                         PitchOutcome::kOffTarget, PitchOutcome::kAttackerFoul}) {
    EXPECT_EQ(seen.count(o), 1u) << static_cast<int>(o);
  }
}

TEST_F(PitchEventsTest, TellingTheStepsChangesNoResultAndNoDraw) {
  for (uint64_t seed : {3u, 8u, 21u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayWatched(seed, "n", "b");
    const Tzapas told = g->aktzapas;
    const Random::State after_told = g->random.state();
    ASSERT_FALSE(frontend.recorded_match().pitch.empty());

    DeafFrontend deaf;
    g->frontend = &deaf;
    PlayWatched(seed, "n", "b");
    g->frontend = &frontend;
    EXPECT_EQ(g->random.state().state, after_told.state);
    for (int t = 1; t <= 2; ++t) {
      EXPECT_EQ(g->aktzapas.strana[t].goly, told.strana[t].goly);
      for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(g->aktzapas.strana[t].strelci[k], told.strana[t].strelci[k]);
        EXPECT_EQ(g->aktzapas.strana[t].minuty[k], told.strana[t].minuty[k]);
      }
      EXPECT_EQ(g->aktzapas.sestavy[t].strely, told.sestavy[t].strely);
      EXPECT_EQ(g->aktzapas.sestavy[t].rohy, told.sestavy[t].rohy);
      EXPECT_EQ(g->aktzapas.sestavy[t].fauly, told.sestavy[t].fauly);
    }
    frontend.recorded_match().Clear();
  }
}

TEST_F(PitchEventsTest, ASeededAttackIsToldTheSameEachTime) {
  const auto attack = [&] {
    frontend.recorded_match().Clear();
    SetClubs(Valued(MakeClub("DOM", kEleven)), Valued(MakeClub("HOS", kEleven)));
    g->engine.rezim = 1;
    g->random.Seed(77);
    BuildFormationGrid(*g);
    ResetWorkingGrid(*g);
    PlayAttack(*g, 1);
    std::string told;
    for (const auto& r : frontend.recorded_match().pitch) {
      told += std::to_string(static_cast<int>(r.event.kind)) + ":" + std::to_string(r.event.slot) +
              "@" + std::to_string(r.event.from.row) + std::to_string(r.event.from.column) + ">" +
              std::to_string(r.event.to.row) + std::to_string(r.event.to.column) + " ";
    }
    return told;
  };
  const std::string first = attack();
  EXPECT_EQ(attack(), first);
  // A formation, its reset, the attack's start, and its end.
  const auto& pitch = frontend.recorded_match().pitch;
  ASSERT_GE(pitch.size(), 4u);
  EXPECT_EQ(pitch[0].event.kind, PitchEventKind::kFormation);
  EXPECT_EQ(pitch[1].event.kind, PitchEventKind::kShape);
  EXPECT_EQ(pitch[2].event.kind, PitchEventKind::kAttack);
  EXPECT_EQ(pitch.back().event.kind, PitchEventKind::kAttackEnd);
}

}  // namespace
}  // namespace dux::testing
