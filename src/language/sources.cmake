# Sources of src/language
