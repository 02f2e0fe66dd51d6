# Sources of src/selftest
