# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page: scdoc turns SOURCE into roff, gzip -9n compresses it to OUTPUT (no name or time
# stamp inside, so the same page gives the same bytes).
get_filename_component(folder "${OUTPUT}" DIRECTORY)
get_filename_component(page "${OUTPUT}" NAME_WLE)
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${SOURCE}" OUTPUT_FILE "${folder}/${page}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scdoc failed on ${SOURCE}: ${result}")
endif()
execute_process(COMMAND gzip -9 -n -c "${folder}/${page}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip failed: ${result}")
endif()
