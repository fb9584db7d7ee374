# deadrock_library(NAME DIRS dir... [EXCLUDE_FILES file...] LINK target...)
#
# Builds the sources of the folders (recursively) into one library and records the include prefixes the
# library may use: its own folders and those of the deadrock libraries it links, directly or not. A check
# that runs before the library compiles scans its sources and headers and fails the build on a quoted
# include outside those prefixes, so an upward include (the economy including UI, the engine including
# the game) never builds.
set(DEADROCK_LAYER_CHECK "${CMAKE_CURRENT_LIST_DIR}/LayerCheck.cmake")
# Headers every layer may include: generated into the build folder.
set(DEADROCK_COMMON_INCLUDES "engine/Version.h")

function(deadrock_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE_FILES;LINK" ${ARGN})
    set(sources "")
    set(checked "")
    set(prefixes ${DEADROCK_COMMON_INCLUDES})
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.h")
        list(APPEND sources ${found})
        list(APPEND checked ${found} ${headers})
        string(REGEX REPLACE "^src/" "" prefix "${dir}")
        list(APPEND prefixes "${prefix}/")
    endforeach()
    foreach(ex ${ARG_EXCLUDE_FILES})
        list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${ex}")
    endforeach()
    foreach(dep ${ARG_LINK})
        if(TARGET ${dep})
            get_target_property(dep_prefixes ${dep} DEADROCK_LAYER_PREFIXES)
            if(dep_prefixes)
                list(APPEND prefixes ${dep_prefixes})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES prefixes)

    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${ARG_LINK})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_LINK})
    endif()
    set_target_properties(${name} PROPERTIES DEADROCK_LAYER_PREFIXES "${prefixes}")

    if(checked)
        set(stamp "${CMAKE_BINARY_DIR}/layers/${name}.ok")
        string(REPLACE ";" "|" prefix_arg "${prefixes}")
        string(REPLACE ";" "|" file_arg "${checked}")
        add_custom_command(OUTPUT "${stamp}"
            COMMAND ${CMAKE_COMMAND} "-DLAYER=${name}" "-DPREFIXES=${prefix_arg}" "-DFILES=${file_arg}"
                    "-DSTAMP=${stamp}" -P "${DEADROCK_LAYER_CHECK}"
            DEPENDS ${checked} "${DEADROCK_LAYER_CHECK}"
            COMMENT "Checking the includes of ${name}"
            VERBATIM)
        add_custom_target(${name}_layers DEPENDS "${stamp}")
        add_dependencies(${name} ${name}_layers)
    endif()
endfunction()
