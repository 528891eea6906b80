// Where the game's window stood when the player last quit, kept in the user's settings, so the
// game opens there again. The window's size is the game's fixed area at the screen's scale, so
// its place is all there is to remember.
#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

namespace dux {

// The remembered top-left corner, when a window of `size` placed there still lies on one of
// the screens (a screen may have been unplugged since); otherwise none.
std::optional<QPoint> RememberedWindowPlace(const QSize& size);
void RememberWindowPlace(const QPoint& top_left);

}  // namespace dux
