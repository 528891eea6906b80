// Path helpers of GamePaths.
#include "model/game_paths.h"

namespace dux {

bool IsSafeNamePart(std::string_view part) {
  // An empty part, or one over 32 characters, fails before any character is looked at.
  if (part.empty() || part.size() > 32) return false;
  for (char c : part) {
    // Only ASCII is allowed, so any byte outside these ranges is refused.
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace dux
