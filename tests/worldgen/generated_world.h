// The world generated once from the repository's assets, shared by the tests of one executable.
#pragma once

#include <filesystem>
#include <memory>

#include "support/test_dir.h"
#include "tools/worldgen/world_generator.h"
#include "tools/worldgen/world_sources.h"

namespace dux::worldgen::testing {

inline constexpr uint64_t kSeed = 2001;

inline std::filesystem::path AssetsDir() {
  return DUX_ASSETS_DIR;
}

struct GeneratedWorld {
  dux::testing::TestDir dir;
  WorldSources sources;
  std::vector<std::string> files;
};

inline const GeneratedWorld& World() {
  static const std::unique_ptr<GeneratedWorld> world = [] {
    auto w = std::make_unique<GeneratedWorld>();
    w->sources = LoadWorldSources(AssetsDir());
    w->files = GenerateWorld(w->sources, w->dir.path(), kSeed);
    return w;
  }();
  return *world;
}

}  // namespace dux::worldgen::testing
