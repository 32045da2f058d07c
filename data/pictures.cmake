# The game folder's pictures, drawn by velmora-assets with the game's own code:
# 64 background tiles PixBack/back0000.jpg..back0063.jpg and Welcome.jpg.
set(VELMORA_PICTURES ${VELMORA_GAME_DIR}/Welcome.jpg)
foreach(n RANGE 0 63)
  if(n LESS 10)
    set(name "back000${n}.jpg")
  else()
    set(name "back00${n}.jpg")
  endif()
  list(APPEND VELMORA_PICTURES ${VELMORA_GAME_DIR}/PixBack/${name})
endforeach()

add_custom_command(
  OUTPUT ${VELMORA_PICTURES}
  COMMAND velmora-assets --game-dir ${VELMORA_GAME_DIR}
  DEPENDS velmora-assets
  COMMENT "Drawing the background tiles and the welcome picture"
  VERBATIM)
add_custom_target(game_pictures ALL DEPENDS ${VELMORA_PICTURES})
