// A match kept to be played again: the generator's state at its start, the two clubs as they
// came onto the pitch, the match record as the driver had set it up, the competition's settings
// for the match, and the record it ended with, to compare a replay against.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/random.h"
#include "model/records.h"
#include "model/text.h"

namespace dux {

struct MatchReplayRecord {
  int8_t sezona = 0;  // the career season
  int8_t pozice = 0;  // the schedule week it was played in
  Text<1> tyden;      // the week code
  int8_t kolo = 0;    // the league round counter at the time
  Text<8> uzivatel;   // the user's club key then (its side's colours and choices)
  Text<4> liga;       // the user's league key then
  Random::State generator;
  bool realisticke = false;  // the career's calibration
  bool sledovany = false;    // played as a watched match
  bool popisovat = true;     // with commentary
  int8_t rychlost = 0;       // unused by the engine's results; kept for the live view
  // The competition's and the driver's settings of the match.
  int32_t kolosouteze = 0;
  Text<2> turnaj;
  Text<3> hostitelms;
  Text<3> hostitelme;
  Text<5> prvninoha;
  Text<40> finalovystadion;
  int32_t finalovakapacita = 0;
  Text<5> prvnizapas;
  Text<1> druhzapasu;
  bool domaci = false;
  int8_t maxstridani = 3;
  // Whether each side took its style and share by the computer clubs' rule: for the user's own
  // club that was the choice of whoever ran the career (the automatic manager does), which the
  // replay's own frontend does not know.
  bool pravidlotaktiky1 = true;
  bool pravidlotaktiky2 = true;
  Ttym tym1;    // home, as the match began
  Ttym tym2;    // away
  Tzapas pred;  // the match record before kick-off
  Tzapas po;    // the match record it ended with
};

// The record's bytes, in the save's value encoding (clubs without their players' histories).
std::string WriteMatchReplayRecord(const MatchReplayRecord& r);

// Reads and checks a record; throws SaveError naming `file` when it is damaged.
std::unique_ptr<MatchReplayRecord> ReadMatchReplayRecord(std::string_view bytes,
                                                         const std::filesystem::path& file,
                                                         size_t base = 0);

// A match record's bytes in the save's form, so two records can be compared in full.
std::string MatchRecordBytes(const Tzapas& z);

}  // namespace dux
