// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program is doing; the few handlers that care read it.
enum class AppMode { Starting, Idle, DictionaryOpen, StartDialog, Testing };

struct ListFont {
    QString name = QStringLiteral("MS Sans Serif");
    QString size = QStringLiteral("8"); // kept as stored text, applied as a number
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The process-wide application state, read and written directly by the windows and routines
// that need it: the frame, the dictionary windows and their routines, and the test. It lives in
// the lowest layer that reads it, so every window above can reach it; the interface language is
// kept with the text tables (language/InterfaceLanguage.h), the limits in DocumentLimits.h.
// Created on first use and kept for the whole run.
struct AppState {
    AppMode mode = AppMode::Starting;
    QString UserName;
    ListFont listFont;
    bool ShowGrid = true;
    QString picturePath;
    bool stretch = false;
    QString soundGood;
    QString soundWrong;
    QString DefaultDir;
    bool showStartDialog = true; // ShowSF read at start-up, used once the main window is up
};

AppState &App();
