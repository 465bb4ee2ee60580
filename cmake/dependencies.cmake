# What several layers use. A library that only one layer needs is found in that layer.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network WebSockets Sql Svg)
find_package(ZLIB REQUIRED)
