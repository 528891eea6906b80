// Writing a file so that it survives a crash: a temporary file in the same folder, flushed to
// the disk, renamed over the target, and the folder flushed too.
#pragma once

#include <filesystem>
#include <string_view>

namespace dux {

// Until the rename the target keeps its old bytes, so a crash, a kill or a full disk leaves
// either the old file or the new one, never a mixture. Throws FileError (with a Czech reason)
// and removes the temporary file when a step fails.
void WriteFileDurable(const std::filesystem::path& path, std::string_view bytes);

// Flushes a folder's entries (new names, renames) to the disk.
void SyncFolder(const std::filesystem::path& folder);

// Swaps two folders of one file system in one step (both must exist).
void ExchangeFolders(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace dux
