# Run by CPack on the package's files before it packs them: Debian keeps the
# commands of a game in /usr/games, beside /usr/share/games. The launcher finds
# the game from its own place, so it works from there unchanged.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT IS_DIRECTORY "${usr}/bin")
  message(FATAL_ERROR "no ${usr}/bin in the package's files")
endif()
file(RENAME "${usr}/bin" "${usr}/games")
# apt removes the package: no uninstall script and list of a cmake --install copy.
file(REMOVE "${usr}/libexec/gloomhaunt/uninstall" "${usr}/libexec/gloomhaunt/installed-files")
