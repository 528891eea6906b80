// Messages of the weekly processing: into the message log, and shown unless the log keeps them.
#pragma once

#include <string_view>

#include "model/game.h"

namespace dux {

// Enters `text` in the message log; unless the log keeps it to itself, shows `dialog_text`
// (by default the same text) in the message dialog with one "OK" button.
void Notify(Game& g, std::string_view caption, std::string_view text,
            std::string_view dialog_text = {});

// A message that only informs (another club's or competition's news): into the message log and
// the news; the dialog shows it too unless the career's setting keeps such messages in the news.
void Inform(Game& g, std::string_view caption, std::string_view text);

// Whether the career's setting keeps the messages and views that only inform out of dialogs.
bool InformativeToNews(const Game& g);

// A message dialog with one "OK" button.
void ShowMessage(Game& g, std::string_view caption, std::string_view text);

// The display name of a player, for messages.
std::string PlayerDisplayName(const Thrac& p);

}  // namespace dux
