# Cross-compiles for 64-bit Windows on Debian: clang with the headers and run time of MinGW, whose
# own compiler (g++ 12) miscompiles coroutines.
#
# QUARN_WINDOWS_PREFIX names the folder that holds Qt and the other libraries for Windows (see
# scripts/windows/build-dependencies). A program that needs none of them leaves it unset.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_C_COMPILER_TARGET ${mingw_triple})
set(CMAKE_CXX_COMPILER_TARGET ${mingw_triple})
set(CMAKE_ASM_COMPILER_TARGET ${mingw_triple})

# Debian has two thread models side by side; only the POSIX one has std::thread and std::mutex.
execute_process(COMMAND ${mingw_triple}-g++-posix -print-libgcc-file-name
    OUTPUT_VARIABLE mingw_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mingw_libgcc)
    message(FATAL_ERROR "MinGW is missing: install g++-mingw-w64-x86-64-posix.")
endif()
get_filename_component(mingw_runtime "${mingw_libgcc}" DIRECTORY)

# MinGW's libstdc++ emulates thread-local storage; std::call_once only links if we do the same.
set(CMAKE_C_FLAGS_INIT "-femulated-tls -isystem \"${CMAKE_CURRENT_LIST_DIR}/mingw-include\"")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -nostdinc++")
foreach(folder c++ c++/${mingw_triple} c++/backward)
    string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem ${mingw_runtime}/include/${folder}")
endforeach()
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld-19 -L${mingw_runtime} -pthread")
endforeach()

# Nothing of the machine that builds may be found, except its programs.
list(APPEND CMAKE_FIND_ROOT_PATH ${QUARN_WINDOWS_PREFIX} /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(TRANSFORM CMAKE_FIND_ROOT_PATH APPEND /lib/pkgconfig OUTPUT_VARIABLE pkg_config_folders)
string(JOIN : pkg_config_folders ${pkg_config_folders})
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_folders}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARN_WINDOWS_PREFIX)

# moc, rcc and qsb come from the Qt of the machine that builds.
if(QUARN_WINDOWS_PREFIX AND NOT QT_HOST_PATH)
    foreach(place PREFIX LIBS)
        execute_process(COMMAND qmake6 -query QT_HOST_${place}
            OUTPUT_VARIABLE qt_host_${place} OUTPUT_STRIP_TRAILING_WHITESPACE)
    endforeach()
    set(QT_HOST_PATH "${qt_host_PREFIX}" CACHE PATH "The Qt whose tools run in the build")
    set(QT_HOST_PATH_CMAKE_DIR "${qt_host_LIBS}/cmake" CACHE PATH "That Qt's CMake packages")
endif()
