// GamePaths: where the fixed game data lies and where a career writes its files.
#pragma once

#include <filesystem>
#include <string_view>

namespace dux {

// No code uses the process's current directory: every file is named through these roots.
struct GamePaths {
  std::filesystem::path root;    // fixed data: data, ligy, repre, jmena, help beneath it
  std::filesystem::path career;  // writable: output and saves beneath it

  GamePaths() = default;
  // Fixed data and the career in one folder, as the game lays them out by default.
  explicit GamePaths(std::filesystem::path dir) : root(dir), career(std::move(dir)) {}
  GamePaths(std::filesystem::path data_root, std::filesystem::path career_root)
      : root(std::move(data_root)), career(std::move(career_root)) {}

  std::filesystem::path data() const { return root / "data"; }
  std::filesystem::path ligy() const { return root / "ligy"; }
  std::filesystem::path repre() const { return root / "repre"; }
  std::filesystem::path jmena() const { return root / "jmena"; }
  std::filesystem::path help() const { return root / "help"; }
  std::filesystem::path output() const { return career / "output"; }
  std::filesystem::path save() const { return career / "saves"; }

  std::filesystem::path data(std::string_view name) const { return data() / name; }
  std::filesystem::path ligy(std::string_view name) const { return ligy() / name; }
  std::filesystem::path repre(std::string_view name) const { return repre() / name; }
  std::filesystem::path jmena(std::string_view name) const { return jmena() / name; }
  std::filesystem::path output(std::string_view name) const { return output() / name; }
};

// A file-name part taken from data or a save (a league key, a country code, a club key) may
// only hold letters, digits, '_' and '-', so it can never lead a path out of its folder.
bool IsSafeNamePart(std::string_view part);

}  // namespace dux
