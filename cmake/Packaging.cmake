# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed tree: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "wordfolio")
set(CPACK_PACKAGE_VENDOR "Wordfolio")
set(CPACK_PACKAGE_CONTACT "${WORDFOLIO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WORDFOLIO_HOMEPAGE}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer for learners of foreign languages")
# Lines within 80 columns, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Wordfolio keeps word lists (dictionaries) of 2 to 10 languages side by side,\n"
    "each entry with the page of the textbook it comes from, and tests the learner\n"
    "on them: typed answers, answers without typing or multiple choice, with a\n"
    "score, a judgement and a retest of the wrong words. The interface is in\n"
    "English and Dutch, and a guided tour shows the program in both languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The Qt, C and C++ libraries the programs and the sound module link come from dpkg-shlibdeps; the
# plug-ins Qt loads at run time (the sound back-end, the SQLite driver of the learning history, the
# translations of its own dialogs) are named here, Qt Multimedia too, since only the sound module,
# loaded when a sound plays, links it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6multimedia6, libqt6sql6-sqlite, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, fonts-dejavu-core")

# Stripped as Debian's dh_strip strips programs and shared objects: besides the debugging symbols
# (CPACK_STRIP_FILES, cmake --install --strip), the compiler's .comment and .note sections go.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(_program Dictionary Tour/Tour sound/libwordfolio_sound.so)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${WORDFOLIO_INSTALL_DIR}/\${_program}\"
                RESULT_VARIABLE _result)
            if(NOT _result EQUAL 0)
                message(FATAL_ERROR \"Stripping \${_program} failed\")
            endif()
        endforeach()
    endif()
")

include(CPack)
