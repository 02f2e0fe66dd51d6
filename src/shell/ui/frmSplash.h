#pragma once

#include "language/LanguageAware.h"

#include <QSplashScreen>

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

    // Shows the window and paints it now, without waiting for the event loop.
    void showNow();

private:
    QPixmap compose() const;

    QString m_status;
};
