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
// that need it. Created on first use and kept for the whole run.
struct AppState {
    static constexpr qint16 MaxEntries = 9999; // adding stops above this many entries
    static constexpr qint16 MaxDocuments = 5;

    AppMode mode = AppMode::Starting;
    qint16 APL = 0; // interface language: 0 English, 1 Dutch; never anything else
    qint16 systemDefaultLanguage = 0;
    QString UserName;
    ListFont listFont;
    bool ShowGrid = true;
    QString picturePath;
    bool stretch = false;
    QString soundGood;
    QString soundWrong;
    QString DefaultDir;
    bool showStartDialog = true; // ShowSF read at start-up, used once the main window is up
    QString PendingPath;         // the path handed to the file routines; emptied after use
    QString helpFile;
    QString currentSymbolLanguage;
};

AppState &App();

// Sets the interface language; any value but 1 means English, so no text lookup can fall
// outside the two records.
void setInterfaceLanguage(int language);
