# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/selftest: the self-test: page lists, the test run with its checking, choices and hints, the results.
set(selftest_core
    AnswerCheck.cpp AnswerCheck.h
    TestPages.cpp TestPages.h
    TestResults.cpp TestResults.h
    TestRun.cpp TestRun.h
    TestSettings.cpp TestSettings.h
)
set(selftest_ui
    ui/DialogMetrics.cpp ui/DialogMetrics.h
    ui/TestHost.h
    ui/frmTest.cpp ui/frmTest.h
    ui/frmTestOptions.cpp ui/frmTestOptions.h
    ui/frmTestResults.cpp ui/frmTestResults.h
)
