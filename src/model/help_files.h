// The texts of the help, manual and credits windows, as the game's data holds them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dux {

// A row of a help window: an abbreviation and what it means.
struct HelpRow {
  std::string abbreviation;
  std::string meaning;
};

// A help file (help/tabs.zkr): a first line, a count n, then n lines taken in pairs. A line
// without its partner at the end is dropped. Throws FileError when the file is missing or
// damaged.
std::vector<HelpRow> ReadHelpRows(const std::filesystem::path& file);

// A credits page (data/tab1.dux, data/tab2.dux): a first line, a count, then the page's lines.
std::vector<std::string> ReadCreditsPage(const std::filesystem::path& file);

// The manual (help/navod.md): Markdown in UTF-8, shown as it is.
std::string ReadManual(const std::filesystem::path& file);

}  // namespace dux
