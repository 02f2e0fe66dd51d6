// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QSplashScreen>

class QEventLoop;

// The window shown while the program loads: maker and product name, version and the loading
// notice, on white, with the hourglass over it. It paints itself as soon as it is shown, before
// the event loop runs, and closes once the main window is up.
class frmSplash : public QSplashScreen
{
    Q_OBJECT

public:
    frmSplash();

    // Only the status line depends on the interface language; the window repaints at once.
    void SetAPL();

    QString statusText() const { return m_status; }
    QString versionText() const;

    // Shows the window and paints it now, without waiting for the event loop: it returns once
    // the window system has put the window on screen and it has been painted there (at most
    // FirstPaintWaitMs later, so a window system that never maps it cannot hold start-up up).
    void showNow();
    static constexpr int FirstPaintWaitMs = 500;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap compose() const;

    QString m_status;
    QString m_shownTexts; // the texts the picture was drawn with
    bool m_painted = false;
    QEventLoop *m_firstPaint = nullptr;
};
