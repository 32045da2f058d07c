# The window program's command line, on Qt Core alone. It is built with or
# without the window, since its fuzz entry reads it in every build.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(vo_window_command_line STATIC ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
                                          ${CMAKE_CURRENT_LIST_DIR}/WindowSystemOptions.cpp)
target_include_directories(vo_window_command_line PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vo_window_command_line PUBLIC Qt6::Core)
vo_warnings(vo_window_command_line)

# Which languages the player reads, from the environment: plain C++, so that
# its fuzz entry builds with or without the window.
add_library(vo_window_languages STATIC ${CMAKE_CURRENT_LIST_DIR}/PlayerLanguages.cpp)
target_include_directories(vo_window_languages PUBLIC ${PROJECT_SOURCE_DIR})
vo_warnings(vo_window_languages)
