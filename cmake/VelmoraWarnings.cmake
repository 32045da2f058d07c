# Warnings for our own code: everything the compiler can tell us, as errors.
function(vo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
endfunction()

# A folder of the core: an object library whose headers are included as
# "folder/Header.h" from the repository root.
function(vo_core_folder name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  vo_warnings(${name})
endfunction()
