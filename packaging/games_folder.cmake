# Run by cpack on the staged files before it makes the package: Debian keeps games in
# /usr/games, so the game moves there from /usr/bin. It still finds its data, since
# ../share/dux/gamedata from /usr/games is /usr/share/dux/gamedata, as from /usr/bin.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/dux")
  message(FATAL_ERROR "the staged package has no ${usr}/bin/dux")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/dux" "${usr}/games/dux")
