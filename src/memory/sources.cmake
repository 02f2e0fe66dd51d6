# Sources of src/memory: the learning memory's core: the FSRS-6 scheduler, which entry and which
# dictionary is which, the review history in SQLite, the due list and the statistics.
set(memory_core
    CardKey.cpp CardKey.h
    DueList.cpp DueList.h
    Fsrs.cpp Fsrs.h
    HistoryStatistics.cpp HistoryStatistics.h
    LocalDays.cpp LocalDays.h
    MemoryCard.h
    ReviewHistory.cpp ReviewHistory.h
)
set(memory_core_qt Sql)
