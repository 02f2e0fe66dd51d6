# Sources of src/symbols
