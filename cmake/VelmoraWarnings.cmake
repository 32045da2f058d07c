# Warnings for our own code: everything the compiler can tell us. Our presets
# and our CI turn them into errors; a distribution building with its own flags
# or a newer compiler gets them as warnings, so a new warning never fails its build.
option(VELMORA_WERROR "Treat the compiler's warnings on our own code as errors" OFF)

function(vo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(VELMORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A folder of the core: an object library whose headers are included as
# "folder/Header.h" from the repository root.
function(vo_core_folder name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  vo_warnings(${name})
endfunction()
