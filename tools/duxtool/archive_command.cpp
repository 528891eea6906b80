// duxtool archive list|extract|add over the game's picture archives.
#include "tools/duxtool/archive_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "model/file_error.h"
#include "model/picture_archive.h"
#include "model/value_encoding.h"
#include "tools/duxtool/commands.h"

namespace dux::tool {

namespace fs = std::filesystem;

// Strips a .dux or .ind ending and keeps any other, so "pics.dux" and "pics.ind" both give "pics"
// while "pics.png" stays as it is. The index and data file names are both derived from this base.
fs::path ArchiveBase(const fs::path& named) {
  fs::path base = named;
  if (base.extension() == ".dux" || base.extension() == ".ind") base.replace_extension();
  return base;
}

// Prints one tab-separated line per index entry; an entry whose bytes cannot be read is printed as
// damaged and the listing goes on. Only FileError is turned into an error message and failure
// status.
int ListArchive(const fs::path& archive, std::ostream& out, std::ostream& err) {
  try {
    const fs::path base = ArchiveBase(archive);
    const fs::path data = ArchiveDataFile(base);
    // Checked first so that a missing data file gives one error rather than every entry showing as
    // damaged.
    if (!fs::exists(data)) throw FileError(data, "the archive's data file is missing");
    for (const ArchiveIndexEntry& e : ReadArchiveIndex(ArchiveIndexFile(base))) {
      out << e.name << '\t' << e.offset << '\t';
      if (auto bytes = ReadMemberAt(data, e.offset))
        out << bytes->size() << '\n';
      else
        out << "damaged\n";
    }
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

int ExtractMember(const fs::path& archive, std::string_view member, const fs::path& file,
                  std::ostream& out, std::ostream& err) {
  try {
    const auto found = FindArchiveMember(ArchiveBase(archive), member);
    if (!found) {
      err << "error: " << ArchiveBase(archive).string() << " has no member " << member << '\n';
      return kExitFailure;
    }
    // An empty FILE, the option left out, sends the raw bytes to `out`.
    if (file.empty())
      out.write(found->bytes.data(), static_cast<std::streamsize>(found->bytes.size()));
    else
      WriteFileAtomic(file, found->bytes);
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

int AddMember(const fs::path& archive, std::string_view member, const fs::path& file,
              std::ostream& err) {
  try {
    // Refused before any file is read, so the archive is not touched.
    if (member.empty() || member.find('*') != std::string_view::npos) {
      err << "error: a member name is not empty and holds no \"*\" (it would split a picture "
             "key)\n";
      return kExitFailure;
    }
    const fs::path base = ArchiveBase(archive);
    ArchiveWriter writer;
    // Either file being present means an existing archive to rebuild; only when both are missing
    // is a new one begun.
    if (fs::exists(ArchiveIndexFile(base)) || fs::exists(ArchiveDataFile(base))) {
      const std::vector<ArchiveIndexEntry> index = ReadArchiveIndex(ArchiveIndexFile(base));
      const std::vector<ArchiveMember> members = ReadWholeArchive(base);
      // A member that cannot be read would otherwise be dropped from the rewritten archive, so the
      // count of members read must match the index.
      if (members.size() != index.size())
        throw FileError(ArchiveDataFile(base),
                        "some members cannot be read; the archive is left as it is");
      // Every old member goes into the writer and the new one after them. The archive is written
      // only once, after all reading is done.
      for (const ArchiveMember& m : members) writer.Add(m.name, m.bytes);
    }
    writer.Add(std::string(member), ReadFileBytes(file));
    writer.Write(base);
    return kExitOk;
  } catch (const FileError& e) {
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterArchiveCommand(CLI::App& app, ToolContext& ctx) {
  struct Args {
    std::string archive, member, file;
  };
  // One Args serves all three subcommands, since only one of them runs; the options bind to its
  // strings.
  auto args = std::make_shared<Args>();  // kept alive by the callbacks
  CLI::App* cmd =
      app.add_subcommand("archive", "List, extract or add the members of a picture archive");
  // Exactly one of list, extract or add must be given.
  cmd->require_subcommand(1);

  CLI::App* list = cmd->add_subcommand("list", "List the members: name, offset, size");
  list->add_option("ARCHIVE", args->archive, "The archive, with or without .dux/.ind")->required();
  // ctx is captured by reference and must outlive the app; the callback stores the exit status
  // there rather than returning it.
  list->callback([&ctx, args] { ctx.status = ListArchive(args->archive, ctx.out, ctx.err); });

  CLI::App* extract =
      cmd->add_subcommand("extract", "Write a member's bytes to FILE or standard output");
  extract->add_option("ARCHIVE", args->archive, "The archive")->required();
  extract->add_option("MEMBER", args->member, "The member's name (any letter case)")->required();
  extract->add_option("FILE", args->file, "Where to write it");
  extract->callback([&ctx, args] {
    ctx.status = ExtractMember(args->archive, args->member, args->file, ctx.out, ctx.err);
  });

  CLI::App* add = cmd->add_subcommand("add", "Add FILE as a member, replacing one of that name");
  add->add_option("ARCHIVE", args->archive, "The archive (created when missing)")->required();
  add->add_option("MEMBER", args->member, "The member's name")->required();
  add->add_option("FILE", args->file, "The picture file")->required();
  add->callback(
      [&ctx, args] { ctx.status = AddMember(args->archive, args->member, args->file, ctx.err); });
}

}  // namespace dux::tool
