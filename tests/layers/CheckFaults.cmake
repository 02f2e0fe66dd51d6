# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check itself: run over a small tree holding one fault of each kind, it must fail and
# name every one of them, and pass over the files that break nothing.
#   cmake -DCHECK=<CheckLayers.cmake> -DFAULTS=<tree> -DWINDOW_HEADER_DIRS=<dirs> -P CheckFaults.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FAULTS} "-DWINDOW_HEADER_DIRS=${WINDOW_HEADER_DIRS}" -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree full of faults:\n${out}")
endif()
set(expected
    "review/Review.cpp: lies in no area"
    "document/Climb.cpp: includes with \"..\""
    "document/Climb.cpp: document may not include shell/PlugIns.h"
    "document/ui/NoArea.cpp: the include \"ui/frmDictionary.h\" names no area"
    "document/ui/NoArea.cpp: the include \"DictionaryModel.h\" names no area"
    "document/Core.cpp: a core file may not include the window header document/ui/frmDictionary.h"
    "document/Core.cpp: a core file may not include <QWidget>"
    "document/Core.cpp: a core file may not include <QtWidgets/QLabel>"
    "platform/Up.h: platform may not include document/DictionaryModel.h"
    "selftest/Peer.h: selftest may not include game/CamelRace.h"
    "10 fault(s) in the layers"
)
set(missing 0)
foreach(line IN LISTS expected)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        message("not reported: ${line}")
        math(EXPR missing "${missing} + 1")
    endif()
endforeach()
foreach(fine "Peer.h: selftest may not include memory" "Fine.cpp" "QString" "frmCore.moc")
    string(FIND "${out}" "${fine}" at)
    if(NOT at EQUAL -1)
        message("reported although allowed: ${fine}")
        math(EXPR missing "${missing} + 1")
    endif()
endforeach()
if(missing GREATER 0)
    message(FATAL_ERROR "the check's report:\n${out}")
endif()
