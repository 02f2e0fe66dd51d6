// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What the desktop opens a kind of file with, by freedesktop.org's rules: the default
// application of a MIME type (as xdg-mime reports it) and its desktop entry.
namespace DesktopHandlers {

enum class Handler {
    Graphical,    // a program with a window of its own
    NotGraphical, // none, or one that runs in a terminal or is not installed
    Unknown,      // the desktop cannot be asked (no xdg-mime)
};

// Whether the desktop entry (the text of a .desktop file) starts a program with a window of its
// own: not hidden, not in a terminal, and its program (TryExec, else the first word of Exec)
// there to be started.
bool startsAWindow(const QByteArray &entry);

// The default application of the MIME type; asks xdg-mime and reads its desktop entry.
Handler handlerFor(const QString &mimeType);

} // namespace DesktopHandlers
