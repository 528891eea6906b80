// A frontend lent to the game for a while: the one it had comes back however the while ends.
#pragma once

#include "frontend/frontend.h"
#include "model/game.h"

namespace dux {

class FrontendSwap {
 public:
  FrontendSwap(Game& g, Frontend* during) : g_(g), kept_(g.frontend) { g.frontend = during; }
  ~FrontendSwap() { g_.frontend = kept_; }
  FrontendSwap(const FrontendSwap&) = delete;
  FrontendSwap& operator=(const FrontendSwap&) = delete;

 private:
  Game& g_;
  Frontend* kept_;
};

}  // namespace dux
