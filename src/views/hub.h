// The hub's rules, as the hub window uses them: the season programme, the information panel,
// the menu commands, the line-up screen, the other clubs' view and the fixtures rows.
#pragma once

#include "model/cp1250.h"
#include "model/display_text.h"
#include "model/squad.h"
#include "services/lineup_rules.h"
#include "views/fixture_rows.h"
#include "views/info_panel.h"
#include "views/menu_commands.h"
#include "views/other_clubs.h"
#include "views/programme.h"
