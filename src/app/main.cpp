// dux: the game. Opens the title window, or with --tour walks through every window and writes
// a picture of each.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "career.h"
#include "model/file_error.h"
#include "tour.h"
#include "ui/screens/screen_base.h"
#include "version.h"

namespace fs = std::filesystem;

namespace {

fs::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  return exe.parent_path();
}

// The fixed data: --data, then DUX_DATA, then a gamedata folder beside the program, then an
// installed copy's (share/dux/gamedata beside bin/), then the build tree's.
fs::path FindGameData(const std::string& option, const char* argv0) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("DUX_DATA"); env != nullptr && *env != '\0') return env;
  const fs::path program = ExecutableDir(argv0);
  for (const fs::path& candidate :
       {program / "gamedata", (program / DUX_INSTALLED_GAMEDATA).lexically_normal()}) {
    if (fs::exists(candidate / "ligy")) return candidate;
  }
  return DUX_BUILD_GAMEDATA;
}

// Where careers write: $XDG_DATA_HOME/dux, or ~/.local/share/dux.
fs::path CareerFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    return fs::path(xdg) / "dux";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / "dux";
  }
  return fs::temp_directory_path() / "dux";
}

// The game area is 800×600; on a larger screen every window is scaled by the largest step of a
// quarter that still fits. Qt takes the factor only when the application starts, so a probe
// application measures the screen first.
void ChooseScale(char** argv) {
  if (std::getenv("QT_SCALE_FACTOR") != nullptr) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && std::string(platform) == "offscreen") return;
  double factor = 1.0;
  {
    int probe_argc = 1;
    QApplication probe(probe_argc, argv);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QSize size = screen->availableGeometry().size();
      const double fit = std::min(size.width() / 800.0, (size.height() - 60) / 600.0);
      factor = std::max(1.0, std::floor(fit * 4.0) / 4.0);
    }
  }
  if (factor > 1.0) setenv("QT_SCALE_FACTOR", std::to_string(factor).c_str(), 1);
}

// CLI11 lines its help up by bytes, and a Czech letter takes two bytes of UTF-8 but one column.
class CzechHelpFormatter : public CLI::Formatter {
 public:
  std::string make_option(const CLI::Option* opt, bool is_positional) const override {
    const std::string name = make_option_name(opt, is_positional) + make_option_opts(opt);
    std::size_t continuation_bytes = 0;
    for (const unsigned char c : name) continuation_bytes += (c & 0xC0) == 0x80 ? 1 : 0;
    std::stringstream out;
    CLI::detail::format_help(out, name, make_option_desc(opt),
                             get_column_width() + continuation_bytes);
    return out.str();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The help is the players' and speaks Czech, as the game does.
  CLI::App cli{"DUX – fotbalový manažer: vedete klub až šestnáct sezón.", "dux"};
  auto help = std::make_shared<CzechHelpFormatter>();
  help->label("Usage", "Použití");
  help->label("OPTIONS", "VOLBY");
  cli.formatter(help);
  cli.option_defaults()->group("Volby");
  cli.set_help_flag("-h,--help", "Vypíše tuto nápovědu a skončí");
  cli.footer("Kde hra ukládá kariéry a uložené hry, popisuje manuálová stránka dux(6).");
  std::string tour_dir;
  std::string data_dir;
  uint64_t seed = 0;
  bool no_scale = false;
  bool show_data = false;
  cli.set_version_flag("--version", std::string("dux ") + dux::kVersion,
                       "Vypíše verzi hry a skončí");
  cli.add_option("--tour", tour_dir,
                 "Projde všechna okna, do složky SLOŽKA uloží obrázek každého a skončí")
      ->type_name("SLOŽKA");
  cli.add_option("--data", data_dir,
                 "Složka s daty hry (jinak DUX_DATA, data vedle programu nebo data sestavení)")
      ->type_name("SLOŽKA");
  cli.add_option("--seed", seed,
                 "Semínko náhody nové kariéry (jinak podle hodin; prohlídka používá 2001)")
      ->type_name("ČÍSLO");
  cli.add_flag("--no-scale", no_scale, "Na velké obrazovce nezvětšuje hrací plochu 800×600");
  cli.add_flag("--show-data", show_data, "Vypíše složku s daty, kterou by hra použila");
  CLI11_PARSE(cli, argc, argv);

  const fs::path data = FindGameData(data_dir, argv[0]);
  const bool data_found = fs::exists(data / "ligy");
  if (show_data) {
    std::printf("%s\n", data.string().c_str());
    return data_found ? 0 : 1;
  }

  const bool tour = !tour_dir.empty();
  if (!tour && !no_scale) ChooseScale(argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dux"));
  QApplication::setApplicationVersion(QString::fromLatin1(dux::kVersion));
  QApplication::setDesktopFileName(QStringLiteral("dux"));

  if (!data_found) {
    std::fprintf(
        stderr,
        "dux: no game data in %s (build the 'gamedata' target, or give --data or DUX_DATA)\n",
        data.string().c_str());
    return 1;
  }

  QTemporaryDir temporary;
  fs::path careers = tour ? fs::path(temporary.path().toStdString()) : CareerFolder();
  std::error_code ec;
  fs::create_directories(careers, ec);
  if (ec) {
    std::fprintf(stderr, "dux: cannot create %s: %s\n", careers.string().c_str(),
                 ec.message().c_str());
    return 1;
  }

  dux::GameSession session(data, careers, tour && seed == 0 ? 2001 : seed, !tour);
  if (tour) {
    int pictures = 0;
    const bool complete = dux::RunTour(session, fs::absolute(tour_dir), pictures);
    std::printf("dux: %d pictures written into %s\n", pictures,
                fs::absolute(tour_dir).string().c_str());
    return complete ? 0 : 1;
  }
  QObject::connect(&session, &dux::GameSession::finished, &app, &QApplication::quit);
  session.ShowTitle();
  return app.exec();
}
