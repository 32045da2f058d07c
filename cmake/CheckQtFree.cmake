# Fails when a folder of the game core, or the sound library beside it,
# includes a Qt header.
file(GLOB_RECURSE core_files
  ${ROOT}/common/*.h ${ROOT}/common/*.cpp
  ${ROOT}/display/*.h ${ROOT}/display/*.cpp
  ${ROOT}/assets/*.h ${ROOT}/assets/*.cpp
  ${ROOT}/levels/*.h ${ROOT}/levels/*.cpp
  ${ROOT}/scores/*.h ${ROOT}/scores/*.cpp
  ${ROOT}/game/*.h ${ROOT}/game/*.cpp
  ${ROOT}/replay/*.h ${ROOT}/replay/*.cpp
  ${ROOT}/settings/*.h ${ROOT}/settings/*.cpp
  ${ROOT}/sound/*.h ${ROOT}/sound/*.cpp)
set(bad "")
foreach(f IN LISTS core_files)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
  if(lines)
    list(APPEND bad "${f}")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "Qt headers included in the game core: ${bad}")
endif()
list(LENGTH core_files n)
message(STATUS "game core is Qt-free (${n} files checked)")
