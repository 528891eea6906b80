// "Pokračovat do dalšího zápasu": weeks played until the user's club plays or he is needed.
#include "week/continue_to_match.h"

#include <deque>
#include <string>
#include <utility>

#include "frontend/frontend.h"
#include "frontend/frontend_swap.h"
#include "frontend/screens.h"
#include "season/schedule.h"
#include "views/programme.h"

namespace dux {
namespace {

// Passes every question and window on to the frontend that shows them and notes whether one of
// them needed the user: a question, a message the news did not take, or a window of his.
class AttentionWatch final : public Frontend, public Screens {
 public:
  explicit AttentionWatch(Frontend& shown) : shown_(shown) {}

  bool needed() const { return needed_; }

  std::string MessageDialog(std::string_view caption, std::string_view text,
                            std::string_view button1, std::string_view button2,
                            std::string_view button3) override {
    needed_ = true;
    return shown_.MessageDialog(caption, text, button1, button2, button3);
  }
  int32_t AmountDialog(std::string_view caption, std::string_view label, int32_t minimum,
                       int32_t maximum, int32_t start) override {
    needed_ = true;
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
  Screens* screens() override { return shown_.screens() != nullptr ? this : nullptr; }
  Frontend* shown_by() override { return shown_.shown_by(); }

  // The views of results and draws are seen in passing; the windows that ask are not.
  void ShowFixtures(Game& g, std::string_view key, bool results) override {
    shown_.screens()->ShowFixtures(g, key, results);
  }
  void ShowCupView(Game& g) override { shown_.screens()->ShowCupView(g); }
  void ShowLineup(Game& g) override {
    needed_ = true;
    shown_.screens()->ShowLineup(g);
  }
  std::optional<ContractOffer> ShowContract(Game& g, const ContractRequest& request) override {
    needed_ = true;
    return shown_.screens()->ShowContract(g, request);
  }
  bool WatchMatch(Game& g) override {
    needed_ = true;
    return shown_.screens()->WatchMatch(g);
  }
  std::optional<int> ShowJobOffers(Game& g, const JobOffersRequest& request) override {
    needed_ = true;
    return shown_.screens()->ShowJobOffers(g, request);
  }
  // The game's message before it says that the dates are open; the window itself asks nothing.
  void OfferFriendlies(Game& g) override { shown_.screens()->OfferFriendlies(g); }

 private:
  Frontend& shown_;
  bool needed_ = false;
};

// The week's news, oldest first, to be put back after the weeks that follow cleared them.
void KeepNews(const Game& g, std::deque<std::string>& kept) {
  for (const auto& news : g.novinky) {
    if (!news.empty()) kept.push_back(news.str());
  }
  while (kept.size() > static_cast<size_t>(decltype(g.novinky)::kSize)) kept.pop_front();
}

}  // namespace

bool UserPlaysNextWeek(const Game& g) {
  const std::optional<NextMatchInfo> next = NextMatch(g, ReadSeasonProgramme(g));
  return next.has_value() && next->week == g.pozice;
}

ContinueToMatchResult ContinueToNextMatch(Game& g) {
  ContinueToMatchResult out;
  std::deque<std::string> news;
  // No more weeks than a season has: a season always ends in a week that stops.
  const int limit = SeasonWeeks(g.aktliga) + 1;
  while (true) {
    // The first week is the one "Pokračovat" would play; its questions were the user's anyway.
    AttentionWatch watch(*g.frontend);
    {
      FrontendSwap swap(g, out.weeks == 0 ? g.frontend : &watch);
      out.result = Continue(g);
    }
    ++out.weeks;
    KeepNews(g, news);
    if (out.result != ContinueResult::kWeekPlayed) {
      out.stop = ContinueStop::kNoWeek;
      break;
    }
    if (watch.needed()) {
      out.stop = ContinueStop::kAttention;
      break;
    }
    if (UserPlaysNextWeek(g)) {
      out.stop = ContinueStop::kUserMatch;
      break;
    }
    if (out.weeks >= limit) {
      out.stop = ContinueStop::kWeekLimit;
      break;
    }
  }
  if (out.weeks > 1) {
    for (auto& line : g.novinky) line.clear();
    int i = decltype(g.novinky)::kLo;
    for (const std::string& line : news) g.novinky[i++] = line;
  }
  return out;
}

}  // namespace dux
