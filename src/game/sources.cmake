# Sources of src/game
