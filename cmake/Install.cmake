# Installing the game under a prefix (cmake --install) and its Debian package
# (cpack -G DEB, see scripts/package.sh). An installed game finds its data in
# share/velmora/ beside its games/ folder and keeps its score file in
# the player's data folder (see common/GameFolders.h).
include(GNUInstallDirs)

# Installing and packaging take what the build made and build nothing
# themselves: build the game first (cpack would otherwise build every target,
# tests and benchmarks included, outside the build lock).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The programs go where a system keeps its games (games/, as Debian's policy
# has it for a package of the games section), the game's tools with the game.
# From there the game's data is ../share/velmora/.
set(VELMORA_INSTALL_GAMEDIR games CACHE PATH "Where the game's programs are installed, under the prefix")
if(IS_ABSOLUTE ${VELMORA_INSTALL_GAMEDIR})
  set(VELMORA_GAME_PROGRAM ${VELMORA_INSTALL_GAMEDIR}/velmora)
  set(VELMORA_EDITOR_PROGRAM ${VELMORA_INSTALL_GAMEDIR}/velmora-editor)
else()
  set(VELMORA_GAME_PROGRAM ${CMAKE_INSTALL_PREFIX}/${VELMORA_INSTALL_GAMEDIR}/velmora)
  set(VELMORA_EDITOR_PROGRAM ${CMAKE_INSTALL_PREFIX}/${VELMORA_INSTALL_GAMEDIR}/velmora-editor)
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)

# The programs.
set(velmora_programs velmora-sim velmora-levels)
if(TARGET velmora)
  list(PREPEND velmora_programs velmora)
endif()
if(TARGET velmora-editor)
  list(APPEND velmora_programs velmora-editor)
endif()
install(TARGETS ${velmora_programs} RUNTIME DESTINATION ${VELMORA_INSTALL_GAMEDIR})

# The game's data, as the build laid it out in the game folder.
set(velmora_data_dir ${CMAKE_INSTALL_DATADIR}/velmora)
install(FILES ${VELMORA_GAME_DIR}/VO.lev DESTINATION ${velmora_data_dir})
# The pictures are optional to the game, but a build that draws them ships them.
if(TARGET game_pictures)
  set(velmora_pictures_needed "")
else()
  set(velmora_pictures_needed OPTIONAL)
endif()
install(FILES ${VELMORA_GAME_DIR}/Welcome.jpg DESTINATION ${velmora_data_dir} ${velmora_pictures_needed})
install(DIRECTORY ${VELMORA_GAME_DIR}/PixBack DESTINATION ${velmora_data_dir} ${velmora_pictures_needed}
        FILES_MATCHING PATTERN "back0*.jpg")

# The window's translations, where the installed game looks for them.
if(TARGET velmora)
  install(FILES ${VELMORA_QM_FILES} DESTINATION ${velmora_data_dir}/translations)
endif()
if(TARGET velmora-editor)
  install(FILES ${VELMORA_EDITOR_QM_FILES} DESTINATION ${velmora_data_dir}/translations)
endif()

# The desktop's view of the game.
install(FILES ${VELMORA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The level sets' file type (update-mime-database, which the package's
# trigger runs, makes it known).
install(FILES ${VELMORA_MIME_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The icons by name: a build folder may still hold those of an earlier id.
foreach(size ${VELMORA_ICON_SIZES})
  install(FILES ${VELMORA_ICON_THEME}/${size}x${size}/apps/${VELMORA_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The level editor's desktop entry and icons, beside the game's.
if(TARGET velmora-editor)
  install(FILES ${VELMORA_EDITOR_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size ${VELMORA_ICON_SIZES})
    install(FILES ${VELMORA_ICON_THEME}/${size}x${size}/apps/${VELMORA_EDITOR_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${CMAKE_BINARY_DIR}/packaging/man/velmora-editor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
if(TARGET velmora)
  install(FILES ${VELMORA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${VELMORA_SCREENSHOT} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES ${CMAKE_BINARY_DIR}/packaging/man/velmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/man/velmora-sim.1.gz ${CMAKE_BINARY_DIR}/packaging/man/velmora-levels.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence in Debian's machine-readable form, and the changelog.
install(FILES ${VELMORA_COPYRIGHT_FILE} ${VELMORA_CHANGELOG_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The player's guide and the README, beside them; the manual page names the guide.
install(FILES ${PROJECT_SOURCE_DIR}/docs/PLAYING.md ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: velmora_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmora Ostrany developers")
set(CPACK_PACKAGE_CONTACT "The Velmora Ostrany developers <games@velmora-ostrany.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "brick-breaking game with 100 levels")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora Ostrany is a single-player brick-breaking game. Steer the paddle with\n"
    "the mouse and break the bricks of 100 levels with up to 32 balls of six kinds.\n"
    "Bricks hold bonuses: a wider or narrower paddle, extra lives and balls, faster\n"
    "or slower balls, a safety floor. Three modes: Championship, Free Level and a\n"
    "demonstration. The ten best scores are kept.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Installed under the prefix the build was configured for: scripts/package.sh
# configures with /usr, and the desktop entry names the game by that path.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELMORA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# The shared libraries the programs link, as dpkg-shlibdeps finds them; SDL,
# which the game loads by name when the sound and the gamepads start (see
# sdl/Library.h), so dpkg-shlibdeps cannot see it; and the font whose metrics
# the window's texts are laid out with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.24), fonts-liberation")
# Qt's platform plugin for a native Wayland session, without which the game
# runs through Xwayland; Qt's own translations, for the menus Qt draws itself
# in a translated window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
