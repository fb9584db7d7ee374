# Packs the game's resources into ${DEADROCK_RESOURCE_DIR}, under the paths the game loads them by:
#   data/<Name>.csv          -> Data/<Name>.csv
#   assets/art/<path>.svg    -> <path>.png (rasterised with rsvg-convert)
#   assets/skeletons/<path>  -> Skeletons/<path>
#   the game's typeface      -> Fonts/Game.ttf
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(DEADROCK_FONT_SOURCE "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf" CACHE FILEPATH
    "Bold rounded typeface copied into the resources")

set(resource_outputs "")

file(GLOB table_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*.csv")
foreach(src ${table_files})
    get_filename_component(name "${src}" NAME)
    set(out "${DEADROCK_RESOURCE_DIR}/Data/${name}")
    add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${out}"
        DEPENDS "${src}" VERBATIM)
    list(APPEND resource_outputs "${out}")
endforeach()

file(GLOB_RECURSE art_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/art/*.svg")
foreach(src ${art_files})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets/art" "${src}")
    string(REGEX REPLACE "\\.svg$" ".png" rel "${rel}")
    set(out "${DEADROCK_RESOURCE_DIR}/${rel}")
    get_filename_component(out_dir "${out}" DIRECTORY)
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
        COMMAND ${RSVG_CONVERT} -o "${out}" "${src}"
        DEPENDS "${src}" VERBATIM)
    list(APPEND resource_outputs "${out}")
endforeach()

file(GLOB_RECURSE skeleton_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/skeletons/*.json")
foreach(src ${skeleton_files})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets/skeletons" "${src}")
    set(out "${DEADROCK_RESOURCE_DIR}/Skeletons/${rel}")
    add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${out}"
        DEPENDS "${src}" VERBATIM)
    list(APPEND resource_outputs "${out}")
endforeach()

set(font_out "${DEADROCK_RESOURCE_DIR}/Fonts/Game.ttf")
add_custom_command(OUTPUT "${font_out}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${DEADROCK_FONT_SOURCE}" "${font_out}"
    DEPENDS "${DEADROCK_FONT_SOURCE}" VERBATIM)
list(APPEND resource_outputs "${font_out}")

add_custom_target(resources ALL DEPENDS ${resource_outputs})
