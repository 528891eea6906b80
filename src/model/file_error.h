// dux::FileError: every failure of the file layer, naming the file and the reason.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace dux {

class FileError : public std::runtime_error {
 public:
  FileError(std::filesystem::path path, const std::string& reason)
      : std::runtime_error(path.string() + ": " + reason),
        path_(std::move(path)),
        reason_(reason) {}

  const std::filesystem::path& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path path_;
  std::string reason_;
};

}  // namespace dux
