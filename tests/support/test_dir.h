// A temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace dux::testing {

class TestDir {
 public:
  // Two draws from std::random_device are joined into the folder name, which makes a clash between
  // tests running at once unlikely.
  TestDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("dux_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  // The error_code overload keeps the destructor from throwing when removal fails.
  ~TestDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted, so two objects never remove the same folder.
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace dux::testing
