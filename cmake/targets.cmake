# The functions by which every folder declares its target.

# Precompiled headers hold only third-party code, so that no edit of ours rebuilds them.
function(quarn_precompiled_header kind)
    set(anchor ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
    add_library(pch_${kind} OBJECT EXCLUDE_FROM_ALL ${anchor})
    target_link_libraries(pch_${kind} PRIVATE ${ARGN})
    target_include_directories(pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(pch_${kind} PRIVATE <cmake/pch/${kind}.h>)

    # The compiled header holds absolute paths. So that checkouts can still share one ccache, it is
    # never cached itself, and ccache hashes this file in its place (and every header behind it).
    set_target_properties(pch_${kind} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/pch_${kind}.dir/cmake_pch.hxx.pch.sum CONTENT ${kind})
endfunction()
quarn_precompiled_header(core Qt6::Core)
quarn_precompiled_header(widgets Qt6::Widgets)

# The sources and headers of the current folder, without those for the other operating system.
function(quarn_glob_sources result mode)
    file(${mode} files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    if(WIN32)
        list(FILTER files EXCLUDE REGEX "(^|/)linux/")
    else()
        list(FILTER files EXCLUDE REGEX "(^|/)windows/")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(quarn_add_subdirectories parent)
    get_filename_component(parent ${parent} ABSOLUTE)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        if(NOT folder MATCHES "/tests/support$")
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# quarn_layer(<name> [WIDGETS] [FLAT] [USES <layer>...] [LINKS <library>...] [EXCLUDE <regex>])
#
# A static library of every source below the current folder (FLAT: in it). It may include only the
# layers it USES, directly or through them; any other include fails the build.
function(quarn_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;FLAT" "EXCLUDE" "USES;LINKS")
    if(arg_FLAT)
        quarn_glob_sources(sources GLOB)
    else()
        quarn_glob_sources(sources GLOB_RECURSE)
    endif()
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/pch/anchor.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES} ${arg_LINKS})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()

    file(RELATIVE_PATH allowed ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(layer IN LISTS arg_USES)
        get_target_property(folders ${layer} QUARN_FOLDERS)
        list(APPEND allowed ${folders})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_target_properties(${name} PROPERTIES QUARN_FOLDERS "${allowed}")

    set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DALLOWED=${allowed}" "-DSOURCES=${sources}" -DSTAMP=${stamp} -P ${check}
        DEPENDS ${sources} ${check}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${name}" VERBATIM)
    add_custom_target(${name}_includes ALL DEPENDS ${stamp})
endfunction()

# quarn_tool(<name> SOURCES <file>... LINKS <library>...): a development program in build/<preset>/tools.
function(quarn_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE core ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM pch_core)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
endfunction()
