# shellcheck shell=bash disable=SC2034,SC2154
# How each dependency is built for Windows: a function build_STEP per step, run in an empty folder
# by build-dependencies, which also defines the helpers.

steps=(qtbase qtsvg qtwebsockets libwebp qtimageformats qtserialport qtpositioning qtshadertools
    qtmultimedia simdjson yaml_cpp md4c zbar qrencode googletest)

build_qtbase() {
    unpack_source qt6-base/bookworm source
    apply_patches

    # Debian takes SQLite out of Qt's source, so it comes from its own package.
    unpack_source sqlite3/bookworm sqlite
    (cd sqlite && ./configure --disable-tcl && make sqlite3.c)
    install -D -t source/src/3rdparty/sqlite sqlite/sqlite3.[ch]
    keep_licence sqlite sqlite/debian/copyright

    install_qt_module -DQT_QMAKE_TARGET_MKSPEC=win32-clang-g++ -DINPUT_{opengl,openssl}=no \
        -DFEATURE_{schannel,system_zlib}=ON \
        -DFEATURE_{dbus,pkg_config,icu,vulkan,tabletevent,printsupport}=OFF \
        -DFEATURE_{sql_odbc,xml,androiddeployqt}=OFF
}

build_qtsvg() {
    unpack_source qt6-svg/trixie source
    apply_patches
    install_qt_module
}

build_qtwebsockets() {
    unpack_source qt6-websockets/trixie source
    apply_patches
    install_qt_module
}

# The copy inside Qt's source lacks Debian's security fixes.
build_libwebp() {
    unpack_source libwebp/bookworm source
    install_with_cmake -DWEBP_BUILD_{ANIM_UTILS,CWEBP,DWEBP,GIF2WEBP,IMG2WEBP}=OFF \
        -DWEBP_BUILD_{VWEBP,WEBPINFO,WEBPMUX,EXTRAS}=OFF
    keep_licence libwebp source/COPYING
}

build_qtimageformats() {
    unpack_source qt6-imageformats/bookworm source
    # Qt 6.4 trips over the thread target in libwebp's CMake package; it finds the plain library.
    install_qt_module -DFEATURE_tiff=OFF -DFEATURE_system_webp=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_WebP=ON
}

build_qtserialport() {
    unpack_source qt6-serialport/trixie source
    apply_patches
    install_qt_module
}

build_qtpositioning() {
    unpack_source qt6-positioning/bookworm source
    install_qt_module
    # The only position source that MinGW can build; without Qt Serial Port it is silently left out.
    test -f "$prefix/plugins/position/qtposition_nmea.dll"
}

# Only Qt Multimedia's build asks for it.
build_qtshadertools() {
    unpack_source qt6-shadertools/bookworm source
    install_qt_module
}

build_qtmultimedia() {
    unpack_source qt6-multimedia/bookworm source

    # These are spelt for a file system that ignores case; MinGW's files are all in lower case.
    local headers='Mf(error|readwrite|idl)|Wmcodecdsp|InitGuid|Functiondiscovery\w+|Dbt|QUrl'
    grep -rlE "[<\"]($headers)\.h" source/src | xargs sed -i -E "s/[<\"]($headers)\.h/\L&/"
    sed -i -E 's/_LIBRARY (\w+) HINTS/_LIBRARY \L\1\E HINTS/' source/cmake/FindWMF.cmake

    install_qt_module -DFEATURE_{ffmpeg,spatialaudio}=OFF -DFEATURE_wmf=ON
}

build_simdjson() {
    unpack_source simdjson/bookworm source
    install_with_cmake -DSIMDJSON_DEVELOPER_MODE=OFF
    keep_licence simdjson source/debian/copyright
}

build_yaml_cpp() {
    unpack_source yaml-cpp/bookworm source
    install_with_cmake -DYAML_CPP_BUILD_{TESTS,TOOLS}=OFF
    keep_licence yaml-cpp source/LICENSE
}

build_md4c() {
    unpack_upstream_source md4c/bookworm source
    install_with_cmake -DBUILD_SHARED_LIBS=OFF
    keep_licence md4c source/LICENSE.md
}

build_zbar() {
    unpack_source zbar/bookworm source
    apply_patches
    install_with_cmake
    keep_licence zbar source/LICENSE.md
}

# A DLL, so that it can be replaced (LGPL).
build_qrencode() {
    unpack_upstream_source qrencode/bookworm source
    install_with_cmake -DBUILD_SHARED_LIBS=ON -DWITH_TOOLS=OFF -DWITHOUT_PNG=ON
    mv "$prefix/lib/libqrencode.dll" "$prefix/bin/"
    keep_licence qrencode source/COPYING
}

build_googletest() {
    unpack_source googletest/bookworm source
    install_with_cmake
}
