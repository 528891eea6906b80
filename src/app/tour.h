// The tour: a new career with the default club, every built window in turn, three weeks
// continued with every question answered by its first button, and a picture of each window.
#pragma once

#include <filesystem>

namespace dux {

class GameSession;

// Runs the tour in `session` and writes the pictures into `dir`, counting them in `pictures`;
// false when the career could not be started or a picture could not be written.
bool RunTour(GameSession& session, const std::filesystem::path& dir, int& pictures);

}  // namespace dux
