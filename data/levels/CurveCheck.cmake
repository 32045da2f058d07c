# Plays every level (both players, five seeds), checks the difficulty curve's
# goals on what was played, and that the results kept
# in data/levels/ are those of the sources as they stand.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} playtest ${SOURCES} --json
                OUTPUT_FILE ${WORK}/playtest.jsonl RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a level is not cleared by the perfect player in 4 of 5 seeds (${rc}): see ${WORK}/playtest.jsonl")
endif()
execute_process(COMMAND ${TOOL} plot ${WORK}/playtest.jsonl -o ${WORK}/curve.png --check RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the difficulty curve misses its goals (${rc})")
endif()
foreach(kept playtest.jsonl)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${kept} ${SOURCES}/${kept} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "data/levels/${kept} is not that of the level sources; run scripts/level-curve.sh")
  endif()
endforeach()
