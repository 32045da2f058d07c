# Builds VO.lev from the sources, turns it back into sources, builds again and
# compares the two level files byte for byte.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(step
    "build;${SOURCES};-o;${WORK}/first.lev"
    "extract;${WORK}/first.lev;-o;${WORK}/extracted"
    "build;${WORK}/extracted;-o;${WORK}/second.lev")
  execute_process(COMMAND ${TOOL} ${step} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velmora-levels ${step} failed (${rc})")
  endif()
endforeach()
file(SIZE ${WORK}/first.lev size)
if(NOT size EQUAL 413200)
  message(FATAL_ERROR "VO.lev has ${size} bytes, not 413200")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.lev ${WORK}/second.lev
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "extract then build gives different bytes")
endif()
