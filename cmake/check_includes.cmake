# Fails when one of SOURCES includes a header of a layer whose folder is not in ALLOWED.
cmake_minimum_required(VERSION 3.25)

foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
        if(include MATCHES "\"(app/[a-z_]+|app|core|intl_extractor|ui|tools|tests)/"
           AND NOT CMAKE_MATCH_1 IN_LIST ALLOWED)
            message(SEND_ERROR "${source}: this layer may not use ${CMAKE_MATCH_1}/ (${include})")
            set(failed ON)
        endif()
    endforeach()
endforeach()
if(NOT failed)
    file(TOUCH ${STAMP})
endif()
