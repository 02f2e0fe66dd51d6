# Sources of src/selftest
# The self-test: page lists, the test run with its checking, choices and hints, the results.
target_sources(wordfolio_core PRIVATE
    selftest/TestPages.cpp selftest/TestPages.h
    selftest/TestResults.cpp selftest/TestResults.h
    selftest/TestRun.cpp selftest/TestRun.h
    selftest/TestSettings.cpp selftest/TestSettings.h
)
target_sources(wordfolio_ui PRIVATE
    selftest/ui/DialogMetrics.cpp selftest/ui/DialogMetrics.h
    selftest/ui/TestHost.h
    selftest/ui/frmTest.cpp selftest/ui/frmTest.h
    selftest/ui/frmTestOptions.cpp selftest/ui/frmTestOptions.h
    selftest/ui/frmTestResults.cpp selftest/ui/frmTestResults.h
)
