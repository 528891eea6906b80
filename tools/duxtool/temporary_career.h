// A career folder that exists only while one command plays in it, and never outlives a killed
// run for long: each folder is locked by its run, and the next run removes those nobody holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dux::tool {

class TemporaryCareer {
 public:
  // A fresh folder "<prefix>-<pid>-<seed>" in the system's temporary folder.
  TemporaryCareer(std::string_view prefix, uint64_t seed);
  ~TemporaryCareer();
  TemporaryCareer(const TemporaryCareer&) = delete;
  TemporaryCareer& operator=(const TemporaryCareer&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int lock_ = -1;
};

// Removes the folders "<prefix>-…" of `parent` whose run has ended without removing them (killed);
// a folder whose run still holds its lock stays. Returns how many were removed.
int RemoveAbandonedCareers(const std::filesystem::path& parent, std::string_view prefix);

}  // namespace dux::tool
