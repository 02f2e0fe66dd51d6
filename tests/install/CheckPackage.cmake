# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into WORK_DIR and runs lintian on it: no error, no warning.
if(NOT LINTIAN)
    message("lintian is not installed: the package is not checked")
    cmake_language(EXIT 77)
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
    WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK_DIR}/wordfolio_*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("lintian ${packages}:\n${output}")
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian reports errors or warnings")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
