// PCG32 (XSH RR): small, fast and with a documented output for every seed.
#include "model/random.h"

namespace dux {

void Random::Seed(uint64_t seed) noexcept {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += 0x853C49E6748FEA9BULL ^ seed;
  Next();
}

void Random::Reseed() {
  const uint64_t hi = Next();
  Seed((hi << 32) | Next());
}

}  // namespace dux
