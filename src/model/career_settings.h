// Settings a career keeps beside the game's own rules: chosen by the player, kept for the whole
// career and in its saves.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace dux {

// The match speeds the options dialog offers, in milliseconds per match minute; 0 plays as
// fast as the window can show it, without the commentary's pauses.
inline constexpr std::array<int32_t, 5> kMatchSpeeds = {0, 100, 300, 600, 1000};
inline constexpr int32_t kDefaultMatchSpeed = 300;
inline constexpr int32_t kSlowestMatchSpeed = 1000;

// What happens to the computer clubs' offers for the user's players ("Nabídky na hráče").
enum class OfferPolicy : int8_t {
  kAsk = 0,        // "ptát se": every step of the deal is asked, as the game always did
  kRejectAll = 1,  // "odmítat vše"
  kAssistant = 2,  // "rozhodne asistent": the automatic manager's answer
};
inline constexpr int8_t kLastOfferPolicy = static_cast<int8_t>(OfferPolicy::kAssistant);

struct CareerSettings {
  // "Realistické výsledky": the match engine plays with the realistic calibration instead of
  // the game's own constants (engine/match_calibration.h).
  bool realisticke_vysledky = false;
  bool autosave = true;  // autosaves every ten weeks and before each change of season
  // The live view's milliseconds per match minute; 16 bits, so the struct has no padding that a
  // copy could fill differently.
  int16_t rychlostzapasu = kDefaultMatchSpeed;
  OfferPolicy nabidky = OfferPolicy::kAsk;
  // Messages that only inform (other clubs' and competitions' news) go to the news and the
  // message log without a dialog.
  bool zpravydonovinek = false;
  // "Živý svět": every league plays its fixtures, and players develop and age like footballers
  // (season/living_world.h), instead of the game's own rules for the leagues the user is not in.
  bool zivy_svet = false;
  // Keeps the struct free of padding, which a copy could fill differently.
  int8_t rezerva = 0;
};
static_assert(std::has_unique_object_representations_v<CareerSettings>);

}  // namespace dux
