# Prefers clang unless the caller has chosen a compiler. Must run before project().
if(NOT CMAKE_TOOLCHAIN_FILE AND NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX} AND NOT CMAKE_HOST_WIN32)
    find_program(QUARN_CLANG NAMES clang-19 clang)
    find_program(QUARN_CLANGXX NAMES clang++-19 clang++)
    if(QUARN_CLANG AND QUARN_CLANGXX)
        set(CMAKE_C_COMPILER ${QUARN_CLANG})
        set(CMAKE_CXX_COMPILER ${QUARN_CLANGXX})
    endif()
endif()
