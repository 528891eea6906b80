// A scratch game that plays copies of two clubs through the engine as the career would play
// them, with a generator of its own: the career's game and its random stream are never touched.
#pragma once

#include <cstdint>
#include <memory>

#include "model/game.h"

namespace dux {

struct ReplayScore {
  int home = 0;
  int away = 0;
};

class MatchReplay {
 public:
  // Plays as `g` plays its coming match: the same calibration, the week's competition and round
  // (the decider of a cup tie, a second leg's first leg), the same user club.
  explicit MatchReplay(const Game& g);
  // The same for a match of the competition with week code `code` (the league's rounds whatever
  // week `g` stands in).
  MatchReplay(const Game& g, char code);

  void Seed(uint64_t seed) { g_->random.Seed(seed); }
  // Only the score counts (the default): the players' fatigue, which decides nothing in a quick
  // match, is left out. Off, each match is the career's quick match draw for draw.
  void set_score_only(bool on) { score_only_ = on; }

  // One quick match of `home` against `away`, with their squads as they stand.
  ReplayScore Play(const Ttym& home, const Ttym& away);

  // The scratch game after the last Play: its engine variables and match record.
  const Game& game() const { return *g_; }

 private:
  std::unique_ptr<Game> g_;
  bool score_only_ = true;
};

// Puts `club` into a match slot: only what the engine reads or changes in a match, which is a
// small part of the record (the players' histories, the offers and the friendlies stay out).
void LoadMatchSquad(Ttym& slot, const Ttym& club);

}  // namespace dux
