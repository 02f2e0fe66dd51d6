# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into WORK_DIR with the prefix "/opt/wordfolio test" and compares what landed
# there with what is expected.
set(prefix "/opt/wordfolio test")
file(REMOVE_RECURSE "${WORK_DIR}")
set(ENV{DESTDIR} "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
unset(ENV{DESTDIR})
set(root "${WORK_DIR}${prefix}")

function(filesBelow folder out)
    file(GLOB_RECURSE found RELATIVE "${folder}" LIST_DIRECTORIES false FOLLOW_SYMLINKS false "${folder}/*")
    list(SORT found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Every installed file and link is in the manifest, and the manifest names nothing else.
filesBelow("${WORK_DIR}" everything)
# The manifest names the paths as installed, without DESTDIR.
file(STRINGS "${BUILD_DIR}/install_manifest.txt" manifest)
list(TRANSFORM manifest REPLACE "^/" "")
list(SORT manifest)
if(NOT (everything STREQUAL manifest))
    set(missing ${everything})
    list(REMOVE_ITEM missing ${manifest})
    set(extra ${manifest})
    list(REMOVE_ITEM extra ${everything})
    message(FATAL_ERROR "install_manifest.txt does not list exactly the installed files:\n not listed: ${missing}\n not installed: ${extra}")
endif()

# The programs and the sound module alone in the program folder.
filesBelow("${root}/${INSTALL_DIR}" programs)
if(NOT (programs STREQUAL "Dictionary;Tour/Tour;sound/libwordfolio_sound.so"))
    message(FATAL_ERROR "the program folder holds ${programs}")
endif()
foreach(program Dictionary Tour/Tour)
    execute_process(COMMAND test -x "${root}/${INSTALL_DIR}/${program}" RESULT_VARIABLE notExecutable)
    if(notExecutable)
        message(FATAL_ERROR "${program} is not installed as a program")
    endif()
endforeach()
# Dictionary starts without Qt Multimedia: only the sound module links it.
find_program(readelf readelf)
if(readelf)
    foreach(object Dictionary sound/libwordfolio_sound.so)
        execute_process(COMMAND "${readelf}" --dynamic "${root}/${INSTALL_DIR}/${object}" OUTPUT_VARIABLE dynamic)
        string(FIND "${dynamic}" "[libQt6Multimedia.so" at)
        if((object STREQUAL "Dictionary") EQUAL (at GREATER -1))
            message(FATAL_ERROR "${object}: Qt Multimedia is not linked by the sound module alone")
        endif()
    endforeach()
endif()
execute_process(COMMAND test -x "${root}/${INSTALL_DIR}/sound/libwordfolio_sound.so" RESULT_VARIABLE moduleNotExecutable)
if(NOT moduleNotExecutable)
    message(FATAL_ERROR "the sound module is installed executable, as a program")
endif()

# The shared data: the staged program folder's files less the programs and the sound module (and the
# symbol file a run from the build folder writes).
filesBelow("${PROGRAM_DIR}" staged)
list(REMOVE_ITEM staged Dictionary Tour/Tour sound/libwordfolio_sound.so symbols.sbl)
filesBelow("${root}/${DATA_DIR}" data)
if(NOT (staged STREQUAL data))
    message(FATAL_ERROR "the shared data differ from the staged program folder:\n staged: ${staged}\n installed: ${data}")
endif()

# Everything else: exactly these files.
set(expected
    bin/wordfolio
    share/applications/io.github.wordfolio.Wordfolio.desktop
    share/applications/io.github.wordfolio.Wordfolio.Tour.desktop
    share/doc/wordfolio/changelog.gz
    share/doc/wordfolio/copyright
    share/icons/hicolor/scalable/apps/wordfolio.svg
    share/icons/hicolor/scalable/mimetypes/application-x-wordfolio-dictionary.svg
    share/man/man1/wordfolio.1.gz
    share/metainfo/io.github.wordfolio.Wordfolio.metainfo.xml
    share/mime/packages/wordfolio-dictionary.xml)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected
        share/icons/hicolor/${size}x${size}/apps/wordfolio.png
        share/icons/hicolor/${size}x${size}/mimetypes/application-x-wordfolio-dictionary.png)
endforeach()
filesBelow("${root}" others)
list(FILTER others EXCLUDE REGEX "^(${INSTALL_DIR}|${DATA_DIR})/")
list(SORT expected)
if(NOT (others STREQUAL expected))
    message(FATAL_ERROR "unexpected files outside the program and data folders:\n expected: ${expected}\n found: ${others}")
endif()

file(READ_SYMLINK "${root}/bin/wordfolio" link)
if(NOT (link STREQUAL "../${INSTALL_DIR}/Dictionary"))
    message(FATAL_ERROR "bin/wordfolio points at ${link}")
endif()
file(READ "${root}/share/applications/io.github.wordfolio.Wordfolio.desktop" entry)
if(NOT (entry MATCHES "\nTryExec=wordfolio\n"))
    message(FATAL_ERROR "the desktop entry has no TryExec=wordfolio:\n${entry}")
endif()
if(NOT (entry MATCHES "\nExec=wordfolio %f\n"))
    message(FATAL_ERROR "the desktop entry does not start wordfolio:\n${entry}")
endif()
file(READ "${root}/share/applications/io.github.wordfolio.Wordfolio.Tour.desktop" entry)
if(NOT (entry MATCHES "\nExec=\"${prefix}/${INSTALL_DIR}/Tour/Tour\"\n"))
    message(FATAL_ERROR "the Tour's entry does not start the installed Tour:\n${entry}")
endif()

# The validators of the desktop's own tools, where they are installed.
find_program(desktopValidate desktop-file-validate)
if(desktopValidate)
    foreach(id io.github.wordfolio.Wordfolio io.github.wordfolio.Wordfolio.Tour)
        execute_process(COMMAND "${desktopValidate}" "${root}/share/applications/${id}.desktop"
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT (result EQUAL 0 AND output STREQUAL ""))
            message(FATAL_ERROR "desktop-file-validate ${id}.desktop:\n${output}")
        endif()
    endforeach()
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
    # --no-net: the screenshots and addresses are checked as written, not fetched.
    execute_process(COMMAND "${appstreamcli}" validate --pedantic --no-net --explain
            "${root}/share/metainfo/io.github.wordfolio.Wordfolio.metainfo.xml"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # Pedantic notes only: the component id has capitals, as its reverse-DNS name is spelled.
    if(NOT (result EQUAL 0 AND NOT output MATCHES "(^|\n)[EWI]: "))
        message(FATAL_ERROR "appstreamcli validate:\n${output}")
    endif()
endif()

# The installed Dictionary, as a fresh process in a fresh home, writes its symbol file in the
# user's data folder and nothing below the prefix, although the folders can be written here.
set(home "${WORK_DIR}/home")
file(MAKE_DIRECTORY "${home}")
filesBelow("${root}" before)
execute_process(
    COMMAND env HOME=${home} XDG_CONFIG_HOME=${home}/.config XDG_DATA_HOME=${home}/.local/share
            XDG_DATA_DIRS=${home}/none XDG_CONFIG_DIRS=${home}/none XDG_CACHE_HOME=${home}/.cache
            QT_QPA_PLATFORM=offscreen
            sh -c "\"$1\" & pid=$!; for i in $(seq 100); do [ -f \"$2\" ] && break; sleep 0.1; done; sleep 0.5; kill $pid"
            sh "${root}/${INSTALL_DIR}/Dictionary" "${home}/.local/share/Wordfolio/symbols.sbl"
    RESULT_VARIABLE result)
if(NOT (EXISTS "${home}/.local/share/Wordfolio/symbols.sbl"))
    message(FATAL_ERROR "the installed Dictionary wrote no symbol file in the user's data folder")
endif()
filesBelow("${root}" after)
if(NOT (before STREQUAL after))
    message(FATAL_ERROR "the installed Dictionary wrote below the prefix:\n before: ${before}\n after: ${after}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
