# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/game: the camel race betting game, its rules (core) and its window (ui).
set(game_core
    CamelRace.cpp CamelRace.h
)
set(game_ui
    ui/CamelPicture.cpp ui/CamelPicture.h
    ui/frmCamel.cpp ui/frmCamel.h
)
