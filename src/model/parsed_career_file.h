// A career file parsed once for the bytes memory holds of it: the files the week reads again and
// again (the European clubs, the lower divisions) are rewritten only at a new season or career,
// and parsing them for every match cost more than the matches.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "model/career_files.h"
#include "model/fixed_files.h"
#include "model/value_encoding.h"

namespace dux {

// The parse of `file` as `parse` makes it from the file's bytes. While a career's files (or the
// fixed data files) are held in memory the parse of the same bytes is made once and shared; a
// rewrite makes new bytes, so a parse never outlives the bytes it was made from. Without an image
// the file is read and parsed every time. `parse` may throw; nothing is kept then. `kKept` parses
// of a kind are kept at most: a kind read from every league's file keeps more.
template <class T, size_t kKept = 8, class Parse>
std::shared_ptr<const T> ParsedCareerFile(const std::filesystem::path& file, Parse parse) {
  struct Entry {
    std::string path;
    std::weak_ptr<const std::string> bytes;
    const std::string* address = nullptr;
    std::shared_ptr<const T> parsed;
  };
  static std::mutex lock;
  static std::deque<Entry> kept;

  FileBytes held = HeldFileBytes(file);
  if (!held) held = FixedFileBytes(file);
  if (!held) return std::make_shared<const T>(parse(ReadFileBytes(file)));
  {
    std::lock_guard<std::mutex> guard(lock);
    for (const Entry& e : kept) {
      if (e.address == held.get() && !e.bytes.expired()) return e.parsed;
    }
  }
  auto parsed = std::make_shared<const T>(parse(*held));
  std::lock_guard<std::mutex> guard(lock);
  std::erase_if(kept, [&](const Entry& e) { return e.bytes.expired() || e.path == file.native(); });
  if (kept.size() >= kKept) kept.pop_front();
  kept.push_back({file.native(), held, held.get(), parsed});
  return parsed;
}

}  // namespace dux
