# build/<preset>/bundle is the folder that ships: the program, and data/ with `app` and the assets.
set(QUARN_BUNDLE_DIR ${PROJECT_BINARY_DIR}/bundle)
set(QUARN_ASSET_DIR ${QUARN_BUNDLE_DIR}/data/assets)

add_custom_target(assets ALL)

# quarn_add_assets(<name> FROM <folder> TO <folder below assets/> FILES <path relative to FROM>...)
function(quarn_add_assets name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO" "FILES")
    set(copies)
    foreach(file IN LISTS arg_FILES)
        cmake_path(SET copy NORMALIZE ${QUARN_ASSET_DIR}/${arg_TO}/${file})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${arg_FROM}/${file} ${copy}
            DEPENDS ${arg_FROM}/${file} COMMENT "Copying ${file}" VERBATIM)
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(assets_${name} DEPENDS ${copies})
    add_dependencies(assets assets_${name})
endfunction()

# Everything in assets/ ships as it is, but of assets/editions/ only the chosen one, as flavor/.
set(folder ${PROJECT_SOURCE_DIR}/assets)
file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
list(FILTER files EXCLUDE REGEX "^editions/")
quarn_add_assets(shared FROM ${folder} TO . FILES ${files})

set(folder ${PROJECT_SOURCE_DIR}/assets/editions/${QUARN_EDITION})
file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
quarn_add_assets(edition FROM ${folder} TO flavor FILES ${files})
