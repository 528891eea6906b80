#include "views/hub.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frontend/record_message.h"
#include "model/club_file.h"
#include "model/declension.h"
#include "model/league_registry.h"
#include "model/squad.h"
#include "services/lineup.h"
#include "services/newspaper.h"
#include "support/club_factory.h"
#include "support/league_fixture.h"
#include "views/other_clubs.h"
#include "week/career_state.h"
#include "week/league_round.h"
#include "week/week.h"

namespace dux {
namespace {

using testing::LeagueFixture;
using testing::TypicalSchedule;

TEST(HubText, PointsUnitByNumber) {
  const struct {
    int points;
    const char* unit;
  } cases[] = {{0, " bodů"}, {1, " bod"},  {2, " body"}, {3, " body"},
               {4, " body"}, {5, " bodů"}, {7, " bodů"}, {22, " bodů"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(PointsUnit(c.points), c.unit);
  }
}

TEST(HubText, MoneyAndCapitals) {
  EXPECT_EQ(FormatMoney(0), "0");
  EXPECT_EQ(FormatMoney(999), "999");
  EXPECT_EQ(FormatMoney(1000), "1 000");
  EXPECT_EQ(FormatMoney(4500000), "4 500 000");
  EXPECT_EQ(FormatMoney(-1250000), "-1 250 000");
  EXPECT_EQ(CzechUpper("Slavoj Žižkov"), "SLAVOJ ŽIŽKOV");
  EXPECT_EQ(CzechUpper("ďáblice úvaly čerňovice ěšřťňůý"), "ĎÁBLICE ÚVALY ČERŇOVICE ĚŠŘŤŇŮÝ");
}

TEST(HubProgramme, RowsFollowTheCountedWeeksOfTheLeague) {
  LeagueFixture f(16);
  const SeasonProgramme p = BuildSeasonProgramme(*f.g, TypicalSchedule());
  ASSERT_EQ(static_cast<int>(p.rows.size()), 92);  // 30 rounds + 62 other weeks
  EXPECT_EQ(p.programsezony.size(), 93u);
  EXPECT_EQ(p.programsezony.back(), 'k');
  EXPECT_EQ(p.rows[0].druh, "Přátelské utkání");
  EXPECT_EQ(p.rows[0].kolo, "1. zápas");
  EXPECT_EQ(p.rows[1].druh, "První liga");
  EXPECT_EQ(p.rows[1].kolo, "1. kolo");
  int league = 0;
  for (const auto& row : p.rows) league += row.code == 'l';
  EXPECT_EQ(league, 30);
  // The cups name their rounds.
  EXPECT_EQ(p.rows[2].code, 'n');
  EXPECT_EQ(p.rows[2].kolo, "2. kolo");
  EXPECT_EQ(p.rows[4].code, 'c');
  EXPECT_EQ(p.rows[4].kolo, "1. předkolo");
  EXPECT_EQ(p.rows[6].code, 'u');
  EXPECT_EQ(p.rows[6].kolo, "3. předkolo");

  LeagueFixture small(14);
  EXPECT_EQ(BuildSeasonProgramme(*small.g, TypicalSchedule()).rows.size(), 26u + 62u);
}

// The gauge never counts a week past the season's last: the season's end says so instead.
TEST(HubProgramme, TheGaugeCaptionStopsAtTheSeasonsEnd) {
  LeagueFixture f(16);
  Game& g = *f.g;
  const int weeks = SeasonGaugeMaximum(g);
  const struct {
    int pozice;
    std::string text;
  } cases[] = {
      {1, "týden 1 z " + std::to_string(weeks)},
      {weeks, "týden " + std::to_string(weeks) + " z " + std::to_string(weeks)},
      {weeks + 1, "sezóna odehrána"},
      {weeks + 2, "sezóna odehrána"},
  };
  for (const auto& c : cases) {
    g.pozice = static_cast<int8_t>(c.pozice);
    EXPECT_EQ(SeasonGaugeText(g), c.text) << c.pozice;
  }
}

TEST(HubPanel, TableExcerptWindowAndStanding) {
  LeagueFixture f(16);
  Game& g = *f.g;
  EXPECT_TRUE(TableExcerpt(g).empty());
  EXPECT_EQ(StandingText(g), "");
  g.kolo = 3;
  for (int c = 1; c <= 16; ++c) {
    g.tymy[c].poradi = static_cast<int8_t>(c);
    g.tymy[c].body = 40 - 2 * c;
  }
  const struct {
    int user;
    int first;
    int count;
  } cases[] = {{1, 1, 5}, {2, 1, 5}, {3, 1, 5}, {4, 2, 5}, {9, 7, 5}, {15, 12, 5}, {16, 12, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    g.vastym = static_cast<int8_t>(c.user);
    const auto rows = TableExcerpt(g);
    ASSERT_EQ(static_cast<int>(rows.size()), c.count);
    EXPECT_EQ(rows.front().place, c.first);
    int selected = 0;
    for (const auto& r : rows) selected += r.user ? r.place : 0;
    EXPECT_EQ(selected, c.user);
  }
  g.vastym = 16;
  g.tymy[16].body = 1;
  EXPECT_EQ(StandingText(g), "16. místo, 1 bod");
  g.tymy[16].body = 3;
  EXPECT_EQ(StandingText(g), "16. místo, 3 body");
  g.tymy[16].body = 0;
  EXPECT_EQ(StandingText(g), "16. místo, 0 bodů");
}

TEST(HubPanel, ExcerptOfASmallLeagueShowsEveryClub) {
  LeagueFixture f(4);
  Game& g = *f.g;
  g.kolo = 2;
  for (int c = 1; c <= 4; ++c) g.tymy[c].poradi = static_cast<int8_t>(5 - c);
  g.vastym = 2;
  const auto rows = TableExcerpt(g);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows.front().place, 1);
  EXPECT_EQ(rows.back().place, 4);
}

TEST(HubPanel, RefreshSetsSuccessYearAndFirstOrder) {
  LeagueFixture f(16);
  Game& g = *f.g;
  AfterCareerStart(g, 2026, 3);
  EXPECT_EQ(g.kariera.rok, 2025);
  EXPECT_EQ(g.tymy[1].uspesnost, 0);
  EXPECT_EQ(g.tymy[1].poradi, 0);  // no table before round 2
  g.kariera.rok = 0;
  SetCareerYear(g, 1999, 9);
  EXPECT_EQ(g.kariera.rok, 2001);
  AfterCareerStart(g, 2040, 9);
  EXPECT_EQ(g.kariera.rok, 2001);  // set once
  EXPECT_EQ(SeasonLabel(g), "Sezóna  2001 / 2002:");
  g.kolo = 3;
  g.tymy[1].body = 4;
  AfterWeek(g);
  EXPECT_EQ(g.tymy[1].uspesnost, 67);
  EXPECT_EQ(g.kariera.uspesnostsezony, 67);
  EXPECT_EQ(g.kariera.rocniky[1].kod, g.tymy[1].kod);
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(g.tymy[c].poradi, c);
}

TEST(HubPanel, NewsTickerTextAndTheTenEntryLimit) {
  LeagueFixture f(16);
  Game& g = *f.g;
  EXPECT_EQ(NewsTickerText(g), "");
  AddNews(g, "První");
  AddNews(g, "Druhá");
  EXPECT_EQ(NewsTickerText(g), std::string(20, ' ') + "První" + std::string(60, ' ') + "Druhá");
  for (int i = 0; i < 20; ++i) AddNews(g, "Další " + std::to_string(i));
  EXPECT_EQ(g.novinky[1], "První");
  EXPECT_EQ(g.novinky[10], "Další 7");
}

TEST(HubPanel, NextOpponentAndTheWeekLabel) {
  LeagueFixture f(16);
  Game& g = *f.g;
  const SeasonProgramme p = BuildSeasonProgramme(g, TypicalSchedule());
  g.souperi[1][1] = {5, "Venku"};
  // Week 1 is a friendly that the week passes over; the next match is the first league round.
  const auto next = NextMatch(g, p);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->opponent, g.tymy[5].nazev.str());
  EXPECT_EQ(next->competition, "1. kolo ligy");
  EXPECT_EQ(next->venue, "Venku");
  EXPECT_EQ(next->opponent_slot, 5);
  EXPECT_EQ(CurrentWeekLabel(g, p), "Přátelské utkání – 1. zápas");
  g.pozice = 2;
  EXPECT_EQ(CurrentWeekLabel(g, p), "První liga – 1. kolo");
  g.pozice = 93;
  EXPECT_EQ(CurrentWeekLabel(g, p), "Konec sezóny");
  EXPECT_FALSE(NextMatch(g, p).has_value());
}

// The next match is the first week that gives the user's club a match: a friendly once
// arranged, the drawn round of a cup he is in, else the league; a club of another league is then
// found in its league's file for the squad screen.
TEST(HubPanel, NextOpponentFromTheFriendliesAndTheCups) {
  LeagueFixture f(16);
  Game& g = *f.g;
  const SeasonProgramme p = BuildSeasonProgramme(g, TypicalSchedule());
  ASSERT_EQ(p.programsezony.substr(0, 4), "plnl");
  g.souperi[1][1] = {5, "Doma"};
  Ttym second = testing::MakeClub("CZESLO2", "BOOOOZZZZUUBOZUZ", 24);
  second.nazev = "Slovan Druhý";
  second.uroven = 2;
  WriteClubFile(g.paths.output("CZE2tymy.dux"), {second});
  g.pocetlig = 2;
  g.ligy[2].klic = "CZE2";
  g.ligy[2].nazev = "Druhá liga";
  g.ligy[2].pocettymu = 1;
  g.ligy[2].uroven = 2;
  g.ligy[2].kluby[1] = {second.nazev, second.kod, 2};

  // A friendly with the club of the other league comes first.
  Tpratelsky& friendly = g.tymy[1].pratelske[1];
  friendly.souperkod = second.kod;
  friendly.soupernazev = second.nazev;
  friendly.souperliga = "CZE2";
  friendly.domavenku = "Venku";
  auto next = NextMatch(g, p);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->opponent, "Slovan Druhý");
  EXPECT_EQ(next->competition, "Přátelské utkání");
  EXPECT_EQ(next->venue, "Venku");
  EXPECT_EQ(next->opponent_slot, 0);
  Ttym shown;
  EXPECT_EQ(LoadOpponentForView(g, *next, shown), "jinytymv");
  EXPECT_EQ(shown.kod, second.kod);
  EXPECT_GT(shown.hraci[1].cena, 50) << "valued at its league's level";
  EXPECT_EQ(g.sestavaliga, "CZE2");

  // In week 3 the national cup's drawn round: the user at home against the other league's club,
  // then against a club of his own league that went through before.
  g.pozice = 3;
  g.cups.poharkolo = 1;
  g.cups.poharpocty[1] = 4;
  Tzapas& match = g.cups.pohar[1][2];
  match.strana[1].nazev = g.tymy[1].nazev;
  match.strana[1].liga = "CZE1";
  match.strana[2].nazev = second.nazev;
  match.strana[2].liga = "CZE2";
  next = NextMatch(g, p);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->opponent, "Slovan Druhý");
  EXPECT_EQ(next->competition, "2. kolo národního poháru");
  EXPECT_EQ(next->venue, "Doma");
  EXPECT_EQ(LoadOpponentForView(g, *next, shown), "jinytymv");
  match.strana[2].nazev = g.tymy[7].nazev.str() + " (P)";
  match.strana[2].liga = "CZE1";
  std::swap(match.strana[1], match.strana[2]);
  next = NextMatch(g, p);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->opponent, g.tymy[7].nazev.str());
  EXPECT_EQ(next->venue, "Venku");
  EXPECT_EQ(next->opponent_slot, 7);

  // Out of the cup, the league round follows.
  match = Tzapas{};
  next = NextMatch(g, p);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->competition, "1. kolo ligy");
  EXPECT_EQ(next->opponent_slot, 5);
  // A club the world keeps no file of has no squad to show.
  NextMatchInfo unknown;
  unknown.opponent = "Real Nikde";
  unknown.league = "XYZ1";
  unknown.club_name = "Real Nikde";
  EXPECT_EQ(LoadOpponentForView(g, unknown, shown), "");
}

// Friendly weeks in a row play one date each: a friendly booked for the second of them is the
// next match even though the first date is free.
TEST(HubProgramme, ABookedFriendlyAfterAFreeDateIsTheNextMatch) {
  LeagueFixture f(16);
  Game& g = *f.g;
  std::vector<std::string> schedule = {"p", "p"};
  for (const std::string& week : TypicalSchedule()) schedule.push_back(week);
  const SeasonProgramme p = BuildSeasonProgramme(g, schedule);
  ASSERT_EQ(p.programsezony.substr(0, 3), "ppp");
  g.pozice = 1;
  g.pratelskekolo = 1;
  Tpratelsky& friendly = g.tymy[g.vastym].pratelske[2];
  friendly.souperkod = g.tymy[5].kod;
  friendly.soupernazev = g.tymy[5].nazev;
  friendly.souperliga = "CZE1";
  friendly.domavenku = "Doma";
  const std::optional<NextMatchInfo> next = NextMatch(g, p);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->competition, "Přátelské utkání");
  EXPECT_EQ(next->opponent, g.tymy[5].nazev.str());
  EXPECT_EQ(next->week, 2);
}

// A European round is the user's club's while its way through the competition leads there: a
// club seeded into the groups has no qualifying round, a club out in the groups no knock-out
// round, and a drawn round is his only when he is in it.
TEST(HubProgramme, TheEuropeanRoundsFollowTheClubsWay) {
  LeagueFixture f(16);
  Game& g = *f.g;
  EuropeState& e = g.europe;
  for (int r = 1; r <= kChampionsLeagueRounds; ++r) e.lmpocty[r] = r <= 12 ? 32 : 16;
  const Teuro user{g.tymy[g.vastym].nazev, Text<10>(g.aktliga.klic.str()), g.aktliga.zeme};
  const Teuro other{Text<40>("FC Cizí"), Text<10>("evropa"), Text<3>("ESP")};
  const auto draw = [&](int round, const Teuro& home) {
    Tzapas& z = e.lm[round][1];
    z.strana[1].nazev = home.nazev;
    z.strana[1].liga = home.liga;
    z.strana[2].nazev = "FC Jiný";
    z.strana[2].liga = "evropa";
  };
  const auto concerns = [&](int round) {
    return ConcernsUserClub(g, ProgrammeRow{'c', "Liga mistrů", "", round});
  };
  // Seeded into the groups, with the first qualifying round drawn without him.
  e.lmkolo = 1;
  e.lmucast[4][1] = user;
  draw(1, other);
  draw(2, other);
  for (int r = 1; r <= 6; ++r) EXPECT_FALSE(concerns(r)) << r;
  for (int r = 7; r <= kChampionsLeagueRounds; ++r) EXPECT_TRUE(concerns(r)) << r;
  // In the groups, every matchday drawn with him: the knock-out rounds may still be his.
  e.lmucast[4][1] = Teuro{};
  for (int r = 7; r <= 12; ++r) draw(r, user);
  e.lmkolo = 9;
  for (int r = 9; r <= kChampionsLeagueRounds; ++r) EXPECT_TRUE(concerns(r)) << r;
  // Out in the groups: the first knock-out round is drawn without him, the later are not his.
  e.lmkolo = 13;
  draw(13, other);
  for (int r = 13; r <= kChampionsLeagueRounds; ++r) EXPECT_FALSE(concerns(r)) << r;
  // Through to the knock-out rounds: waiting for the next draw keeps them his.
  draw(13, user);
  for (int r = 13; r <= kChampionsLeagueRounds; ++r) EXPECT_TRUE(concerns(r)) << r;
}

// The hub announces only the weeks of the user's club: a European round he has no place in, a
// cup he is out of, the DUX cup of another leader are passed over.
TEST(HubProgramme, OnlyTheWeeksOfTheUsersClub) {
  LeagueFixture f(16);
  Game& g = *f.g;
  const SeasonProgramme p = BuildSeasonProgramme(g, TypicalSchedule());
  const auto row_of = [&](char code, int round) {
    for (const ProgrammeRow& r : p.rows)
      if (r.code == code && r.round == round) return r;
    return ProgrammeRow{};
  };
  const ProgrammeRow champions = row_of('c', 1);
  const ProgrammeRow uefa = row_of('u', 1);
  ASSERT_EQ(champions.code, 'c');
  EXPECT_FALSE(ConcernsUserClub(g, champions));
  EXPECT_FALSE(ConcernsUserClub(g, uefa));
  EXPECT_TRUE(ConcernsUserClub(g, row_of('l', 1)));
  EXPECT_TRUE(ConcernsUserClub(g, row_of('p', 1)));
  // A place earned in the league's European places puts the club into that competition only.
  const int league = LeagueIndex(g, g.aktliga.klic);
  ASSERT_GE(league, 1);
  g.evropskamista[league].pu[2] = g.tymy[g.vastym].nazev;
  EXPECT_FALSE(ConcernsUserClub(g, champions));
  EXPECT_TRUE(ConcernsUserClub(g, uefa));
  // The label of a European week he is not in names his next week instead.
  for (size_t w = 0; w < p.rows.size(); ++w) {
    if (p.rows[w].code == 'c' && p.rows[w].round == 1) g.pozice = static_cast<int8_t>(w + 1);
  }
  const std::string label = CurrentWeekLabel(g, p);
  EXPECT_EQ(label.find("Liga mistrů"), std::string::npos) << label;
  // The national cup: a round played without him, or after he went out, is not his.
  Tzapas& other = g.cups.pohar[1][1];
  other.strana[1].liga = g.aktliga.klic;
  other.strana[1].nazev = g.tymy[g.vastym == 2 ? 3 : 2].nazev;
  g.cups.poharkolo = 2;
  EXPECT_FALSE(ConcernsUserClub(g, row_of('n', 1)));
  EXPECT_FALSE(ConcernsUserClub(g, row_of('n', 3)));
  Tzapas& his = g.cups.pohar[2][3];
  his.strana[2].liga = g.aktliga.klic;
  his.strana[2].nazev = g.tymy[g.vastym].nazev;
  EXPECT_TRUE(ConcernsUserClub(g, row_of('n', 2)));
  EXPECT_TRUE(ConcernsUserClub(g, row_of('n', 4)));
  // The DUX cup is the leader's.
  ProgrammeRow dux_cup{'o', "Pohár DUX", "Finále", 1};
  g.cups.pohardukolo = 1;
  for (int c = 1; c <= g.aktliga.pocettymu; ++c) g.tymy[c].poradi = static_cast<int8_t>(c);
  EXPECT_TRUE(ConcernsUserClub(g, dux_cup));
  std::swap(g.tymy[1].poradi, g.tymy[2].poradi);
  EXPECT_FALSE(ConcernsUserClub(g, dux_cup));
}

TEST(HubMenu, AnswersBeforeRoundTwoAndBeforeRoundSix) {
  LeagueFixture f(16);
  Game& g = *f.g;
  const struct {
    int kolo;
    MenuCommand command;
    HubAction action;
    const char* text;
  } cases[] = {
      {1, MenuCommand::kLeagueTable, HubAction::kMessage, "Liga ještě nebyla rozehrána."},
      {1, MenuCommand::kBestMarks, HubAction::kMessage, "Liga ještě nebyla rozehrána."},
      {2, MenuCommand::kLeagueTable, HubAction::kTable, ""},
      {2, MenuCommand::kBestScorers, HubAction::kTable, ""},
      {5, MenuCommand::kAllStars, HubAction::kMessage,
       "Tato statistika je přístupná až po 5. ligovém kole."},
      {5, MenuCommand::kAttendance, HubAction::kMessage,
       "Tato tabulka je přístupná až po 5. ligovém kole."},
      {6, MenuCommand::kAllStars, HubAction::kAllStars, ""},
      {6, MenuCommand::kAttendance, HubAction::kAttendance, ""},
      {1, MenuCommand::kCareer, HubAction::kCareer, ""},
      {1, MenuCommand::kStadium, HubAction::kStadium, ""},
      {1, MenuCommand::kDomesticMarket, HubAction::kDomesticMarket, ""},
      {1, MenuCommand::kEuropeanMarket, HubAction::kEuropeanMarket, ""},
      {1, MenuCommand::kTransferList, HubAction::kTransferList, ""},
      {1, MenuCommand::kDuxCup, HubAction::kMessage,
       "Liga ještě nebyla dohrána, toto menu tedy ještě není přístupné."},
      {1, MenuCommand::kMyClub, HubAction::kLineup, ""},
      {1, MenuCommand::kOtherClubs, HubAction::kOtherClubs, ""},
      {1, MenuCommand::kPlayerSearch, HubAction::kPlayerSearch, ""},
      {1, MenuCommand::kLeagueMatches, HubAction::kFixtures, ""},
      {1, MenuCommand::kSeasonProgramme, HubAction::kProgramme, ""},
      {1, MenuCommand::kQuit, HubAction::kQuit, ""},
      {1, MenuCommand::kSaveGame, HubAction::kSave, ""},
      {1, MenuCommand::kNomination, HubAction::kMessage,
       "Reprezentační tým zatím nebyl nominován."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kolo) + "/" + std::to_string(static_cast<int>(c.command)));
    g.kolo = static_cast<int8_t>(c.kolo);
    const HubAnswer a = AnswerMenuCommand(g, c.command);
    EXPECT_EQ(a.action, c.action);
    EXPECT_EQ(a.text, c.text);
    if (c.action == HubAction::kMessage) {
      EXPECT_EQ(a.caption, MenuCommandName(c.command));
    }
  }
  g.aktliga.vyssi = "CZE0";
  EXPECT_EQ(AnswerMenuCommand(g, MenuCommand::kDuxCup).text,
            "O tento pohár se hraje pouze v první lize.");
}

// Every menu command, in every state of the week that decides what it answers, opens its window
// or says why it cannot yet; none says that a part of the game is missing.
TEST(HubMenu, EveryCommandOpensAWindowOrSaysWhyNot) {
  LeagueFixture f(16);
  Game& g = *f.g;
  const std::vector<MenuCommand> commands = [] {
    std::vector<MenuCommand> all;
    for (int tag = 0; tag < 100; ++tag) {
      if (const auto command = MenuCommandOfTag(tag)) all.push_back(*command);
    }
    return all;
  }();
  ASSERT_EQ(commands.size(), 36u);
  for (int kolo : {1, 2, 6, 31, 40}) {
    for (int nominated : {0, 1}) {
      for (int filed : {0, 1}) {
        for (const char* faze : {"ks", "ms", "ke", "me"}) {
          for (int stage : {0, 1, 4}) {
            g.kolo = static_cast<int8_t>(kolo);
            g.week.narodnivyber = static_cast<int8_t>(nominated);
            g.week.narodnisoubor = static_cast<int8_t>(filed);
            g.repre.faze = faze;
            g.repre.turnajkolo = static_cast<int8_t>(stage);
            for (MenuCommand command : commands) {
              SCOPED_TRACE(std::to_string(static_cast<int>(command)) + " kolo " +
                           std::to_string(kolo) + " " + faze + std::to_string(stage) + " " +
                           std::to_string(nominated) + std::to_string(filed));
              const HubAnswer a = AnswerMenuCommand(g, command);
              EXPECT_EQ(a.text.find("není k dispozici"), std::string::npos) << a.text;
              EXPECT_EQ(a.text.find("nezná"), std::string::npos) << a.text;
              if (a.action == HubAction::kMessage) {
                EXPECT_FALSE(a.text.empty());
                EXPECT_EQ(a.caption, MenuCommandName(command));
              }
              const bool main_item = static_cast<int>(command) < 10;
              EXPECT_EQ(a.action == HubAction::kSubMenu, main_item);
            }
            const HubAnswer own = AnswerMenuCommand(g, MenuCommand::kNomination);
            EXPECT_EQ(own.action == HubAction::kNominations, nominated == 1);
            EXPECT_EQ(own.text, nominated == 1 ? "" : "Reprezentační tým zatím nebyl nominován.");
            const HubAnswer others = AnswerMenuCommand(g, MenuCommand::kOpponentNominations);
            EXPECT_EQ(others.action == HubAction::kNominations, filed == 1);
            if (filed == 1) {
              EXPECT_EQ(others.text, "2");
            }
          }
        }
      }
    }
  }
}

TEST(HubLineup, SwapsFollowTheMode) {
  Ttym club = testing::MakeClub("A", "BOOOOZZZZUUBOZUZB", 30);
  const std::string first = club.hraci[2].jmeno.str();
  const struct {
    const char* mode;
    int a;
    int b;
    bool allowed;
  } cases[] = {
      {"vastym", 2, 13, true},    {"vastym", 12, 17, true},   {"vastym", 2, 2, false},
      {"vastym", 2, 18, false},   {"vastym", 0, 3, false},    {"zapas", 2, 13, true},
      {"zapas", 2, 17, false},    {"zapas", 12, 13, false},   {"jinytym", 2, 13, false},
      {"jinytymd", 2, 13, false}, {"jinytymv", 2, 13, false}, {"zapasjiny", 2, 13, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.a) + "-" + std::to_string(c.b));
    EXPECT_EQ(CanSwapSlots(club, c.mode, c.a, c.b), c.allowed);
  }
  ASSERT_TRUE(SwapSquadSlots(club, "vastym", 2, 13));
  EXPECT_EQ(club.hraci[13].jmeno.str(), first);
  EXPECT_EQ(PlayerCount(club), 17);
  EXPECT_FALSE(SwapSquadSlots(club, "jinytym", 2, 13));
  EXPECT_EQ(club.hraci[13].jmeno.str(), first);
}

TEST(HubLineup, FormationStatusAndReleasingATrialist) {
  Ttym club = testing::MakeClub("A", "BOOOOZZZZUUBOZUZBZ", 30);
  EXPECT_EQ(FormationText(club), "4-4-2");
  EXPECT_EQ(AverageStrength(club), 30);
  club.hraci[1].schopnost1 = 41;  // 22 skills summing to 671: 30.5 rounds up
  EXPECT_EQ(AverageStrength(club), 31);
  EXPECT_EQ(AverageStrength(Ttym{}), 0);
  club.hraci[3].zraneni = 2;
  club.hraci[3].nehraje = 2;
  club.hraci[4].nehraje = 1;
  club.hraci[5].cena = -3;
  club.hraci[18].cena = 49;
  club.hraci[17].cena = 5;
  EXPECT_EQ(PlayerStatusText(club.hraci[3]), "Zraněn (2)");
  EXPECT_EQ(PlayerStatusText(club.hraci[4]), "Trest (1)");
  EXPECT_EQ(PlayerStatusText(club.hraci[5]), "Hostování");
  EXPECT_EQ(PlayerStatusText(club.hraci[17]), "Zkouška (5 t.)");
  EXPECT_EQ(PlayerStatusText(club.hraci[18]), "Konec zkoušky");
  EXPECT_FALSE(ReleaseEndedTrialist(club, 17));
  EXPECT_TRUE(ReleaseEndedTrialist(club, 18));
  EXPECT_EQ(PlayerCount(club), 17);
}

TEST(HubOtherClubs, LoadsAClubForTheLineupScreenInViewMode) {
  LeagueFixture f(16);
  Game& g = *f.g;
  // A second league of the registry whose clubs live in their club file.
  const Ttym foreign = testing::MakeClub("S1", "BOOOOZZZZUUBOZUZ", 40);
  WriteClubFile(g.paths.output("SVK1tymy.dux"), {foreign});
  g.pocetlig = 2;
  g.ligy[2].klic = "SVK1";
  g.ligy[2].nazev = "1. slovenská liga";
  g.ligy[2].pocettymu = 1;
  g.ligy[2].uroven = 2;
  g.ligy[2].kluby[1] = {foreign.nazev, foreign.kod, 2};

  Ttym out;
  EXPECT_EQ(LoadClubForView(g, 1, 1, out), "vastym");
  EXPECT_EQ(out.kod, g.tymy[1].kod);
  EXPECT_EQ(LoadClubForView(g, 1, 5, out), "jinytym");
  EXPECT_EQ(out.kod, g.tymy[5].kod);
  EXPECT_EQ(g.sestavaliga, "CZE1");
  ASSERT_EQ(LoadClubForView(g, 2, 1, out), "jinytymv");
  EXPECT_EQ(out.kod, "S1");
  EXPECT_EQ(g.sestavaliga, "SVK1");
  // The file keeps no values; they are those of the club's own league level.
  EXPECT_GE(out.hraci[1].cena, 51);
  EXPECT_EQ(PlayerCount(out), 16);
  // Nothing to show: a club index or league outside the registry, a key missing from the file.
  EXPECT_EQ(LoadClubForView(g, 3, 1, out), "");
  EXPECT_EQ(LoadClubForView(g, 2, 2, out), "");
  g.ligy[2].kluby[1].kod = "XX";
  EXPECT_EQ(LoadClubForView(g, 2, 1, out), "");
  EXPECT_FALSE(out.hraci[1].occupied());
}

TEST(HubFixtures, RowsScoresWatchMarksAndWrapping) {
  LeagueFixture f(16);
  Game& g = *f.g;
  EXPECT_EQ(FixturesOpeningRound(g, false), 1);
  auto rows = FixtureRows(g, 1);
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& r : rows) EXPECT_EQ(r.score, "-:-");
  int user_row = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].user) user_row = static_cast<int>(k) + 1;
  }
  ASSERT_NE(user_row, 0);
  // The user may mark his own match, unless he watches all of them anyway.
  EXPECT_TRUE(ToggleWatch(g, 1, user_row));
  EXPECT_TRUE(FixtureRows(g, 1)[static_cast<size_t>(user_row - 1)].watched);
  EXPECT_TRUE(ToggleWatch(g, 1, user_row));
  EXPECT_FALSE(FixtureRows(g, 1)[static_cast<size_t>(user_row - 1)].watched);
  g.engine.sledovatzapasy = true;
  EXPECT_TRUE(FixtureRows(g, 1)[static_cast<size_t>(user_row - 1)].watched);
  EXPECT_FALSE(ToggleWatch(g, 1, user_row));
  g.engine.sledovatzapasy = false;
  const int other = user_row == 1 ? 2 : 1;
  EXPECT_TRUE(ToggleWatch(g, 1, other));
  EXPECT_TRUE(FixtureRows(g, 1)[static_cast<size_t>(other - 1)].watched);
  EXPECT_TRUE(ToggleWatch(g, 1, other));
  EXPECT_FALSE(FixtureRows(g, 1)[static_cast<size_t>(other - 1)].watched);
  // A mark on a later round stays with that round.
  EXPECT_TRUE(ToggleWatch(g, 5, 3));
  EXPECT_TRUE(FixtureRows(g, 5)[2].watched);

  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  g.pozice = 2;
  PlayWeek(g);  // round 1
  EXPECT_EQ(g.kolo, 2);
  EXPECT_EQ(FixturesOpeningRound(g, true), 1);
  rows = FixtureRows(g, 1);
  for (const auto& r : rows) {
    const Tzapas& m = g.ligovezapasy[r.home][1];
    EXPECT_EQ(r.score, std::to_string(m.strana[1].goly) + ":" + std::to_string(m.strana[2].goly));
  }
  EXPECT_FALSE(ToggleWatch(g, 1, other));  // played
  EXPECT_EQ(FixturesCaption(g, 1), "První liga – 1. kolo");
  EXPECT_EQ(StepRound(g, 1, -1), 30);
  EXPECT_EQ(StepRound(g, 30, +1), 1);
  EXPECT_EQ(StepRound(g, 4, +1), 5);
}

// The newspaper's page is about the user's match of the last league round, naming the clubs in
// the cases and genders of their spoken forms; a round without a match for the user says so.
TEST(HubNewspaper, PageOfTheLastRound) {
  LeagueFixture f(16);
  Game& g = *f.g;
  f.ui.headless_screens().SetLineupPolicy(AutoManageLineup);
  g.noviny = true;
  EXPECT_FALSE(HubNewspaper(g)) << "no round played yet";
  g.pozice = 2;
  PlayWeek(g);  // round 1
  g.noviny = false;
  EXPECT_FALSE(HubNewspaper(g));
  g.noviny = true;
  Tzapas& m = g.ligovezapasy[g.vastym][1];
  const auto name = [&](const Tstrana& side) {
    return g.tymy[FindTeam(g, Text<8>::FromRaw(side.nazev.raw()))].kratkynazev.str();
  };
  auto page = HubNewspaper(g);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->kicker, "1. kolo, " + g.aktliga.nazevligy.str());
  EXPECT_EQ(page->headline, name(m.strana[1]) + " – " + name(m.strana[2]));
  EXPECT_EQ(page->score, std::to_string(m.strana[1].goly) + ":" + std::to_string(m.strana[2].goly));
  // Clubs without a spoken form are teams ("tým"); with one they are declined by the table.
  const std::string home =
      g.tymy[FindTeam(g, Text<8>::FromRaw(m.strana[1].nazev.raw()))].nazev.str();
  const std::string away =
      g.tymy[FindTeam(g, Text<8>::FromRaw(m.strana[2].nazev.raw()))].nazev.str();
  const struct {
    int home, away;
    std::string as_teams;
    const char* spoken;
  } cases[] = {
      {3, 0, "Tým " + home + " deklasoval tým " + away, "Hvězda deklasovala Lázně"},
      {2, 1, "Tým " + home + " porazil tým " + away, "Hvězda porazila Lázně"},
      {0, 0, "Bez branek mezi týmem " + home + " a týmem " + away,
       "Bez branek mezi Hvězdou a Lázněmi"},
      {2, 2, "Dělba bodů mezi týmem " + home + " a týmem " + away,
       "Dělba bodů mezi Hvězdou a Lázněmi"},
      {1, 2, "Tým " + away + " vyhrál na hřišti týmu " + home, "Lázně vyhrály na hřišti Hvězdy"},
      {1, 4, "Tým " + away + " rozstřílel tým " + home, "Lázně rozstřílely Hvězdu"},
  };
  for (const auto& c : cases) {
    m.strana[1].goly = static_cast<int8_t>(c.home);
    m.strana[2].goly = static_cast<int8_t>(c.away);
    EXPECT_EQ(HubNewspaper(g)->verdict, c.as_teams) << c.home << ":" << c.away;
  }
  std::ofstream(g.paths.data(kDeclensionFile))
      << "pattern zena 1 a y ě u o ě ou\nending f zena da\n"
      << "exception p Lázně Lázní Lázním Lázně Lázně Lázních Lázněmi\n"
      << "club " << m.strana[1].nazev.str() << " f Hvězda\nclub " << m.strana[2].nazev.str()
      << " p Lázně\n";
  for (const auto& c : cases) {
    m.strana[1].goly = static_cast<int8_t>(c.home);
    m.strana[2].goly = static_cast<int8_t>(c.away);
    EXPECT_EQ(HubNewspaper(g)->verdict, c.spoken) << c.home << ":" << c.away;
  }
  m = Tzapas{};
  page = HubNewspaper(g);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->headline, g.tymy[g.vastym].kratkynazev.str());
  EXPECT_EQ(page->score, "");
  EXPECT_EQ(page->verdict, "V tomto kole volno");
}

}  // namespace
}  // namespace dux
