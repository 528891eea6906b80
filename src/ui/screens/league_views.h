// The openers of the league's statistics views and the career record, as the hub's menu
// commands open them.
#pragma once

#include <QWidget>

#include "model/game.h"
#include "views/menu_commands.h"

namespace dux {

class PictureSource;

// Shows the window of a menu command whose answer is kTable, kAttendance, kAllStars or kCareer.
void OpenLeagueView(const PictureSource& source, Game& g, HubAction action, MenuCommand command,
                    QWidget* parent);

}  // namespace dux
