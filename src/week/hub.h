// The hub's rules, as the hub window uses them: the season programme, the information panel,
// the menu commands, the line-up screen, the other clubs' view and the fixtures rows.
#pragma once

#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/squad.h"
#include "week/fixture_rows.h"
#include "week/info_panel.h"
#include "week/lineup_rules.h"
#include "week/menu_commands.h"
#include "week/other_clubs.h"
#include "week/programme.h"
