// The game's one random generator: a fixed, portable algorithm so a seeded game replays alike
// on every machine.
#pragma once

#include <cstdint>

namespace dux {

class Random {
 public:
  explicit Random(uint64_t seed = 2001) noexcept { Seed(seed); }

  void Seed(uint64_t seed) noexcept;
  // "Re-seed from the clock": the next seed is drawn from the generator itself, so a game
  // started with a seed replays alike.
  void Reseed();

  // A whole number 0..n-1; 0 when n <= 0 (the game's data can ask for random(0)).
  int32_t operator()(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>((uint64_t{Next()} * static_cast<uint32_t>(n)) >> 32);
  }
  // Inline: a quick match draws two thousand times, most of them in its fatigue steps.
  uint32_t Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
  }

  // The whole state, so a saved game continues with the same draws as an uninterrupted one.
  struct State {
    uint64_t state = 0;
    uint64_t inc = 0;
  };
  State state() const { return {state_, inc_}; }
  void set_state(const State& s) {
    state_ = s.state;
    inc_ = s.inc | 1u;  // the increment of PCG32 is always odd
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace dux
