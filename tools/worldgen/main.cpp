// worldgen: writes the game's fixed data folders from the world's sources.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "model/file_error.h"
#include "tools/worldgen/world_generator.h"
#include "tools/worldgen/world_sources.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Writes the game's fixed data (data, ligy, repre, jmena, help) from the world's sources."};
  std::string assets;
  std::string out;
  uint64_t seed = 2001;
  app.add_option("--assets", assets, "folder holding world/, commentary/ and help/")->required();
  app.add_option("--out", out, "folder the data folders are written into")->required();
  app.add_option("--seed", seed,
                 "seed of the generated players (the same seed gives the same files)");
  CLI11_PARSE(app, argc, argv);
  try {
    const auto world = dux::worldgen::LoadWorldSources(assets);
    // The files of the previous run: those this run no longer writes are removed, so a data
    // file dropped from the world does not linger beside the program. Other tools' files stay.
    const std::filesystem::path manifest = std::filesystem::path(out) / "worldgen.files";
    std::vector<std::string> previous;
    {
      std::ifstream in(manifest);
      for (std::string line; std::getline(in, line);) previous.push_back(line);
    }
    const auto files = dux::worldgen::GenerateWorld(world, out, seed);
    for (const auto& old : previous) {
      if (std::find(files.begin(), files.end(), old) == files.end() &&
          old.find("..") == std::string::npos) {
        std::filesystem::remove(std::filesystem::path(out) / old);
      }
    }
    std::ofstream list(manifest, std::ios::trunc);
    for (const auto& f : files) list << f << '\n';
    std::cout << "worldgen: " << files.size() << " files in " << out << '\n';
    return 0;
  } catch (const dux::worldgen::SourceError& e) {
    std::cerr << "worldgen: " << e.what() << '\n';
  } catch (const dux::FileError& e) {
    std::cerr << "worldgen: " << e.what() << '\n';
  } catch (const std::filesystem::filesystem_error& e) {
    std::cerr << "worldgen: " << e.what() << '\n';
  }
  return 1;
}
