// Fixed data parsed once while its file keeps its bytes: the week looks the same countries and
// national teams up many times, and reading a small file costs far less than decoding it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/value_encoding.h"

namespace dux {

// What `Parse(bytes, path)` made of the file's bytes the last time this thread asked it for
// this file, when the bytes are still the same; else it parses them anew. The file is read on
// every call, so a changed or missing one is seen as without the cache; a parse that throws
// keeps nothing. The reference holds until the next call with the same Parse.
template <auto Parse>
const auto& ParsedFile(const std::filesystem::path& path) {
  using Value = decltype(Parse(std::string_view(), path));
  struct Kept {
    std::filesystem::path path;
    std::string bytes;
    std::optional<Value> value;
  };
  thread_local Kept kept;
  std::string bytes = ReadFileBytes(path);
  if (!kept.value || kept.bytes != bytes || kept.path != path) {
    kept.value.reset();
    Value value = Parse(std::string_view(bytes), path);
    kept.path = path;
    kept.bytes = std::move(bytes);
    kept.value.emplace(std::move(value));
  }
  return *kept.value;
}

}  // namespace dux
