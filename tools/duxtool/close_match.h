// Naming what the user probably meant when a key or a command is mistyped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dux::tool {

// The key in upper case, as the world's files store club and league keys.
std::string UpperKey(std::string_view key);

// The choice closest to `wanted` (letter case ignored) when it is close enough to be a likely
// typing slip (at most a third of its letters, and at least two, differ); else empty.
std::string ClosestMatch(std::string_view wanted, const std::vector<std::string>& choices);

// ` (did you mean "X"?)` for the closest choice, or nothing when none is close.
std::string DidYouMean(std::string_view wanted, const std::vector<std::string>& choices);

}  // namespace dux::tool
