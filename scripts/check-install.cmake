# Installs the built program into an empty folder and checks what the folder holds:
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DLICENCE=<font licence> -P check-install.cmake
# PREFIX is emptied first. The program, its modules and the files it reads beside itself must be
# there, and the licence of the font built into the program must be the one in the sources, byte
# for byte, with the notices its terms ask every copy to carry. Fails naming what is missing.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
    ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(failures 0)
foreach(name quorvana libqvsound.so libqvchart.so libqvprinter.so Guida.pdf Clausole.pdf
        Avviso.mp3 unins000.dll DejaVuSans-Bold.LICENSE)
    if(NOT EXISTS ${PREFIX}/${name})
        message(SEND_ERROR "not installed: ${name}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

get_filename_component(name ${LICENCE} NAME)
set(installed ${PREFIX}/${name})
if(EXISTS ${installed})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${LICENCE} ${installed}
        RESULT_VARIABLE differs)
    if(differs)
        message(SEND_ERROR "${name} differs from ${LICENCE}")
    endif()
    file(READ ${installed} text)
    foreach(notice "Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved."
            "Copyright (c) 2006 by Tavmjong Bah. All Rights Reserved."
            "Glyphs imported from Arev fonts are (c) Tavmjong Bah"
            "DejaVu changes are in public domain.")
        string(FIND "${text}" "${notice}" at)
        if(at LESS 0)
            message(SEND_ERROR "${name} lacks: ${notice}")
        endif()
    endforeach()
endif()
