// The running game: title, new career, hub.
#include "career.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frontend/frontend.h"
#include "frontend/frontend_swap.h"
#include "model/file_error.h"
#include "model/save_folder.h"
#include "season/career_choice.h"
#include "season/new_career.h"
#include "ui/screens/save_dialogs.h"
#include "ui/screens/window_place.h"
#include "week/week.h"

namespace dux {
namespace {

// While a new career is set up the hub is not shown yet: the messages that only tell something
// (one "OK" button) wait and open over the hub once it stands; everything else goes through.
class DeferredMessages final : public Frontend {
 public:
  // Holds the real frontend by reference; the wrapper lives on StartNewCareer's stack and is never
  // kept past it.
  explicit DeferredMessages(Frontend& shown) : shown_(shown) {}

  std::string MessageDialog(std::string_view caption, std::string_view text,
                            std::string_view button1, std::string_view button2,
                            std::string_view button3) override {
    // A message with only a first button is a notice: it is kept and answered at once with that
    // button, as if the player pressed it, so setup goes on without a window. A message with a
    // second or third button is a question whose answer setup needs, so it opens now.
    if (button2.empty() && button3.empty()) {
      kept_.emplace_back(std::string(caption), std::string(text), std::string(button1));
      return std::string(button1);
    }
    return shown_.MessageDialog(caption, text, button1, button2, button3);
  }
  // Every other call passes straight through to the real frontend; only one-button messages are
  // held back.
  int32_t AmountDialog(std::string_view caption, std::string_view label, int32_t minimum,
                       int32_t maximum, int32_t start) override {
    return shown_.AmountDialog(caption, label, minimum, maximum, start);
  }
  bool RecordMessage(std::string_view text) override { return shown_.RecordMessage(text); }
  void TraceStep(std::string_view step) override { shown_.TraceStep(step); }
  void ShowWait() override { shown_.ShowWait(); }
  void SetWaitProgress(int percent) override { shown_.SetWaitProgress(percent); }
  void RepaintWait() override { shown_.RepaintWait(); }
  void CloseWait() override { shown_.CloseWait(); }
  void MatchPlayed(const Tzapas& match, char code, int round) override {
    shown_.MatchPlayed(match, code, round);
  }
  MatchView* match_view() override { return shown_.match_view(); }
  Screens* screens() override { return shown_.screens(); }
  Frontend* shown_by() override { return shown_.shown_by(); }

  // Shows the kept messages in their order.
  void Replay() {
    // Each kept notice is shown through the real frontend with its single button. Clearing
    // afterwards means a second Replay shows nothing.
    for (const auto& [caption, text, button] : kept_) shown_.MessageDialog(caption, text, button);
    kept_.clear();
  }

 private:
  Frontend& shown_;
  // Caption, text and button of each held notice, in the order they arrived.
  std::vector<std::tuple<std::string, std::string, std::string>> kept_;
};

}  // namespace

GameSession::GameSession(std::filesystem::path data_root, std::filesystem::path career_root,
                         uint64_t seed, bool remember_place)
    : source_(data_root), game_(NewGame()), seed_(seed), remember_place_(remember_place) {
  // The paths are set first because the in-memory fixed and career files are built from them.
  game_->paths = GamePaths(std::move(data_root), std::move(career_root));
  fixed_files_ = std::make_unique<FixedFilesInMemory>(game_->paths);
  try {
    career_files_ = std::make_unique<CareerFilesInMemory>(game_->paths.output());
  } catch (const FileError&) {
    // A folder left behind that cannot be read: the career's files stay on the disk.
  }
  // The hub is built before the frontend, which takes the hub's pointer; the game reaches the
  // frontend through a plain pointer owned here.
  hub_ = std::make_unique<Thlmenuf>(source_, *game_);
  frontend_ = std::make_unique<GameFrontend>(source_, hub_.get());
  game_->frontend = frontend_.get();
  title_ = std::make_unique<Tuvodf>(source_);
  connect(title_.get(), &Tuvodf::newCareer, this, [this] { StartNewCareer(); });
  connect(title_.get(), &Tuvodf::loadCareer, this, &GameSession::LoadCareer);
  // Quitting from the title and the hub's end of career both emit finished.
  connect(title_.get(), &Tuvodf::quit, this, &GameSession::finished);
  connect(hub_.get(), &Thlmenuf::careerEnded, this, &GameSession::finished);
}

GameSession::~GameSession() {
  // The place kept is that of the window showing: the hub once a career started, the title before.
  if (remember_place_) RememberWindowPlace(started_ ? hub_->pos() : title_->pos());
  // The hub owns nothing of the frontend; the frontend's windows open over the hub.
  game_->frontend = nullptr;
}

void GameSession::ShowTitle() {
  const std::optional<QPoint> place =
      remember_place_ ? RememberedWindowPlace(title_->size()) : std::nullopt;
  // A remembered place is used only with remember_place and when one is returned. Otherwise the
  // title is centred on the primary screen's free area, and with no screen it stays where Qt puts
  // it.
  if (place) {
    title_->move(*place);
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    title_->move(screen->availableGeometry().center() -
                 QPoint(title_->width() / 2, title_->height() / 2));
  }
  title_->show();
  // A save killed half-way leaves its temporary file, which no list of saves offers.
  TidySaveFolder(game_->paths);
  // After a crash the career's folder is still there, and its newest autosave is offered.
  QTimer::singleShot(0, this, &GameSession::OfferRecovery);
}

bool GameSession::StartNewCareer() {
  // One career per session: once the hub is shown, a new career is refused.
  if (started_) return false;
  std::vector<ChoiceLeague> world;
  try {
    world = ReadWorldChoice(game_->paths);
  } catch (const FileError& e) {
    frontend_->MessageDialog("Nová kariéra", std::string("Data světa nelze načíst: ") + e.what(),
                             "OK");
    return false;
  }
  if (world.empty()) {
    frontend_->MessageDialog("Nová kariéra", "Svět hry neobsahuje žádnou ligu.", "OK");
    return false;
  }
  std::vector<ChoiceScenario> scenarios;
  try {
    scenarios = ReadScenarioChoice(*game_);
  } catch (const FileError& e) {
    // The careers without a scenario stay open.
    frontend_->MessageDialog("Nová kariéra", std::string("Scénáře nelze načíst: ") + e.what(),
                             "OK");
  }
  Tnovaf window(source_, std::move(world), std::move(scenarios), title_.get());
  window.exec();
  if (!window.chosen()) return false;
  // A non-zero seed from the constructor is used as is, so the tour (given 2001) repeats. With 0,
  // the clock's tick count is used.
  const uint64_t seed =
      seed_ != 0
          ? seed_
          : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  DeferredMessages messages(*frontend_);
  try {
    // Inside this block, the game's messages go through `messages`, so notices raised while the
    // career and its scenario are built are held back.
    FrontendSwap swap(*game_, &messages);
    NewCareer(*game_, window.league()->klic, window.club()->kod, seed, window.settings());
    if (const ScenarioDefinition* scenario = window.scenario()) TakeScenario(*game_, *scenario);
  } catch (const NewCareerError& e) {
    frontend_->MessageDialog("Nová kariéra", e.what(), "OK");
    return false;
  } catch (const FileError& e) {
    frontend_->MessageDialog("Nová kariéra", std::string("Kariéru nelze založit: ") + e.what(),
                             "OK");
    return false;
  }
  // The hub is shown before the replay so the held notices open over it.
  ShowHub();
  messages.Replay();
  return true;
}

bool GameSession::LoadCareer() {
  // started_ is checked first, so no load dialog opens while a career runs.
  if (started_ || !LoadCareerWithDialog(source_, *game_, title_.get())) return false;
  ShowHub();
  return true;
}

bool GameSession::OfferRecovery() {
  // Offered only before a career starts and when the career folder was left behind. A missing or
  // unreadable autosave skips the offer silently.
  if (started_ || !CareerLeftBehind(game_->paths)) return false;
  const auto newest = NewestAutosave(game_->paths);
  if (!newest) return false;
  SaveSummary s;
  std::error_code ec;
  try {
    s = CheckSave(*newest);
  } catch (const FileError&) {
    return false;
  }
  // The error code keeps a failed time lookup from throwing.
  const std::string when = SavedAt(std::filesystem::last_write_time(*newest, ec)).toStdString();
  const std::string text =
      "Hra minule neskončila řádně. Chcete pokračovat od poslední "
      "automaticky uložené hry?\n\n" +
      s.club + ", sezóna " + std::to_string(s.season) + ", týden " + std::to_string(s.week) +
      " (uloženo " + when + ")";
  // Only "Ano" loads; any other answer declines the offer.
  if (frontend_->MessageDialog("Obnovení hry", text, "Ano", "", "Ne") != "Ano") return false;
  if (!LoadCareerFile(*game_, *newest)) return false;
  ShowHub();
  return true;
}

void GameSession::ShowHub() {
  // started_ is set first, so later title signals and the recovery offer are refused.
  started_ = true;
  const QDate today = QDate::currentDate();
  AfterCareerStart(*game_, today.year(), today.month());
  // A scenario's own pictures stand in for crests and small pictures while it is played.
  const Tscenar& scenario = game_->scenar;
  // An active scenario points the picture source at its own pictures; otherwise empty
  // ScenarioPictures are set.
  source_.SetScenario(scenario.aktivni
                          ? ScenarioPictures{scenario.klic.str(), std::string(archives::kScenario)}
                          : ScenarioPictures{});
  // The hub takes the title's place before it shows, then the title hides.
  hub_->move(title_->pos());
  hub_->FormShow();
  hub_->show();
  title_->hide();
}

}  // namespace dux
