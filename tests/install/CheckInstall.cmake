# Installs the build into WORK_DIR with the prefix /opt/wordfolio test and compares what landed
# there with what is expected.
set(prefix "/opt/wordfolio test")
file(REMOVE_RECURSE "${WORK_DIR}")
set(ENV{DESTDIR} "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(root "${WORK_DIR}${prefix}")

# The program folder: the same files as the staged one, nothing more and nothing less.
file(GLOB_RECURSE staged RELATIVE "${PROGRAM_DIR}" LIST_DIRECTORIES false "${PROGRAM_DIR}/*")
file(GLOB_RECURSE installed RELATIVE "${root}/${INSTALL_DIR}" LIST_DIRECTORIES false "${root}/${INSTALL_DIR}/*")
# The symbol file is written by the program when it runs from the build folder; none is shipped.
list(REMOVE_ITEM staged symbols.sbl)
list(SORT staged)
list(SORT installed)
if(NOT staged STREQUAL installed)
    message(FATAL_ERROR "installed program folder differs from the staged one:\n staged: ${staged}\n installed: ${installed}")
endif()
foreach(program Dictionary Tour/Tour)
    execute_process(COMMAND test -x "${root}/${INSTALL_DIR}/${program}" RESULT_VARIABLE notExecutable)
    if(notExecutable)
        message(FATAL_ERROR "${program} is not installed as a program")
    endif()
endforeach()

# Everything else: exactly these files.
set(expected
    bin/wordfolio
    share/applications/wordfolio-dictionary.desktop
    share/mime/packages/wordfolio-dictionary.xml)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected
        share/icons/hicolor/${size}x${size}/apps/wordfolio.png
        share/icons/hicolor/${size}x${size}/mimetypes/application-x-wordfolio-dictionary.png)
endforeach()
file(GLOB_RECURSE others RELATIVE "${root}" LIST_DIRECTORIES false FOLLOW_SYMLINKS false "${root}/*")
list(FILTER others EXCLUDE REGEX "^${INSTALL_DIR}/")
list(SORT others)
list(SORT expected)
if(NOT others STREQUAL expected)
    message(FATAL_ERROR "unexpected files outside the program folder:\n expected: ${expected}\n found: ${others}")
endif()

file(READ_SYMLINK "${root}/bin/wordfolio" link)
if(NOT link STREQUAL "../${INSTALL_DIR}/Dictionary")
    message(FATAL_ERROR "bin/wordfolio points at ${link}")
endif()
file(READ "${root}/share/applications/wordfolio-dictionary.desktop" entry)
if(NOT entry MATCHES "\nExec=\"${prefix}/${INSTALL_DIR}/Dictionary\" %f\n")
    message(FATAL_ERROR "the desktop entry does not start the installed program:\n${entry}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
