// How far the clubs' exchange offers get in headless careers: offers made ("vl", "vh"), refused
// outright (age, strength), refused on price, answered by the user, accepted, failed while the
// players decide, failed at the confirmation, carried out. Run by hand:
//   exchange_funnel LEAGUE CLUB FIRST_SEED LAST_SEED SEASONS [--user]
// plays each seed's career (automatic unless --user, when the user answers as the automatic
// manager does) and prints one line per career and the totals.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "frontend/headless_frontend.h"
#include "model/league_registry.h"
#include "model/squad.h"
#include "season/new_career.h"
#include "season/season_end.h"
#include "services/lineup.h"
#include "support/test_dir.h"
#include "transfers/auto_manager.h"
#include "transfers/market_common.h"
#include "week/week.h"

namespace dux {
namespace {

struct Funnel {
  int vl = 0, vh = 0, to_user = 0;
  int old = 0, weak = 0, price = 0, user_no = 0;
  int accepted = 0, failed2 = 0, failed3 = 0, done = 0, open = 0;
  void Add(const Funnel& o) {
    vl += o.vl, vh += o.vh, to_user += o.to_user, old += o.old, weak += o.weak;
    price += o.price, user_no += o.user_no, accepted += o.accepted, failed2 += o.failed2;
    failed3 += o.failed3, done += o.done, open += o.open;
  }
  void Print(const std::string& what) const {
    std::printf(
        "%-22s made vl %3d vh %3d (to the user %2d) | refused: old %3d weak %3d price %3d, user "
        "%2d | accepted %2d | failed: players %2d, confirmation %2d | done %2d | open %d\n",
        what.c_str(), vl, vh, to_user, old, weak, price, user_no, accepted, failed2, failed3, done,
        open);
  }
};

// An offer as last seen: its state and, while it waits for the partner, what the partner will
// find against it.
struct Seen {
  int stav = 0;
  bool to_user = false;
  bool old = false;
  bool weak = false;
};

class FunnelFrontend : public HeadlessFrontend {
 public:
  void TraceStep(std::string_view step) override {
    HeadlessFrontend::TraceStep(step);
    if (step == "BYZ_3" || step == "BYZ_4" || step == "POKR_L9") Scan(step == "BYZ_3");
  }
  Game* g = nullptr;
  Funnel funnel;

  void Finish() { funnel.open = static_cast<int>(seen_.size()); }

 private:
  static std::string Key(const Ttym& club, const Tvymena& x) {
    return club.kod.str() + "|" + x.hrac1.str() + "|" + x.hrac2.str();
  }

  void Scan(bool before_steps) {
    Game& game = *g;
    std::set<std::string> now;
    for (int c = 1; c <= game.aktliga.pocettymu; ++c) {
      for (int i = 1; i <= kMaxExchanges && game.tymy[c].vymeny[i].stav != 0; ++i) {
        const Tvymena& x = game.tymy[c].vymeny[i];
        const std::string key = Key(game.tymy[c], x);
        now.insert(key);
        auto [it, made] = seen_.try_emplace(key);
        Seen& s = it->second;
        if (made) {
          const int partner = FindTeam(game, Text<8>::FromRaw(x.tym.raw()));
          s.to_user = partner == game.vastym;
          x.doplatek1 == 0 ? ++funnel.vl : ++funnel.vh;
          funnel.to_user += s.to_user;
        }
        if (x.stav == 1 && before_steps) {
          const int partner = FindTeam(game, Text<8>::FromRaw(x.tym.raw()));
          const int mine = FindPlayer(game.tymy[c], x.hrac1);
          if (partner != 0 && mine != 0) {
            const Thrac& p = game.tymy[c].hraci[mine];
            s.old = p.vek > 31;
            s.weak = ElevenStrength(game.tymy[partner]) - 2 > MeanSkill(p);
          }
        }
        if (s.stav == 1 && x.stav >= 2) ++funnel.accepted;
        s.stav = x.stav;
      }
    }
    for (auto it = seen_.begin(); it != seen_.end();) {
      if (now.count(it->first)) {
        ++it;
        continue;
      }
      const Seen& s = it->second;
      if (Swapped(it->first)) {
        if (s.stav == 1) ++funnel.accepted;
        ++funnel.done;
      } else if (s.stav == 1) {
        if (s.to_user) {
          ++funnel.user_no;
        } else if (s.old || s.weak) {
          s.old ? ++funnel.old : ++funnel.weak;
        } else {
          ++funnel.price;
        }
      } else if (s.stav == 2) {
        ++funnel.failed2;
      } else {
        ++funnel.failed3;
      }
      it = seen_.erase(it);
    }
  }

  // The season's list books an exchange as two entries of kind "v", one per player.
  bool Swapped(const std::string& key) const {
    const size_t a = key.find('|');
    const size_t b = key.find('|', a + 1);
    const std::string hrac1 = key.substr(a + 1, b - a - 1);
    for (int i = 1; i <= g->trh.pocetobchodu; ++i) {
      const Tobchodsezony& t = g->trh.obchody[i];
      if (t.druh == "v" && t.hrac.str() == hrac1 && t.odkudkod.str() == key.substr(0, a))
        return true;
    }
    return false;
  }

  std::map<std::string, Seen> seen_;
};

Funnel Career(const char* league, const char* club, uint64_t seed, int seasons, bool user) {
  testing::TestDir dir;
  FunnelFrontend ui;
  auto g = NewGame();
  ui.g = g.get();
  ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  ui.SetPolicy([&g](const DialogRequest& r) { return AutoTransferAnswer(*g, r.buttons); });
  g->paths = GamePaths(DUX_GAMEDATA_DIR, dir.path());
  g->frontend = &ui;
  NewCareer(*g, Text<4>(league), Text<8>(club), seed);
  g->automat = user ? 0 : 1;
  for (int season = 1; season <= seasons; ++season) {
    if (!user) {
      while (g->kolo <= LeagueRounds(g->aktliga)) {
        Continue(*g);
        ui.ClearLog();
      }
      EndSeason(*g);
    } else {
      while (Continue(*g) == ContinueResult::kWeekPlayed) ui.ClearLog();
      Continue(*g);  // the season change
    }
    ui.ClearLog();
  }
  ui.Finish();
  return ui.funnel;
}

}  // namespace
}  // namespace dux

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s LEAGUE CLUB FIRST_SEED LAST_SEED SEASONS [--user]\n", argv[0]);
    return 2;
  }
  const bool user = argc > 6 && std::string_view(argv[6]) == "--user";
  const uint64_t first = std::strtoull(argv[3], nullptr, 10);
  const uint64_t last = std::strtoull(argv[4], nullptr, 10);
  const int seasons = std::atoi(argv[5]);
  dux::Funnel total;
  for (uint64_t seed = first; seed <= last; ++seed) {
    const dux::Funnel f = dux::Career(argv[1], argv[2], seed, seasons, user);
    f.Print(std::string(argv[1]) + " seed " + std::to_string(seed));
    total.Add(f);
  }
  total.Print("total");
  return 0;
}
