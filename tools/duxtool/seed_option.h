// The check of a --seed option: a whole number 0..2^64-1 as digits, nothing else.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "model/seed_text.h"

namespace dux::tool {

inline CLI::Validator SeedText() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (ParseSeed(text)) return {};
        return "a seed is a whole number 0..18446744073709551615, not " + text;
      },
      "SEED");
}

}  // namespace dux::tool
