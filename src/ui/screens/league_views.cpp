// The openers of the league's statistics views and the career record.
#include "ui/screens/league_views.h"

#include "ui/screens/attendance_view.h"
#include "ui/screens/career_view.h"
#include "ui/screens/formation_view.h"
#include "ui/screens/league_table_view.h"

namespace dux {
namespace {

// Maps the ranking commands to their lists. Every other command, including the clubs' table
// command, gives the clubs' table.
TableList TableListOf(MenuCommand command) {
  switch (command) {
    case MenuCommand::kBestScorers:
      return TableList::kScorers;
    case MenuCommand::kBestGoalkeepers:
      return TableList::kGoalkeepers;
    case MenuCommand::kBestMarks:
      return TableList::kMarks;
    default:
      return TableList::kTeams;
  }
}

}  // namespace

// Each view runs modally through exec(). Any action other than the four listed does nothing.
void OpenLeagueView(const PictureSource& source, Game& g, HubAction action, MenuCommand command,
                    QWidget* parent) {
  switch (action) {
    case HubAction::kTable: {
      Ttabf view(source, g, TableListOf(command), false, parent);
      view.exec();
      break;
    }
    case HubAction::kAttendance: {
      Tnavf view(source, g, parent);
      view.exec();
      break;
    }
    case HubAction::kAllStars: {
      Trozestf view(source, g, parent);
      view.exec();
      break;
    }
    case HubAction::kCareer: {
      Tkarf view(source, g, parent);
      view.exec();
      break;
    }
    default:
      break;
  }
}

}  // namespace dux
