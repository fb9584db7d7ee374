# Synthesises the game's sound effects and music loops into ${DEADROCK_RESOURCE_DIR}/Audios at build
# time, so that no generated audio is committed.
file(GLOB sound_tool_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/sound/*.cpp")
add_executable(game_sounds_tool ${sound_tool_sources})
# Fast even in debug builds: the loops are a few million samples.
target_compile_options(game_sounds_tool PRIVATE -O2)
set_target_properties(game_sounds_tool PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools/sound")

set(sound_paths
    Effect/click Effect/xuathienpopup Effect/alert Effect/tienbay Effect/levelup Effect/activeskill
    Effect/mohammo Effect/thuequanlythanhcong Effect/phada
    Music/0 Music/1 Music/2 Music/3 Music/4)
set(sound_outputs "")
foreach(path ${sound_paths})
    list(APPEND sound_outputs "${DEADROCK_RESOURCE_DIR}/Audios/${path}.wav")
endforeach()

add_custom_command(OUTPUT ${sound_outputs}
    COMMAND game_sounds_tool "${DEADROCK_RESOURCE_DIR}"
    DEPENDS game_sounds_tool
    COMMENT "Synthesising sound effects and music"
    VERBATIM)
add_custom_target(game_sounds DEPENDS ${sound_outputs})
add_dependencies(resources game_sounds)
