# Installs the build under a scratch prefix and runs the installed programs the
# way a player's system runs them: the data comes from <prefix>/share/velmora/,
# the score file goes to the player's data folder and nowhere else.
#   BUILD  the build folder    WORK  a scratch folder (removed)    WINDOW  ON when velmora is built
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

# The player's guide beside the README, where the manual page says it is.
foreach(doc PLAYING.md README.md)
  if(NOT EXISTS ${WORK}/usr/share/doc/velmora/${doc})
    message(FATAL_ERROR "${doc} is not installed in share/doc/velmora/")
  endif()
endforeach()

# The level editor beside the game, with its manual page.
if(WINDOW)
  foreach(file games/velmora-editor share/man/man6/velmora-editor.6.gz)
    if(NOT EXISTS ${WORK}/usr/${file})
      message(FATAL_ERROR "${file} is not installed")
    endif()
  endforeach()
endif()

# The level sets' file type, which the desktop entry names.
file(GLOB mime_files ${WORK}/usr/share/mime/packages/*.xml)
file(GLOB desktop_files ${WORK}/usr/share/applications/*.desktop)
if(NOT mime_files)
  message(FATAL_ERROR "no file type for level sets in share/mime/packages/")
endif()
foreach(desktop ${desktop_files})
  if(NOT desktop MATCHES "_editor\\.desktop$")
    file(READ ${desktop} entry)
    if(NOT entry MATCHES "MimeType=application/x-velmora-level-set;" OR NOT entry MATCHES "Exec=[^\n]* %f")
      message(FATAL_ERROR "${desktop} does not take level sets: ${entry}")
    endif()
  endif()
endforeach()

function(check_no_stray_score)
  foreach(stray ${WORK}/usr/games/score.vo2 ${WORK}/usr/share/velmora/score.vo2)
    if(EXISTS ${stray})
      message(FATAL_ERROR "a score file was written to ${stray}")
    endif()
  endforeach()
endfunction()

set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The headless runner, without --dir: the installed level 1 is set up and the
# score file is made in $XDG_DATA_HOME/velmora/.
execute_process(COMMAND ${WORK}/usr/games/velmora-sim --seed 7 --name Tester --steps 0 --trace -
                RESULT_VARIABLE result OUTPUT_VARIABLE trace ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT trace MATCHES "\"playerName\": \"Tester\"")
  message(FATAL_ERROR "installed velmora-sim failed (${result}): ${errors}\n${trace}")
endif()
if(trace MATCHES "\"error\"")
  message(FATAL_ERROR "installed velmora-sim reported an error:\n${trace}")
endif()
file(READ ${WORK}/data/velmora/score.vo2 scores)
if(NOT scores MATCHES "Tester")
  message(FATAL_ERROR "no score file with the player's name in \$XDG_DATA_HOME/velmora/")
endif()
check_no_stray_score()

# The level tool reads the installed level file by default.
execute_process(COMMAND ${WORK}/usr/games/velmora-levels show 1 -o ${WORK}/level1.png
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/level1.png)
  message(FATAL_ERROR "installed velmora-levels cannot read the installed levels (${result}): ${errors}")
endif()

# The window program, offscreen, without XDG_DATA_HOME: ~/.local/share/velmora/.
if(WINDOW)
  unset(ENV{XDG_DATA_HOME})
  execute_process(COMMAND ${WORK}/usr/games/velmora --screenshot ${WORK}/shot.png
                  RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/shot.png)
    message(FATAL_ERROR "installed velmora --screenshot failed (${result}): ${errors}")
  endif()
  if(errors MATCHES "error: ")
    message(FATAL_ERROR "installed velmora showed an error box: ${errors}")
  endif()
  if(NOT EXISTS ${WORK}/home/.local/share/velmora/score.vo2)
    message(FATAL_ERROR "no score file in ~/.local/share/velmora/")
  endif()
  check_no_stray_score()

  # The installed game speaks the player's language, from share/velmora/translations/.
  foreach(variable LANGUAGE LC_ALL LC_MESSAGES)
    unset(ENV{${variable}})
  endforeach()
  set(ENV{LANG} C)
  execute_process(COMMAND ${WORK}/usr/games/velmora --help RESULT_VARIABLE result OUTPUT_VARIABLE english)
  set(ENV{LANG} de_DE.UTF-8)
  execute_process(COMMAND ${WORK}/usr/games/velmora --help RESULT_VARIABLE result_de OUTPUT_VARIABLE german
                  ERROR_VARIABLE errors)
  unset(ENV{LANG})
  if(NOT result EQUAL 0 OR NOT result_de EQUAL 0 OR NOT english MATCHES "^Usage:" OR german STREQUAL english)
    message(FATAL_ERROR "installed velmora --help is not in German with LANG=de_DE.UTF-8 (${result_de}): "
                        "${errors}\n${german}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK})
