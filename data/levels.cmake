# VO.lev, the game's 100 levels, built from the level sources in data/levels/.
set(VELMORA_LEVEL_SOURCES "")
foreach(n RANGE 1 100)
  string(LENGTH "${n}" len)
  if(len EQUAL 1)
    set(name "level00${n}.txt")
  elseif(len EQUAL 2)
    set(name "level0${n}.txt")
  else()
    set(name "level${n}.txt")
  endif()
  list(APPEND VELMORA_LEVEL_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/levels/${name})
endforeach()

add_custom_command(
  OUTPUT ${VELMORA_GAME_DIR}/VO.lev
  COMMAND velmora-levels build ${CMAKE_CURRENT_SOURCE_DIR}/levels -o ${VELMORA_GAME_DIR}/VO.lev
  DEPENDS ${VELMORA_LEVEL_SOURCES} velmora-levels
  COMMENT "Building VO.lev from the level sources"
  VERBATIM)
add_custom_target(velmora_levels_file ALL DEPENDS ${VELMORA_GAME_DIR}/VO.lev)

# The sources pass the lints, and a level file turned back into sources builds
# the same bytes again.
add_test(NAME levels_check
         COMMAND velmora-levels check ${CMAKE_CURRENT_SOURCE_DIR}/levels)
add_test(NAME levels_extract_build_same_bytes
         COMMAND ${CMAKE_COMMAND}
                 -DTOOL=$<TARGET_FILE:velmora-levels>
                 -DSOURCES=${CMAKE_CURRENT_SOURCE_DIR}/levels
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/levels-roundtrip
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/levels/RoundTrip.cmake)
# The playtest: every level, five seeds, at least four clears by the perfect
# player within 60,000 ticks; the human-like player plays the same seeds, and
# the difficulty curve it gives meets its goals. Some 15 million ticks, a few
# seconds on one core.
add_test(NAME levels_playtest_curve
         COMMAND ${CMAKE_COMMAND}
                 -DTOOL=$<TARGET_FILE:velmora-levels>
                 -DSOURCES=${CMAKE_CURRENT_SOURCE_DIR}/levels
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/levels-curve
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/levels/CurveCheck.cmake)
# The drafting script (tools/levels/draft/) still drafts these sources, asking
# velmora-levels for what the game owns. Four drafts of 100 levels: a few seconds.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME levels_draft_gives_the_sources
           COMMAND ${CMAKE_COMMAND}
                   -DPYTHON=${Python3_EXECUTABLE}
                   -DSCRIPT=${PROJECT_SOURCE_DIR}/tools/levels/draft/generate.py
                   -DTOOL=$<TARGET_FILE:velmora-levels>
                   -DSOURCES=${CMAKE_CURRENT_SOURCE_DIR}/levels
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/levels-draft
                   -P ${PROJECT_SOURCE_DIR}/tools/levels/draft/DraftCheck.cmake)
  set_tests_properties(levels_draft_gives_the_sources PROPERTIES LABELS levels)
else()
  message(WARNING "No Python 3: the level drafting script is not checked")
endif()
set_tests_properties(levels_check levels_extract_build_same_bytes levels_playtest_curve
                     PROPERTIES LABELS levels)
set_tests_properties(levels_playtest_curve PROPERTIES TIMEOUT 600)
