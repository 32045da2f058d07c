# Fails when a listed test shows a parameter as raw bytes ("72-byte object
# <85-35 ...>"): every parameter of a parameterised test needs a printer.
# Usage: cmake -DBUILD=<build dir> -DCTEST=<ctest> -P CheckTestNames.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed (${status})")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" raw "${listing}")
list(LENGTH raw count)
if(count GREATER 0)
  list(GET raw 0 first)
  message(FATAL_ERROR "${count} test names show raw bytes, the first:\n${first}")
endif()
string(REGEX MATCHALL "Test +#" listed "${listing}")
list(LENGTH listed total)
message(STATUS "${total} test names, all readable")
