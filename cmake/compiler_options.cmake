if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries in co_await expressions twice and cannot "
        "build Quarn. Install clang-19 (./run and ./test do) and configure into an empty build folder.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(MSVC)
    add_compile_options(/W4 /utf-8 /bigobj)
else()
    # Screens leave most fields of a description at their defaults; that is the point of them.
    add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
    # Programs are compiled like libraries, so that both can share one precompiled header.
    set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
endif()

if(QUARN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(QUARN_MOLD mold)
if(QUARN_MOLD AND NOT WIN32)
    add_link_options(-fuse-ld=mold)
endif()

find_program(QUARN_CCACHE ccache)
if(QUARN_CCACHE AND NOT MSVC)
    # ccache files an object under its headers as it reads them once the compiler is done. A header
    # changed while a file compiles (an edit, a checkout) would file the object of its old text under
    # its new one, and every later build of that text would get it: a class of one size in some
    # objects and of another in the rest. Only ccache's check that no header is newer than the
    # compile keeps that out, so never add include_file_ctime here (which lets a change that keeps
    # the file's time through) nor include_file_mtime. tests/build checks it. The namespace leaves
    # behind what was filed while that check was off.
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_NAMESPACE=headers-checked
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        ${QUARN_CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
