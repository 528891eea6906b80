// Commentary phrases and the engine's lines, colours and pauses in the live view.
#include "engine/commentary.h"

#include "frontend/frontend.h"
#include "frontend/match_view.h"
#include "model/file_error.h"
#include "model/game.h"
#include "model/value_encoding.h"

namespace dux {

std::vector<CommentarySection> ReadCommentary(const std::filesystem::path& file) {
  ValueFile f(file);
  ValueReader& r = f.reader();
  r.ReadText();
  r.ReadNumber();
  std::vector<CommentarySection> sections;
  while (true) {
    std::string key = r.ReadText();
    if (r.eof()) break;
    CommentarySection section{Cp1250ToUtf8(key), {}};
    while (true) {
      std::string phrase = r.ReadText();
      if (r.eof() || phrase == "end") break;
      section.phrases.push_back(Cp1250ToUtf8(phrase));
    }
    sections.push_back(std::move(section));
    if (r.eof()) break;
  }
  return sections;
}

std::string FillPhrase(std::string_view phrase, std::string_view name1, std::string_view name2) {
  std::string out;
  int filled = 0;
  for (size_t i = 0; i < phrase.size(); ++i) {
    if (phrase[i] == '%' && i + 1 < phrase.size() && phrase[i + 1] == 's') {
      ++filled;
      if (filled == 1) out += name1;
      if (filled == 2) out += name2;
      ++i;
    } else {
      out += phrase[i];
    }
  }
  return out;
}

void LoadCommentary(Game& g) {
  EngineState& e = g.engine;
  if (e.komentarnacten) return;
  e.komentarnacten = true;
  try {
    e.komentar = ReadCommentary(g.paths.data("komentar.dux"));
  } catch (const FileError&) {
    // The world generator checks the phrase file; a broken one costs the commentary, not the match.
    e.komentar.clear();
  }
}

namespace {

CommentaryColour ColourOf(const Game& g, int kind) {
  switch (kind) {
    case 1:
      return IsUserClub(g, 1) ? CommentaryColour::kRed : CommentaryColour::kWhite;
    case 2:
      return IsUserClub(g, 2) ? CommentaryColour::kRed : CommentaryColour::kYellow;
    case 4:
      return CommentaryColour::kBlue;
    default:
      return CommentaryColour::kLime;
  }
}

}  // namespace

void Comment(Game& g, std::string_view key, std::string_view name1, std::string_view name2) {
  EngineState& e = g.engine;
  if (e.rezim != 1) return;
  LoadCommentary(g);
  for (const CommentarySection& section : e.komentar) {
    if (section.key != key) continue;
    if (section.phrases.empty()) return;
    const int n = static_cast<int>(section.phrases.size());
    const std::string& phrase = section.phrases[static_cast<size_t>(g.random(n))];
    WriteLine(g, FillPhrase(phrase, name1, name2));
    return;
  }
}

void SetCommentColour(Game& g, int kind) {
  g.engine.barva = kind;
}

void WriteLine(Game& g, std::string_view text) {
  if (g.engine.rezim != 1) return;
  if (MatchView* view = LiveView(g)) view->AddLine(text, ColourOf(g, g.engine.barva));
}

void Pause(Game& g, int kind) {
  if (!g.engine.pauzy) return;
  MatchView* view = LiveView(g);
  if (view == nullptr) return;
  view->Pause(kind == 1 ? 800 : kind == 2 ? 1500 : 1000);
}

MatchView* LiveView(Game& g) {
  if (g.engine.rezim != 0 && g.engine.rezim != 1) return nullptr;
  return g.frontend == nullptr ? nullptr : g.frontend->match_view();
}

bool IsUserClub(const Game& g, int t) {
  if (g.vastym < 1 || g.vastym > kMaxLeagueClubs) return false;
  const Text<8>& kod = g.tymy[g.vastym].kod;
  return !kod.empty() && g.zapastymy[t].kod == kod;
}

}  // namespace dux
