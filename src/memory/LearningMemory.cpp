// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/LearningMemory.h"

LearningMemory::LearningMemory() = default;

LearningMemory::~LearningMemory()
{
    close();
}

QString LearningMemory::path() const
{
    return m_path.isEmpty() ? ReviewHistory::defaultPath() : m_path;
}

void LearningMemory::setPath(const QString &path)
{
    close();
    m_path = path;
}

bool LearningMemory::open(Attempt attempt)
{
    if (isOpen())
        return true;
    if (m_tried && attempt == Attempt::IfNeverTried)
        return false;
    m_tried = true;
    if (!m_history)
        m_history = std::make_unique<ReviewHistory>();
    m_lastOpen = m_history->open(path());
    m_recoveredUntold = m_lastOpen.status == ReviewHistory::Status::Recovered;
    if (m_lastOpen.isOpen())
        m_history->setScheduler(m_settings.scheduler());
    return m_lastOpen.isOpen();
}

void LearningMemory::close()
{
    m_history.reset();
    m_lastOpen = {};
    m_tried = false;
    m_recoveredUntold = false;
}

void LearningMemory::setSettings(const LearningSettings &settings)
{
    m_settings = settings;
    if (isOpen())
        m_history->setScheduler(m_settings.scheduler());
}

std::optional<LearningMemory::Notice> LearningMemory::noticeFor(const ReviewHistory::OpenResult &result)
{
    if (result.isOpen())
        return std::nullopt;
    return onceInTheRun(result.status, result.reason);
}

std::optional<LearningMemory::Notice> LearningMemory::takeRecoveredNotice()
{
    if (!m_recoveredUntold)
        return std::nullopt;
    m_recoveredUntold = false;
    Notice notice;
    notice.kind = Notice::Kind::Recovered;
    notice.status = m_lastOpen.status;
    notice.path = path();
    notice.reason = m_lastOpen.reason;
    notice.keptAside = m_lastOpen.keptAside;
    return notice;
}

std::optional<LearningMemory::Notice> LearningMemory::noticeFor(const ReviewHistory::WriteResult &result)
{
    if (result.ok)
        return std::nullopt;
    return onceInTheRun(result.status, result.reason);
}

std::optional<LearningMemory::Notice> LearningMemory::onceInTheRun(ReviewHistory::Status status, const QString &reason)
{
    if (m_toldUnavailable)
        return std::nullopt;
    m_toldUnavailable = true;
    return unavailable(status, reason);
}

LearningMemory::Notice LearningMemory::unavailable(ReviewHistory::Status status, const QString &reason) const
{
    Notice notice;
    notice.kind = Notice::Kind::Unavailable;
    notice.status = status;
    notice.path = path();
    notice.reason = reason;
    return notice;
}

void LearningMemory::resetNotices()
{
    m_toldUnavailable = false;
}

LearningMemory &Memory()
{
    static LearningMemory memory;
    return memory;
}
