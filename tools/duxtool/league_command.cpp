// duxtool league: a league definition file as JSON.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/file_error.h"
#include "model/league_definition_file.h"
#include "tools/duxtool/commands.h"
#include "tools/duxtool/json_fields.h"

namespace dux::tool {

int PrintLeague(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  try {
    const Tliga liga = ReadLeagueDefinitionFile(file);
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
    err << "error: " << e.what() << '\n';
    return kExitFailure;
  }
}

void RegisterLeagueCommand(CLI::App& app, ToolContext& ctx) {
  auto file = std::make_shared<std::string>();  // kept alive by the callback
  CLI::App* league = app.add_subcommand("league", "Print a league definition file as JSON");
  league->add_option("FILE", *file, "The league definition file (K + info.dux)")->required();
  league->callback([&ctx, file] { ctx.status = PrintLeague(*file, ctx.out, ctx.err); });
}

}  // namespace dux::tool
