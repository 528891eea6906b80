// duxtool league: a league definition file as JSON.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/json_fields.h"

namespace dux::tool {

namespace {

// A definition the game could play: a key, a club count it can hold, a level and meetings.
bool Plausible(const Tliga& liga) {
  return !liga.klic.empty() && liga.pocettymu >= 2 && liga.pocettymu <= kMaxLeagueClubs &&
         liga.uroven >= 1 && liga.uroven <= 3 && liga.opakovani >= 1;
}

}  // namespace

int PrintLeague(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::directory) {
    err << "error: " << file.string() << " is a folder, not a league definition file\n";
    return kExitFailure;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    err << "error: " << file.string() << " cannot be opened: "
        << (status.type() == std::filesystem::file_type::not_found ? "no such file"
                                                                   : "not a regular file")
        << '\n';
    return kExitFailure;
  }
  // Another file of the world reads as garbage here: the reader's reason is shown only when it
  // is plain text, never the file's bytes.
  const auto refuse = [&](std::string_view reason) {
    err << "error: " << file.string()
        << " is not a league definition file (a league's \"K info.dux\", e.g. CZE1info.dux)";
    if (!reason.empty() &&
        std::all_of(reason.begin(), reason.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
      err << ": " << reason;
    err << '\n';
    return kExitFailure;
  };
  try {
    const Tliga liga = ReadLeagueDefinitionFile(file);
    if (!Plausible(liga)) return refuse("");
    nlohmann::json j = nlohmann::json::object();
    j["klic"] = TextJson(liga.klic);
    j["nazevligy"] = TextJson(liga.nazevligy);
    j["pocettymu"] = liga.pocettymu;
    j["zeme"] = TextJson(liga.zeme);
    j["postupuje"] = liga.postupuje;
    j["sestupuje"] = liga.sestupuje;
    j["vyssi"] = TextJson(liga.vyssi);
    j["nizsi"] = TextJson(liga.nizsi);
    j["nazevreprezentace"] = TextJson(liga.nazevreprezentace);
    j["nazevpoharu"] = TextJson(liga.nazevpoharu);
    j["text1"] = TextJson(liga.text1);
    j["text2"] = TextJson(liga.text2);
    j["koef1"] = liga.koef1;
    j["koef2"] = liga.koef2;
    j["uroven"] = liga.uroven;
    j["opakovani"] = liga.opakovani;
    out << j.dump(2) << '\n';
    return kExitOk;
  } catch (const FileError& e) {
    return refuse(e.what());
  }
}

void RegisterLeagueCommand(CLI::App& app, ToolContext& ctx) {
  auto file = std::make_shared<std::string>();  // kept alive by the callback
  CLI::App* league = app.add_subcommand("league", "Print a league definition file as JSON");
  league->add_option("FILE", *file, "The league definition file (K + info.dux)")->required();
  league->callback([&ctx, file] { ctx.status = PrintLeague(*file, ctx.out, ctx.err); });
}

}  // namespace dux::tool
