// The season schedule `output\rozpis.dux`: one text per week, its first character the week code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/week_code.h"

namespace dux {

// The entries in calendar order (UTF-8). Throws FileError for a missing file, a count that does
// not fit it, or an entry without a code.
std::vector<std::string> ReadSchedule(const std::filesystem::path& path);
void WriteSchedule(const std::filesystem::path& path, const std::vector<std::string>& weeks);

}  // namespace dux
