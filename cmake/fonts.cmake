# The fonts come from Debian's packages, also for the Windows bundle.
set(QUARN_SHARE_DIR /usr/share CACHE PATH "Where the font packages are installed")

function(quarn_add_fonts name folder)
    quarn_add_assets(font_${name} FROM ${QUARN_SHARE_DIR}/fonts/${folder} TO fonts FILES ${ARGN})
endfunction()

quarn_add_fonts(icons truetype/material-design-icons-iconfont MaterialIcons-Regular.ttf)
quarn_add_fonts(emoji truetype/noto NotoColorEmoji.ttf)
quarn_add_fonts(standard truetype/roboto/unhinted/RobotoTTF Roboto-Light.ttf Roboto-Regular.ttf
    Roboto-Italic.ttf Roboto-Medium.ttf Roboto-Bold.ttf Roboto-BoldItalic.ttf)
quarn_add_fonts(serif opentype/roboto/slab RobotoSlab-Regular.otf RobotoSlab-Bold.otf)
quarn_add_fonts(dyslexic opentype/opendyslexic OpenDyslexic-Regular.otf OpenDyslexic-Italic.otf
    OpenDyslexic-Bold.otf OpenDyslexic-BoldItalic.otf)

# Writes the C++ names of the Material icons into `folder`, from the font's list of code points.
function(quarn_write_icon_names code_points folder)
    file(STRINGS "${code_points}" rows REGEX "^[ \t]*\"[a-z0-9_]+\": [0-9a-f]+,")
    set(keywords class delete explicit private public switch try)
    set(constants "")
    set(names "")

    foreach(row IN LISTS rows)
        string(REGEX MATCH "\"([a-z0-9_]+)\": ([0-9a-f]+)" _ "${row}")
        set(name "${CMAKE_MATCH_1}")
        set(code "0x${CMAKE_MATCH_2}")
        string(APPEND names "{\"${name}\", ${code}},\n")

        string(REPLACE "_" ";" words "${name}")
        list(POP_FRONT words identifier)
        foreach(word IN LISTS words)
            string(SUBSTRING "${word}" 0 1 initial)
            string(SUBSTRING "${word}" 1 -1 rest)
            string(TOUPPER "${initial}" initial)
            string(APPEND identifier "${initial}${rest}")
        endforeach()
        if(identifier MATCHES "^[0-9]")
            string(PREPEND identifier "n")
        elseif(identifier IN_LIST keywords)
            string(APPEND identifier "_")
        endif()

        # A few names differ only in an underscore before a digit.
        if(NOT DEFINED seen_${identifier})
            set(seen_${identifier} TRUE)
            string(APPEND constants "inline constexpr IconData ${identifier}{${code}};\n")
        endif()
    endforeach()

    file(CONFIGURE OUTPUT "${folder}/icon_constants.inc" CONTENT "${constants}")
    file(CONFIGURE OUTPUT "${folder}/icon_names.inc" CONTENT "${names}")
endfunction()
