// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/LearningSettings.h"
#include "memory/ReviewHistory.h"

#include <QString>

#include <memory>
#include <optional>

// The learning memory of the run: the one connection to the review history, opened when it is
// first needed (never during start-up), the scheduler of the learner's settings, and what the
// learner has been told about the history.
//
// A history that cannot be used never stops anything: the caller goes on without it, and the
// learner is told once in the run why the history cannot be kept (notice()). A damaged file
// that was kept aside and replaced by a new history is told as well.
class LearningMemory
{
public:
    // What the learner should hear about the history.
    struct Notice {
        enum class Kind {
            Unavailable, // the history cannot be opened or written: status and reason say why
            Recovered,   // the file was damaged, kept aside as keptAside, and a new one started
        };
        Kind kind = Kind::Unavailable;
        ReviewHistory::Status status = ReviewHistory::Status::Failed;
        QString path;      // the history's file
        QString reason;    // the system's words
        QString keptAside; // Recovered
    };

    // Whether a failed open is tried again.
    enum class Attempt {
        IfNeverTried, // a quiet look-up (the status bar): after a failure, give up at once
        Again,        // the learner asks for the history (a test, Learn, the statistics)
    };

    LearningMemory();
    ~LearningMemory();
    LearningMemory(const LearningMemory &) = delete;
    LearningMemory &operator=(const LearningMemory &) = delete;

    // The history's file: ReviewHistory::defaultPath() unless set. Setting it closes the history.
    QString path() const;
    void setPath(const QString &path);

    // Opens the history unless it is open; true when it is open afterwards. The outcome of the
    // last try is lastOpen().
    bool open(Attempt attempt);
    bool isOpen() const { return m_history && m_history->isOpen(); }
    const ReviewHistory::OpenResult &lastOpen() const { return m_lastOpen; }
    // The open history; only while isOpen().
    ReviewHistory &history() { return *m_history; }
    // Closes the connection (end of the run); the next need opens it again.
    void close();

    // The learner's settings, applied to the scheduler of the open history and of any opened later.
    const LearningSettings &settings() const { return m_settings; }
    void setSettings(const LearningSettings &settings);

    // What the learner is to be told after a failed open or write: a notice the first time in
    // the run, nothing afterwards (and nothing for a success).
    std::optional<Notice> noticeFor(const ReviewHistory::OpenResult &result);
    std::optional<Notice> noticeFor(const ReviewHistory::WriteResult &result);
    // The notice of a failure, told before or not: for a command that cannot do its work without
    // the history (Learn, the statistics, forgetting, the export).
    Notice unavailable(ReviewHistory::Status status, const QString &reason) const;
    // That the last open found the file damaged and started a new history; once per recovery.
    std::optional<Notice> takeRecoveredNotice();
    // Forgets what was told (a new run, for tests).
    void resetNotices();

private:
    std::optional<Notice> onceInTheRun(ReviewHistory::Status status, const QString &reason);

    QString m_path;
    std::unique_ptr<ReviewHistory> m_history;
    ReviewHistory::OpenResult m_lastOpen;
    bool m_tried = false;
    bool m_recoveredUntold = false;
    bool m_toldUnavailable = false;
    LearningSettings m_settings;
};

// The learning memory of the run.
LearningMemory &Memory();
