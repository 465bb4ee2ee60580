# shellcheck shell=bash disable=SC2034
# What the Windows scripts share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$root/cmake/toolchains/mingw-clang.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quarn/windows
prefix=$cache/prefix

mingw_triple=x86_64-w64-mingw32

# Where the DLLs lie that a program of ours may need and Windows does not have.
dll_folders() {
    echo "$prefix/bin"
    dirname "$("$mingw_triple-g++-posix" -print-libgcc-file-name)"
    echo "/usr/$mingw_triple/lib"
}

# configure_for_windows FOLDER OPTION...
configure_for_windows() {
    cmake -S "$root" -B "$@" --toolchain "$toolchain" -DQUARN_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/run-in-wine"
}
