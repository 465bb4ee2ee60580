# cmake -DCOMMAND_FILE=<file> -DWORK=<folder> -P cache_headers.cmake
#
# Compiles one file through the compiler launcher of the build, in a cache of its own, while its
# header changes under the compiler: as an edit or a checkout changes it (a new time), and as a copy
# that keeps the file's time does. The next compile must give the object of the header as it is
# now, not the one filed for its old text; and a compile of unchanged files must still come from
# the cache.

include(${COMMAND_FILE}) # LAUNCHER, COMPILER

foreach(setting CCACHE_DISABLE CCACHE_RECACHE CCACHE_READONLY CCACHE_NODIRECT CCACHE_NODEPEND)
    unset(ENV{${setting}})
endforeach()
get_filename_component(compiler_name ${COMPILER} NAME)
set(old "#define SHAPE \"old\"")
set(new "#define SHAPE \"new\"")

# Compiles shape.cpp as the build does and gives what the object says of the header.
function(compile result)
    execute_process(COMMAND ${LAUNCHER} ${wrapper} -MD -MF shape.o.d -c shape.cpp -o shape.o
        WORKING_DIRECTORY ${dir} RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "The compile failed (${failed}): ${errors}")
    endif()
    file(STRINGS ${dir}/shape.o text REGEX "shape:")
    string(REGEX MATCH "shape:[a-z]+" text "${text}")
    set(${result} ${text} PARENT_SCOPE)
endfunction()

function(direct_hits result)
    execute_process(COMMAND ${LAUNCHER} --print-stats OUTPUT_VARIABLE stats RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "The cache gave no counts (${failed})")
    endif()
    string(REGEX MATCH "direct_cache_hit\t[0-9]+" hits "${stats}")
    string(REGEX MATCH "[0-9]+" hits "${hits}")
    set(${result} ${hits} PARENT_SCOPE)
endfunction()

# Each way the header changes: the wrapper's last step after compiling.
set(ways edit copy)
set(edit_step "printf '%s\\n' '${new}' > shape.h")
set(copy_step "${edit_step} && touch -r shape.cpp shape.h")

foreach(way IN LISTS ways)
    set(dir ${WORK}/${way})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    set(ENV{CCACHE_DIR} ${dir}/cache)

    # Named after the compiler, so that the cache knows which kind it calls.
    set(wrapper ${dir}/${compiler_name}-then-change)
    file(WRITE ${wrapper} "#!/bin/sh\n\"${COMPILER}\" \"$@\" || exit\n"
        "if [ -n \"$CHANGE_HEADER\" ]; then ${${way}_step}; fi\n")
    file(CHMOD ${wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    file(WRITE ${dir}/shape.cpp "#include \"shape.h\"\nextern const char shapeText[];\n"
        "const char shapeText[] = \"shape:\" SHAPE;\n")
    file(WRITE ${dir}/shape.h "${old}\n")
    # Older than any compile, so that the copy's kept time is too.
    execute_process(COMMAND touch -d "1 minute ago" ${dir}/shape.cpp ${dir}/shape.h
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Could not date the sources back (${failed})")
    endif()

    set(ENV{CHANGE_HEADER} 1)
    compile(during)
    unset(ENV{CHANGE_HEADER})
    file(READ ${dir}/shape.h header)
    if(NOT during STREQUAL "shape:old" OR NOT header STREQUAL "${new}\n")
        message(FATAL_ERROR "${way}: the header did not change under the compiler: it read "
                            "'${during}', the header now says '${header}'")
    endif()

    compile(after)
    if(NOT after STREQUAL "shape:new")
        message(FATAL_ERROR "${way}: after the header changed to ${new}, the object still says "
                            "'${after}': the cache filed the object of the old header under the "
                            "new one")
    endif()

    direct_hits(before)
    compile(again)
    direct_hits(hits)
    if(NOT again STREQUAL "shape:new" OR NOT hits GREATER before)
        message(FATAL_ERROR "${way}: an unchanged compile says '${again}' and came from the cache "
                            "${before} -> ${hits} times: the cache no longer serves it")
    endif()
endforeach()
