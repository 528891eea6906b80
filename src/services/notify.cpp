// Messages of the weekly processing.
#include "services/notify.h"

#include "engine/names.h"
#include "frontend/frontend.h"
#include "frontend/record_message.h"

namespace dux {

void Notify(Game& g, std::string_view caption, std::string_view text,
            std::string_view dialog_text) {
  // When RecordMessage reports that the log keeps the message, no dialog is shown. Otherwise the
  // dialog shows `dialog_text`, or `text` when that is empty.
  if (RecordMessage(g, text)) return;
  g.frontend->MessageDialog(caption, dialog_text.empty() ? text : dialog_text, "OK");
}

void Inform(Game& g, std::string_view caption, std::string_view text) {
  // Unlike Notify, this also skips the dialog when the career setting sends informative messages
  // to the news.
  if (RecordMessage(g, text) || InformativeToNews(g)) return;
  g.frontend->MessageDialog(caption, text, "OK");
}

bool InformativeToNews(const Game& g) {
  return g.nastaveni.zpravydonovinek;
}

void ShowMessage(Game& g, std::string_view caption, std::string_view text) {
  g.frontend->MessageDialog(caption, text, "OK");
}

std::string PlayerDisplayName(const Thrac& p) {
  return DisplayName(p.jmeno);
}

}  // namespace dux
