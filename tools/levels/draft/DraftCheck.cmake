# The level drafting script still drafts the committed set: run into a scratch
# folder, with each level's background kept from the sources, it writes the
# sources byte for byte. Drafted afresh, each level on the tile its bricks
# stand out from by today's tiles, only background lines differ, and the set
# passes velmora-levels check (every tile used among its lints). Reordered by
# the kept playtest, it leaves the script itself as it was, and the order it
# writes drafts the same levels again through --order.
#   PYTHON   the Python 3 interpreter     SCRIPT   generate.py
#   TOOL     velmora-levels               SOURCES  the committed level sources
#   WORK     a scratch folder
file(REMOVE_RECURSE ${WORK})

function(draft folder)
  execute_process(COMMAND ${PYTHON} ${SCRIPT} ${folder} --velmora-levels ${TOOL} ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE errors)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generate.py ${folder} ${ARGN} failed (${rc}): ${errors}")
  endif()
endfunction()

draft(${WORK}/kept --keep-backgrounds ${SOURCES})
draft(${WORK}/fresh)

set(differing "")
set(beyond_backgrounds "")
foreach(n RANGE 1 100)
  string(LENGTH "${n}" len)
  math(EXPR zeros "3 - ${len}")
  string(REPEAT "0" ${zeros} pad)
  set(name "level${pad}${n}.txt")
  file(READ ${SOURCES}/${name} committed)
  file(READ ${WORK}/kept/${name} kept)
  file(READ ${WORK}/fresh/${name} fresh)
  if(NOT kept STREQUAL committed)
    list(APPEND differing ${name})
  endif()
  string(REGEX REPLACE "\nbackground = [0-9]+\n" "\nbackground = ?\n" committed "${committed}")
  string(REGEX REPLACE "\nbackground = [0-9]+\n" "\nbackground = ?\n" fresh "${fresh}")
  if(NOT fresh STREQUAL committed)
    list(APPEND beyond_backgrounds ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "the draft differs from the committed sources in: ${differing}")
endif()
if(beyond_backgrounds)
  message(FATAL_ERROR "drafted afresh, more than the background differs in: ${beyond_backgrounds}")
endif()

file(SHA256 ${SCRIPT} script_before)
draft(${WORK}/reordered --keep-backgrounds ${SOURCES} --reorder ${SOURCES}/playtest.jsonl)
file(SHA256 ${SCRIPT} script_after)
if(NOT script_before STREQUAL script_after)
  message(FATAL_ERROR "generate.py --reorder rewrote the script itself")
endif()
if(NOT EXISTS ${WORK}/reordered/order.json OR NOT EXISTS ${WORK}/reordered/order.txt)
  message(FATAL_ERROR "generate.py --reorder wrote no order.json and order.txt beside the draft")
endif()
draft(${WORK}/ordered --keep-backgrounds ${SOURCES} --order ${WORK}/reordered/order.json)
foreach(n RANGE 1 100)
  string(LENGTH "${n}" len)
  math(EXPR zeros "3 - ${len}")
  string(REPEAT "0" ${zeros} pad)
  file(READ ${WORK}/reordered/level${pad}${n}.txt reordered)
  file(READ ${WORK}/ordered/level${pad}${n}.txt ordered)
  if(NOT reordered STREQUAL ordered)
    message(FATAL_ERROR "the order kept in order.json drafts level${pad}${n}.txt differently")
  endif()
endforeach()

execute_process(COMMAND ${TOOL} check ${WORK}/fresh RESULT_VARIABLE rc OUTPUT_VARIABLE report)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fresh draft fails velmora-levels check:\n${report}")
endif()
file(REMOVE_RECURSE ${WORK})
