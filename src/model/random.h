// The game's one random generator: a fixed, portable algorithm so a seeded game replays alike
// on every machine.
#pragma once

#include <cstdint>

namespace dux {

class Random {
 public:
  explicit Random(uint64_t seed = 2001) { Seed(seed); }

  // A game started with a seed is reproducible: re-seeding then draws the next seed from the
  // generator itself instead of the clock.
  void Seed(uint64_t seed);
  void SetReproducible(bool on) { reproducible_ = on; }
  bool reproducible() const { return reproducible_; }
  void Reseed();

  // A whole number 0..n-1; 0 when n <= 0 (the game's data can ask for random(0)).
  int32_t operator()(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>((uint64_t{Next()} * static_cast<uint32_t>(n)) >> 32);
  }
  // A real in [0, 1).
  double Real() { return (Next() >> 8) * (1.0 / 16777216.0); }
  uint32_t Next();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
  bool reproducible_ = true;
};

}  // namespace dux
