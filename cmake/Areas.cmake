# SPDX-License-Identifier: GPL-3.0-or-later
# The areas of src/ and the order they build on each other: the one place where it is written.
# The libraries (src/CMakeLists.txt), the layer test (cmake/CheckLayers.cmake) and the drawing in
# docs/ARCHITECTURE.md (checked by the layer test) all take it from here.
#
# WORDFOLIO_AREAS lists the areas from the bottom up. WORDFOLIO_USES_<area> names the areas an
# area builds on directly; it may use those and everything they may use, and nothing else. Two
# areas that do not reach each other this way (desktop and symbols, selftest and game) are peers
# and never include each other.
set(WORDFOLIO_AREAS platform texts desktop symbols document memory selftest game shell app)

set(WORDFOLIO_USES_platform)
set(WORDFOLIO_USES_texts platform)
set(WORDFOLIO_USES_desktop texts)
set(WORDFOLIO_USES_symbols texts)
set(WORDFOLIO_USES_document desktop symbols)
set(WORDFOLIO_USES_memory document)
set(WORDFOLIO_USES_selftest memory)
set(WORDFOLIO_USES_game memory)
set(WORDFOLIO_USES_shell selftest game)
set(WORDFOLIO_USES_app shell)

# The Tour is a program of its own: it shares the platform's core (the code page) and nothing else.
set(WORDFOLIO_PROGRAMS tour)
set(WORDFOLIO_USES_tour platform)

# wordfolio_area_reach(<area> <out>): every area <area> may include, itself first.
function(wordfolio_area_reach area out)
    set(reach ${area})
    set(todo ${WORDFOLIO_USES_${area}})
    while(todo)
        list(POP_FRONT todo next)
        if(NOT next IN_LIST reach)
            list(APPEND reach ${next})
            list(APPEND todo ${WORDFOLIO_USES_${next}})
        endif()
    endwhile()
    set(${out} ${reach} PARENT_SCOPE)
endfunction()

# wordfolio_area_drawing(<out>): the order as one line, top down, peers joined by a comma:
# "app -> shell -> selftest, game -> ...". An area's level is one above the highest area it uses.
function(wordfolio_area_drawing out)
    set(top 0)
    foreach(area IN LISTS WORDFOLIO_AREAS)
        set(level 0)
        foreach(used IN LISTS WORDFOLIO_USES_${area})
            if(level LESS_EQUAL ${level_${used}})
                math(EXPR level "${level_${used}} + 1")
            endif()
        endforeach()
        set(level_${area} ${level})
        list(APPEND at_${level} ${area})
        if(level GREATER top)
            set(top ${level})
        endif()
    endforeach()
    set(line)
    foreach(level RANGE ${top} 0 -1)
        list(JOIN at_${level} ", " peers)
        if(line)
            string(APPEND line " -> ")
        endif()
        string(APPEND line "${peers}")
    endforeach()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()
