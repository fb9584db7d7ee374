# Packs the rich-text sprite sheets listed in tools/atlas/sheets.txt from the rasterised art into
# ${DEADROCK_RESOURCE_DIR}/Atlases/<sheet>.png and <sheet>.json.
set(atlas_manifest "${CMAKE_SOURCE_DIR}/tools/atlas/sheets.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${atlas_manifest}")

add_executable(atlas_packer "${CMAKE_SOURCE_DIR}/tools/atlas/main.cpp")
target_link_libraries(atlas_packer PRIVATE PkgConfig::SDL2 nlohmann_json::nlohmann_json)
set_target_properties(atlas_packer PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools/atlas")

# The sheets and the PNGs they read, from the manifest.
set(atlas_outputs "")
set(atlas_inputs "")
file(STRINGS "${atlas_manifest}" atlas_lines)
foreach(line IN LISTS atlas_lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[(.+)\\]$")
        list(APPEND atlas_outputs "${DEADROCK_RESOURCE_DIR}/Atlases/${CMAKE_MATCH_1}.png"
            "${DEADROCK_RESOURCE_DIR}/Atlases/${CMAKE_MATCH_1}.json")
    elseif(line MATCHES "^[^#][^ \t]*[ \t]+(.+)$")
        string(STRIP "${CMAKE_MATCH_1}" image)
        list(APPEND atlas_inputs "${DEADROCK_RESOURCE_DIR}/${image}.png")
    endif()
endforeach()

add_custom_command(OUTPUT ${atlas_outputs}
    COMMAND atlas_packer "${atlas_manifest}" "${DEADROCK_RESOURCE_DIR}"
    DEPENDS atlas_packer "${atlas_manifest}" ${atlas_inputs}
    COMMENT "Packing sprite sheets"
    VERBATIM)
add_custom_target(atlases ALL DEPENDS ${atlas_outputs})
# The packing command waits for the PNGs it reads through the file dependencies above. The sheets are part
# of the packaged resources, so everything that needs the resources (the game, the tests) gets them too.
add_dependencies(resources atlases)
