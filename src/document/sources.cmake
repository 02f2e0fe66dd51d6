# Sources of src/document
