# Formats each manual page in PAGES with groff and fails on any warning.
foreach(page ${PAGES})
  execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z -rCHECKSTYLE=3 ${page}
                  RESULT_VARIABLE result ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${page}:\n${warnings}")
  endif()
endforeach()
