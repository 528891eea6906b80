// Rearranging a starting eleven into a formation shape.
#include "services/formation_shape.h"

#include <algorithm>
#include <vector>

#include "model/squad.h"
#include "services/lineup.h"

namespace dux {
namespace {

struct Line {
  std::string_view post;
  int FormationShape::*count;
  std::string_view genitive;  // "nemáte dost obránců"
};

constexpr std::array<Line, 3> kLines = {{
    {"O", &FormationShape::obranci, "obránců"},
    {"Z", &FormationShape::zaloznici, "záložníků"},
    {"U", &FormationShape::utocnici, "útočníků"},
}};

const FormationShape* FindShape(std::string_view shape) {
  for (const FormationShape& s : kFormationShapes) {
    if (s.nazev == shape) return &s;
  }
  return nullptr;
}

// The outfield slots of the new eleven, line by line: the line's starters who can play first
// (the strongest when there are more than the shape wants), then the strongest of the rest of
// the squad. Fewer than the shape wants when the squad has no more.
std::vector<int> ChooseLine(const Ttym& club, std::string_view post, int wanted) {
  std::vector<int> starters;
  std::vector<int> others;
  for (int s = 2; s <= PlayerCount(club); ++s) {
    const Thrac& p = club.hraci[s];
    if (p.post.raw() != post || !CanPlay(p)) continue;
    (s <= kStarters ? starters : others).push_back(s);
  }
  const auto stronger = [&](int a, int b) {
    return LineupStrength(club.hraci[a]) > LineupStrength(club.hraci[b]);
  };
  std::stable_sort(starters.begin(), starters.end(), stronger);
  std::stable_sort(others.begin(), others.end(), stronger);
  std::vector<int> line = starters;
  line.insert(line.end(), others.begin(), others.end());
  if (static_cast<int>(line.size()) > wanted) line.resize(static_cast<size_t>(wanted));
  return line;
}

int LineIndex(const Thrac& p) {
  for (size_t k = 0; k < kLines.size(); ++k) {
    if (p.post.raw() == kLines[k].post) return static_cast<int>(k);
  }
  return static_cast<int>(kLines.size());
}

}  // namespace

std::string FormationShapeRefusal(const Ttym& club, std::string_view shape) {
  const FormationShape* s = FindShape(shape);
  if (s == nullptr) return "Takové rozestavení hra nezná.";
  if (PlayerCount(club) < kStarters) return "V kádru není ani jedenáct hráčů.";
  for (const Line& line : kLines) {
    const int wanted = s->*line.count;
    const int found = static_cast<int>(ChooseLine(club, line.post, wanted).size());
    if (found < wanted) {
      return "Na rozestavení " + std::string(shape) + " nemáte dost " + std::string(line.genitive) +
             ", kteří mohou hrát: potřebujete " + std::to_string(wanted) + ", máte " +
             std::to_string(found) + ".";
    }
  }
  return {};
}

std::string ApplyFormationShape(Ttym& club, std::string_view shape) {
  if (std::string refusal = FormationShapeRefusal(club, shape); !refusal.empty()) return refusal;
  const FormationShape& s = *FindShape(shape);
  std::vector<int> eleven;
  for (const Line& line : kLines) {
    const std::vector<int> chosen = ChooseLine(club, line.post, s.*line.count);
    eleven.insert(eleven.end(), chosen.begin(), chosen.end());
  }
  const auto in_eleven = [&](int slot) {
    return std::find(eleven.begin(), eleven.end(), slot) != eleven.end();
  };
  std::vector<int> leaving;
  std::vector<int> coming;
  for (int slot = 2; slot <= kStarters; ++slot) {
    if (!in_eleven(slot)) leaving.push_back(slot);
  }
  for (int slot : eleven) {
    if (slot > kStarters) coming.push_back(slot);
  }
  std::sort(coming.begin(), coming.end());
  for (size_t k = 0; k < leaving.size() && k < coming.size(); ++k)
    SwapPlayers(club, leaving[k], coming[k]);
  // Defenders, midfielders, forwards: the formation grid places each line in slot order, so
  // the lines keep their players' order among themselves.
  for (int i = 3; i <= kStarters; ++i) {
    for (int j = i; j > 2 && LineIndex(club.hraci[j - 1]) > LineIndex(club.hraci[j]); --j)
      SwapPlayers(club, j - 1, j);
  }
  return {};
}

}  // namespace dux
