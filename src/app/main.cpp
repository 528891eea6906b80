// dux: the game. Opens the title window, or with --tour walks through every window and writes
// a picture of each.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "career.h"
#include "model/background_writes.h"
#include "model/bug_report.h"
#include "model/file_error.h"
#include "model/heap_reuse.h"
#include "model/save_folder.h"
#include "model/save_game.h"
#include "model/seed_text.h"
#include "model/value_encoding.h"
#include "tour.h"
#include "ui/kit/czech_translation.h"
#include "ui/kit/message_dialog.h"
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

// The last guard of every window: a read error that a handler (a show event, a button, the tour's
// steps) did not catch is shown to the player, and the game goes on instead of aborting.
class GameApplication : public QApplication {
 public:
  using QApplication::QApplication;

  // Shows a message to the player; until a session can, it is only printed.
  void SetReporter(std::function<void(const std::string&)> reporter) {
    reporter_ = std::move(reporter);
  }

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const dux::FileError& e) {
      Fail(receiver, std::string("Soubor hry nelze přečíst: ") + e.what());
    } catch (const std::exception& e) {
      Fail(receiver, std::string("Chyba: ") + e.what());
    }
    return false;
  }

 private:
  // A window that failed half-way (its showing, a button) is closed once the player has read
  // why, so the game returns to the window below it, the hub at last. The window's own
  // closing rules are passed over: it cannot be trusted to reach the button that allows it.
  void Fail(QObject* receiver, const std::string& message) {
    QDialog* dialog = nullptr;
    if (receiver != nullptr && receiver->isWidgetType())
      dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(receiver)->window());
    Report(message);
    if (dialog != nullptr && qobject_cast<dux::Tzpravaf*>(dialog) == nullptr) {
      QTimer::singleShot(0, dialog, [dialog] { dialog->QDialog::done(QDialog::Rejected); });
    }
  }

  void Report(const std::string& message) {
    std::fprintf(stderr, "dux: %s\n", message.c_str());
    // The message dialog reads pictures too; a second failure while it shows is only printed.
    if (reporting_ || !reporter_) return;
    reporting_ = true;
    try {
      reporter_(message);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "dux: %s\n", e.what());
    }
    reporting_ = false;
  }

  std::function<void(const std::string&)> reporter_;
  bool reporting_ = false;
};

}  // namespace

// The bug report without a window: the career as the newest autosave holds it.
int WriteBugReportFromAutosave(const fs::path& file) {
  const dux::GamePaths paths(fs::path(), CareerFolder());
  const auto newest = dux::NewestAutosave(paths);
  if (!newest) {
    std::fprintf(stderr, "dux: hlášení chyby: žádná automaticky uložená hra v %s\n",
                 paths.save().string().c_str());
    return 1;
  }
  try {
    auto g = dux::NewGame();
    dux::ReadSaveState(dux::ReadFileBytes(*newest), *newest, *g);
    g->paths = paths;
    dux::WriteBugReport(*g, file, {dux::kVersion, dux::kBuild, {}});
  } catch (const dux::FileError& e) {
    std::fprintf(stderr, "dux: hlášení chyby nelze zapsat: %s\n", e.what());
    return 1;
  }
  std::printf("dux: hlášení chyby zapsáno do %s\n", file.string().c_str());
  return 0;
}

int main(int argc, char** argv) {
  dux::ReuseLargeBlocks();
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
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            if (dux::ParseSeed(text)) return {};
            return "semínko je celé číslo 0..18446744073709551615, ne " + text;
          },
          "ČÍSLO"))
      ->type_name("ČÍSLO");
  cli.add_flag("--no-scale", no_scale, "Na velké obrazovce nezvětšuje hrací plochu 800×600");
  cli.add_flag("--show-data", show_data, "Vypíše složku s daty, kterou by hra použila");
  std::string bug_report;
  cli.add_option("--bug-report", bug_report,
                 "Zapíše hlášení chyby s poslední automaticky uloženou hrou do SOUBORU a skončí")
      ->type_name("SOUBOR");
  CLI11_PARSE(cli, argc, argv);

  if (!bug_report.empty()) return WriteBugReportFromAutosave(bug_report);

  const fs::path data = FindGameData(data_dir, argv[0]);
  const bool data_found = fs::exists(data / "ligy");
  if (show_data) {
    std::printf("%s\n", data.string().c_str());
    return data_found ? 0 : 1;
  }

  const bool tour = !tour_dir.empty();
  if (!tour && !no_scale) ChooseScale(argv);
  GameApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dux"));
  QApplication::setApplicationVersion(QString::fromLatin1(dux::kVersion));
  QApplication::setDesktopFileName(QStringLiteral("dux"));
  // Qt's own dialogs (the file dialogs of the transcript and the career export) speak Czech as
  // the game does; without the translation they stay English and the game goes on.
  if (dux::InstallCzechQtTranslation(app) == nullptr)
    std::fprintf(stderr, "dux: Qt's Czech translation (qt6-translations-l10n) was not found\n");

  if (!data_found) {
    std::fprintf(
        stderr,
        "dux: no game data in %s (build the 'gamedata' target, or give --data or DUX_DATA)\n",
        data.string().c_str());
    return 1;
  }

  if (tour) {
    // The pictures' folder is made before anything starts, so a path that cannot be a folder
    // is refused here rather than half-way through the tour.
    std::error_code tour_ec;
    fs::create_directories(tour_dir, tour_ec);
    if (tour_ec || !fs::is_directory(tour_dir, tour_ec)) {
      std::fprintf(stderr, "dux: --tour: %s cannot be a folder for the pictures%s%s\n",
                   tour_dir.c_str(), tour_ec ? ": " : "", tour_ec ? tour_ec.message().c_str() : "");
      return 1;
    }
  }

  QTemporaryDir temporary;
  // The autosaves and the seasons' snapshots are written while the game goes on; the last is
  // finished before the tour's folder goes.
  dux::BackgroundWrites background_writes;
  fs::path careers = tour ? fs::path(temporary.path().toStdString()) : CareerFolder();
  std::error_code ec;
  fs::create_directories(careers, ec);
  if (ec) {
    std::fprintf(stderr, "dux: cannot create %s: %s\n", careers.string().c_str(),
                 ec.message().c_str());
    return 1;
  }

  dux::GameSession session(data, careers, tour && seed == 0 ? 2001 : seed, !tour);
  app.SetReporter([&session](const std::string& message) {
    session.frontend().MessageDialog("Chyba souboru", message, "OK");
  });
  if (tour) {
    int pictures = 0;
    bool complete = false;
    try {
      complete = dux::RunTour(session, fs::absolute(tour_dir), pictures);
    } catch (const std::exception& e) {
      // A step of the tour outside any window's handler.
      std::fprintf(stderr, "dux: the tour stopped: %s\n", e.what());
    }
    std::printf("dux: %d pictures written into %s\n", pictures,
                fs::absolute(tour_dir).string().c_str());
    return complete ? 0 : 1;
  }
  QObject::connect(&session, &dux::GameSession::finished, &app, &QApplication::quit);
  session.ShowTitle();
  return app.exec();
}
