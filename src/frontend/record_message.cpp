// The game's message log.
#include "frontend/record_message.h"

#include "frontend/frontend.h"

namespace dux {

// The text goes to the news first; the result is the frontend's answer.
bool RecordMessage(Game& g, std::string_view text) {
  AddNews(g, text);
  return g.frontend->RecordMessage(text);
}

void AddNews(Game& g, std::string_view text) {
  // Empty text is ignored.
  if (text.empty()) return;
  // When every news slot is taken, the text is dropped.
  for (auto& news : g.novinky) {
    if (news.empty()) {
      news = text;
      return;
    }
  }
}

}  // namespace dux
