# SPDX-License-Identifier: GPL-3.0-or-later
file(MAKE_DIRECTORY "${DST}")
file(COPY "${SRC}/" DESTINATION "${DST}"
    PATTERN "CMakeLists.txt" EXCLUDE
    PATTERN "stage.cmake" EXCLUDE
    PATTERN "desktop" EXCLUDE)
