# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/memory: the learning memory: the FSRS-6 scheduler, which entry and which
# dictionary is which, the review history in SQLite, the due list and the statistics; the
# memory of the run with the learner's settings, and the recording of a test's answers. The ui
# part holds the statistics window and what the learner is told about the history.
set(memory_core
    AnswerRecorder.cpp AnswerRecorder.h
    CardKey.cpp CardKey.h
    DueList.cpp DueList.h
    Fsrs.cpp Fsrs.h
    HistoryStatistics.cpp HistoryStatistics.h
    LearningMemory.cpp LearningMemory.h
    LearningSettings.cpp LearningSettings.h
    LocalDays.cpp LocalDays.h
    MemoryCard.h
    ReviewHistory.cpp ReviewHistory.h
    StatisticsTables.cpp StatisticsTables.h
)
set(memory_core_qt Sql)
set(memory_ui
    ui/MemoryMessages.cpp ui/MemoryMessages.h
    ui/StatisticsChart.cpp ui/StatisticsChart.h
    ui/frmStatistics.cpp ui/frmStatistics.h
)
set(memory_ui_qt Charts)
