// Writing a file so that it survives a crash: a temporary file in the same folder, flushed to
// the disk, renamed over the target, and the folder flushed too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dux {

// Until the rename the target keeps its old bytes, so a crash, a kill or a full disk leaves
// either the old file or the new one, never a mixture. Throws FileError (with a Czech reason)
// and removes the temporary file when a step fails. The temporary file is the target's name and
// ".tmp"; it stays locked while it is written.
void WriteFileDurable(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that writes of files with this extension (".sav") left in the
// folder when their process was killed: those nobody holds locked. Returns how many it removed;
// a folder that cannot be read has none.
int RemoveAbandonedTemporaries(const std::filesystem::path& folder, std::string_view extension);

// Writes new files into a folder that nobody reads yet (a staging folder): all of them first,
// then each is flushed to the disk and the folder last, so the disk sees one batch rather than
// a flush per file. Throws FileError (Czech).
void WriteNewFilesDurable(const std::filesystem::path& folder,
                          const std::vector<std::pair<std::string, std::string_view>>& files);

// Flushes a folder's entries (new names, renames) to the disk.
void SyncFolder(const std::filesystem::path& folder);

// Swaps two folders of one file system in one step (both must exist).
void ExchangeFolders(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace dux
