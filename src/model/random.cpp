// PCG32 (XSH RR): small, fast and with a documented output for every seed.
#include "model/random.h"

#include <chrono>

namespace dux {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += 0x853C49E6748FEA9BULL ^ seed;
  Next();
}

void Random::Reseed() {
  if (reproducible_) {
    const uint64_t hi = Next();
    Seed((hi << 32) | Next());
  } else {
    Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
}

uint32_t Random::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

}  // namespace dux
