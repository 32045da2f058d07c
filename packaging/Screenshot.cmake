# The screenshot of the AppStream metadata, taken from the game itself, and the
# metadata that names its size. The game runs offscreen from a copy of the game
# folder, so that the score file it writes at start-up stays out of the build's
# game folder.
#   GAME      the velmora executable        GAME_DIR  the build's game folder
#   WORK      a scratch folder (removed)    SHOT      the PNG to write
#   TEMPLATE  the metadata template         METAINFO  the metadata to write
#   APP_ID, HOMEPAGE, SCREENSHOT_URL, VERSION   the values the template names
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${GAME} ${GAME_DIR}/VO.lev DESTINATION ${WORK})
foreach(optional Welcome.jpg PixBack)
  if(EXISTS ${GAME_DIR}/${optional})
    file(COPY ${GAME_DIR}/${optional} DESTINATION ${WORK})
  endif()
endforeach()

get_filename_component(name ${GAME} NAME)
set(ENV{QT_QPA_PLATFORM} offscreen)
if(NOT DEFINED ENV{XDG_RUNTIME_DIR})
  set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
  file(MAKE_DIRECTORY ${WORK}/runtime)
  file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
execute_process(COMMAND ${WORK}/${name} --screenshot ${SHOT}
                RESULT_VARIABLE result ERROR_VARIABLE errors TIMEOUT 60)
file(REMOVE_RECURSE ${WORK})
if(NOT result EQUAL 0 OR NOT EXISTS ${SHOT})
  message(FATAL_ERROR "velmora --screenshot failed (${result}): ${errors}")
endif()

# The size from the PNG header: width and height are big-endian at bytes 16..23.
file(READ ${SHOT} header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${header} 0 8 width_hex)
string(SUBSTRING ${header} 8 8 height_hex)
math(EXPR VELMORA_SHOT_WIDTH "0x${width_hex}")
math(EXPR VELMORA_SHOT_HEIGHT "0x${height_hex}")

set(VELMORA_APP_ID ${APP_ID})
set(VELMORA_HOMEPAGE ${HOMEPAGE})
set(VELMORA_SCREENSHOT_ADDRESS ${SCREENSHOT_URL})
set(PROJECT_VERSION ${VERSION})
configure_file(${TEMPLATE} ${METAINFO} @ONLY)
