# Sources of src/game
# The camel race betting game: its rules in the core, its window in the ui library.
target_sources(wordfolio_core PRIVATE
    game/CamelRace.cpp game/CamelRace.h
)
target_sources(wordfolio_ui PRIVATE
    game/ui/CamelPicture.cpp game/ui/CamelPicture.h
    game/ui/frmCamel.cpp game/ui/frmCamel.h
)
